// Costs of the services on the paths that scale with the archive or run on every list redraw:
// the prompt body of a very large message, parsing model answers, starting a categorisation run
// over a large library, and avatar lookups from the disk and memory caches.
//
// Usage: bench_services [messages]   (default 300000)

#include "services/CategorizationService.h"
#include "services/GravatarService.h"
#include "services/IntelligenceService.h"

#include "platform/LanguageModel.h"

#include "../common/BenchSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// A model that is available and never answers: only the cost of starting a run is measured.
class SilentModel : public LanguageModel {
public:
    // Reporting the model as available lets categorize() actually start a run instead of stopping
    // early.
    LanguageModelAvailability availability() override { return LanguageModelAvailability::available(); }
    QFuture<Result<QString>> respond(const QString &, const QString &) override
    {
        // Every prompt gets the same ready answer, "Work", so no model time enters what is
        // measured.
        return QtFuture::makeReadyFuture(Result<QString>(QStringLiteral("Work")));
    }
};

// Builds count messages that all share one 4000-character body; sender addresses repeat every 5000
// messages (i % 5000), and categorized gives each message the category "Work".
std::vector<EmailMessage> library(int count, bool categorized)
{
    std::vector<EmailMessage> messages;
    messages.reserve(size_t(count));
    // This one body value is assigned to every message, so the library is not built from count
    // separate 4000-character strings.
    const SharedString body(std::string(4000, 'a'));
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "<message-" + std::to_string(i) + "@example.com>";
        m.subject = "Subject number " + std::to_string(i);
        m.from = EmailAddress {std::string("Sender"), "sender" + std::to_string(i % 5000) + "@example.com"};
        m.plainBody = body;
        m.labels = {"Inbox", "Category Updates", "Work/Projects"};
        if (categorized)
            m.category = "Work";
        messages.push_back(std::move(m));
    }
    return messages;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A missing argument means 300000; anything atoi reads as zero or less, a non-number included,
    // becomes 1.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300000;
    // Installed before any service runs, and set back to nullptr before main returns.
    LanguageModel::setShared(std::make_shared<SilentModel>());

    {
        // Mixed scripts and emoji, 8 MB: only the first characters may be looked at.
        std::string big;
        // Appends the mixed-script chunk until the body holds at least 8,000,000 bytes.
        while (big.size() < 8'000'000)
            big += "Mañana 👍🏽 会议 ";
        EmailMessage m;
        m.plainBody = SharedString(big);
        const int rounds = 2000;
        std::size_t sink = 0;
        const auto start = Stopwatch::now();
        for (int i = 0; i < rounds; ++i)
            sink += IntelligenceService::promptBody(m, 1500)->size();
        // msSince gives milliseconds for all rounds; times 1000 over rounds gives microseconds per
        // call, e.g. 20 ms over 2000 rounds prints 10.00.
        std::printf("promptBody(8 MB body, 1500 chars): %.2f us/call (%zu)\n", msSince(start) * 1000 / rounds, sink);
    }

    {
        const char *answers[] = {"Finance.", "I think this is another travel email", "Networking event", "**Shopping**",
            "Correo de la familia"};
        const int rounds = 200000;
        int sink = 0;
        const auto start = Stopwatch::now();
        for (int i = 0; i < rounds; ++i)
            sink += int(IntelligenceService::parseCategory(answers[i % 5]));
        std::printf("parseCategory: %.3f us/call (%d)\n", msSince(start) * 1000 / rounds, sink);
    }

    // One pass where every message already has a category and one where none has, each over a
    // freshly built library.
    for (bool categorized : {true, false}) {
        const auto messages = library(count, categorized);
        // The delay callback returns a ready future, so no pause is waited out.
        CategorizationService runner([](std::chrono::milliseconds) { return QtFuture::makeReadyFuture(); });
        const auto start = Stopwatch::now();
        // Only the call itself is timed; the printout then reports whether a run began.
        runner.categorize(messages, nullptr, {});
        std::printf("categorize() start, %d messages, %s: %.1f ms (run started: %s)\n", count,
            categorized ? "all categorised" : "none categorised", msSince(start),
            runner.isCategorizing() ? "yes" : "no");
    }

    {
        QTemporaryDir dir;
        GravatarService::Options options;
        options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:9")); // never reached: every address has a file
        options.cacheFolder = dir.filePath(QStringLiteral("Gravatar"));
        GravatarService service(options);

        QImage image(160, 160, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const int addresses = 500;
        // Each address gets the same PNG written under its cache key, so every lookup below finds
        // a file on disk.
        for (int i = 0; i < addresses; ++i) {
            QFile file(options.cacheFolder + QLatin1Char('/')
                + GravatarService::cacheKey(QStringLiteral("sender%1@example.com").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write(png);
        }

        auto start = Stopwatch::now();
        int found = 0;
        for (int i = 0; i < addresses; ++i)
            found += !service.avatar(QStringLiteral("sender%1@example.com").arg(i)).result().isNull();
        std::printf(
            "avatar() from disk (160 px PNG): %.1f us/call (%d found)\n", msSince(start) * 1000 / addresses, found);

        const int rounds = 200000;
        start = Stopwatch::now();
        found = 0;
        for (int i = 0; i < rounds; ++i)
            found += !service.avatar(QStringLiteral(" Sender%1@Example.com").arg(i % addresses)).result().isNull();
        std::printf("avatar() from memory: %.2f us/call (%d found)\n", msSince(start) * 1000 / rounds, found);
    }
    // Clears the shared model installed at the start.
    LanguageModel::setShared(nullptr);
    return 0;
}
