#include "storage/MessageStore.h"

#include "foundation/BoundedQueue.h"
#include "storage/MessageStoreRows.h"
#include "storage/ModelContainer.h"

#include <optional>
#include <thread>
#include <utility>

// The token table of the full-text index: loading the index it holds (whole or in parts), and
// replacing or thinning its pairs.

namespace tavrin {

using sql::Statement;
using namespace messagerows;

namespace {

// Pairs read from the token table, handed from the reading thread to the one that builds the
// index: texts back to back in one buffer, each pair as (token length, id length).
struct TokenChunk {
    std::string text;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lengths;
};

} // namespace

Result<FullTextSearchIndex> MessageStore::loadSearchIndex()
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto select = db.cachedStatement("SELECT token, messageID FROM search_token");
    if (!select)
        return unexpected(select.error());
    // The rows are read here while a thread of its own puts them into the index, so reading the
    // table and building the index overlap; no list of all the pairs is made.
    // At most a few chunks wait between the reader and the builder.
    BoundedQueue<TokenChunk> chunks(8);
    FullTextSearchIndex index;
    std::thread builder([&] {
        std::optional<TokenChunk> chunk;
        std::size_t pair = 0, offset = 0;
        index.loadFrom([&](std::string_view &token, std::string_view &messageID) {
            while (!chunk || pair == chunk->lengths.size()) {
                chunk = chunks.pop();
                if (!chunk)
                    return false;
                pair = 0;
                offset = 0;
            }
            const auto [tokenLength, idLength] = chunk->lengths[pair++];
            token = std::string_view(chunk->text).substr(offset, tokenLength);
            messageID = std::string_view(chunk->text).substr(offset + tokenLength, idLength);
            offset += tokenLength + idLength;
            return true;
        });
        // Whatever the reader still sends after an early end is drained, so it never waits.
        while (chunks.pop()) { }
    });
    Result<void> outcome;
    TokenChunk chunk;
    for (;;) {
        auto step = select->step();
        if (!step) {
            outcome = unexpected(step.error());
            break;
        }
        if (*step == Statement::Step::Done)
            break;
        const std::string_view token = select->columnText(0);
        const std::string_view messageID = select->columnText(1);
        chunk.text.append(token).append(messageID);
        chunk.lengths.emplace_back(std::uint32_t(token.size()), std::uint32_t(messageID.size()));
        if (chunk.lengths.size() == 16384) {
            chunks.push(std::move(chunk));
            chunk = TokenChunk();
        }
    }
    if (!chunk.lengths.empty())
        chunks.push(std::move(chunk));
    chunks.close();
    builder.join();
    if (!outcome)
        return unexpected(outcome.error());
    return index;
}

Result<std::pair<std::int64_t, std::int64_t>> MessageStore::tokenRowRange()
{
    return keyBounds(m_container,
        "SELECT coalesce((SELECT min(rowid) FROM search_token), 0), "
        "coalesce((SELECT max(rowid) FROM search_token), 0)");
}

Result<FullTextSearchIndex> MessageStore::loadSearchIndex(std::int64_t afterRow, std::int64_t lastRow)
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto select = db.cachedStatement("SELECT token, messageID FROM search_token WHERE rowid > ?1 AND rowid <= ?2");
    if (!select)
        return unexpected(select.error());
    select->bindInt64(1, afterRow);
    select->bindInt64(2, lastRow);
    Result<void> outcome;
    FullTextSearchIndex index;
    index.loadFrom([&](std::string_view &token, std::string_view &messageID) {
        auto step = select->step();
        if (!step)
            outcome = unexpected(step.error());
        if (!step || *step == Statement::Step::Done)
            return false;
        token = select->columnText(0);
        messageID = select->columnText(1);
        return true;
    });
    select->reset();
    if (!outcome)
        return unexpected(outcome.error());
    return index;
}

Result<void> MessageStore::rebuildSearchIndex(const std::vector<EmailMessage> &messages)
{
    FullTextSearchIndex index;
    index.build(messages);
    return replaceSearchTokens(index);
}

Result<void> MessageStore::replaceSearchTokens(const FullTextSearchIndex &index)
{
    sql::Database &db = m_container.database();
    return inTransaction(db, [&]() -> Result<void> {
        if (auto r = db.execute("DELETE FROM search_token"); !r)
            return r;
        auto insert = db.cachedStatement("INSERT INTO search_token (token, messageID) VALUES (?1, ?2)");
        if (!insert)
            return unexpected(insert.error());
        // The pairs go from the index to the table without a list of copies in between.
        Result<void> outcome;
        index.forEachEntry([&](std::string_view token, std::string_view messageID) {
            insert->bindTextView(1, token);
            insert->bindTextView(2, messageID);
            outcome = insert->run();
            insert->reset();
            return outcome.ok();
        });
        return outcome;
    });
}

Result<void> MessageStore::deleteSearchTokens(const std::vector<std::string> &messageIDs)
{
    if (messageIDs.empty())
        return {};
    sql::Database &db = m_container.database();
    return inTransaction(db, [&]() -> Result<void> {
        if (auto r = startGoneIDs(db); !r)
            return r;
        for (const std::string &id : messageIDs)
            if (auto r = runWith(db, "INSERT OR IGNORE INTO gone_id (id) VALUES (?1)", id); !r)
                return r;
        return deleteTokensOfGoneIDs(db);
    });
}

} // namespace tavrin
