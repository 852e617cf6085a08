// Rebuilds the system-search index from 100,000 stored message records (by default) with the pause
// after each batch set to zero, so what is measured is our own work: reading the records a batch at
// a time, building the items and writing them. Three runs over records made here a batch at a time:
// into an index in memory (the service alone), into a fresh local index file, and again into that
// full file (which clears it first).
//
// With a message store (--mbox fills one from an archive through the MBOX reader and the message
// store; --store names one already filled, or with --mbox where to keep the new one) three more
// runs read it: batches from the store into an index in memory and into a fresh local index file,
// and, beside them, every record read at once into memory first. Each run prints its time and the
// peak resident memory it reached, next to the total size of the stored bodies.
//
// First of all it measures the import's step: the messages of an import handed to the service as
// the import hands them (batches of 50, the service as the application sets it up) into a fresh
// local index file, while a 16 ms timer on the main thread measures how
// long the window's thread was held at most. It prints `figure spotlight_index_msgs_per_s`,
// `spotlight_index_s` and `spotlight_index_gui_stall_max_ms`.
//
// Usage: bench_spotlight [--messages N] [--mbox ARCHIVE] [--store STORE] [--import-only]

#include "core/MBOXImporter.h"
#include "platform/Database.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

const char *const kWords[] = {"the", "meeting", "agenda", "budget", "quarterly", "report", "invoice", "travel",
    "flight", "hotel", "order", "shipped", "delivery", "receipt", "newsletter", "update", "project", "deadline",
    "review", "draft", "proposal", "contract", "client", "team", "lunch", "schedule", "photo", "family", "weekend",
    "reunión", "presupuesto", "envío", "factura", "über", "straße", "größe", "café", "naïve", "résumé", "déjà", "vu",
    "cañón", "niño", "pingüino", "Ελληνικά", "русский", "текст", "日本語", "中文", "한국어"};
const char *const kLabels[] = {"Inbox", "Sent", "Important", "Work", "Work/Projects", "Travel", "Receipts",
    "Familia/Niños", "Category Updates", "Category Promotions"};

// Records like those an import of a webmail export stores: a body of one to eight paragraphs,
// a few labels, now and then an attachment. Made a batch at a time, as a store would read them.
class GeneratedRecords : public StoredMessageBatches {
public:
    explicit GeneratedRecords(std::size_t count)
        : m_count(count)
    {
    }
    std::size_t count() const override { return m_count; }
    QFuture<Batch> next(std::size_t max) override
    {
        std::vector<PersistedEmailMessage> batch;
        while (batch.size() < max && m_next < m_count)
            batch.push_back(make(m_next++));
        return QtFuture::makeReadyFuture(Batch(std::move(batch)));
    }

private:
    std::string words(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) {
            if (i)
                s += ' ';
            s += kWords[m_rng() % std::size(kWords)];
        }
        return s;
    }
    PersistedEmailMessage make(std::size_t i)
    {
        PersistedEmailMessage r;
        r.id = "<" + std::to_string(i) + ".bench@mail.example>";
        r.sourceLibraryID = "BENCH";
        r.sourceLibraryName = "Bench archive";
        r.subject = words(3 + int(m_rng() % 6));
        r.fromName = "Ana García";
        r.fromAddress = "ana.garcia@example.com";
        r.toData = R"([{"address":"me@example.com"}])";
        r.ccData = "[]";
        r.date = Date(std::chrono::seconds(1600000000 + std::int64_t(i) * 60));
        std::string body;
        const int paragraphs = 1 + int(m_rng() % 8);
        for (int p = 0; p < paragraphs; ++p) {
            const int sentences = 2 + int(m_rng() % 5);
            for (int s = 0; s < sentences; ++s)
                body += words(6 + int(m_rng() % 13)) + ". ";
            body += "\n\n";
        }
        r.snippet = body.size() > 180 ? std::string() : body; // some records carry no snippet
        r.plainBody = SharedString(std::move(body));
        r.labelsData = std::string("[\"") + kLabels[m_rng() % std::size(kLabels)] + "\",\""
            + kLabels[m_rng() % std::size(kLabels)] + "\"]";
        r.referencesData = "[]";
        if (m_rng() % 5 == 0) {
            PersistedEmailAttachment a;
            a.fileName = "document-" + std::to_string(i) + ".pdf";
            r.attachments.push_back(std::move(a));
        }
        return r;
    }

    std::size_t m_count;
    std::size_t m_next = 0;
    std::mt19937 m_rng {42};
};

