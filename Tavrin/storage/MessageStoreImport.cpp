#include "storage/MessageStore.h"

#include "foundation/Json.h"
#include "storage/MessageStoreRows.h"
#include "storage/ModelContainer.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

// Storing an import's pieces with their token pairs in one transaction, and letting go of the
// bodies and attachment bytes they hold once the store has them.

namespace tavrin {

using namespace messagerows;

namespace {

// Token pairs inserted many rows to a statement: running one statement is most of the cost of a
// pair. The texts are bound without copies, so they must stay valid until finish().
class TokenRows {
public:
    explicit TokenRows(sql::Database &db)
        : m_db(db)
    {
        m_pairs.reserve(kRows);
    }

    bool ok() const { return m_outcome.ok(); }

    // Adds a pair; false once a statement has failed.
    bool add(std::string_view token, std::string_view messageID)
    {
        m_pairs.emplace_back(token, messageID);
        if (m_pairs.size() == kRows)
            flush();
        return ok();
    }

    // Inserts what is left; the first failure, if any.
    Result<void> finish()
    {
        if (ok())
            flush();
        return m_outcome;
    }

private:
    static constexpr std::size_t kRows = 256;

    static const std::string &sqlFor(std::size_t rows)
    {
        static const std::string full = [] {
            std::string text = "INSERT INTO search_token (token, messageID) VALUES (?, ?)";
            for (std::size_t r = 1; r < kRows; ++r)
                text += ", (?, ?)";
            return text;
        }();
        static const std::string one = "INSERT INTO search_token (token, messageID) VALUES (?, ?)";
        return rows == kRows ? full : one;
    }

    void flush()
    {
        if (m_pairs.empty())
            return;
        const std::size_t step = m_pairs.size() == kRows ? kRows : 1;
        auto insert = m_db.cachedStatement(sqlFor(step));
        if (!insert) {
            m_outcome = unexpected(insert.error());
            return;
        }
        for (std::size_t start = 0; start < m_pairs.size() && ok(); start += step) {
            for (std::size_t r = 0; r < step; ++r) {
                insert->bindTextView(int(2 * r + 1), m_pairs[start + r].first);
                insert->bindTextView(int(2 * r + 2), m_pairs[start + r].second);
            }
            m_outcome = insert->run();
            insert->reset();
        }
        m_pairs.clear();
    }

    sql::Database &m_db;
    std::vector<std::pair<std::string_view, std::string_view>> m_pairs;
    Result<void> m_outcome;
};

// Replaces a stored body by one read from the stored message on first use.
void releaseBody(std::optional<SharedString> &body, const std::shared_ptr<const StoredMessage> &stored, bool html)
{
    if (body && !body->empty())
        body = storedBody(stored, html, body->size());
}

} // namespace

Result<std::vector<std::int64_t>> MessageStore::saveImportedPieces(std::vector<MBOXImporter::Piece> &pieces,
    std::size_t *replaced, std::vector<std::vector<std::int64_t>> *releaseLater)
{
    if (replaced)
        *replaced = 0;
    sql::Database &db = m_container.database();
    std::vector<const EmailMessage *> list;
    // For each message of the list, whether its piece's token pairs stand for its id: a later
    // piece with the same id stands for it instead, as the later message does in the store.
    std::unordered_map<std::string_view, std::size_t> lastPiece;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (const EmailMessage &m : pieces[p].messages) {
            list.push_back(&m);
            lastPiece.insert_or_assign(std::string_view(m.id), p);
        }
    }
    if (list.empty())
        return std::vector<std::int64_t>();
    // The ids whose pairs a piece leaves to a later one: usually none, and then no pair is looked
    // up (a batch has hundreds of thousands of them).
    std::vector<std::unordered_set<std::string_view>> leftToLater(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (const EmailMessage &m : pieces[p].messages) {
            if (lastPiece.find(m.id)->second != p)
                leftToLater[p].insert(m.id);
        }
    }
    Written written;
    auto saved = inTransaction(db, [&]() -> Result<void> {
        if (auto r = writeMessages(db, list, written); !r)
            return r;
        // The token pairs of the ids stored before go: the messages now stored stand for them.
        if (!written.storedBefore.empty()) {
            std::string ids;
            {
                json::Writer writer(ids);
                writer.beginArray();
                for (const std::string &id : written.storedBefore) {
                    if (id.find('\0') == std::string::npos)
                        writer.string(id);
                    else if (auto r = runWith(db, "DELETE FROM search_token WHERE messageID = ?1", id); !r)
                        return r;
                }
                writer.endArray();
            }
            if (auto r
                = runWith(db, "DELETE FROM search_token WHERE messageID IN (SELECT value FROM json_each(?1))", ids);
                !r)
                return r;
        }
        TokenRows rows(db);
        for (std::size_t p = 0; p < pieces.size() && rows.ok(); ++p) {
            const std::unordered_set<std::string_view> &skipped = leftToLater[p];
            if (skipped.empty()) {
                pieces[p].index.forEachEntry(
                    [&](std::string_view token, std::string_view messageID) { return rows.add(token, messageID); });
                continue;
            }
            pieces[p].index.forEachEntry([&](std::string_view token, std::string_view messageID) {
                if (skipped.count(messageID) != 0)
                    return true;
                return rows.add(token, messageID);
            });
        }
        return rows.finish();
    });
    if (!saved)
        return unexpected(saved.error());
    if (replaced)
        *replaced = written.storedBefore.size();
    if (releaseLater)
        *releaseLater = std::move(written.attachmentKeys);
    else
        releaseStoredPieces(pieces, written.keys, written.attachmentKeys);
    return std::move(written.keys);
}

void MessageStore::releaseStoredPieces(std::vector<MBOXImporter::Piece> &pieces, const std::vector<std::int64_t> &keys,
    const std::vector<std::vector<std::int64_t>> &attachmentKeys) const
{
    // The bodies and attachment bytes are in the store now; the messages let go of them and read
    // them from there on first use, as messages read from the store do.
    if (m_container.isStoredInMemoryOnly())
        return; // nothing can be read back
    StoredMessages storedMessages = m_container.storedMessages();
    std::size_t i = 0;
    for (auto &piece : pieces) {
        for (EmailMessage &m : piece.messages) {
            if (i >= keys.size() || i >= attachmentKeys.size())
                return;
            const std::int64_t key = keys[i];
            const std::vector<std::int64_t> &attachmentRecords = attachmentKeys[i++];
            const auto stored = storedMessages(key, m.id, m.sourceLibraryID);
            for (std::size_t a = 0; a < m.attachments.size() && a < attachmentRecords.size(); ++a) {
                EmailAttachment &attachment = m.attachments[a];
                if (!attachment.data.empty())
                    attachment.data
                        = storedAttachment(stored, attachmentRecords[a], attachment.id, attachment.data.size());
            }
            releaseBody(m.plainBody, stored, false);
            releaseBody(m.htmlBody, stored, true);
        }
        piece.index = FullTextSearchIndex();
    }
}

} // namespace tavrin
