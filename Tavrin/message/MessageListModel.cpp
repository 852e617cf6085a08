#include "message/MessageListModel.h"

#include "core/MessageDateFormatter.h"
#include "foundation/Log.h"
#include "platform/Translations.h"

#include <algorithm>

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
    // While the count changes the source already holds the new list, which may be shorter.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || index.row() >= m_source.messageCount())
        return {};
    const EmailMessage &m = m_source.message(index.row());
    if (role == IdRole && m_count == m_source.messageCount())
        m_shownRows.insert_or_assign(index.row(), shownHash(m));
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
    // Not a model reset, which makes a view drop every row and build its rows again at the top of
    // the list, and once more where it then scrolls to. The count changes at the end of the list,
    // the selected row is found and announced (a view scrolls there, making rows only there), and
    // the rows both lists share are told that everything in them changed: a view refills the rows
    // it keeps.
    const int before = m_count;
    const int after = m_source.messageCount();
    m_rowTable.clear();
    m_scannedOnce = false;
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_count = after;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_count = after;
        endInsertRows();
    }
    if (before != after)
        emit countChanged();
    updateSelectedRow(true);
    ++m_listGeneration;
    emit listReplaced();
    announceChangedRows(std::min(before, after), after);
}

void MessageListModel::announceChangedRows(int shared, int count)
{
    // Rows read long ago that scrolled away pile up; past a few screens' worth every shared row is
    // announced and the record starts again from what the view reads next.
    constexpr std::size_t mostRemembered = 4096;
    if (m_shownRows.size() > mostRemembered) {
        m_shownRows.clear();
        if (shared > 0)
            emit dataChanged(index(0), index(shared - 1));
        return;
    }
    std::vector<int> changed;
    for (auto it = m_shownRows.begin(); it != m_shownRows.end();) {
        if (it->first >= count) {
            it = m_shownRows.erase(it);
            continue;
        }
        // Rows past the old end were read by the view as they were added: already the new ones.
        if (it->first >= shared) {
            ++it;
            continue;
        }
        const std::size_t now = shownHash(m_source.message(it->first));
        if (now != it->second) {
            it->second = now;
            changed.push_back(it->first);
        }
        ++it;
    }
    std::sort(changed.begin(), changed.end());
    for (std::size_t first = 0; first < changed.size();) {
        std::size_t last = first;
        while (last + 1 < changed.size() && changed[last + 1] == changed[last] + 1)
            ++last;
        emit dataChanged(index(changed[first]), index(changed[last]));
        first = last + 1;
    }
}

std::size_t MessageListModel::shownHash(const EmailMessage &m)
{
    std::size_t h = 0;
    const auto mix = [&h](std::size_t value) { h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    const auto text = [&mix](const std::string &s) { mix(std::hash<std::string_view>()(s)); };
    text(m.id);
    text(m.subject);
    mix(m.from.name.has_value());
    text(m.from.name.value_or(std::string()));
    text(m.from.address);
    mix(m.date.has_value());
    mix(m.date ? std::size_t(m.date->time_since_epoch().count()) : 0);
    text(m.snippet);
    mix(m.attachments.size());
    text(m.conversationID);
    return h;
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
    // (Read by the key-repeat measurement of the real window.)
    static const log::Logger logger(std::string(log::kSubsystem), "MessageList");
    logger.debug("Fila elegida %d", {row});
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
    if (const std::optional<int> known = m_source.knownRowOf(key))
        return *known < m_count ? *known : -1;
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
    return Translations::filled(qtTrId("conversation_count_format"), {Translations::digits(count)});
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
