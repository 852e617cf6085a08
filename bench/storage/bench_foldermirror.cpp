// Measures the folder mirror: one device stores N messages (every fifth with a 24 KB attachment)
// and sends them; a second device over the same folder takes them in at its first setup.
//
//   bench_foldermirror [--messages N] [--folder DIR]

#include "platform/NotificationHub.h"
#include "storage/FolderMirror.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

struct Device {
    NotificationHub hub;
    FolderMirror *mirror = nullptr;
    std::shared_ptr<void> container;
    std::shared_ptr<ModelContainer> store;

    Device(const QString &root, const QString &folder)
    {
        QDir().mkpath(root);
        const QString storePath = root + QStringLiteral("/default.store");
        StoreContainerFactory factory(storePath, hub, [&](NotificationHub &h) -> Result<std::unique_ptr<CloudMirror>> {
            auto made = FolderMirror::open(h, folder, FolderMirror::statePath(storePath));
            if (!made)
                return unexpected(made.error());
            mirror = made->get();
            return std::unique_ptr<CloudMirror>(std::move(*made));
        });
        StoreConfiguration configuration;
        configuration.cloudKitContainerIdentifier = QStringLiteral("iCloud.bench");
        auto made = factory.makeContainer(StoreSchema(), configuration);
        if (!made) {
            std::fprintf(stderr, "cannot open the store: %s\n", qPrintable(made.error().printableDescription));
            std::exit(1);
        }
        container = *made;
        store = StoreContainerFactory::modelContainer(container);
    }

    void settle()
    {
        QDeadlineTimer deadline(std::chrono::minutes(30));
        while (mirror->isBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
};

std::vector<EmailMessage> synthesize(int count)
{
    std::vector<EmailMessage> out;
    out.reserve(std::size_t(count));
    const std::string body(2000, 'x');
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "<" + std::to_string(i) + "@bench.example>";
        m.sourceLibraryID = "LIB-" + std::to_string(i % 3);
        m.sourceLibraryName = "Library " + std::to_string(i % 3);
        m.subject = "Message number " + std::to_string(i);
        m.from = EmailAddress {std::string("Sender"), "sender" + std::to_string(i % 97) + "@example.com"};
        m.to = {EmailAddress {std::nullopt, "me@example.com"}};
        m.date = Date(std::chrono::seconds(1'600'000'000 + i * 60));
        m.snippet = "A snippet of message " + std::to_string(i);
        m.plainBody = SharedString(body);
        m.htmlBody = SharedString("<p>" + body + "</p>");
        m.labels = {"Inbox", "Work"};
        m.conversationID = "conv-" + std::to_string(i / 4);
        if (i % 5 == 0) {
            EmailAttachment a;
            a.id = "ATT-" + std::to_string(i);
            a.fileName = "file.bin";
            a.mimeType = "application/octet-stream";
            a.data = SharedString(std::string(24 * 1024, char('a' + i % 26)));
            m.attachments.push_back(a);
        }
        out.push_back(std::move(m));
    }
    return out;
}

qint64 folderBytes(const QString &folder, int *files)
{
    qint64 total = 0;
    *files = 0;
    QDirIterator it(folder, {QStringLiteral("*.change")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
        ++*files;
    }
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int count = 5000;
    QString base;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--messages")
            count = std::atoi(argv[i + 1]);
        else if (std::string(argv[i]) == "--folder")
            base = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir temporary(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_foldermirror-XXXXXX")
                                           : base + QStringLiteral("/bench_foldermirror-XXXXXX"));
    const QString folder = temporary.filePath(QStringLiteral("Sync"));
    QDir().mkpath(folder);
    const std::vector<EmailMessage> messages = synthesize(count);

    Device a(temporary.filePath(QStringLiteral("a")), folder);
    a.settle();
    auto start = Stopwatch::now();
    if (!MessageStore(*a.store).saveMessages(messages)) {
        std::fprintf(stderr, "saving failed\n");
        return 1;
    }
    const double save = secondsSince(start);
    a.settle();
    const double send = secondsSince(start) - save;
    int files = 0;
    const qint64 bytes = folderBytes(folder, &files);

    start = Stopwatch::now();
    Device b(temporary.filePath(QStringLiteral("b")), folder);
    b.settle();
    const double receive = secondsSince(start);
    auto received = MessageStore(*b.store).countMessages();

    std::printf("figure messages %d count\n", count);
    std::printf("figure store_save %.3f s\n", save);
    std::printf("figure mirror_send %.3f s\n", send);
    std::printf("figure mirror_send_rate %.0f messages/s\n", count / send);
    std::printf("figure change_files %d count\n", files);
    std::printf("figure change_bytes %.1f MB\n", double(bytes) / 1e6);
    std::printf("figure mirror_receive %.3f s\n", receive);
    std::printf("figure mirror_receive_rate %.0f messages/s\n", count / receive);
    std::printf("figure received %zu count\n", received ? *received : 0);
    return received && *received == std::size_t(count) ? 0 : 1;
}
