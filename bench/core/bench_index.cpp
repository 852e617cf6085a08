// Builds the full-text index over N generated messages and runs two-token queries, printing build
// time, memory and query latency; with SQLite linked (TAVRIN_BENCH_FTS5), builds the same texts
// into in-memory FTS5 tables and times the same queries side by side.
//
// Usage: bench_index [messages (default 100000)] [query repetitions (default 2000)]

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/HTMLTextExtractor.h"

#include "../common/BenchSupport.h"

#ifdef TAVRIN_BENCH_FTS5
#include <sqlite3.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// A vocabulary of pronounceable words, some with accents, drawn with a Zipf distribution.
class Corpus {
public:
    // The fixed seed makes the vocabulary, its order and every later draw the same on each run.
    explicit Corpus(std::size_t size)
        : m_random(20260618)
    {
        static const char *const syllables[]
            = {"ka", "lo", "mi", "ne", "ru", "sa", "ti", "vo", "ber", "dan", "gel", "hon", "jus", "kel", "mor", "nat",
                "pul", "ris", "ston", "tra", "ven", "wil", "zen", "qua", "bré", "çon", "für", "niñ"};
        const std::size_t count = sizeof syllables / sizeof *syllables;
        // Writes i in base `count` with syllables as digits, least significant first. With 28
        // syllables, i=0 gives "ka" and i=29 gives "lolo" (29 % 28 = 1, then 29 / 28 = 1).
        for (std::size_t i = 0; m_words.size() < size; ++i) {
            std::string word;
            std::size_t n = i;
            do {
                word += syllables[n % count];
                n /= count;
            } while (n > 0);
            m_words.push_back(word);
        }
        // Shuffling keeps the frequency rank from following build order, so frequent words are not
        // simply the shortest.
        std::shuffle(m_words.begin(), m_words.end(), m_random);
        double sum = 0;
        // Rank r (0-based) gets weight 1/(r+1). After dividing by the total, m_cdf[k] is the
        // chance of drawing rank k or below, and the last entry is exactly 1. With 50000 words the
        // total is about 11.4, so rank 0 comes up about 8.8% of the time.
        for (std::size_t r = 1; r <= size; ++r)
            m_cdf.push_back(sum += 1.0 / double(r));
        for (double &c : m_cdf)
            c /= sum;
    }

    // Rank 0 is the most frequent word, because pick() maps positions in m_cdf straight onto
    // m_words.
    const std::string &word(std::size_t rank) const { return m_words[rank]; }
    const std::string &pick()
    {
        const double u = std::uniform_real_distribution<double>(0, 1)(m_random);
        // The first cumulative value at or above u picks the rank. Because u < 1 and the last
        // value is 1, the index is always in range.
        return m_words[std::size_t(std::lower_bound(m_cdf.begin(), m_cdf.end(), u) - m_cdf.begin())];
    }
    // n must be greater than 0.
    std::size_t below(std::size_t n) { return std::size_t(m_random() % n); }

    std::string sentence(std::size_t words)
    {
        std::string s;
        for (std::size_t i = 0; i < words; ++i) {
            if (i)
                s += below(12) == 0 ? ", " : " ";
            s += pick();
        }
        if (!s.empty())
            s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
        return s + ".";
    }

private:
    std::mt19937_64 m_random;
    std::vector<std::string> m_words;
    std::vector<double> m_cdf;
};

std::vector<EmailMessage> generate(std::size_t count, Corpus &corpus)
{
    static const char *const labels[]
        = {"Inbox", "Sent", "Important", "Starred", "Unread", "Opened", "Category Updates", "Category Promotions",
            "Work", "Work/Projects", "Work/Projects/Alpha", "Travel", "Receipts", "Familia/Niños"};
    std::vector<EmailMessage> messages;
    messages.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        EmailMessage m;
        // Multiplying the index by 7919 and adding 13 keeps ids distinct per message without being
        // consecutive.
        m.id = "<" + std::to_string(i * 7919 + 13) + ".msg@mail.example>";
        m.subject = corpus.sentence(3 + corpus.below(6));
        std::string body;
        const std::size_t paragraphs = 1 + corpus.below(4);
        for (std::size_t p = 0; p < paragraphs; ++p) {
            for (std::size_t s = 0, n = 2 + corpus.below(5); s < n; ++s)
                body += corpus.sentence(6 + corpus.below(14)) + " ";
            body += "\n\n";
        }
        m.snippet = std::string(body.substr(0, 180));
        // Three messages in ten get an HTML body, and half of those also keep the plain one; the
        // rest are plain only.
        if (corpus.below(10) < 3) {
            std::string html = "<html><head><style>p{margin:0}</style></head><body>";
            // Each paragraph ends with a blank line, so the last find lands at size - 2. That sets
            // start to size and ends the loop without an empty trailing paragraph.
            for (std::size_t start = 0, end; start < body.size(); start = end + 2) {
                end = body.find("\n\n", start);
                if (end == std::string::npos)
                    end = body.size();
                html += "<p style=\"color:#333\">" + body.substr(start, end - start) + "</p>\n";
            }
            m.htmlBody = SharedString(html + "</body></html>");
            if (corpus.below(2) == 0)
                m.plainBody = SharedString(body);
        } else {
            m.plainBody = SharedString(body);
        }
        m.from = EmailAddress {corpus.pick() + " " + corpus.pick(), corpus.pick() + "@" + corpus.pick() + ".example"};
        for (std::size_t t = 0, n = 1 + corpus.below(3); t < n; ++t)
            m.to.push_back(EmailAddress {std::nullopt, corpus.pick() + "@example.com"});
        for (std::size_t l = 0, n = 1 + corpus.below(3); l < n; ++l)
            m.labels.push_back(labels[corpus.below(sizeof labels / sizeof *labels)]);
        messages.push_back(std::move(m));
    }
    return messages;
}

