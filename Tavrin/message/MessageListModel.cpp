#include "message/MessageListModel.h"

#include "core/MessageDateFormatter.h"
#include "foundation/Localization.h"

namespace tavrin {

MessageListModel::MessageListModel(const MessageListSource &source, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
    , m_count(source.messageCount())
{
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return {
        {IdRole, "messageID"},
        {SubjectRole, "subject"},
        {SenderRole, "sender"},
        {SenderNameRole, "senderName"},
        {SenderAddressRole, "senderAddress"},
        {DateTextRole, "dateText"},
        {SnippetRole, "snippet"},
        {AttachmentCountRole, "attachmentCount"},
        {ConversationCountRole, "conversationCount"},
        {ConversationTextRole, "conversationText"},
        {ShowsBadgeLineRole, "showsBadgeLine"},
    };
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EmailMessage &m = m_source.message(index.row());
    const auto conversation = [&] { return conversationCount(m_source.conversationCount(m.conversationID)); };
    switch (role) {
    case IdRole:
        return QString::fromStdString(m.id);
    case Qt::DisplayRole:
    case SubjectRole:
        return QString::fromStdString(m.subject);
    case SenderRole:
        return QString::fromStdString(m.from.displayString());
    case SenderNameRole:
        return QString::fromStdString(m.from.name.value_or(std::string()));
    case SenderAddressRole:
        return QString::fromStdString(m.from.address);
    case DateTextRole:
        return dateText(m.date);
    case SnippetRole:
        return QString::fromStdString(m.snippet);
    case AttachmentCountRole:
        return int(m.attachments.size());
    case ConversationCountRole:
        return conversation();
    case ConversationTextRole:
        return conversationText(conversation());
    case ShowsBadgeLineRole:
        return showsBadgeLine(int(m.attachments.size()), conversation());
    default:
        return {};
    }
}

void MessageListModel::sourceReset()
{
    const int before = m_count;
    beginResetModel();
    m_rowTable.clear();
    m_scannedOnce = false;
    m_count = m_source.messageCount();
    endResetModel();
    if (before != m_count)
        emit countChanged();
    updateSelectedRow(true);
}

void MessageListModel::sourceCountsChanged()
{
    if (m_count > 0)
        emit dataChanged(
            index(0), index(m_count - 1), {ConversationCountRole, ConversationTextRole, ShowsBadgeLineRole});
}

void MessageListModel::setSelectedMessageID(const QString &id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    emit selectedMessageIDChanged();
    updateSelectedRow(false);
}

int MessageListModel::rowByDate(const std::string &id, const std::optional<Date> &date) const
{
    // Where a message of this date starts in a list that runs newest first (undated ones last).
    const auto before = [&](int row) {
        const std::optional<Date> &d = m_source.message(row).date;
        return date ? (d && *d > *date) : d.has_value();
    };
    int low = 0, high = m_count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(middle))
            low = middle + 1;
        else
            high = middle;
    }
    for (int row = low; row < m_count && m_source.message(row).date == date; ++row) {
        if (m_source.message(row).id == id)
            return row;
    }
    return -1;
}

void MessageListModel::updateSelectedRow(bool force)
{
    int row = -1;
    if (!m_selectedID.isEmpty()) {
        // After a reset, first where the selected message's date puts it (the window's lists run
        // newest first), which reads a handful of rows; otherwise, or when it is not there, by id.
        if (force && m_selectedDate)
            row = rowByDate(m_selectedID.toStdString(), *m_selectedDate);
        if (row < 0)
            row = rowOf(m_selectedID);
    }
    m_selectedDate.reset();
    if (row >= 0)
        m_selectedDate = m_source.message(row).date;
    if (row == m_selectedRow && !force)
        return;
    m_selectedRow = row;
    // After a reset the row is announced even when its number stayed: it may be another message's.
    emit selectedRowChanged();
}

QString MessageListModel::messageID(int row) const
{
    if (row < 0 || row >= m_count)
        return {};
    return QString::fromStdString(m_source.message(row).id);
}

void MessageListModel::buildRowTable() const
{
    size_t capacity = 16;
    while (capacity < size_t(m_count) * 2)
        capacity *= 2;
    m_rowTable.assign(capacity, {0, -1});
    const size_t mask = capacity - 1;
    for (int row = 0; row < m_count; ++row) {
        const std::string &id = m_source.message(row).id;
        const size_t hash = std::hash<std::string_view>()(id);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            auto &[slotHash, slotRow] = m_rowTable[slot];
            if (slotRow < 0) {
                slotHash = hash;
                slotRow = row;
                break;
            }
            if (slotHash == hash && m_source.message(slotRow).id == id)
                break; // an earlier row has this id
        }
    }
}

int MessageListModel::rowOf(const QString &id) const
{
    if (id.isEmpty() || m_count == 0)
        return -1;
    const std::string key = id.toStdString();
    if (const auto known = m_source.knownRow(key); known && *known < m_count)
        return *known;
    if (m_rowTable.empty() && !m_scannedOnce) {
        // The first look-up of a new list (finding the selected message again) walks the list
        // once, which costs less than building the table; later ones use the table.
        m_scannedOnce = true;
        for (int row = 0; row < m_count; ++row) {
            if (m_source.message(row).id == key)
                return row;
        }
        return -1;
    }
    if (m_rowTable.empty())
        buildRowTable();
    const size_t hash = std::hash<std::string_view>()(key);
    const size_t mask = m_rowTable.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const auto &[slotHash, slotRow] = m_rowTable[slot];
        if (slotRow < 0)
            return -1;
        if (slotHash == hash && m_source.message(slotRow).id == key)
            return slotRow;
    }
}

QString MessageListModel::conversationText(int count)
{
    //% "%d in conversation"
    //: Conversation count label
    const QString format = qtTrId("conversation_count_format");
    const QByteArray utf8 = format.toUtf8();
    const std::string number = std::to_string(count);
    return QString::fromStdString(l10n::substitute(std::string_view(utf8.constData(), size_t(utf8.size())), {number}));
}

bool MessageListModel::showsBadgeLine(int attachmentCount, int conversationCount)
{
    return attachmentCount > 0 || conversationCount >= 2;
}

QString MessageListModel::dateText(const std::optional<Date> &date)
{
    if (!date) {
        //% "No date"
        //: Missing date placeholder
        return qtTrId("no_date");
    }
    return QString::fromStdString(messageDateFormatter(*date));
}

} // namespace tavrin
