// Measures the folder mirror: one device stores N messages (every fifth with a 24 KB attachment)
// and sends them; a second device over the same folder takes them in at its first setup. The
// first then deletes a third of them, the second takes that in, and the first, told so, compacts
// its files (rewriting the records they still hold). For each of these steps, the longest gap
// between two ticks of a 16 ms timer on the thread that runs the mirrors (the window's, in the
// application): `sync_export_gui_stall_max_ms`, `sync_apply_gui_stall_max_ms`,
// `sync_delete_compact_gui_stall_max_ms`, and how far the process's peak resident size rose over
// the deletion and compaction, `delete_compact_peak_rss_growth_mb`.
//
// Then a kill loop: a child process takes the folder in as a new device and is killed at random
// points, started again each time, until it finishes; the first device then renames every
// library, deletes a third (and, in a child process of its own killed twice, compacts its files),
// then deletes the rest, and the child, killed once more in each step, takes them in. Rows left on
// either device at the end and records the child sent are counted as resurrected; rows of the
// kept two thirds missing from the child (or too many) after the compaction as lost
// (`--kill-rounds R`, 0 to skip).
//
// With an archive, the folder's size over the archive's: after an import, three renames and a
// delete, and after the import and after categorising every message (and what categorising
// added), each time with both devices synced and the folder compacted.
//
//   bench_foldermirror [--messages N] [--folder DIR] [--kill-rounds R] [--mbox ARCHIVE]
//   bench_foldermirror --child DATA_ROOT SYNC_FOLDER    (the kill loop's child)
//   bench_foldermirror --send N DATA_ROOT SYNC_FOLDER   (a device that stores N messages, sends
//                                                        them and ends: a folder for a window to
//                                                        take in)
//   bench_foldermirror --device                        (prints the device commands' usage)
//   bench_foldermirror --device DATA_ROOT SYNC_FOLDER COMMAND [ARGS]
//                                                       (a headless device: see deviceUsage)
//   bench_foldermirror --send-stored DATA_ROOT SYNC_FOLDER
//                                                       (a device whose store already holds its
//                                                        messages is given a new sync folder and
//                                                        sends them all: how long, and the peak
//                                                        resident size while it does,
//                                                        `send_stored_peak_rss_mb`)

#include "platform/NotificationHub.h"
#include "platform/Translations.h"
#include "core/MBOXImporter.h"
#include "storage/FolderMirror.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <map>
#include <optional>
#include <cstdio>
#include <ctime>
#include <utility>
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
    // The last event of each kind that failed, and the last of each kind (device commands).
    std::map<int, CloudMirrorEvent> lastEvent;

    Device(const QString &root, const QString &folder)
    {
        hub.observe(CloudMirror::eventChangedNotification, &hub, [this](const QVariantMap &info) {
            const auto event = info.value(CloudMirror::eventKey).value<CloudMirrorEvent>();
            if (event.endDate)
                lastEvent[int(event.type)] = event;
        });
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
    void sync()
    {
        mirror->checkNow();
        settle();
    }
};

// The longest gap between two ticks of a 16 ms timer on this thread while it measures: how long the
// thread was kept from its events at most; and the most processor time the thread itself used
// within one gap (on a loaded machine a gap also holds the time the thread waited for a processor).
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(16);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longestMs = m_busiestMs = 0;
        m_sinceTick.start();
        m_cpuAtTick = threadCpuMs();
        m_ticker.start();
    }
    // The gaps since start(), the one still open included.
    std::pair<double, double> stop()
    {
        tick();
        m_ticker.stop();
        return {m_longestMs, m_busiestMs};
    }

private:
    static double threadCpuMs()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    void tick()
    {
        const double cpu = threadCpuMs();
        m_longestMs = std::max(m_longestMs, m_sinceTick.nsecsElapsed() / 1e6);
        m_busiestMs = std::max(m_busiestMs, cpu - m_cpuAtTick);
        m_sinceTick.restart();
        m_cpuAtTick = cpu;
    }
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    double m_cpuAtTick = 0;
    double m_longestMs = 0;
    double m_busiestMs = 0;
};

// Ends the benchmark when a store operation fails.
void check(const Result<void> &result, const char *what)
{
    if (!result) {
        std::fprintf(stderr, "%s failed: %s\n", what, result.error().message.c_str());
        std::exit(1);
    }
}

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

