// Measures the message store over N messages: save, fetch all (time and memory), token table
// rebuild and load, discovery; beside bare prepared-insert loops of the same rows in one
// transaction, run in the same process on a store of the same schema.
//
//   bench_store [--messages N] [--mbox ARCHIVE] [--folder DIR] [--threads T] [--keep 1]
//
// With --mbox the messages come from the MBOX reader (a make-mbox.py archive); without it they
// are generated (bench/common/BenchSupport.h), shaped like such an archive.

#include "core/FullTextSearchIndex.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/PersistedEmailMessage.h"

#include "../common/BenchSupport.h"

#if __has_include("core/MBOXImporter.h")
#include "core/MBOXImporter.h"
#define HAVE_READER 1
#endif

#include <QDir>

#include <malloc.h>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// Treats SQLITE_OK, SQLITE_DONE and SQLITE_ROW as success, so one helper can check prepare, exec
// and step alike. Any other code prints the label with the connection's last error message and
// ends the process, so a benchmark never goes on after a failed insert or with a transaction left
// open.
void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The bare peer: the message and attachment rows, already encoded, inserted by one prepared
// statement each in one transaction.
double bareMessageInserts(sqlite3 *db, const std::vector<PersistedEmailMessage> &records)
{
    // Both statements are prepared before the stopwatch starts, so the returned time excludes
    // preparation and finalization.
    sqlite3_stmt *msg = nullptr, *att = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO message (id, sourceLibraryID, sourceLibraryName, subject, fromName, "
                             "fromAddress, toData, ccData, date, snippet, labelsData, conversationID, inReplyTo, "
                             "referencesData, category, plainBody, htmlBody) VALUES "
                             "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17)",
                             -1, &msg, nullptr),
          db, "prepare");
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO attachment (message, id, fileName, mimeType, contentID, isInline, data) "
                             "VALUES (?1,?2,?3,?4,?5,?6,?7)",
                             -1, &att, nullptr),
          db, "prepare");
    // SQLITE_STATIC lets SQLite read the caller's buffer without copying it. This holds because
    // each record outlives its step and reset.
    auto text = [](sqlite3_stmt *s, int i, const std::string &v) {
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_STATIC);
    };
    // An absent optional binds NULL rather than an empty string, so the bare rows keep the same
    // null pattern as the fields.
    auto optText = [&](sqlite3_stmt *s, int i, const std::optional<std::string> &v) {
        if (v)
            text(s, i, *v);
        else
            sqlite3_bind_null(s, i);
    };
    auto body = [](sqlite3_stmt *s, int i, const std::optional<SharedString> &v) {
        if (v)
            sqlite3_bind_text(s, i, v->data(), int(v->size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(s, i);
    };
    // The time covers BEGIN through COMMIT, including the final write of the whole transaction.
    auto start = Stopwatch::now();
    // BEGIN IMMEDIATE takes the write lock at once, and every row commits together, so no per-row
    // commit cost enters the bare figure.
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    for (const PersistedEmailMessage &r : records) {
        text(msg, 1, r.id);
        text(msg, 2, r.sourceLibraryID);
        text(msg, 3, r.sourceLibraryName);
        text(msg, 4, r.subject);
        optText(msg, 5, r.fromName);
        text(msg, 6, r.fromAddress);
        sqlite3_bind_blob(msg, 7, r.toData.data(), int(r.toData.size()), SQLITE_STATIC);
        sqlite3_bind_blob(msg, 8, r.ccData.data(), int(r.ccData.size()), SQLITE_STATIC);
        // A present date is stored as its tick count since the clock's epoch; an absent one
        // becomes NULL.
        if (r.date)
            sqlite3_bind_int64(msg, 9, r.date->time_since_epoch().count());
        else
            sqlite3_bind_null(msg, 9);
        text(msg, 10, r.snippet);
        sqlite3_bind_blob(msg, 11, r.labelsData.data(), int(r.labelsData.size()), SQLITE_STATIC);
        text(msg, 12, r.conversationID);
        optText(msg, 13, r.inReplyTo);
        sqlite3_bind_blob(msg, 14, r.referencesData.data(), int(r.referencesData.size()), SQLITE_STATIC);
        optText(msg, 15, r.category);
        body(msg, 16, r.plainBody);
        body(msg, 17, r.htmlBody);
        check(sqlite3_step(msg), db, "insert message");
        // Reset does not clear bindings. Every parameter is rebound on each pass, so no value from
        // the previous row carries over.
        sqlite3_reset(msg);
        // Read right after the message insert and before any attachment insert, so this is the
        // message's own rowid. Each attachment row of this message refers to it.
        const sqlite3_int64 key = sqlite3_last_insert_rowid(db);
        for (const PersistedEmailAttachment &a : r.attachments) {
            sqlite3_bind_int64(att, 1, key);
            text(att, 2, a.id);
            text(att, 3, a.fileName);
            text(att, 4, a.mimeType);
            optText(att, 5, a.contentID);
            sqlite3_bind_int(att, 6, a.isInline);
            sqlite3_bind_blob(att, 7, a.data.data(), int(a.data.size()), SQLITE_STATIC);
            check(sqlite3_step(att), db, "insert attachment");
            sqlite3_reset(att);
        }
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    double t = secondsSince(start);
    sqlite3_finalize(msg);
    sqlite3_finalize(att);
    return t;
}

// Same pattern as the message loop: one statement, one immediate transaction, timed from BEGIN
// through COMMIT, for every (token, messageID) pair.
double bareTokenInserts(sqlite3 *db, const std::vector<SearchTokenEntry> &entries)
{
    sqlite3_stmt *ins = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO search_token (token, messageID) VALUES (?1, ?2)", -1, &ins, nullptr), db,
          "prepare");
    auto start = Stopwatch::now();
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    for (const SearchTokenEntry &e : entries) {
        sqlite3_bind_text(ins, 1, e.token.data(), int(e.token.size()), SQLITE_STATIC);
        sqlite3_bind_text(ins, 2, e.messageID.data(), int(e.messageID.size()), SQLITE_STATIC);
        check(sqlite3_step(ins), db, "insert token");
        sqlite3_reset(ins);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    double t = secondsSince(start);
    sqlite3_finalize(ins);
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 100000;
    std::string mbox;
    QString folder;
    unsigned threads = 0;
    bool keep = false;  // leave the stores behind for inspection
    // Arguments are read as flag/value pairs. A trailing flag without a value and any unknown flag
    // are ignored. atoi turns a non-numeric count into 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--messages")
            count = std::atoi(argv[i + 1]);
        else if (arg == "--mbox")
            mbox = argv[i + 1];
        else if (arg == "--folder")
            folder = QString::fromLocal8Bit(argv[i + 1]);
        else if (arg == "--threads")
            threads = unsigned(std::atoi(argv[i + 1]));
        else if (arg == "--keep")
            keep = std::atoi(argv[i + 1]) != 0;
    }
    // QTemporaryDir replaces the XXXXXX with random characters. --folder only picks the parent
    // directory.
    QTemporaryDir temporary(folder.isEmpty() ? QDir::tempPath() + "/bench_store-XXXXXX" : folder + "/bench_store-XXXXXX");
    // With --keep 1 the directory and both stores outlive the process.
    temporary.setAutoRemove(!keep);
    if (keep)
        std::printf("stores in %s\n", qPrintable(temporary.path()));

    auto start = Stopwatch::now();
    std::vector<EmailMessage> messages;
    const char *source = "generated";
    if (!mbox.empty()) {
#ifdef HAVE_READER
        auto read = MBOXImporter::parseFile(mbox, "6F1C2E04-0000-4000-8000-000000000001", "Takeout", threads);
        if (!read) {
            std::fprintf(stderr, "cannot read %s: %s\n", mbox.c_str(), read.error().message.c_str());
            return 1;
        }
        messages = std::move(*read);
        // A positive --messages trims the archive to that many messages; zero or a negative count
        // keeps all of them.
        if (count > 0 && messages.size() > std::size_t(count))
            messages.resize(std::size_t(count));
        source = "MBOX reader";
#else
        (void)threads;
        std::fprintf(stderr, "the MBOX reader is not part of this build; generating messages instead\n");
#endif
    }
    // An empty list means no --mbox, no reader in the build, or an archive with no messages. In
    // each case count messages are generated instead.
    if (messages.empty())
        messages
            = generatedMessages(count, "6F1C2E04-0000-4000-8000-000000000002", "6F1C2E04-0000-4000-8000-000000000001");
    // Sizes are totalled here for the summary line, then printed in decimal megabytes (divided by
    // 1e6).
    std::size_t attachmentCount = 0, attachmentBytes = 0, bodyBytes = 0;
    for (const EmailMessage &m : messages) {
        attachmentCount += m.attachments.size();
        for (const EmailAttachment &a : m.attachments)
            attachmentBytes += a.data.size();
        bodyBytes += (m.plainBody ? m.plainBody->size() : 0) + (m.htmlBody ? m.htmlBody->size() : 0);
    }
    std::printf("messages: %zu (%s in %.2f s), bodies %.1f MB, attachments %zu / %.1f MB\n", messages.size(), source,
                secondsSince(start), bodyBytes / 1e6, attachmentCount, attachmentBytes / 1e6);

    // Both stores are opened through ModelContainer. The bare one is then opened a second time
    // below with a raw sqlite3 connection that the bare loops write through.
    auto opened = ModelContainer::open(temporary.path() + "/default.store");
    auto bareOpened = ModelContainer::open(temporary.path() + "/bare/default.store");
    if (!opened || !bareOpened) {
        std::fprintf(stderr, "cannot open the stores\n");
        return 1;
    }
    ModelContainer &container = *opened;
    sqlite3 *bare = nullptr;
    if (sqlite3_open((temporary.path() + "/bare/default.store").toStdString().c_str(), &bare) != SQLITE_OK)
        return 1;
    sqlite3_exec(bare, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON", nullptr, nullptr,
                 nullptr);

    // ---- save ----
    start = Stopwatch::now();
    // Only the store's own save is timed here. Converting to PersistedEmailMessage happens
    // afterwards and lies outside both timings, so the ratio compares a full save against inserts
    // of rows that are already encoded.
    if (auto r = MessageStore(container).saveMessages(messages); !r) {
        std::fprintf(stderr, "save failed: %s\n", r.error().message.c_str());
        return 1;
    }
    const double save = secondsSince(start);
    std::vector<PersistedEmailMessage> records;
    records.reserve(messages.size());
    for (const EmailMessage &m : messages)
        records.push_back(PersistedEmailMessage::from(m));
    const double bareSave = bareMessageInserts(bare, records);
    // The records are released before the fetch so their memory does not show in its heap and
    // resident figures.
    records.clear();
    records.shrink_to_fit();
    std::printf("save:               %7.3f s   bare insert loop %7.3f s   ratio %.2f\n", save, bareSave, save / bareSave);

    // ---- fetch all ----
    std::vector<std::string> libraryIDs;
    // The distinct library IDs are gathered before the messages are dropped. Discovery later uses
    // them as the set of known libraries.
    for (const EmailMessage &m : messages) {
        if (std::find(libraryIDs.begin(), libraryIDs.end(), m.sourceLibraryID) == libraryIDs.end())
            libraryIDs.push_back(m.sourceLibraryID);
    }
    messages.clear();
    messages.shrink_to_fit();
    // Freed heap is handed back to the system, so the resident baseline below reflects what is
    // still held.
    malloc_trim(0);
    resetPeakResident();
    // VmRSS is the current resident size and VmHWM the peak, both in KiB. mallinfo2's uordblks is
    // the number of heap bytes in use, so the two uordblks readings bracket what the fetched
    // result holds.
    const long rssBefore = statusKiB("VmRSS:");
    const std::size_t heapBefore = mallinfo2().uordblks;
    start = Stopwatch::now();
    auto fetched = MessageStore(container).fetchAllMessages();
    const double fetch = secondsSince(start);
    if (!fetched) {
        std::fprintf(stderr, "fetch failed: %s\n", fetched.error().message.c_str());
        return 1;
    }
    const long peak = statusKiB("VmHWM:");
    const std::size_t heapAfter = mallinfo2().uordblks;
    std::size_t loaded = 0;
    // Counts the attachments whose payload is already in memory after the fetch.
    for (const EmailMessage &m : *fetched) {
        for (const EmailAttachment &a : m.attachments)
            loaded += a.data.isLoaded() ? 1 : 0;
    }
    std::printf("fetch all:          %7.3f s   %zu messages; result holds %.1f MB of heap, peak resident +%.1f MB; "
                "attachment payloads loaded: %zu\n",
                fetch, fetched->size(), (double(heapAfter) - double(heapBefore)) / 1e6, (peak - rssBefore) / 1024.0,
                loaded);

    // ---- token table ----
    start = Stopwatch::now();
    // The in-memory index is built alone first, so the table's share can be estimated as rebuild
    // minus buildOnly. For example, a 2.0 s rebuild with a 0.5 s build against a 1.0 s bare loop
    // prints table/bare 1.50 and whole/bare 2.00.
    FullTextSearchIndex index;
    index.build(*fetched);
    const double buildOnly = secondsSince(start);
    // The same pairs are written to the bare store's search_token table, so both sides insert
    // identical rows.
    const auto entries = index.entries();  // for the bare loop
    start = Stopwatch::now();
    if (auto r = MessageStore(container).rebuildSearchIndex(*fetched); !r) {
        std::fprintf(stderr, "rebuild failed: %s\n", r.error().message.c_str());
        return 1;
    }
    const double rebuild = secondsSince(start);
    const double bareTokens = bareTokenInserts(bare, entries);
    std::printf("token rebuild:      %7.3f s   (index build %.3f s + table %.3f s) for %zu pairs; bare insert loop "
                "%7.3f s   ratio table/bare %.2f, whole/bare %.2f\n",
                rebuild, buildOnly, rebuild - buildOnly, entries.size(), bareTokens, (rebuild - buildOnly) / bareTokens,
                rebuild / bareTokens);
    start = Stopwatch::now();
    // The table's load is checked against the built index. A failed load also prints NO.
    auto loadedIndex = MessageStore(container).loadSearchIndex();
    const double load = secondsSince(start);
    start = Stopwatch::now();
    // Loading from the in-memory pairs isolates the index's own load cost from reading the table.
    FullTextSearchIndex fromEntries;
    fromEntries.load(entries);
    const double indexLoad = secondsSince(start);
    std::printf("token load:         %7.3f s   (of which the index's own load %.3f s); equal to the built index: %s\n",
                load, indexLoad, loadedIndex && *loadedIndex == index ? "yes" : "NO");

    // ---- discovery ----
    const std::set<std::string> known(libraryIDs.begin(), libraryIDs.end());
    std::vector<double> nothing;
    // Every stored library is known, so each of the 21 runs must find nothing; any result, or a
    // failure, ends the run. After sorting, element 10 is the median.
    for (int i = 0; i < 21; ++i) {
        start = Stopwatch::now();
        auto found = MessageStore(container).discoverRemoteLibraries(known);
        nothing.push_back(secondsSince(start));
        if (!found || !found->empty()) {
            std::fprintf(stderr, "discovery found something\n");
            return 1;
        }
    }
    std::sort(nothing.begin(), nothing.end());
    start = Stopwatch::now();
    // With an empty known set, every library in the store counts as discovered. A failed call
    // prints 0.
    auto all = MessageStore(container).discoverRemoteLibraries({});
    const double everything = secondsSince(start);
    std::printf("discovery:          nothing to discover median %.3f ms (max %.3f ms); all %zu libraries %.3f s\n",
                nothing[nothing.size() / 2] * 1e3, nothing.back() * 1e3, all ? all->size() : 0, everything);
    // Only the raw connection is closed here. The containers go out of scope next, and the
    // temporary directory, declared earlier, is destroyed last.
    sqlite3_close(bare);
    return 0;
}
