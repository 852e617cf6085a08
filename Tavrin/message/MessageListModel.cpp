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
    const auto conversation = [&] { return conversationCount(m_source.conversationCounts(), m.conversationID); };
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
    m_rows.clear();
    m_rowsBuilt = false;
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

void MessageListModel::updateSelectedRow(bool force)
{
    const int row = m_selectedID.isEmpty() ? -1 : rowOf(m_selectedID);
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

int MessageListModel::rowOf(const QString &id) const
{
    if (id.isEmpty() || m_count == 0)
        return -1;
    if (!m_rowsBuilt) {
        m_rows.reserve(size_t(m_count));
        for (int row = 0; row < m_count; ++row)
            m_rows.try_emplace(std::string_view(m_source.message(row).id), row);
        m_rowsBuilt = true;
    }
    const std::string key = id.toStdString();
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? -1 : found->second;
}

int MessageListModel::conversationCount(const QHash<QString, int> &counts, const std::string &conversationID)
{
    if (counts.isEmpty())
        return 1;
    return counts.value(QString::fromStdString(conversationID), 1);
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
