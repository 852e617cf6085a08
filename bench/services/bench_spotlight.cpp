// Rebuilds the system-search index from 100,000 stored message records (by default) with the pause
// after each batch set to zero, so what is measured is our own work: reading the records a batch at
// a time, building the items and writing them. Three runs: into an index in memory (the service
// alone), into a fresh local index file, and again into that full file (which clears it first).
//
// Usage: bench_spotlight [--messages N]

#include "platform/FakeSearchableIndex.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <random>

using namespace tavrin;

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
    Result<std::vector<PersistedEmailMessage>> next(std::size_t max) override
    {
        std::vector<PersistedEmailMessage> batch;
        while (batch.size() < max && m_next < m_count)
            batch.push_back(make(m_next++));
        return batch;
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

double rebuild(SpotlightIndexService &service, std::size_t count)
{
    QElapsedTimer timer;
    timer.start();
    auto future = service.rebuildIndex(std::make_unique<GeneratedRecords>(count));
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!future.result().ok())
        std::printf("  failed: %s\n", future.result().error().message.c_str());
    return seconds;
}

void report(const char *what, std::size_t count, double seconds)
{
    std::printf("%-44s %8zu records  %7.2f s  %9.0f records/s\n", what, count, seconds, double(count) / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::size_t count = 100000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--messages") == 0)
            count = std::size_t(std::stoull(argv[i + 1]));
    }
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.conf")));

    {
        auto index = std::make_shared<FakeSearchableIndex>();
        index->setRecording(false);
        SpotlightIndexService service(index, settings);
        service.setPauseDuration(std::chrono::milliseconds(0));
        report("rebuild, index in memory (service alone)", count, rebuild(service, count));
    }
    {
        const QString path = dir.filePath(QStringLiteral("index.sqlite"));
        auto index = std::make_shared<LocalSearchableIndex>(path);
        SpotlightIndexService service(index, settings);
        service.setPauseDuration(std::chrono::milliseconds(0));
        report("rebuild, fresh local index file", count, rebuild(service, count));
        report("rebuild, over the full local index file", count, rebuild(service, count));
        std::printf("index file: %.1f MB (+ %.1f MB write-ahead log); the 50 ms pauses would add %.1f s\n",
            double(QFileInfo(path).size()) / 1e6, double(QFileInfo(path + "-wal").size()) / 1e6,
            double((count + 49) / 50) * 0.05);
    }
    return 0;
}
