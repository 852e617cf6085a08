#pragma once
// The message list as a list model over a list it does not own: rows refer to the source's
// messages and their fields are converted only when a row asks for them. A change of the source
// list keeps the rows a view has made: rows are inserted or removed at the end, the selected row
// is announced, then the rows a view has read whose message differs in what a row shows are told
// their data changed (a view keeps the others as they are, texts laid out). The model remembers
// what each row it was asked for showed as one hash. The selected message is held by id; its row is found through a hash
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
#include <unordered_map>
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
    // The first row whose message has this id (-1 for none) when the source knows it without
    // reading its rows; none when it does not, and the model looks for it.
    virtual std::optional<int> knownRowOf(const std::string &) const { return std::nullopt; }
};

class MessageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes the message list over its filtered messages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString selectedMessageID READ selectedMessageID NOTIFY selectedMessageIDChanged)
    // The row of the selected message, -1 when it is not in the list.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    // Counts the lists the model has shown: it changes when the whole list changed (listReplaced).
    Q_PROPERTY(int listGeneration READ listGeneration NOTIFY listReplaced)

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
    int listGeneration() const { return m_listGeneration; }

    // The source's list changed: the count follows at the end of the list, selectedRowChanged and
    // listReplaced are emitted, then dataChanged for the rows the two lists share that were read
    // and now show another message (one signal per run of such rows).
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
    // A hash of everything a row shows of a message.
    static std::size_t shownHash(const EmailMessage &message);

signals:
    void countChanged();
    void selectedMessageIDChanged();
    void selectedRowChanged();
    // The whole list changed: a view shows the selected row, or the top of the list without one.
    void listReplaced();

private:
    void updateSelectedRow(bool force);
    void announceChangedRows(int shared, int count);
    void buildRowTable() const;
    // The row of the message with this id and date in a list that runs newest first, or -1.
    int rowByDate(const std::string &id, const std::optional<Date> &date) const;

    const MessageListSource &m_source;
    QString m_selectedID;
    int m_selectedRow = -1;
    int m_count = 0;
    int m_listGeneration = 0;
    // Open addressing over (hash of the id, row); row -1 marks a free slot. Empty until first needed.
    mutable std::vector<std::pair<std::size_t, int>> m_rowTable;
    mutable bool m_scannedOnce = false;
    // What the rows read since they last changed showed: row -> shownHash. Rows that were read
    // before are told when their message changed; rows never read have nothing to refresh.
    mutable std::unordered_map<int, std::size_t> m_shownRows;
    // The date of the selected message, when it was found in the list.
    std::optional<std::optional<Date>> m_selectedDate;
};

} // namespace tavrin