struct Run {
    std::size_t records = 0;
    double seconds = 0;
    double rssBeforeMB = 0;
    double peakMB = 0;
};

Run rebuild(SpotlightIndexService &service, const std::function<std::unique_ptr<StoredMessageBatches>()> &source)
{
    Run run;
    // Freed memory goes back first, so the peak starts from what is in use.
    malloc_trim(0);
    resetPeakResident();
    run.rssBeforeMB = statusMiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<StoredMessageBatches> records = source();
    if (!records)
        return run;
    run.records = records->count();
    auto future = service.rebuildIndex(std::move(records));
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakMB = statusMiB("VmHWM:");
    if (!future.result().ok())
        std::printf("  failed: %s\n", future.result().error().message.c_str());
    return run;
}

void report(const char *what, const Run &run)
{
    std::printf("%-50s %8zu records  %7.2f s  %9.0f records/s  RSS %6.1f MB, peak %6.1f MB (+%.1f)\n", what,
        run.records, run.seconds, double(run.records) / run.seconds, run.rssBeforeMB, run.peakMB,
        run.peakMB - run.rssBeforeMB);
}

// Fills the store from an archive: read with the MBOX reader, saved by the message store.
bool fillStore(ModelContainer &container, const std::string &archive)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<EmailMessage> messages = MBOXImporter::parseFiles({archive}, "BENCH-LIBRARY", "Bench archive");
    const double parsed = double(timer.nsecsElapsed()) / 1e9;
    auto saved = MessageStore(container).saveMessages(messages);
    if (!saved) {
        std::fprintf(stderr, "cannot store the messages: %s\n", saved.error().message.c_str());
        return false;
    }
    std::printf("store filled from %s: %zu messages (read %.1f s, stored %.1f s)\n", archive.c_str(), messages.size(),
        parsed, double(timer.nsecsElapsed()) / 1e9 - parsed);
    return true;
}

// The stored records, their bodies' total size and that of their attachments' bytes.
void describeStore(ModelContainer &container)
{
    auto totals = container.database().prepare(
        "SELECT count(*), total(length(CAST(plainBody AS BLOB))), total(length(CAST(htmlBody AS BLOB))), "
        "(SELECT total(length(data)) FROM attachment) FROM message");
    if (!totals || !totals->step())
        return;
    std::printf("store: %lld records; plain bodies %.1f MB, HTML bodies %.1f MB, attachment bytes %.1f MB\n",
        (long long)totals->columnInt64(0), totals->columnDouble(1) / 1e6, totals->columnDouble(2) / 1e6,
        totals->columnDouble(3) / 1e6);
}

// Every record of the store read at once, then handed out from memory.
std::unique_ptr<StoredMessageBatches> wholeStore(MessageStore store)
{
    auto records = store.fetchIndexingRecords(0, std::numeric_limits<std::size_t>::max());
    if (!records)
        return nullptr;
    return std::make_unique<StoredMessageList>(std::move(*records));
}

std::unique_ptr<StoredMessageBatches> storeBatches(MessageStore store)
{
    auto batches = MessageStoreBatches::make(store);
    if (!batches) {
        std::printf("  cannot read the store: %s\n", batches.error().message.c_str());
        return nullptr;
    }
    return std::move(*batches);
}

