// Measures the main window over N stored messages: the start-up load (time and memory), one
// keystroke in the search field, one change of the sidebar selection, and the message list
// showing a new filtered list; then keystrokes (and clearing the search) and sidebar changes again
// with the window's list view drawing the window's list after each.
//
//   bench_window [N] [--mbox ARCHIVE] [--folder DIR] [--keep DIR] [--cold] [--adopt]
//
// Without --mbox the messages are generated as bench_store generates them (with an estimate of
// the size their archive would have), and stored a batch at a time so that the benchmark never
// holds them all; with --mbox they come from the MBOX reader (a make-mbox.py archive, whose size
// is measured). They are saved to a store in a temporary folder, with their search tokens and a
// library manifest, and the window then loads them as at start. With --keep the store is made in
// DIR once and used again by later runs (a large store takes minutes to make). With --cold the
// store file is dropped from the page cache before the load, and the time a plain sequential read
// of the whole file takes (from the cache dropped again) is printed as well.
//
// With --adopt, the window then adopts a library of 2,000 messages that another device stored (in
// the store, through a connection of its own), as bench_import does after its import, and the
// longest gap between the ticks of a 16 ms timer through the adoption (and what follows it on the
// window's thread) is measured, with the most processor time the window's thread used between two
// ticks; the window then deletes the library again as Manage Libraries does, measured the same
// way, so that a kept store serves again.
//
// Figures, one per line: figure NAME VALUE UNIT. The start-up load's events that took a frame or
// more are listed on stderr, each with the time the window's thread ran during it.

#include "app/StaticQmlPlugins.h"
#include "core/DiscoveredLibrary.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "message/MessageListModel.h"
#include "platform/Database.h"
#include "platform/LanguageModel.h"
#include "platform/LocalServerLanguageModel.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/LibraryManagement.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"

#include "../common/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

const char *const kLibraries[] = {"6F1C2E04-0000-4000-8000-000000000001", "6F1C2E04-0000-4000-8000-000000000002"};

// What the messages would take as an MBOX archive: headers, bodies, and attachments in base64.
double estimatedArchiveBytes(const std::vector<EmailMessage> &messages)
{
    double bytes = 0;
    for (const EmailMessage &m : messages) {
        bytes += 400 + m.id.size() + m.subject.size() + m.from.address.size() + 40 * (m.to.size() + m.cc.size());
        for (const std::string &label : m.labels)
            bytes += label.size() + 1;
        bytes += m.plainBody ? m.plainBody->size() : 0;
        bytes += m.htmlBody ? m.htmlBody->size() + 200 : 0;
        for (const EmailAttachment &a : m.attachments)
            bytes += 200 + double(a.data.size()) * 4.0 / 3.0 * 77.0 / 76.0;
    }
    return bytes;
}

void runTasks()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Drops the file's pages from the page cache (they are clean: the store is closed).
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Seconds a sequential read of the whole file takes.
double readWholeFile(const QString &path)
{
    const auto start = Stopwatch::now();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return 0;
    std::vector<char> buffer(8 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) { }
    ::close(fd);
    return secondsSince(start);
}

// Appends the search tokens of these messages to the token table, in one transaction.
bool appendSearchTokens(ModelContainer &container, const std::vector<EmailMessage> &messages)
{
    FullTextSearchIndex index;
    index.build(messages);
    sql::Database &db = container.database();
    sql::Transaction tx(db);
    if (!tx.begin())
        return false;
    auto insert = db.cachedStatement("INSERT INTO search_token (token, messageID) VALUES (?1, ?2)");
    if (!insert)
        return false;
    bool ok = true;
    index.forEachEntry([&](std::string_view token, std::string_view messageID) {
        insert->bindTextView(1, token);
        insert->bindTextView(2, messageID);
        ok = insert->run().ok();
        insert->reset();
        return ok;
    });
    return ok && tx.commit();
}