// Runs the child until it finishes, killing it at random points first; the number of kills.
int runKilled(const QString &root, const QString &folder, int kills, double fullSeconds)
{
    int killed = 0;
    for (int attempt = 0;; ++attempt) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), root, folder});
        if (!child.waitForStarted())
            return killed;
        if (attempt < kills) {
            const int ms = 30 + int(QRandomGenerator::global()->bounded(std::max(1.0, fullSeconds * 1000.0)));
            if (!child.waitForFinished(ms)) {
                child.kill();
                child.waitForFinished();
                ++killed;
                continue;
            }
        }
        child.waitForFinished(-1);
        return killed;
    }
}

// Every byte in the sync folder.
qint64 allBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// Two devices over a new folder: the first stores the archive's messages, `change` runs on it,
// and both sync until the folder is compacted. The folder's bytes at the end (and, when asked,
// before the change).
template<typename Change>
qint64 folderAfter(const QString &base, const QString &name, const std::vector<EmailMessage> &messages, Change change,
    qint64 *before = nullptr)
{
    const QString folder = base + QStringLiteral("/") + name;
    QDir().mkpath(folder);
    Device a(base + QStringLiteral("/") + name + QStringLiteral("-a"), folder);
    Device b(base + QStringLiteral("/") + name + QStringLiteral("-b"), folder);
    a.settle();
    b.settle();
    check(MessageStore(*a.store).saveMessages(messages), "saving");
    a.settle();
    for (int round = 0; round < 2; ++round) {
        b.sync();
        a.sync();
    }
    if (before)
        *before = allBytes(folder);
    change(a, b);
    for (int round = 0; round < 2; ++round) {
        b.sync();
        a.sync();
    }
    return allBytes(folder);
}

