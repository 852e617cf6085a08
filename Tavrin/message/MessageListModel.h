#pragma once
// The message list as a list model over a list it does not own: rows refer to the source's
// messages and their fields are converted only when a row asks for them. A change of the source
// list is one model reset. The selected message is held by id; its row is found through a hash
// table from id to row, built on the first look-up after a reset (the first row with an id wins,
// as ids are not unique). The table holds only hashes and row numbers, no copies of the ids.

#include "core/EmailMessage.h"
#include "foundation/Date.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {

// What the list shows: the messages in their order and the number of messages per conversation
// id. The list stays readable, unchanged, until the model is told it changed.
class MessageListSource {
public:
    virtual ~MessageListSource() = default;
    virtual int messageCount() const = 0;
    virtual const EmailMessage &message(int row) const = 0;
    // The number of messages of this conversation that the counts hold; none when they hold none.
    virtual std::optional<int> conversationCount(const std::string &conversationID) const = 0;
    // The first row of the message with this id (-1: none has it), when the source can tell
    // without walking its messages; none otherwise.
    virtual std::optional<int> knownRow(const std::string &id) const
    {
        (void)id;
        return std::nullopt;
    }
};

class MessageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes the message list over its filtered messages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString selectedMessageID READ selectedMessageID NOTIFY selectedMessageIDChanged)
    // The row of the selected message, -1 when it is not in the list.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        SubjectRole,
        SenderRole, // the display string of the sender
        SenderNameRole, // "" for none
        SenderAddressRole,
        DateTextRole,
        SnippetRole,
        AttachmentCountRole,
        ConversationCountRole,
        ConversationTextRole,
        ShowsBadgeLineRole,
    };
    Q_ENUM(Role)

    explicit MessageListModel(const MessageListSource &source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    const QString &selectedMessageID() const { return m_selectedID; }
    int selectedRow() const { return m_selectedRow; }

    // The source's list changed.
    void sourceReset();
    // The source's conversation counts changed (the list did not).
    void sourceCountsChanged();
    // "" for none.
    void setSelectedMessageID(const QString &id);

    // The id of the message at `row`, "" outside the list.
    Q_INVOKABLE QString messageID(int row) const;
    // The first row whose message has this id, or -1.
    Q_INVOKABLE int rowOf(const QString &id) const;

    // What a row shows.
    // The count a row shows for what the counts hold: 1 when they hold nothing for its conversation.
    static int conversationCount(std::optional<int> counted) { return counted.value_or(1); }
    // "%d in conversation".
    static QString conversationText(int count);
    // The badge line shows attachments or a conversation of two or more.
    static bool showsBadgeLine(int attachmentCount, int conversationCount);
    // The date with the shared message date format, or "No date".
    static QString dateText(const std::optional<Date> &date);

signals:
    void countChanged();
    void selectedMessageIDChanged();
    void selectedRowChanged();

private:
    void updateSelectedRow(bool force);
    void buildRowTable() const;
    // The row of the message with this id and date in a list that runs newest first, or -1.
    int rowByDate(const std::string &id, const std::optional<Date> &date) const;

    const MessageListSource &m_source;
    QString m_selectedID;
    int m_selectedRow = -1;
    int m_count = 0;
    // Open addressing over (hash of the id, row); row -1 marks a free slot. Empty until first needed.
    mutable std::vector<std::pair<std::size_t, int>> m_rowTable;
    mutable bool m_scannedOnce = false;
    // The date of the selected message, when it was found in the list.
    std::optional<std::optional<Date>> m_selectedDate;
};

} // namespace tavrin