// A message list that the benchmark switches between lists it holds.
class AlternatingList : public MessageListSource {
public:
    explicit AlternatingList(const ConversationCounts &counts)
        : m_counts(counts)
    {
    }
    int messageCount() const override { return list->size(); }
    const EmailMessage &message(int row) const override { return list->at(row); }
    std::optional<int> conversationCount(const std::string &conversationID) const override
    {
        return m_counts.value(conversationID);
    }

    const FilteredList *list = nullptr;

private:
    const ConversationCounts &m_counts;
};

// The processor time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec t {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The application, timing each event it hands out: the events of the start-up load that took a
// frame or more (what the window's thread did while it stood still) are reported on stderr.
class TimedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!timing)
            return QGuiApplication::notify(receiver, event);
        const auto start = Stopwatch::now();
        const double cpuStart = threadCpuMs();
        const int type = event->type();
        // Named before the event: handling it may delete the receiver (a deferred delete).
        const char *className = receiver->metaObject()->className();
        const bool handled = QGuiApplication::notify(receiver, event);
        const double ms = msSince(start);
        if (ms >= reportedMs)
            longEvents.push_back({std::chrono::duration<double, std::milli>(start - since).count(), ms,
                threadCpuMs() - cpuStart, QStringLiteral("%1 (event %2)").arg(QLatin1String(className)).arg(type)});
        return handled;
    }
    void startTiming(Stopwatch::time_point start)
    {
        since = start;
        longEvents.clear();
        timing = true;
    }
    // Events of at least `reportedMs` (a frame), each with when it began, in their order.
    void report(const char *what)
    {
        timing = false;
        for (const LongEvent &e : longEvents)
            std::fprintf(stderr, "bench_window: event during %s at %.0f ms: %.1f ms (%.1f ms on the processor), %s\n",
                what, e.at, e.ms, e.cpuMs, qPrintable(e.what));
    }

    struct LongEvent {
        double at;
        double ms;
        // The time the window's thread ran: on a busy machine the rest went to other processes.
        double cpuMs;
        QString what;
    };
    static constexpr double reportedMs = 16;
    bool timing = false;
    Stopwatch::time_point since;
    std::vector<LongEvent> longEvents;
};

} // namespace