#ifdef TAVRIN_BENCH_FTS5
// The indexed text of a message: the eight parts joined with spaces.
std::string indexedText(const EmailMessage &m)
{
    std::string text = m.subject + " " + m.snippet + " ";
    if (m.plainBody)
        text += std::string(m.plainBody->view());
    text += " ";
    if (m.htmlBody)
        text += HTMLTextExtractor::plainText(m.htmlBody->view());
    text += " " + m.from.displayString() + " ";
    for (const auto &a : m.to)
        text += a.displayString() + " ";
    text += " ";
    for (const auto &a : m.cc)
        text += a.displayString() + " ";
    text += " ";
    for (const auto &l : m.labels)
        text += l + " ";
    return text;
}
#endif

struct Query {
    std::string label;
    std::string text;
};

// Averages over all repetitions: 2000 calls in 50 ms give 50 * 1000 / 2000 = 25 µs. repetitions
// must be positive.
template <typename F> double microsecondsPerCall(int repetitions, F &&call)
{
    const auto start = Stopwatch::now();
    for (int i = 0; i < repetitions; ++i)
        call();
    return msSince(start) * 1000.0 / repetitions;
}

#ifdef TAVRIN_BENCH_FTS5
struct Fts5Result {
    double buildMs = 0;
    double memoryMiB = 0;
    std::vector<double> queryMicros;
    std::vector<std::size_t> hits;
};

