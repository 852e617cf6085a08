/*
 * Builds one summary per library found among the stored messages, treating ids that differ only in
 * Unicode composition as one library. The id walk collects each distinct non-empty id, drops those
 * whose composed form matches one in `excluding`, and groups the rest by composed form. For each
 * group it reads the summary columns and an attachment count for every spelling, and
 * summarizeLibrary folds those rows into one DiscoveredLibrary. All reads share one deferred
 * transaction, and the result is ordered by latest date, newest first, with undated libraries
 * last.
 */
#include "storage/MessageStore.h"

#include "core/ModelJson.h"
#include "foundation/Text.h"
#include "platform/Database.h"
#include "storage/ModelContainer.h"

#include <algorithm>
#include <map>
#include <optional>

// The summaries of the libraries present among the stored records.

namespace tavrin {

using sql::Statement;

namespace {

// One message row as the summary needs it; `key` is the row's pk, used to order rows so the lowest
// key names the library.
struct SummaryRow {
    std::int64_t key;
    std::string sourceLibraryID;
    std::string sourceLibraryName;
    std::optional<std::int64_t> date;
    std::string fromAddress;
    std::string conversationID;
    std::string labelsData;
    std::optional<std::string> category;
};

// Distinct non-empty texts by their composed form, in ascending order of that form.
void insertComposed(std::set<std::string> &set, std::string_view text)
{
    // Empty texts are skipped, so a record without a sender or conversation id adds nothing to
    // those counts.
    if (!text.empty())
        set.insert(text::nfc(text));
}

// One library's summary from its records (in any order; the first by insertion names it).
std::optional<DiscoveredLibrary> summarizeLibrary(std::vector<SummaryRow> &rows, int attachmentCount)
{
    if (rows.empty())
        return std::nullopt;
    // Rows arrive grouped by spelling; sorting by key makes the front the lowest-keyed record of
    // the whole group, whichever spelling it carries, and its id and name become the summary's.
    std::sort(rows.begin(), rows.end(), [](const SummaryRow &a, const SummaryRow &b) { return a.key < b.key; });
    const std::string &libraryID = rows.front().sourceLibraryID;
    if (libraryID.empty())
        return std::nullopt;
    DiscoveredLibrary summary;
    summary.id = libraryID;
    // An empty library name falls back to the id.
    summary.displayName = rows.front().sourceLibraryName.empty() ? libraryID : rows.front().sourceLibraryName;
    summary.messageCount = int(rows.size());
    std::set<std::string> senders, conversations, labels, categories;
    for (const SummaryRow &row : rows) {
        // Undated records count toward messageCount but never widen the date range.
        if (row.date) {
            Date d {std::chrono::seconds(*row.date)};
            if (!summary.earliestDate || d < *summary.earliestDate)
                summary.earliestDate = d;
            if (!summary.latestDate || d > *summary.latestDate)
                summary.latestDate = d;
        }
        insertComposed(senders, row.fromAddress);
        insertComposed(conversations, row.conversationID);
        if (row.category)
            insertComposed(categories, *row.category);
        // Labels that cannot be decoded are left out; the summary goes on.
        if (auto decoded = modeljson::stringsFromJson(row.labelsData)) {
            for (const std::string &label : *decoded)
                labels.insert(text::nfc(label)); // an empty label counts as well
        }
    }
    summary.uniqueSendersCount = int(senders.size());
    summary.uniqueConversationsCount = int(conversations.size());
    summary.attachmentCount = attachmentCount;
    summary.labels.assign(labels.begin(), labels.end());
    summary.categories.assign(categories.begin(), categories.end());
    return summary;
}

} // namespace

Result<std::vector<DiscoveredLibrary>> MessageStore::discoverRemoteLibraries(const std::set<std::string> &excluding)
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());

    // The distinct non-empty library ids, one index seek each, grouped by their composed form.
    std::set<std::string> excludedForms;
    // Excluding one spelling of an id excludes every spelling with the same composed form.
    for (const std::string &id : excluding)
        excludedForms.insert(text::nfc(id));
    std::map<std::string, std::vector<std::string>> groups; // composed form -> stored spellings
    {
        // Seeks the next id above the last one seen, starting from the empty text, so empty ids
        // are never reached and each distinct id is visited once in ascending order.
        auto next = db.cachedStatement(
            "SELECT sourceLibraryID FROM message WHERE sourceLibraryID > ?1 ORDER BY sourceLibraryID LIMIT 1");
        if (!next)
            return unexpected(next.error());
        std::string last;
        for (;;) {
            next->bindText(1, std::string_view(last));
            auto step = next->step();
            if (!step)
                return unexpected(step.error());
            if (*step == Statement::Step::Done)
                break;
            last = next->columnString(0);
            // The id is copied into `last` before reset ends the row; the reset lets the statement
            // be bound again with that id on the next pass.
            next->reset();
            std::string form = text::nfc(last);
            if (!excludedForms.count(form))
                groups[std::move(form)].push_back(last);
        }
    }

    std::vector<DiscoveredLibrary> out;
    // `groups` is ordered by composed form, so summaries come out in that order, which the stable
    // sort keeps among libraries with equal or no latest dates.
    for (auto &[form, spellings] : groups) {
        std::vector<SummaryRow> rows;
        int attachmentCount = 0;
        for (const std::string &spelling : spellings) {
            auto select = db.cachedStatement("SELECT pk, sourceLibraryID, sourceLibraryName, date, fromAddress, "
                                             "conversationID, labelsData, category FROM message "
                                             "WHERE sourceLibraryID = ?1");
            if (!select)
                return unexpected(select.error());
            select->bindText(1, std::string_view(spelling));
            auto read = select->forEachRow([&](const Statement &row) {
                rows.push_back(SummaryRow {row.columnInt64(0), row.columnString(1), row.columnString(2),
                    row.columnOptionalInt64(3), row.columnString(4), row.columnString(5),
                    std::string(row.columnBlob(6)), row.columnOptionalText(7)});
            });
            if (!read)
                return unexpected(read.error());
            auto count = db.cachedStatement("SELECT count(*) FROM attachment WHERE message IN "
                                            "(SELECT pk FROM message WHERE sourceLibraryID = ?1)");
            if (!count)
                return unexpected(count.error());
            count->bindText(1, std::string_view(spelling));
            auto step = count->step();
            if (!step)
                return unexpected(step.error());
            // Attachment counts of all spellings in a group are added together.
            attachmentCount += count->columnInt(0);
        }
        // A group whose summary comes back empty is left out of the result.
        if (auto summary = summarizeLibrary(rows, attachmentCount))
            out.push_back(std::move(*summary));
    }
    // Dated libraries sort before undated ones and two undated ones compare equal; e.g. latest
    // dates 100, none and 200 sort as 200, 100, none.
    std::stable_sort(out.begin(), out.end(), [](const DiscoveredLibrary &a, const DiscoveredLibrary &b) {
        if (!a.latestDate || !b.latestDate)
            return a.latestDate.has_value() && !b.latestDate.has_value();
        return *a.latestDate > *b.latestDate;
    });
    return out;
}

} // namespace tavrin