int main(int argc, char **argv)
{
    // The message list is drawn off screen, by the software renderer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TimedApplication app(argc, argv);
    int count = 100000;
    std::string mbox;
    QString folder, keep;
    bool cold = false;
    bool adopt = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mbox" && i + 1 < argc)
            mbox = argv[++i];
        else if (arg == "--folder" && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--keep" && i + 1 < argc)
            keep = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--cold")
            cold = true;
        else if (arg == "--adopt")
            adopt = true;
        else
            count = std::atoi(argv[i]);
    }
    QTemporaryDir temporary((folder.isEmpty() ? QDir::tempPath() : folder) + "/bench_window-XXXXXX");
    const QDir place(keep.isEmpty() ? temporary.path() : keep);
    if (!keep.isEmpty())
        QDir().mkpath(keep);
    const QString storePath = place.filePath(QStringLiteral("default.store"));
    const QString libraryFolder = place.filePath(QStringLiteral("data"));
    // A kept store is complete when this file, with the archive size in it, is there.
    const QString madeMarker = place.filePath(QStringLiteral("made"));

    // ---- the stored data ----
    auto start = Stopwatch::now();
    double archiveBytes = 0;
    if (QFile marker(madeMarker); !keep.isEmpty() && marker.open(QIODevice::ReadOnly)) {
        archiveBytes = marker.readAll().trimmed().toDouble();
        std::fprintf(stderr, "using the store in %s\n", qPrintable(keep));
    } else {
        QFile::remove(storePath);
        QFile::remove(storePath + "-wal");
        QFile::remove(storePath + "-shm");
        auto container = ModelContainer::open(storePath);
        if (!container) {
            std::fprintf(stderr, "cannot open the store: %s\n", container.error().message.c_str());
            return 1;
        }
        MessageStore store(*container);
        int stored = 0;
        if (!mbox.empty()) {
            auto read = MBOXImporter::parseFile(mbox, kLibraries[0], "Takeout");
            if (!read) {
                std::fprintf(stderr, "cannot read %s: %s\n", mbox.c_str(), read.error().message.c_str());
                return 1;
            }
            std::vector<EmailMessage> messages = std::move(*read);
            if (count > 0 && messages.size() > std::size_t(count))
                messages.resize(std::size_t(count));
            // Half the messages go to a second library, as in a generated set.
            for (std::size_t i = 1; i < messages.size(); i += 2)
                messages[i].sourceLibraryID = kLibraries[1];
            archiveBytes = double(QFileInfo(QString::fromStdString(mbox)).size());
            if (!store.saveMessages(messages) || !store.rebuildSearchIndex(messages)) {
                std::fprintf(stderr, "cannot store the messages\n");
                return 1;
            }
            stored = int(messages.size());
        } else {
            MessageGenerator generator(kLibraries[0], kLibraries[1]);
            while (generator.made() < count) {
                const std::vector<EmailMessage> batch = generator.next(std::min(20000, count - generator.made()));
                archiveBytes += estimatedArchiveBytes(batch);
                if (!store.saveMessages(batch) || !appendSearchTokens(*container, batch)) {
                    std::fprintf(stderr, "cannot store the messages\n");
                    return 1;
                }
                stored += int(batch.size());
                if (stored % 100000 == 0)
                    std::fprintf(stderr, "%d stored in %.1f s\n", stored, msSince(start) / 1000);
            }
        }
        (void)container->database().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        LibraryStore libraries(libraryFolder);
        MBOXLibrary a {kLibraries[0], "Archive", "a.mbox", date::now(), false};
        MBOXLibrary b {kLibraries[1], "Takeout", "b.mbox", date::now(), false};
        if (!libraries.ensureDirectories() || !libraries.saveLibraries({a, b})) {
            std::fprintf(stderr, "cannot write the manifest\n");
            return 1;
        }
        if (QFile marker(madeMarker); !keep.isEmpty() && marker.open(QIODevice::WriteOnly))
            marker.write(QByteArray::number(archiveBytes, 'f', 0));
        std::fprintf(stderr, "%d messages (%s) stored in %.1f s\n", stored, mbox.empty() ? "generated" : "MBOX reader",
            msSince(start) / 1000);
    }
    malloc_trim(0);
    double coldReadSeconds = 0;
    if (cold) {
        dropFromCache(storePath);
        coldReadSeconds = readWholeFile(storePath);
        dropFromCache(storePath);
    }

    // ---- the start-up load ----
    SettingsStore settings(temporary.filePath(QStringLiteral("settings.conf")));
    // The process-wide language model and the settings views read, as the application sets them up
    // before its window.
    LanguageModel::setShared(std::make_shared<LocalServerLanguageModel>(&settings));
    Setting::setDefaultStore(&settings);
    WindowEnvironment env;
    auto opened = ModelContainer::open(storePath);
    if (!opened)
        return 1;
    env.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
    env.libraryFolder = libraryFolder;
    env.arguments = {QStringLiteral("bench_window")};
    env.settings = &settings;
    ContentView view(env);
    // The list view over the window's message list, drawn as the window draws it.
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(420, 800);
    QQmlComponent component(&engine, qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("MessagesListView")));
    auto makeListView = [&](MessageListModel *model) {
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{"messages", QVariant::fromValue(model)},
            {"searchText", QString()}, {"activeLibraryTitle", view.activeLibraryTitle()}}));
        if (auto *item = qobject_cast<QQuickItem *>(made.get())) {
            item->setParentItem(window.contentItem());
            item->setSize(window.size());
        }
        return made;
    };
    std::unique_ptr<QObject> listView = makeListView(view.messageList());
    if (!listView) {
        std::fprintf(stderr, "no message list: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    window.show();
    runTasks();
    malloc_trim(0);
    const long rssBefore = statusKiB("VmRSS:");

    // The longest the GUI thread goes without serving a 16 ms timer while the store loads.
    QElapsedTimer sinceTick;
    double stallMax = 0, stallEnd = 0;
    QTimer ticker;
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (const double stall = double(sinceTick.nsecsElapsed()) / 1e6; stall > stallMax) {
            stallMax = stall;
            stallEnd = msSince(start);
        }
        sinceTick.restart();
    });

    // The window asks for the load when it appears, then draws its first frame: the load's first
    // task runs before the frame when it is already queued.
    start = Stopwatch::now();
    app.startTiming(start);
    view.runStartupTask();
    QCoreApplication::processEvents();
    window.grabWindow();
    const double firstFrame = msSince(start);
    sinceTick.start();
    ticker.start();
    // Usable: the sheet is gone and the list shows messages, one of them selected.
    double usable = 0;
    while (view.isImporting() || view.filteredMessageCount() == 0 || view.searchIndex().isEmpty()) {
        // Waits for the next event (the ticker's at the latest): processEvents() with a time limit
        // does not wait, and would keep a processor busy beside the load.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (usable == 0 && !view.sheets().showImportStatusSheet() && view.filteredMessageCount() > 0
            && view.selectedMessageID() && view.messageList()->rowCount() > 0) {
            window.grabWindow();
            usable = msSince(start);
        }
    }
    const double startup = msSince(start);
    if (const double stall = double(sinceTick.nsecsElapsed()) / 1e6; stall > stallMax) {
        stallMax = stall;
        stallEnd = startup;
    }
    ticker.stop();
    app.report("the start-up load");
    std::fprintf(
        stderr, "bench_window: longest stall of the start-up load: %.1f ms, ended at %.0f ms\n", stallMax, stallEnd);
    if (usable == 0)
        usable = startup;
    const long rssLoaded = statusKiB("VmRSS:");
    // The keystrokes and sidebar changes are timed without the list view (as the list's own
    // figures are timed apart, below).
    listView.reset();
    // The in-memory index is then built again from the messages in the background, when the change
    // of the message list asks for it.
    view.runChangeHandlers();
    while (view.searchIndexBuilds().isBuilding() || view.searchIndexBuilds().hasWaitingBuild())
        runTasks();
    const double settled = msSince(start);
    runTasks();
    malloc_trim(0);
    const long rssSettled = statusKiB("VmRSS:");
    if (view.sheets().importErrorMessage()) {
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(*view.sheets().importErrorMessage()));
        return 1;
    }
    std::fprintf(stderr, "loaded %d messages, %zu tokens\n", view.messageCount(), view.searchIndex().tokenCount());

    // ---- one keystroke: the last character of a two-token search ----
    // With `drawn`, the window's list view shows the window's list and each keystroke is timed
    // until the list is drawn again.
    const auto drawIf = [&](bool drawn) {
        if (drawn) {
            runTasks();
            window.grabWindow();
        }
    };
    int hits = 0;
    const auto typeSearches = [&](bool drawn) {
        std::vector<double> keystrokes;
        for (int i = 0; keystrokes.size() < 31 && i < view.messageCount(); i += std::max(1, view.messageCount() / 97)) {
            std::vector<std::string> tokens;
            for (std::string &t : FullTextSearchIndex::tokenize(view.messages()[std::size_t(i)].subject))
                if (t.size() >= 3 && std::find(tokens.begin(), tokens.end(), t) == tokens.end())
                    tokens.push_back(std::move(t));
            if (tokens.size() < 2)
                continue;
            const QString full = QString::fromStdString(tokens[0] + " " + tokens[1]);
            view.setSearchText(full.chopped(1));
            view.runChangeHandlers();
            drawIf(drawn);
            const auto t = Stopwatch::now();
            view.setSearchText(full);
            view.runChangeHandlers();
            if (drawn)
                window.grabWindow();
            keystrokes.push_back(msSince(t));
            if (!drawn)
                hits += view.filteredMessageCount() > 0;
        }
        // Clearing the search, the list goes back to every message (timed with the list drawn).
        drawIf(drawn);
        const auto t = Stopwatch::now();
        view.setSearchText(QString());
        view.runChangeHandlers();
        if (drawn) {
            window.grabWindow();
            keystrokes.push_back(msSince(t));
        }
        return keystrokes;
    };
    const std::vector<double> keystrokes = typeSearches(false);

    // ---- one sidebar change ----
    const LabelClassification classification = view.cachedLabelClassification();
    std::vector<SidebarSelection> selections = {SidebarSelection::library(kLibraries[0]),
        SidebarSelection::allLibraries(), SidebarSelection::mailbox(QStringLiteral("inbox")),
        SidebarSelection::gmailCategory(QStringLiteral("updates")), SidebarSelection::library(kLibraries[1])};
    if (!classification.userLabelTree.empty()) {
        const auto &root = classification.userLabelTree.front();
        selections.push_back(SidebarSelection::label(QString::fromStdString(root.path)));
        if (!root.children.empty())
            selections.push_back(SidebarSelection::label(QString::fromStdString(root.children.front().path)));
    }
    std::vector<double> changes, libraryChanges, rows;
    const auto switchSidebar = [&](bool drawn, std::vector<double> &changes, std::vector<double> *libraryChanges,
                                   std::vector<double> *rows) {
        for (int round = 0; round < 5; ++round) {
            for (const SidebarSelection &selection : selections) {
                drawIf(drawn);
                const auto t = Stopwatch::now();
                view.setSidebarSelection(selection);
                view.runChangeHandlers();
                if (drawn)
                    window.grabWindow();
                const double ms = msSince(t);
                changes.push_back(ms);
                if (libraryChanges
                    && (selection.kind() == SidebarSelection::Library
                        || selection.kind() == SidebarSelection::AllLibraries))
                    libraryChanges->push_back(ms);
                if (rows) {
                    const auto r = Stopwatch::now();
                    view.sidebar().refresh();
                    rows->push_back(msSince(r));
                }
            }
        }
    };
    switchSidebar(false, changes, &libraryChanges, &rows);

    // ---- a new filtered list in the message list ----
    // The list view over a message list model whose list alternates between all messages and one
    // library's (half of them), as a keystroke or a sidebar change replaces the window's list: the
    // model is told its list changed, finds the selected message's row again and the view shows
    // it. Timed: the model's work with the view's (the reset alone), and with the drawing of the
    // rows now visible; with a message near the middle of both lists selected, then without one.
    view.setSearchText(QString());
    view.setSidebarSelection(SidebarSelection::allLibraries());
    view.runChangeHandlers();
    const FilteredList allList = view.cachedFilteredMessages();
    const ConversationCounts allCounts = view.cachedConversationCounts();
    view.setSidebarSelection(SidebarSelection::library(kLibraries[0]));
    view.runChangeHandlers();
    const FilteredList libraryList = view.cachedFilteredMessages();
    const QString middleID = QString::fromStdString(libraryList.at(libraryList.size() / 2).id);
    AlternatingList alternating(allCounts);
    alternating.list = &libraryList;
    MessageListModel alternatingModel(alternating);
    listView = makeListView(&alternatingModel);
    window.grabWindow();
    std::vector<double> listResets, listFrames, unselectedResets, unselectedFrames;
    auto showNewLists = [&](const QString &selectedID, std::vector<double> &resets, std::vector<double> &frames) {
        alternatingModel.setSelectedMessageID(selectedID);
        runTasks();
        window.grabWindow();
        for (int round = 0; round < 21; ++round) {
            alternating.list = round % 2 ? &libraryList : &allList;
            const auto t = Stopwatch::now();
            alternatingModel.sourceReset();
            resets.push_back(msSince(t));
            window.grabWindow();
            frames.push_back(msSince(t));
            if (!selectedID.isEmpty() && alternatingModel.messageID(alternatingModel.selectedRow()) != selectedID) {
                std::fprintf(stderr, "the selected message was not found again\n");
                return false;
            }
            runTasks();
        }
        return true;
    };
    if (!showNewLists(middleID, listResets, listFrames))
        return 1;
    // The same without a selection: the reset has no row to find, and the view shows the top.
    if (!showNewLists(QString(), unselectedResets, unselectedFrames))
        return 1;
    listView.reset();

    // ---- keystrokes and sidebar changes with the window's list view drawn ----
    view.setSidebarSelection(SidebarSelection::allLibraries());
    view.runChangeHandlers();
    listView = makeListView(view.messageList());
    drawIf(true);
    const std::vector<double> drawnKeystrokes = typeSearches(true);
    std::vector<double> drawnChanges;
    switchSidebar(true, drawnChanges, nullptr, nullptr);
    listView.reset();

    // ---- adopting a library that another device stored ----
    struct Measured {
        double seconds = 0, stallMax = 0, busyMax = 0;
    } adoption, deletion;
    if (adopt) {
        const std::string cloudID = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        std::vector<EmailMessage> cloudMessages = generatedMessages(2000, cloudID.c_str(), cloudID.c_str());
        for (EmailMessage &m : cloudMessages)
            m.id = "cloud-" + m.id;
        if (auto aside = ModelContainer::open(storePath); !aside || !MessageStore(*aside).saveMessages(cloudMessages)) {
            std::fprintf(stderr, "the cloud library could not be stored\n");
            return 1;
        }
        view.discoverRemoteLibraries();
        const auto discovered = [&]() -> const DiscoveredLibrary * {
            for (const DiscoveredLibrary &library : view.discoveredRemoteLibraries())
                if (library.id == cloudID)
                    return &library;
            return nullptr;
        };
        while (!discovered())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const DiscoveredLibrary cloud = *discovered();
        // The longest gap between the ticks of a 16 ms timer, and the most processor time the
        // window's thread used between two ticks, from start() to stop().
        struct Ticker {
            QElapsedTimer sinceTick;
            double cpuAtTick = 0, stallMax = 0, busyMax = 0;
            QTimer timer;
            Ticker()
            {
                timer.setTimerType(Qt::PreciseTimer);
                timer.setInterval(16);
                QObject::connect(&timer, &QTimer::timeout, [this] {
                    stallMax = std::max(stallMax, double(sinceTick.nsecsElapsed()) / 1e6);
                    const double cpu = threadCpuMs();
                    busyMax = std::max(busyMax, cpu - cpuAtTick);
                    cpuAtTick = cpu;
                    sinceTick.restart();
                });
            }
            void start()
            {
                cpuAtTick = threadCpuMs();
                sinceTick.start();
                timer.start();
            }
            // Also what follows on the window's thread: the caches and the sidebar over the new
            // list, and the in-memory index built again from it.
            void stop(ContentView &view)
            {
                while (view.searchIndexBuilds().isBuilding() || view.searchIndexBuilds().hasWaitingBuild())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                for (const auto settle = Stopwatch::now(); msSince(settle) < 300;)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                timer.stop();
            }
        };
        // Runs `work`, then turns the event loop until `done` and through what follows on the
        // window's thread; says `what` first, so that a profiler can be attached for it alone.
        auto measure = [&](const char *what, const std::function<void()> &work, const std::function<bool()> &done) {
            Ticker ticker;
            const auto start = Stopwatch::now();
            app.startTiming(start);
            ticker.start();
            std::fprintf(stderr, "bench_window: %s\n", what);
            work();
            while (!done())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double seconds = msSince(start) / 1000;
            ticker.stop(view);
            app.report(what);
            return Measured {seconds, ticker.stallMax, ticker.busyMax};
        };
        adoption = measure(
            "the adoption", [&] { view.adoptLibrary(cloud); }, [&] { return view.adoptingLibraryIDs().isEmpty(); });
        if (view.messageCount() < int(cloud.messageCount)) {
            std::fprintf(stderr, "the library was not adopted\n");
            return 1;
        }
        // The window deletes it again, as from Manage Libraries: the kept store as it was.
        const auto adopted = std::find_if(view.libraryState().libraries().begin(),
            view.libraryState().libraries().end(), [&](const MBOXLibrary &l) { return l.id == cloudID; });
        if (adopted == view.libraryState().libraries().end()) {
            std::fprintf(stderr, "the adopted library is not listed\n");
            return 1;
        }
        std::optional<bool> deleted;
        QObject::connect(&view.libraryManagement(), &LibraryManagement::deleteFinished, [&](bool ok) { deleted = ok; });
        deletion = measure(
            "the delete", [&] { view.libraryManagement().deleteLibrary(*adopted); }, [&] { return deleted.has_value(); });
        if (!*deleted) {
            std::fprintf(stderr, "the adopted library could not be deleted\n");
            return 1;
        }
        MBOXLibrary a {kLibraries[0], "Archive", "a.mbox", date::now(), false};
        MBOXLibrary b {kLibraries[1], "Takeout", "b.mbox", date::now(), false};
        if (!LibraryStore(libraryFolder).saveLibraries({a, b}))
            return 1;
    }

    figure("messages", view.messageCount(), "count");
    figure("archive_mb", archiveBytes / 1e6, mbox.empty() ? "MB_estimated" : "MB");
    figure("first_frame_s", firstFrame / 1000, "s");
    figure("list_usable_s", usable / 1000, "s");
    figure("startup_load_s", startup / 1000, "s");
    figure("startup_gui_stall_max_ms", stallMax, "ms");
    if (cold)
        figure("store_cold_read_s", coldReadSeconds, "s");
    figure("store_mb", double(QFileInfo(storePath).size()) / 1e6, "MB");
    figure("startup_rss_mb", (rssLoaded - rssBefore) / 1024.0, "MB");
    figure("startup_rss_ratio", (rssLoaded - rssBefore) * 1024.0 / archiveBytes, "of_archive");
    figure("index_rebuilt_s", settled / 1000, "s");
    figure("settled_rss_mb", (rssSettled - rssBefore) / 1024.0, "MB");
    figure("keystroke_ms", median(keystrokes), "ms");
    figure("keystroke_max_ms", *std::max_element(keystrokes.begin(), keystrokes.end()), "ms");
    figure("keystroke_searches_with_hits", hits, "count");
    figure("keystroke_drawn_ms", median(drawnKeystrokes), "ms");
    figure("keystroke_drawn_max_ms", *std::max_element(drawnKeystrokes.begin(), drawnKeystrokes.end()), "ms");
    figure("sidebar_ms", median(changes), "ms");
    figure("sidebar_library_ms", median(libraryChanges), "ms");
    figure("sidebar_max_ms", *std::max_element(changes.begin(), changes.end()), "ms");
    figure("sidebar_rows_ms", median(rows), "ms");
    figure("sidebar_drawn_ms", median(drawnChanges), "ms");
    figure("sidebar_drawn_max_ms", *std::max_element(drawnChanges.begin(), drawnChanges.end()), "ms");
    figure("list_model_reset_unselected_ms", median(unselectedResets), "ms");
    figure("list_model_reset_ms", median(listResets), "ms");
    figure("list_reset_ms", median(listFrames), "ms");
    figure("list_reset_max_ms", *std::max_element(listFrames.begin(), listFrames.end()), "ms");
    figure("list_reset_unselected_ms", median(unselectedFrames), "ms");
    if (adopt) {
        figure("adopt_s", adoption.seconds, "s");
        figure("adopt_gui_stall_max_ms", adoption.stallMax, "ms");
        figure("adopt_gui_busy_max_ms", adoption.busyMax, "ms");
        figure("delete_s", deletion.seconds, "s");
        figure("delete_gui_stall_max_ms", deletion.stallMax, "ms");
        figure("delete_gui_busy_max_ms", deletion.busyMax, "ms");
    }
    return 0;
}