int changesIn(const QString &deviceFolder)
{
    int files = 0;
    QDirIterator it(deviceFolder, {QStringLiteral("*.change")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    return files;
}

const char *const deviceUsage = R"(usage: bench_foldermirror --device DATA_ROOT SYNC_FOLDER COMMAND [ARGS]

A headless device over the store in DATA_ROOT, syncing through SYNC_FOLDER ("-": the store opened
with sync off). Each command opens the device, takes the folder in and sends until idle, does its
work, syncs again until idle, prints "done" and exits 0; on failure it prints the reason and exits
non-zero. Change files of other devices that cannot be read are said on standard error.

commands:
  sync                       only the syncing
  save N PREFIX              stores N messages with ids <PREFIX{i}@device.example>, i from 0, in
                             the libraries PREFIX-LIB-0 and PREFIX-LIB-1 (by i % 2), named
                             "PREFIX Library 0" and "PREFIX Library 1"; an id the store holds is
                             stored again (its message replaced)
  delete LIBRARY_ID          deletes the library's messages
  rename LIBRARY_ID NAME     gives the library's messages the library name NAME
)";

std::vector<EmailMessage> deviceMessages(int count, const std::string &prefix)
{
    std::vector<EmailMessage> out;
    out.reserve(std::size_t(count));
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "<" + prefix + std::to_string(i) + "@device.example>";
        m.sourceLibraryID = prefix + "-LIB-" + std::to_string(i % 2);
        m.sourceLibraryName = prefix + " Library " + std::to_string(i % 2);
        m.subject = prefix + " message " + std::to_string(i) + " stored at " + std::to_string(stamp);
        m.from = EmailAddress {std::string("Device"), "device" + std::to_string(i % 7) + "@example.com"};
        m.to = {EmailAddress {std::nullopt, "me@example.com"}};
        m.date = Date(std::chrono::seconds(1'600'000'000 + std::int64_t(i) * 60));
        m.snippet = "Message " + std::to_string(i) + " of " + prefix;
        m.plainBody = SharedString("Body of " + prefix + " message " + std::to_string(i) + ", stored at "
            + std::to_string(stamp) + ".");
        m.labels = {"Inbox"};
        m.conversationID = prefix + "-conv-" + std::to_string(i / 3);
        out.push_back(std::move(m));
    }
    return out;
}

// Runs one device command; the process's exit status.
int deviceCommand(const QStringList &args)
{
    if (args.isEmpty()) {
        std::fputs(deviceUsage, stdout);
        return 0;
    }
    const auto usage = [](const char *why) {
        std::fprintf(stderr, "bench_foldermirror --device: %s\n%s", why, deviceUsage);
        return 2;
    };
    if (args.size() < 3)
        return usage("too few arguments");
    const QString root = args[0];
    const QString folder = args[1];
    const QString command = args[2];
    const QStringList rest = args.mid(3);
    bool numeric = true;
    if (command == QLatin1String("sync") ? !rest.isEmpty()
            : command == QLatin1String("save")   ? rest.size() != 2 || (rest[0].toInt(&numeric), !numeric)
            : command == QLatin1String("delete") ? rest.size() != 1
            : command == QLatin1String("rename") ? rest.size() != 2
                                                 : true)
        return usage("unknown command or wrong arguments");

    const bool syncing = folder != QLatin1String("-");
    std::unique_ptr<Device> device;
    std::optional<ModelContainer> plain;
    if (syncing) {
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "the sync folder %s is missing\n", qPrintable(folder));
            return 1;
        }
        device = std::make_unique<Device>(root, folder);
        device->settle();
        device->sync();
    } else {
        QDir().mkpath(root);
        auto opened = ModelContainer::open(root + QStringLiteral("/default.store"));
        if (!opened) {
            std::fprintf(stderr, "cannot open the store: %s\n", opened.error().message.c_str());
            return 1;
        }
        plain.emplace(std::move(*opened));
    }
    MessageStore store(syncing ? *device->store : *plain);
    Result<void> done;
    if (command == QLatin1String("save"))
        done = store.saveMessages(deviceMessages(rest[0].toInt(), rest[1].toStdString()));
    else if (command == QLatin1String("delete"))
        done = store.deleteMessages(rest[0].toStdString());
    else if (command == QLatin1String("rename"))
        done = store.renameLibrary(rest[0].toStdString(), rest[1].toStdString());
    if (!done) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(command), done.error().message.c_str());
        return 1;
    }
    if (syncing) {
        device->settle();
        device->sync();
        int failed = 0;
        for (const auto &[type, event] : device->lastEvent) {
            if (!event.failure)
                continue;
            const std::string reason = Translations::english(*event.failure);
            // Another device's unreadable file is said, not a failure of this device's sync.
            const bool refusedFile = event.failure->id == "sync_change_file_unreadable"
                || event.failure->id == "sync_change_files_refused";
            std::fprintf(stderr, "sync: %s\n", reason.c_str());
            failed += refusedFile ? 0 : 1;
        }
        if (failed > 0)
            return 1;
    }
    std::puts("done");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--device") {
        Translations::install(app, {});
        QStringList args;
        for (int i = 2; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        return deviceCommand(args);
    }
    if (argc == 5 && std::string(argv[1]) == "--send") {
        Device device(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
        device.settle();
        check(MessageStore(*device.store).saveMessages(synthesize(std::atoi(argv[2]))), "saving");
        device.settle();
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--send-stored") {
        const QString root = QString::fromLocal8Bit(argv[2]);
        QFile::remove(FolderMirror::statePath(root + QStringLiteral("/default.store")));
        resetPeakResident();
        const double before = statusMiB("VmRSS:");
        const auto start = Stopwatch::now();
        Device device(root, QString::fromLocal8Bit(argv[3]));
        device.settle();
        figure("send_stored_s", secondsSince(start), "s");
        figure("send_stored_rss_before_mb", before, "MB");
        figure("send_stored_peak_rss_mb", statusMiB("VmHWM:"), "MB");
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--child") {
        Device device(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        device.settle();
        device.mirror->checkNow();
        device.settle();
        return 0;
    }
    int count = 5000;
    int killRounds = 5;
    std::string archive;
    QString base;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--messages")
            count = std::atoi(argv[i + 1]);
        else if (std::string(argv[i]) == "--folder")
            base = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::string(argv[i]) == "--kill-rounds")
            killRounds = std::atoi(argv[i + 1]);
        else if (std::string(argv[i]) == "--mbox")
            archive = argv[i + 1];
    }
    QTemporaryDir temporary(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_foldermirror-XXXXXX")
                                           : base + QStringLiteral("/bench_foldermirror-XXXXXX"));
    const QString folder = temporary.filePath(QStringLiteral("Sync"));
    QDir().mkpath(folder);
    const std::vector<EmailMessage> messages = synthesize(count);

    StallMeter stalls;
    Device a(temporary.filePath(QStringLiteral("a")), folder);
    a.settle();
    auto start = Stopwatch::now();
    if (!MessageStore(*a.store).saveMessages(messages)) {
        std::fprintf(stderr, "saving failed\n");
        return 1;
    }
    const double save = secondsSince(start);
    stalls.start();
    a.settle();
    const auto exportStall = stalls.stop();
    const double send = secondsSince(start) - save;
    int files = 0;
    const qint64 bytes = folderBytes(folder, &files);

    start = Stopwatch::now();
    Device b(temporary.filePath(QStringLiteral("b")), folder);
    stalls.start();
    b.settle();
    const auto applyStall = stalls.stop();
    const double receive = secondsSince(start);
    auto received = MessageStore(*b.store).countMessages();

    // A third deleted, taken in by the second device, and the first device's files compacted
    // (rewriting the records they still hold). In one process both devices share this thread, and
    // each takes the other's files in as soon as its folder watcher sees them.
    const int filesBeforeDeletion = changesIn(QDir(folder).filePath(a.mirror->deviceID()));
    resetPeakResident();
    const double residentBeforeDeletion = statusMiB("VmRSS:");
    check(MessageStore(*a.store).deleteMessages("LIB-0"), "deleting");
    stalls.start();
    a.settle();
    b.sync();
    a.sync();
    const auto compactStall = stalls.stop();
    const double compactPeakGrowth = statusMiB("VmHWM:") - residentBeforeDeletion;
    const int filesAfterCompaction = changesIn(QDir(folder).filePath(a.mirror->deviceID()));
    auto left = MessageStore(*b.store).countMessages();

    std::printf("figure messages %d count\n", count);
    std::printf("figure store_save %.3f s\n", save);
    std::printf("figure mirror_send %.3f s\n", send);
    std::printf("figure mirror_send_rate %.0f messages/s\n", count / send);
    std::printf("figure change_files %d count\n", files);
    std::printf("figure change_bytes %.1f MB\n", double(bytes) / 1e6);
    std::printf("figure mirror_receive %.3f s\n", receive);
    std::printf("figure mirror_receive_rate %.0f messages/s\n", count / receive);
    std::printf("figure received %zu count\n", received ? *received : 0);
    figure("sync_export_gui_stall_max_ms", exportStall.first, "ms");
    figure("sync_export_gui_busy_max_ms", exportStall.second, "ms");
    figure("sync_apply_gui_stall_max_ms", applyStall.first, "ms");
    figure("sync_apply_gui_busy_max_ms", applyStall.second, "ms");
    figure("sync_delete_compact_gui_stall_max_ms", compactStall.first, "ms");
    figure("sync_delete_compact_gui_busy_max_ms", compactStall.second, "ms");
    std::printf("figure own_files_before_deletion %d count\n", filesBeforeDeletion);
    std::printf("figure own_files_after_compaction %d count\n", filesAfterCompaction);
    figure("delete_compact_peak_rss_growth_mb", compactPeakGrowth, "MB");
    if (!received || *received != std::size_t(count))
        return 1;
    if (!left || *left != std::size_t(count - (count + 2) / 3)) {
        std::fprintf(stderr, "the deletion was not taken in\n");
        return 1;
    }

    // The kill loop, each round over a folder of its own.
    std::size_t resurrected = 0;
    std::size_t lost = 0;
    int kills = 0;
    for (int round = 0; round < killRounds; ++round) {
        const QString roundFolder = temporary.filePath(QStringLiteral("KillSync%1").arg(round));
        QDir().mkpath(roundFolder);
        auto writer = std::make_unique<Device>(temporary.filePath(QStringLiteral("kw%1").arg(round)), roundFolder);
        writer->settle();
        check(MessageStore(*writer->store).saveMessages(messages), "saving");
        writer->settle();
        const QString childRoot = temporary.filePath(QStringLiteral("kc%1").arg(round));
        kills += runKilled(childRoot, roundFolder, 4, receive);
        // Renames the child is killed while taking in, then the deletion.
        for (int library = 0; library < 3; ++library)
            check(MessageStore(*writer->store).renameLibrary("LIB-" + std::to_string(library), "Renamed"), "renaming");
        writer->settle();
        kills += runKilled(childRoot, roundFolder, 1, receive / 4);
        // A third deleted and taken in; then the writer, killed while it compacts its files (it
        // sends again what the files with the deleted records still hold), and the records it
        // moved taken in: nothing of the other two thirds may be lost.
        check(MessageStore(*writer->store).deleteMessages("LIB-0"), "deleting");
        writer->settle();
        kills += runKilled(childRoot, roundFolder, 1, receive / 4);
        runKilled(childRoot, roundFolder, 0, 0);
        const QString writerRoot = temporary.filePath(QStringLiteral("kw%1").arg(round));
        writer.reset();
        kills += runKilled(writerRoot, roundFolder, 2, receive / 2);
        runKilled(writerRoot, roundFolder, 0, 0);
        writer = std::make_unique<Device>(writerRoot, roundFolder);
        writer->settle();
        runKilled(childRoot, roundFolder, 0, 0);
        const auto rowsOf = [](const QString &root) {
            auto plain = ModelContainer::open(root + QStringLiteral("/default.store"));
            if (!plain)
                return std::size_t(0);
            auto n = MessageStore(*plain).countMessages();
            return n ? *n : std::size_t(0);
        };
        const std::size_t kept = messages.size() - (messages.size() + 2) / 3;
        const std::size_t childKept = rowsOf(childRoot);
        lost += (childKept < kept ? kept - childKept : 0) + (childKept > kept ? childKept - kept : 0);
        for (int library = 1; library < 3; ++library)
            check(MessageStore(*writer->store).deleteMessages("LIB-" + std::to_string(library)), "deleting");
        writer->settle();
        kills += runKilled(childRoot, roundFolder, 1, receive / 4);
        runKilled(childRoot, roundFolder, 0, 0);
        writer->mirror->checkNow();
        writer->settle();
        const std::size_t childRows = [&] {
            auto plain = ModelContainer::open(childRoot + QStringLiteral("/default.store"));
            if (!plain)
                return std::size_t(0);
            auto n = MessageStore(*plain).countMessages();
            return n ? *n : std::size_t(0);
        }();
        auto writerCount = MessageStore(*writer->store).countMessages();
        const std::size_t writerRows = writerCount ? *writerCount : 0;
        int sentBack = 0;
        for (const QString &device : QDir(roundFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (device != writer->mirror->deviceID())
                sentBack += changesIn(QDir(roundFolder).filePath(device));
        resurrected += childRows + writerRows + std::size_t(sentBack);
        writer.reset();
    }
    if (killRounds > 0) {
        std::printf("figure kill_loop_kills %d count\n", kills);
        std::printf("figure resurrected_after_kill_loop %zu count\n", resurrected);
        std::printf("figure lost_after_kill_loop %zu count\n", lost);
    }

    if (!archive.empty()) {
        const std::string library = "ARCHIVE";
        const std::vector<EmailMessage> parsed = MBOXImporter::parseFiles({archive}, library, "Archive", 0);
        const double archiveBytes = double(QFileInfo(QString::fromStdString(archive)).size());
        const qint64 afterDelete = folderAfter(temporary.path(), QStringLiteral("Delete"), parsed, [&](Device &a, Device &b) {
            for (const char *name : {"First", "Second", "Third"}) {
                check(MessageStore(*a.store).renameLibrary(library, name), "renaming");
                a.settle();
                b.sync();
                a.sync();
            }
            check(MessageStore(*a.store).deleteMessages(library), "deleting");
            a.settle();
        });
        qint64 beforeCategorise = 0;
        const qint64 afterCategorise = folderAfter(
            temporary.path(), QStringLiteral("Categorise"), parsed,
            [&](Device &a, Device &) {
                for (const EmailMessage &m : parsed) {
                    check(MessageStore(*a.store).updateCategory(m.id, "Work"), "categorising");
                    QCoreApplication::processEvents();
                }
                a.settle();
            },
            &beforeCategorise);
        std::printf("figure archive_bytes %.1f MB\n", archiveBytes / 1e6);
        std::printf("figure folder_size_after_delete_ratio %.4f ratio\n", double(afterDelete) / archiveBytes);
        std::printf("figure folder_size_after_import_ratio %.3f ratio\n", double(beforeCategorise) / archiveBytes);
        std::printf("figure folder_size_after_categorise_ratio %.3f ratio\n", double(afterCategorise) / archiveBytes);
        // What categorising every message added to the folder.
        std::printf("figure categorise_added_ratio %.4f ratio\n",
            double(afterCategorise - beforeCategorise) / archiveBytes);
    }
    return 0;
}