// The import's step over `count` generated messages; their attachments keep their names (what
// is indexed of them) but not their bytes.
void importStep(const QString &folder, int count)
{
    MessageGenerator generator("ARCHIVE", "TAKEOUT");
    std::vector<EmailMessage> messages;
    messages.reserve(std::size_t(count));
    while (generator.made() < count) {
        for (EmailMessage &m : generator.next(std::min(5000, count - generator.made()))) {
            for (EmailAttachment &a : m.attachments)
                a.data = SharedString();
            messages.push_back(std::move(m));
        }
    }
    SettingsStore settings(folder + QStringLiteral("/import-settings.conf"));
    auto index = std::make_shared<LocalSearchableIndex>(folder + QStringLiteral("/import-index.sqlite"));
    SpotlightIndexService service(index, settings);

    double longestGapMs = 0;
    Stopwatch::time_point lastTick = Stopwatch::now();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, msSince(lastTick));
        lastTick = Stopwatch::now();
    });
    const Stopwatch::time_point start = Stopwatch::now();
    lastTick = start;
    ticker.start();
    auto future = service.indexMessages(std::move(messages), 50);
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = secondsSince(start);
    ticker.stop();
    if (!future.result().ok()) {
        std::printf("import step failed: %s\n", future.result().error().message.c_str());
        return;
    }
    std::printf("import step: %d messages into a fresh local index file\n", count);
    figure("spotlight_index_s", seconds, "s");
    figure("spotlight_index_msgs_per_s", double(count) / seconds, "msg/s");
    figure("spotlight_index_gui_stall_max_ms", longestGapMs, "ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::size_t count = 100000;
    std::string archive;
    QString storePath;
    bool importOnly = false;
    for (int i = 1; i < argc; ++i)
        importOnly = importOnly || std::strcmp(argv[i], "--import-only") == 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--messages") == 0)
            count = std::size_t(std::stoull(argv[i + 1]));
        else if (std::strcmp(argv[i], "--mbox") == 0)
            archive = argv[i + 1];
        else if (std::strcmp(argv[i], "--store") == 0)
            storePath = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir dir;
    importStep(dir.path(), int(count));
    if (importOnly)
        return 0;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.conf")));

    // The store first, so that the reader's memory is given back before anything is measured.
    std::optional<ModelContainer> container;
    if (!archive.empty() || !storePath.isEmpty()) {
        if (storePath.isEmpty())
            storePath = dir.filePath(QStringLiteral("default.store"));
        auto opened = ModelContainer::open(storePath);
        if (!opened) {
            std::fprintf(stderr, "cannot open the store: %s\n", opened.error().message.c_str());
            return 1;
        }
        container.emplace(std::move(*opened));
        if (!archive.empty() && !fillStore(*container, archive))
            return 1;
        describeStore(*container);
    }

    auto generated = [count] { return std::make_unique<GeneratedRecords>(count); };
    {
        auto index = std::make_shared<FakeSearchableIndex>();
        index->setRecording(false);
        SpotlightIndexService service(index, settings);
        service.setPauseDuration(std::chrono::milliseconds(0));
        report("rebuild, records made here, index in memory", rebuild(service, generated));
        if (container) {
            MessageStore store(*container);
            report("rebuild, store batches, index in memory", rebuild(service, [&] { return storeBatches(store); }));
            report("rebuild, whole store read first, index in memory",
                rebuild(service, [&] { return wholeStore(store); }));
        }
    }
    {
        const QString path = dir.filePath(QStringLiteral("index.sqlite"));
        auto index = std::make_shared<LocalSearchableIndex>(path);
        SpotlightIndexService service(index, settings);
        service.setPauseDuration(std::chrono::milliseconds(0));
        report("rebuild, records made here, fresh local index file", rebuild(service, generated));
        report("rebuild, over the full local index file", rebuild(service, generated));
        std::printf("index file: %.1f MB (+ %.1f MB write-ahead log); the 50 ms pauses would add %.1f s\n",
            double(QFileInfo(path).size()) / 1e6, double(QFileInfo(path + "-wal").size()) / 1e6,
            double((count + 49) / 50) * 0.05);
    }
    if (container) {
        const QString path = dir.filePath(QStringLiteral("store-index.sqlite"));
        auto index = std::make_shared<LocalSearchableIndex>(path);
        SpotlightIndexService service(index, settings);
        service.setPauseDuration(std::chrono::milliseconds(0));
        MessageStore store(*container);
        report("rebuild, store batches, fresh local index file", rebuild(service, [&] { return storeBatches(store); }));
    }
    return 0;
}