Fts5Result runFts5(
    const char *options, const std::vector<std::string> &texts, const std::vector<Query> &queries, int repetitions)
{
    Fts5Result r;
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    // The options are pasted into the column list, so each caller's string sets the FTS5 table's
    // configuration.
    const std::string create = std::string("CREATE VIRTUAL TABLE t USING fts5(body, ") + options + ")";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::printf("FTS5 unavailable: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return r;
    }
    // Resetting the heap high-water mark here makes the reading below the peak growth during the
    // inserts alone, not what stays allocated.
    const sqlite3_int64 memoryBefore = sqlite3_memory_used();
    sqlite3_memory_highwater(1);
    const auto start = Stopwatch::now();
    // One transaction around all inserts, so they are not committed row by row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t(rowid, body) VALUES (?, ?)", -1, &insert, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Rowids start at 1, one per text, in message order.
        sqlite3_bind_int64(insert, 1, sqlite3_int64(i + 1));
        // SQLITE_STATIC is enough because `texts` outlives every step of the statement.
        sqlite3_bind_text(insert, 2, texts[i].data(), int(texts[i].size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    r.buildMs = msSince(start);
    r.memoryMiB = double(sqlite3_memory_highwater(0) - memoryBefore) / (1024.0 * 1024.0);

    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM t WHERE t MATCH ?", -1, &select, nullptr);
    for (const Query &q : queries) {
        std::size_t hits = 0;
        // hits is reset on each call, so the count kept is from the last repetition.
        r.queryMicros.push_back(microsecondsPerCall(repetitions, [&] {
            hits = 0;
            sqlite3_bind_text(select, 1, q.text.data(), int(q.text.size()), SQLITE_STATIC);
            while (sqlite3_step(select) == SQLITE_ROW)
                ++hits;
            // The reset lets the next repetition bind and run the statement again from the start.
            sqlite3_reset(select);
        }));
        r.hits.push_back(hits);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return r;
}
#endif

} // namespace

int main(int argc, char **argv)
{
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 2000;

    // A 50000-word vocabulary, so the query word of rank 20000 exists. The draws made by
    // generate() do not change which word has which rank.
    Corpus corpus(50000);
    auto start = Stopwatch::now();
    const std::vector<EmailMessage> messages = generate(count, corpus);
    std::size_t bytes = 0;
    for (const auto &m : messages)
        bytes += m.subject.size() + m.snippet.size() + (m.plainBody ? m.plainBody->size() : 0)
            + (m.htmlBody ? m.htmlBody->size() : 0);
    std::printf(
        "messages: %zu, text %.1f MiB, generated in %.0f ms\n", count, double(bytes) / (1 << 20), msSince(start));

    // Two-token queries from frequent to rare words (rank 0 is the most frequent word).
    const std::vector<Query> queries = {
        {"frequent+frequent (ranks 1, 2)", corpus.word(1) + " " + corpus.word(2)},
        {"frequent+mid (ranks 3, 300)", corpus.word(3) + " " + corpus.word(300)},
        {"mid+mid (ranks 200, 400)", corpus.word(200) + " " + corpus.word(400)},
        {"frequent+rare (ranks 0, 20000)", corpus.word(0) + " " + corpus.word(20000)},
        {"one token (rank 5)", corpus.word(5)},
    };

    // RSS is read before the peak is reset, and the reset sets the peak to what is resident now.
    // The peak after the build minus this reading is then the growth during the build.
    const double rssBefore = statusMiB("VmRSS:");
    resetPeakResident();
    start = Stopwatch::now();
    FullTextSearchIndex index;
    index.build(messages);
    const double buildMs = msSince(start);
    const double peakDelta = statusMiB("VmHWM:") - rssBefore;
    const double heldDelta = statusMiB("VmRSS:") - rssBefore;
    // The rate divides the message text, in MiB, by the build time; it counts the subject, snippet
    // and both bodies, not the addresses or labels.
    std::printf("\nTavrin index: build %.0f ms (%.1f MB/s), %zu tokens, %zu pairs\n", buildMs,
        double(bytes) / (1 << 20) / (buildMs / 1000), index.tokenCount(), index.entries().size());
    std::printf("  memory: peak +%.1f MiB RSS during build, +%.1f MiB held after\n", peakDelta, heldDelta);

    std::vector<double> ours;
    std::vector<std::size_t> ourHits;
    for (const Query &q : queries) {
        std::size_t hits = 0;
        // Tokenizing the query is inside the timed call, so this is comparable with FTS5 parsing
        // its MATCH text.
        ours.push_back(microsecondsPerCall(
            repetitions, [&] { hits = index.match(FullTextSearchIndex::tokenize(q.text)).size(); }));
        ourHits.push_back(hits);
    }

    start = Stopwatch::now();
    // Times flattening the index into entries, then loading them into a fresh index, kept apart
    // from the build above.
    const std::vector<SearchTokenEntry> entries = index.entries();
    const double flattenMs = msSince(start);
    FullTextSearchIndex loaded;
    start = Stopwatch::now();
    loaded.load(entries);
    std::printf("  entries(): %.0f ms, load(entries:): %.0f ms\n", flattenMs, msSince(start));

#ifdef TAVRIN_BENCH_FTS5
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const auto &m : messages)
        texts.push_back(indexedText(m));
    // Closest peer: no stored text, no positions. And FTS5 as it comes.
    const Fts5Result lean
        = runFts5("content='', detail=none, tokenize='unicode61 remove_diacritics 2'", texts, queries, repetitions);
    std::printf(
        "\nFTS5 contentless, detail=none: build %.0f ms, SQLite heap peak +%.1f MiB\n", lean.buildMs, lean.memoryMiB);
    const Fts5Result full = runFts5("tokenize='unicode61 remove_diacritics 2'", texts, queries, repetitions);
    std::printf("FTS5 default (content, detail=full): build %.0f ms, SQLite heap peak +%.1f MiB\n", full.buildMs,
        full.memoryMiB);
#endif

    std::printf("\nquery latency (µs per query, tokenizing included; %d repetitions)\n", repetitions);
    std::printf("  %-34s %10s %8s", "query", "Tavrin", "hits");
#ifdef TAVRIN_BENCH_FTS5
    std::printf(" %12s %12s %8s", "FTS5 lean", "FTS5 full", "hits");
#endif
    std::printf("\n");
    for (std::size_t i = 0; i < queries.size(); ++i) {
        std::printf("  %-34s %10.2f %8zu", queries[i].label.c_str(), ours[i], ourHits[i]);
#ifdef TAVRIN_BENCH_FTS5
        // runFts5 returns empty lists when the table cannot be created, so the FTS5 columns are
        // printed only when both runs have a result for this query.
        if (i < lean.queryMicros.size() && i < full.queryMicros.size())
            std::printf(" %12.2f %12.2f %8zu", lean.queryMicros[i], full.queryMicros[i], full.hits[i]);
#endif
        std::printf("\n");
    }
    return 0;
}
