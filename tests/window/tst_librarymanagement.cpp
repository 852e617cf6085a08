/*
 * Tests how the window renames and deletes libraries. The work goes through LibraryManagement and
 * ContentView, over a library folder (a libraries.json manifest plus mbox files), a message store
 * and a fake system-search index. A Fixture builds that setup for each test, and RecordingView
 * logs the hooks a delete calls, with the window's messages and sidebar at each call. Tests break
 * the manifest (a directory where the file was) or the store (a trigger that aborts UPDATE or
 * DELETE on the message table) to drive the failure paths. They note unfinished changes to check
 * that the next start completes them, and load the QML main window to check the sheets, rows and
 * delete card. Results are awaited through renameFinished, deleteFinished or QTRY polling, because
 * the work finishes asynchronously.
 */
#include "app/StaticQmlPlugins.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"
#include "window/ContentView.h"
#include "window/LibraryFileQueue.h"
#include "window/LibraryListModel.h"
#include "window/LibraryManagement.h"
#include "window/StartupLoad.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <set>

using namespace tavrin;
using Operation = FakeSearchableIndex::Operation;

namespace {

// Records the operations the delete calls, with what the window held at that moment.
class RecordingView : public ContentView {
public:
    using ContentView::ContentView;
    // Hook calls in the order they happened. The Fixture clears this after setup and tests compare
    // the whole list, so any extra or reordered hook call fails the comparison.
    QStringList calls;

    // Logs state() as it is at the moment of the call, so deleteSequence can check that the
    // messages and the sidebar were already updated before the caches were recomputed.
    void recomputeCaches() override { calls << "recompute:" + state(); }
    // Selects the first message of the unfiltered list, or clears the selection when there are
    // none. deleteSequence compares the resulting selectedMessageID with messages()[0].
    void selectFirstFilteredMessage() override
    {
        calls << "selectFirst";
        // std::optional(QString) deduces optional<QString>, so both branches of the conditional
        // have the same type.
        setSelectedMessageID(
            messages().empty() ? std::nullopt : std::optional(QString::fromStdString(messages()[0].id)));
    }
    // Only logs. The test sees when the delete asks for a rebuild, and the stored tokens are
    // checked separately through the store.
    void scheduleSearchIndexRebuild() override { calls << "rebuildIndex"; }
    // Overridden to do nothing, so constructing the view here starts no remote discovery.
    void discoverRemoteLibraries() override { }

    // "<message ids>|<sidebar>"
    QString state() const
    {
        // The message ids in messages() order, unsorted, joined by commas.
        QStringList ids;
        for (const EmailMessage &m : messages())
            ids << QString::fromStdString(m.id);
        // Only a Library-kind selection contributes its payload. Any other kind, and no selection,
        // both read as "all". For example, messages m3 and m4 with the sidebar on L2 give
        // "m3,m4|L2".
        const auto &s = sidebarSelection();
        return ids.join(',') + '|'
            + (s && s->kind() == SidebarSelection::Library ? s->payload() : QStringLiteral("all"));
    }
};

// Builds an MBOXLibrary. An empty fileName marks a library with no file in the folder; the cloud
// and restored libraries use one.
MBOXLibrary library(const char *id, const char *name, const char *file, int daysAgo, bool cloud = false)
{
    MBOXLibrary l;
    l.id = id;
    l.displayName = name;
    l.fileName = file;
    // A fixed base second count minus daysAgo days of 86400 seconds each. L1 (1 day) is therefore
    // newer than L4 (4 days), and libraryRowsAndTheirActions expects row 0 to be imported at base
    // − 86400.
    l.importedAt = Date(std::chrono::seconds(1'750'000'000 - daysAgo * 86400));
    l.isCloudDerived = cloud;
    return l;
}

// Builds one message of library `in`. It copies the library's display name, which is what the
// rename checks read back through messageLibraryName.
EmailMessage message(const char *id, const MBOXLibrary &in, int order)
{
    EmailMessage m;
    m.id = id;
    m.sourceLibraryID = in.id;
    m.sourceLibraryName = in.displayName;
    m.subject = std::string("Subject ") + id;
    m.from = EmailAddress {std::string("Ann"), "ann@example.com"};
    // Each step of `order` is one minute earlier, so m1 is the newest message and m5 the oldest.
    m.date = Date(std::chrono::seconds(1'750'000'000 - order * 60));
    // Gives each message a distinct snippet word, so the search index holds entries of its own for
    // every message.
    m.snippet = "word" + std::string(id);
    // Each message is its own conversation.
    m.conversationID = id;
    return m;
}

// Keeps list order, because tests compare the order of the window's library list and the manifest.
QStringList ids(const std::vector<MBOXLibrary> &libraries)
{
    QStringList out;
    for (const MBOXLibrary &l : libraries)
        out << QString::fromStdString(l.id);
    return out;
}
// Sorted, so comparisons between the store and the window ignore the order either one returns.
QStringList ids(const std::vector<EmailMessage> &messages)
{
    QStringList out;
    for (const EmailMessage &m : messages)
        out << QString::fromStdString(m.id);
    out.sort();
    return out;
}

// Reduces the ImportStatus variant to a comparable string. Deleting gives
// "deleting:<step>:<name>:<count>", e.g. "deleting:2:Personal:2". DeleteSuccess gives
// "deleted:Personal:2", any Error just "error", and every other alternative "other".
QString describe(const ImportStatus &status)
{
    return std::visit(
        [](const auto &s) -> QString {
            using T = std::decay_t<decltype(s)>;
            // if constexpr discards the branches that don't match T, so s.step and s.libraryName
            // are only compiled for the types that have them.
            if constexpr (std::is_same_v<T, ImportStatus::Deleting>)
                return QStringLiteral("deleting:%1:%2:%3").arg(int(s.step)).arg(s.libraryName).arg(s.messagesCount);
            else if constexpr (std::is_same_v<T, ImportStatus::DeleteSuccess>)
                return QStringLiteral("deleted:%1:%2").arg(s.libraryName).arg(s.messagesCount);
            else if constexpr (std::is_same_v<T, ImportStatus::Error>)
                return QStringLiteral("error");
            else
                return QStringLiteral("other");
        },
        status.value);
}

// A window over a library folder and a store (in memory, or on disk) holding four listed libraries
// (one from the cloud, one without messages) and one that only the window lists, as a restore
// lists them.
struct Fixture {
    // Root of everything the fixture writes: settings, the on-disk store and the library folder.
    // It is removed with the fixture.
    QTemporaryDir dir;
    SettingsStore settings {dir.filePath(QStringLiteral("settings.conf"))};
    // Must stay declared before `store`. The constructor sets it in its initializer list, and
    // members are initialized in declaration order, so store's initializer reads the value already
    // set.
    bool onDisk = false;
    // Opened once and shared with the window through env.modelContainer. value() assumes the open
    // succeeded.
    std::shared_ptr<ModelContainer> store = std::make_shared<ModelContainer>(onDisk
            ? ModelContainer::open(dir.filePath(QStringLiteral("default.store"))).value()
            : ModelContainer::openInMemory().value());
    // Records each operation the index service sends. Tests read callCount and calls() instead of
    // a real system index.
    std::shared_ptr<FakeSearchableIndex> index = std::make_shared<FakeSearchableIndex>();
    // Sends its operations to the fake index. Whether it does so at all is read from `settings`,
    // which deleteSequence toggles through kIndexingEnabledKey.
    SpotlightIndexService spotlight {index, settings};
    ActivationRouter router;
    FakeClock clock;
    // Held by pointer so tests can destroy it and build a new one over the same env, which is how
    // the restart tests model an exit and the next start.
    std::unique_ptr<RecordingView> view;
    WindowEnvironment env;

    // Five libraries: L1 and L2 with files and messages, L3 from the cloud with no file, L4 with a
    // file but no messages, and LM listed only in the window.
    const MBOXLibrary personal = library("L1", "Personal", "l1.mbox", 1);
    const MBOXLibrary work = library("L2", "Work", "l2.mbox", 2);
    const MBOXLibrary cloud = library("L3", "Cloud", "", 3, true);
    const MBOXLibrary empty = library("L4", "Empty", "l4.mbox", 4);
    const MBOXLibrary restored = library("LM", "Restored", "", 5, true);

    QString folder() const { return dir.filePath(QStringLiteral("data")); }
    LibraryStore libraryStore() const { return LibraryStore(folder()); }
    // Path of a library file, "<dir>/data/Libraries/<name>". This is also where deletes remove the
    // files.
    QString file(const char *name) const { return folder() + QStringLiteral("/Libraries/") + QLatin1String(name); }

    // Creates the folders and empty mbox files for L1, L2 and L4, writes a manifest of four
    // libraries, and stores five messages (m5 belongs to LM, which the manifest lacks) together
    // with their search index. It then points env at all of it and builds the view with all five
    // libraries and messages.
    explicit Fixture(bool storeOnDisk = false)
        : onDisk(storeOnDisk)
    {
        // QVERIFY in a constructor only returns from it, so a failed setup step ends up in a
        // failing check further on.
        QVERIFY(libraryStore().ensureDirectories());
        for (const char *name : {"l1.mbox", "l2.mbox", "l4.mbox"}) {
            QFile f(file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(libraryStore().saveLibraries({personal, work, cloud, empty}));
        std::vector<EmailMessage> messages {message("m1", personal, 1), message("m2", personal, 2),
            message("m3", work, 3), message("m4", cloud, 4), message("m5", restored, 5)};
        QVERIFY(MessageStore(*store).saveMessages(messages));
        QVERIFY(MessageStore(*store).rebuildSearchIndex(messages));

        env.modelContainer = store;
        env.libraryFolder = folder();
        env.arguments = {QStringLiteral("tavrin")};
        env.spotlight = &spotlight;
        env.settings = &settings;
        env.clock = &clock;
        env.activations = &router;
        view = std::make_unique<RecordingView>(env);
        // The window lists LM although the manifest does not, as a restore lists such libraries.
        view->libraryState().setLibraries({personal, work, cloud, empty, restored});
        view->setMessages(messages);
        // Lets work queued by setLibraries and setMessages run now, so the hooks it triggers are
        // cleared next and never reach a test's comparison.
        QCoreApplication::processEvents();
        view->calls.clear();
    }

    // The manifest can no longer be read.
    void breakManifest()
    {
        // Replaces libraries.json with a directory of the same name. The path exists, but the
        // manifest can no longer be read or written as a file.
        const QString path = folder() + QStringLiteral("/libraries.json");
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }
    void repairManifest()
    {
        // The path is a directory after breakManifest, so it is removed recursively before the
        // four-library manifest is written again.
        QVERIFY(QDir(folder() + QStringLiteral("/libraries.json")).removeRecursively());
        QVERIFY(libraryStore().saveLibraries({personal, work, cloud, empty}));
    }
    // The store refuses every change of a stored message (`operation` UPDATE or DELETE).
    void breakStore(const char *operation)
    {
        // A TEMP trigger exists only on the connection that created it, which is why it is run
        // through the owner's write job. RAISE(ABORT) fails the statement with the given message.
        const std::string sql = std::string("CREATE TEMP TRIGGER refuse BEFORE ") + operation
            + " ON message BEGIN SELECT RAISE(ABORT, 'the store refused'); END";
        // On the connection that writes: the store's owner's.
        QVERIFY(view->store()
                    ->write([sql](MessageStore &messages) { return messages.container().database().execute(sql); })
                    .result());
    }
    // Dereferences the load result unchecked, so callers avoid it while the manifest is broken;
    // rename skips it in that case.
    std::vector<MBOXLibrary> manifest() const { return *libraryStore().loadLibraries(); }
    // Reads through the view's store, so it sees what the owner's connection committed.
    std::vector<EmailMessage> stored() const
    {
        return *view->store()->read([](MessageStore &messages) { return messages.fetchAllMessages(); }).result();
    }
    // "<absent>" when no entry has that id, e.g. LM in the manifest.
    QString libraryName(const std::vector<MBOXLibrary> &list, const char *id) const
    {
        for (const MBOXLibrary &l : list)
            if (l.id == id)
                return QString::fromStdString(l.displayName);
        return QStringLiteral("<absent>");
    }
    // Collects the distinct names carried by that library's messages. One name is returned as is;
    // otherwise the result is "<n names>", so a half-renamed library shows "<2 names>" and a
    // library with no messages "<0 names>".
    QString messageLibraryName(const std::vector<EmailMessage> &list, const char *libraryID) const
    {
        QSet<QString> names;
        for (const EmailMessage &m : list)
            if (m.sourceLibraryID == libraryID)
                names << QString::fromStdString(m.sourceLibraryName);
        return names.size() == 1 ? *names.begin() : QStringLiteral("<%1 names>").arg(names.size());
    }
};

} // namespace

class TstLibraryManagement : public QObject {
    Q_OBJECT

private slots:
    // Installed with no preferred languages, so the strings these tests compare are the English
    // source texts.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // Rows per draft and failure. A blank draft commits nothing, and the form stays open. A broken
    // manifest leaves the window and the messages on the old name. A refusing store keeps the
    // manifest and window rename but leaves the messages' name, and reports with an alert. LM,
    // absent from the manifest, is still renamed in the window and the messages.
    void rename_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("failure"); // "", "manifest" or "store"
        QTest::addColumn<QString>("manifestName");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("messagesName"); // stored and loaded
        QTest::addColumn<QString>("toast"); // "" for none
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("formOpen");
        QTest::newRow("spaces only") << "L1"
                                     << "   "
                                     << ""
                                     << "Personal"
                                     << "Personal"
                                     << "Personal"
                                     << "" << false << true;
        QTest::newRow("name framed by spaces")
            << "L1"
            << "  Family\n"
            << ""
            << "Family"
            << "Family"
            << "Family" << QStringLiteral(u"Library renamed to \"\u2068Family\u2069\"") << false << false;
        QTest::newRow("library store fails") << "L1"
                                             << "Family"
                                             << "manifest"
                                             << "<absent>"
                                             << "Personal"
                                             << "Personal"
                                             << "Failed to rename library" << true << true;
        QTest::newRow("message store fails") << "L1"
                                             << "Family"
                                             << "store"
                                             << "Family"
                                             << "Family"
                                             << "Personal"
                                             << "Failed to rename library" << true << true;
        QTest::newRow("library listed only in memory")
            << "LM"
            << "Old Mail"
            << ""
            << "<absent>"
            << "Old Mail"
            << "Old Mail" << QStringLiteral(u"Library renamed to \"\u2068Old Mail\u2069\"") << false << false;
    }
    void rename()
    {
        QFETCH(QString, target);
        QFETCH(QString, draft);
        QFETCH(QString, failure);
        QFETCH(QString, manifestName);
        QFETCH(QString, windowName);
        QFETCH(QString, messagesName);
        QFETCH(QString, toast);
        QFETCH(bool, alert);
        QFETCH(bool, formOpen);
        Fixture f;
        if (failure == "manifest")
            f.breakManifest();
        else if (failure == "store")
            f.breakStore("UPDATE");
        LibraryManagement &manager = f.view->libraryManagement();
        // Opens the form with the draft set to the library's name from the window's list, which
        // the next check compares.
        manager.beginRename(target);
        QVERIFY(f.view->libraryState().isShowingRenameSheet());
        QCOMPARE(f.view->libraryState().renameDraft(),
            f.libraryName(f.view->libraryState().libraries(), qPrintable(target)));
        f.view->libraryState().setRenameDraft(draft);
        QSignalSpy finished(&manager, &LibraryManagement::renameFinished);
        f.view->commitRename();
        // A draft that trims to empty never emits renameFinished, so the 200 ms wait must time
        // out. Other drafts must emit within the default wait.
        if (draft.trimmed().isEmpty())
            QVERIFY(!finished.wait(200));
        else
            QVERIFY(finished.wait());

        const QByteArray id = target.toUtf8();
        // Skipped when the manifest is broken, because manifest() would dereference a failed load.
        if (failure != "manifest")
            QCOMPARE(f.libraryName(f.manifest(), id), manifestName);
        QCOMPARE(f.libraryName(f.view->libraryState().libraries(), id), windowName);
        QCOMPARE(f.messageLibraryName(f.stored(), id), messagesName);
        QCOMPARE(f.messageLibraryName(f.view->messages(), id), messagesName);
        QCOMPARE(f.view->sheets().currentToast() ? f.view->sheets().currentToast()->message : QString(), toast);
        // An error toast lasts 4 seconds and a success toast 3.
        if (!toast.isEmpty())
            QCOMPARE(f.view->sheets().currentToast()->duration, alert ? 4.0 : 3.0);
        QCOMPARE(f.view->sheets().isShowingImportError(), alert);
        QCOMPARE(f.view->libraryState().isShowingRenameSheet(), formOpen);
        // Libraries that only the window lists stay listed.
        QVERIFY(ids(f.view->libraryState().libraries()).contains("LM"));
        // Neither a rename nor a failure adds or drops a row: all five stay.
        QCOMPARE(f.view->libraryState().libraries().size(), size_t(5));
    }

    // Rows per deleted library. count is that library's messages (L1 2, L2 1, L3 1, L4 0, LM 1).
    // The sidebar falls back to "all" only when it showed the deleted library. L3 and LM have no
    // file, so all three files stay. The index is told nothing when system search is off or the
    // library has no messages.
    void deleteSequence_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown"); // the sidebar's library, "" for all
        QTest::addColumn<bool>("spotlightOn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sidebarAfter");
        QTest::addColumn<QStringList>("filesLeft");
        QTest::addColumn<QStringList>("spotlightRemoved"); // empty: no call
        const QStringList all {"l1.mbox", "l2.mbox", "l4.mbox"};
        QTest::newRow("the library the sidebar shows")
            << "L1"
            << "L1" << true << "Personal" << 2 << "all" << QStringList {"l2.mbox", "l4.mbox"}
            << QStringList {"m1", "m2"};
        QTest::newRow("another library than the one shown")
            << "L2"
            << "L1" << true << "Work" << 1 << "L1" << QStringList {"l1.mbox", "l4.mbox"} << QStringList {"m3"};
        QTest::newRow("system search off")
            << "L1"
            << "" << false << "Personal" << 2 << "all" << QStringList {"l2.mbox", "l4.mbox"} << QStringList {};
        QTest::newRow("from the cloud: no file") << "L3"
                                                 << "" << true << "Cloud" << 1 << "all" << all << QStringList {"m4"};
        QTest::newRow("without loaded messages")
            << "L4"
            << "" << true << "Empty" << 0 << "all" << QStringList {"l1.mbox", "l2.mbox"} << QStringList {};
        QTest::newRow("listed only in memory") << "LM"
                                               << "" << true << "Restored" << 1 << "all" << all << QStringList {"m5"};
    }
    void deleteSequence()
    {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        QFETCH(bool, spotlightOn);
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, sidebarAfter);
        QFETCH(QStringList, filesLeft);
        QFETCH(QStringList, spotlightRemoved);
        Fixture f;
        // Switches the index service on or off for this row through its settings key.
        f.settings.setValue(QLatin1String(SpotlightIndexService::kIndexingEnabledKey), spotlightOn);
        if (!shown.isEmpty())
            f.view->setSidebarSelection(SidebarSelection::library(shown));
        // Selects a message beforehand, so the final check proves the delete moved the selection
        // to the first remaining message.
        f.view->setSelectedMessageID(QStringLiteral("m3"));
        f.view->sheets().setIsShowingManageLibrariesSheet(true);
        QCoreApplication::processEvents();
        f.view->calls.clear();
        LibraryManagement &manager = f.view->libraryManagement();
        QStringList statuses;
        // Records each non-empty status as it changes, giving the full step sequence of the
        // delete.
        connect(&f.view->sheets(), &WindowSheets::importStatusChanged, this, [&] {
            if (f.view->sheets().importStatus())
                statuses << describe(*f.view->sheets().importStatus());
        });

        manager.beginDelete(target);
        // Before confirming, the card shows the question, not a status.
        QVERIFY(manager.showsDeleteCard() && !manager.deleteCardShowsStatus());
        QCOMPARE(manager.deleteConfirmationMessage(),
            QStringLiteral(u"Delete \"\u2068%1\u2069\" and remove its imported messages?").arg(name));
        QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
        // Confirming marks the delete as running at once and switches the card to its status,
        // before deleteFinished arrives.
        f.view->confirmDeleteLibrary();
        QVERIFY(f.view->libraryState().isDeletingLibrary() && manager.deleteCardShowsStatus());
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(0), QVariant(true));

        // The status template for this row. For L1 it is "deleting:%1:Personal:2", filled with
        // steps 0 to 3 and followed by "deleted:Personal:2".
        const QString d = QStringLiteral("deleting:%1:") + name + ':' + QString::number(count);
        QCOMPARE(statuses,
            (QStringList {
                d.arg(0), d.arg(1), d.arg(2), d.arg(3), QStringLiteral("deleted:%1:%2").arg(name).arg(count)}));
        // After the delete finishes, the card keeps showing the success status until it is
        // dismissed.
        QVERIFY(!f.view->libraryState().isDeletingLibrary() && manager.deleteCardShowsStatus());
        QCOMPARE(
            f.view->sheets().currentToast()->message, QStringLiteral(u"Library \"\u2068%1\u2069\" deleted").arg(name));
        QCOMPARE(f.view->sheets().currentToast()->type, ToastType::Success);
        QVERIFY(!f.view->sheets().isShowingImportError());

        // Lists, store and folder without the library; libraries only the window lists stay.
        QStringList libraries {"L1", "L2", "L3", "L4", "LM"};
        libraries.removeAll(target);
        QCOMPARE(ids(f.view->libraryState().libraries()), libraries);
        QStringList manifest {"L1", "L2", "L3", "L4"};
        manifest.removeAll(target);
        QCOMPARE(ids(f.manifest()), manifest);
        // No stored message may still name the deleted library.
        for (const EmailMessage &m : f.stored())
            QVERIFY(m.sourceLibraryID != target.toStdString());
        QCOMPARE(ids(f.stored()), ids(f.view->messages()));
        // Each file exists exactly when the row lists it as left.
        for (const char *file : {"l1.mbox", "l2.mbox", "l4.mbox"})
            QCOMPARE(QFile::exists(f.file(file)), filesLeft.contains(QLatin1String(file)));
        // The stored tokens were rebuilt from the remaining messages.
        QStringList indexed;
        // The store's tokens must name exactly the remaining messages: none of the deleted
        // library's, and none missing.
        const auto tokens
            = f.view->store()->read([](MessageStore &messages) { return messages.loadSearchIndex(); }).result();
        for (const SearchTokenEntry &entry : tokens->entries())
            indexed << QString::fromStdString(entry.messageID);
        indexed.removeDuplicates();
        indexed.sort();
        QCOMPARE(indexed, ids(f.view->messages()));

        // The order of the window's steps and what they saw; the first message is selected.
        const QString after = ids(f.view->messages()).join(',') + '|' + sidebarAfter;
        // Exactly three hooks, in this order: the index rebuild is asked for first, then the
        // caches are recomputed, with messages and sidebar already updated, and only then is the
        // first message selected.
        QCOMPARE(f.view->calls, (QStringList {"rebuildIndex", "recompute:" + after, "selectFirst"}));
        QCOMPARE(f.view->selectedMessageID(), std::optional(QString::fromStdString(f.view->messages()[0].id)));

        // The system search forgets the library's messages, when it is on and there are any.
        QTRY_COMPARE(f.index->callCount(Operation::DeleteItems), spotlightRemoved.isEmpty() ? 0 : 1);
        if (!spotlightRemoved.isEmpty()) {
            QStringList removed;
            for (const std::string &id : f.index->calls().back().identifiers)
                removed << QString::fromStdString(id);
            QCOMPARE(removed, spotlightRemoved);
        }

        // Dismissing clears the status and the pending deletion, and the Manage Libraries sheet
        // stays open.
        f.view->dismissDeleteStatus();
        QVERIFY(!f.view->sheets().importStatus() && !f.view->libraryState().libraryPendingDeletion()
            && !f.view->libraryState().showDeleteConfirmation());
        QVERIFY(!manager.showsDeleteCard());
        QVERIFY(f.view->sheets().isShowingManageLibrariesSheet());
    }

    // A delete whose library file cannot be removed says why in the interface's language: the
    // window words the failure the store hands up, from the catalog.
    void failedDeleteSaysWhyInTheLanguage()
    {
        // Kept because installing a catalog changes the default locale, which is set back at the
        // end so later tests run in English.
        const QLocale before;
        // install returns the language it actually loaded, here German.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")}), QStringLiteral("de"));
        {
            Fixture f;
            // Replaces the mbox file with a non-empty directory of the same name, so the delete's
            // file removal fails.
            QVERIFY(QFile::remove(f.file("l1.mbox")));
            QVERIFY(QDir().mkpath(f.file("l1.mbox") + QStringLiteral("/inside")));
            LibraryManagement &manager = f.view->libraryManagement();
            manager.beginDelete(QStringLiteral("L1"));
            QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
            f.view->confirmDeleteLibrary();
            QTRY_COMPARE(finished.count(), 1);
            QVERIFY(f.view->sheets().importStatus());
            // std::get throws unless the status is an Error, which fails the test.
            QString text = std::get<ImportStatus::Error>(f.view->sheets().importStatus()->value).text;
            text.remove(QChar(0x2068)).remove(QChar(0x2069)); // the values' isolates
            QCOMPARE(text,
                QStringLiteral(
                    u"Die Datei der Bibliothek „Personal“ konnte nicht entfernt werden: Systemfehler EISDIR"));
        }
        // Reinstalls the English texts for the tests that follow.
        Translations::install(*QCoreApplication::instance(), {});
        QLocale::setDefault(before);
    }

    void deleteFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("storedRemoved");
        // The stored messages go first. The manifest cannot be read: the library stays listed with
        // its file, its stored messages are gone. The stored messages cannot be removed: nothing
        // changes. Either way the library stays listed, so the user can delete it again.
        QTest::newRow("library store fails") << "manifest" << true;
        // A store trigger refusing DELETE keeps L1's messages, so nothing at all changes.
        QTest::newRow("message store fails") << "store" << false;
    }
    void deleteFailures()
    {
        QFETCH(QString, failure);
        QFETCH(bool, storedRemoved);
        Fixture f;
        if (failure == "manifest")
            f.breakManifest();
        else
            f.breakStore("DELETE");
        // Taken before the delete; the failure must leave exactly this list.
        const QStringList librariesBefore = ids(f.view->libraryState().libraries());
        LibraryManagement &manager = f.view->libraryManagement();
        const QStringList messagesBefore = ids(f.view->messages());
        manager.beginDelete(QStringLiteral("L1"));
        QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
        f.view->confirmDeleteLibrary();
        QTRY_COMPARE(finished.count(), 1);
        // deleteFinished carries false when the delete fails.
        QCOMPARE(finished.at(0).at(0), QVariant(false));

        QVERIFY(f.view->sheets().importStatus());
        QCOMPARE(describe(*f.view->sheets().importStatus()), QStringLiteral("error"));
        QCOMPARE(f.view->sheets().importStatus()->title(), QStringLiteral("Delete Failed"));
        QVERIFY(!std::get<ImportStatus::Error>(f.view->sheets().importStatus()->value).text.isEmpty());
        QVERIFY(!f.view->libraryState().isDeletingLibrary() && manager.deleteCardShowsStatus());
        // The failure is reported as a 4-second error toast and the card's "Delete Failed" status,
        // not as the alert.
        QCOMPARE(
            f.view->sheets().currentToast(), std::optional(Toast {"Failed to delete library", ToastType::Error, 4}));
        QVERIFY(!f.view->sheets().isShowingImportError());
        QCOMPARE(ids(f.view->libraryState().libraries()), librariesBefore);
        QCOMPARE(ids(f.view->messages()), messagesBefore);
        // The messages expected in the store: all five, or without L1's m1 and m2 when the
        // manifest failed after they were removed.
        QStringList storedAfter = messagesBefore;
        if (storedRemoved)
            storedAfter.removeIf([](const QString &id) { return id == "m1" || id == "m2"; }); // L1's
        QCOMPARE(ids(f.stored()), storedAfter);
        // A failed delete reaches none of the window's hooks: no index rebuild, no recompute, no
        // new selection.
        QVERIFY(f.view->calls.isEmpty());
        // Lets any queued index work run, so a late DeleteItems call would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(f.index->callCount(Operation::DeleteItems), 0);

        // OK closes the card; the library stays listed where the failure left it.
        f.view->dismissDeleteStatus();
        QVERIFY(!f.view->sheets().importStatus() && !manager.showsDeleteCard());

        // Once the cause is gone, deleting it again finishes the delete.
        if (failure == "manifest")
            f.repairManifest();
        else
            QVERIFY(f.view->store()
                        ->write([](MessageStore &messages) {
                            return messages.container().database().execute("DROP TRIGGER refuse");
                        })
                        .result());
        // The second delete of L1. The spy keeps counting, so this result is the second entry.
        manager.beginDelete(QStringLiteral("L1"));
        f.view->confirmDeleteLibrary();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0), QVariant(true));
        QVERIFY(!ids(f.view->libraryState().libraries()).contains(QStringLiteral("L1")));
        QVERIFY(!ids(f.manifest()).contains(QStringLiteral("L1")));
        for (const EmailMessage &m : f.stored())
            QVERIFY(m.sourceLibraryID != "L1");
    }

    // Closing the sheet takes a pending confirmation with it: reopened, it shows the list.
    // With the store on disk its part runs through a connection of its own: the window's list
    // and the stored messages follow, and a refusal of the store is a failure.
    void renameAndDeleteWithTheStoreOnDisk_data()
    {
        // Rename or delete, each accepted or refused by a trigger in the store's schema.
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("refused");
        QTest::newRow("rename") << true << false;
        QTest::newRow("rename refused") << true << true;
        QTest::newRow("delete") << false << false;
        QTest::newRow("delete refused") << false << true;
    }
    void renameAndDeleteWithTheStoreOnDisk()
    {
        QFETCH(bool, rename);
        QFETCH(bool, refused);
        // Store on disk: the view's store owner writes through a connection other than f.store's.
        // The trigger is therefore created without TEMP and saved in the schema, where every
        // connection sees it.
        Fixture f(true);
        if (refused)
            QVERIFY(f.store->database().execute(std::string("CREATE TRIGGER refuse BEFORE ")
                + (rename ? "UPDATE" : "DELETE") + " ON message BEGIN SELECT RAISE(ABORT, 'the store refused'); END"));
        // The store's observer (its mirror, which sends the change to other devices) is told what
        // the change wrote through its connection of its own.
        std::set<std::int64_t> library;
        {
            // L1's primary keys (m1 and m2) are what the observer must be told about after an
            // accepted change.
            auto select = f.store->database().prepare("SELECT pk FROM message WHERE sourceLibraryID = 'L1'");
            QVERIFY(select);
            QVERIFY(select->forEachRow([&](const sql::Statement &row) { library.insert(row.columnInt64(0)); }));
            QCOMPARE(library.size(), std::size_t(2));
        }
        std::set<std::int64_t> told;
        // Accumulates every key the observer receives. It is cleared again before `told` goes out
        // of scope.
        f.store->setChangeObserver(
            [&](const std::vector<std::int64_t> &keys) { told.insert(keys.begin(), keys.end()); });
        LibraryManagement &manager = f.view->libraryManagement();
        if (rename) {
            QSignalSpy finished(&manager, &LibraryManagement::renameFinished);
            manager.beginRename(QStringLiteral("L1"));
            f.view->libraryState().setRenameDraft(QStringLiteral("Home"));
            f.view->commitRename();
            QVERIFY(finished.wait());
            QCOMPARE(finished.at(0).at(0).toBool(), !refused);
            const QString name = refused ? QStringLiteral("Personal") : QStringLiteral("Home");
            QCOMPARE(f.messageLibraryName(f.view->messages(), "L1"), name);
            QCOMPARE(f.messageLibraryName(f.stored(), "L1"), name);
        } else {
            QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
            manager.beginDelete(QStringLiteral("L1"));
            f.view->confirmDeleteLibrary();
            QVERIFY(finished.wait());
            QCOMPARE(finished.at(0).at(0).toBool(), !refused);
            // m1 stays in the window, the store and the list only when the delete was refused.
            QCOMPARE(ids(f.view->messages()).contains(QStringLiteral("m1")), refused);
            QCOMPARE(ids(f.stored()).contains(QStringLiteral("m1")), refused);
            QCOMPARE(ids(f.view->libraryState().libraries()).contains(QStringLiteral("L1")), refused);
        }
        // An accepted change reports exactly L1's two keys; a refused one reports nothing.
        QCOMPARE(told, refused ? std::set<std::int64_t>() : library);
        f.store->setChangeObserver({});
        // Only a refused rename raises the alert; a refused delete reports through its card, as in
        // deleteFailures.
        QCOMPARE(f.view->sheets().isShowingImportError(), refused && rename);
    }

    // A delete or rename cut short (the application ended between its steps) is finished at the
    // next start, before the libraries and messages are shown: a deleted library is not listed, its
    // file, stored messages, token pairs and system-search items are gone; a renamed library's
    // stored messages carry its new name. Nothing stays noted.
    void aChangeCutShortIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("rename");
        // Delete steps: 1 means the messages were removed, 2 means the manifest entry went too.
        // Rename step 1 means the manifest entry was renamed.
        QTest::addColumn<int>("stepsDone"); // of the change's steps, before it was cut short
        QTest::newRow("delete noted") << false << 0;
        QTest::newRow("delete, messages removed") << false << 1;
        QTest::newRow("delete, file removed") << false << 2;
        QTest::newRow("rename noted") << true << 0;
        QTest::newRow("rename, entry renamed") << true << 1;
    }
    void aChangeCutShortIsFinishedAtTheNextStart()
    {
        QFETCH(bool, rename);
        QFETCH(int, stepsDone);
        Fixture f(true);
        // The change as it is noted before any step. A delete also records the message ids, which
        // the next start sends to the system-search index.
        LibraryStore::Change change;
        change.kind = rename ? LibraryStore::Change::Kind::Rename : LibraryStore::Change::Kind::Delete;
        change.library = f.personal;
        if (rename)
            change.library.displayName = "Home";
        else
            change.messageIDs = {"m1", "m2"};
        // Noted first, then the listed steps are done by hand, as if the application had ended
        // right after them.
        QVERIFY(f.libraryStore().noteChange(change));
        if (rename && stepsDone >= 1)
            QVERIFY(f.libraryStore().renameLibrary("L1", "Home"));
        if (!rename && stepsDone >= 1)
            QVERIFY(MessageStore(*f.store).deleteMessages("L1"));
        if (!rename && stepsDone >= 2)
            QVERIFY(f.libraryStore().deleteLibrary("L1"));
        // Destroying the window and building a new one over the same env stands for quitting and
        // starting again.
        f.view.reset();

        f.view = std::make_unique<RecordingView>(f.env);
        RecordingView &view = *f.view;
        // The load never lists the deleted library, nor shows the old name.
        bool shownHalfDone = false;
        // Flags any moment at which the window's list shows L1 in a state other than its final
        // one: present after a delete, or still named Personal after a rename.
        connect(&view.libraryState(), &WindowLibraries::librariesChanged, this, [&] {
            shownHalfDone = shownHalfDone
                || f.libraryName(view.libraryState().libraries(), "L1") != (rename ? "Home" : "<absent>");
        });
        view.runStartupTask();
        QTRY_VERIFY(view.hasLoadedPersistedLibraries() && !view.startupLoad().isLoading());
        QVERIFY(!shownHalfDone);
        QCOMPARE(f.libraryName(f.manifest(), "L1"), rename ? QStringLiteral("Home") : QStringLiteral("<absent>"));
        QCOMPARE(f.libraryName(view.libraryState().libraries(), "L1"),
            rename ? QStringLiteral("Home") : QStringLiteral("<absent>"));
        if (rename) {
            QCOMPARE(f.messageLibraryName(f.stored(), "L1"), QStringLiteral("Home"));
            QCOMPARE(f.messageLibraryName(view.messages(), "L1"), QStringLiteral("Home"));
        } else {
            QVERIFY(!QFile::exists(f.file("l1.mbox")));
            QVERIFY(QFile::exists(f.file("l2.mbox")));
            QCOMPARE(ids(f.stored()), QStringList({"m3", "m4", "m5"}));
            QCOMPARE(ids(view.messages()), QStringList({"m3", "m4", "m5"}));
            // Counts token rows of m1 and m2. A failed query returns -1, so it is told apart from
            // the expected zero.
            const auto tokens = view.store()
                                    ->read([](MessageStore &messages) -> Result<std::int64_t> {
                                        auto st = messages.container().database().prepare(
                                            "SELECT count(*) FROM search_token WHERE messageID IN ('m1', 'm2')");
                                        if (!st || !st->step())
                                            return std::int64_t(-1);
                                        return st->columnInt64(0);
                                    })
                                    .result();
            QCOMPARE(tokens.value(), std::int64_t(0));
            // Polled because the index call arrives after the load. It carries the ids noted with
            // the change.
            QTRY_COMPARE(f.index->callCount(Operation::DeleteItems), 1);
            QCOMPARE(f.index->calls().back().identifiers, (std::vector<std::string> {"m1", "m2"}));
        }
        // Lets the shared file queue finish its queued work before the notes are read.
        LibraryFileQueue::shared().waitForDone();
        QTRY_VERIFY(f.libraryStore().unfinishedChanges()->empty());
    }

    // Once the store is lost, nothing is renamed or deleted: the manifest, the window and the list
    // of unfinished changes stay as they were, and each failure is said once, titled for what
    // failed (the store, then the rename), in an alert of its own.
    void nothingChangesOnceTheStoreIsLost_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("rename") << true;
        QTest::newRow("delete") << false;
    }
    void nothingChangesOnceTheStoreIsLost()
    {
        QFETCH(bool, rename);
        Fixture f(true);
        // Removes the database file and its -wal and -shm files from under the open store.
        const QString path = f.store->path();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        // Any job finds it gone; the alert says so, titled for the store, and no card beside it.
        (void)f.view->store()->read([](MessageStore &) { return Result<void>(); });
        // Given up to 10 seconds to raise the alert.
        QTRY_VERIFY_WITH_TIMEOUT(f.view->sheets().isShowingImportError(), 10000);
        QCOMPARE(f.view->sheets().importErrorTitle(), QStringLiteral("Message Store Unavailable"));
        QVERIFY(f.view->sheets().importErrorText().contains(QStringLiteral("start it again")));
        // The store's alert appears without an import-status sheet beside it.
        QVERIFY(!f.view->sheets().showImportStatusSheet());
        // Dismissed, so the alert the rename raises next is a new one.
        f.view->sheets().dismissImportError();

        LibraryManagement &manager = f.view->libraryManagement();
        if (rename) {
            QSignalSpy finished(&manager, &LibraryManagement::renameFinished);
            manager.beginRename(QStringLiteral("L1"));
            f.view->libraryState().setRenameDraft(QStringLiteral("Home"));
            f.view->commitRename();
            QVERIFY(finished.wait());
            QCOMPARE(finished.at(0).at(0).toBool(), false);
            // The rename's failure replaces the store's title with its own, in a new alert.
            QCOMPARE(f.view->sheets().importErrorTitle(), QStringLiteral("Rename Failed"));
            QVERIFY(f.view->sheets().isShowingImportError());
            QVERIFY(f.view->sheets().importErrorText().contains(QStringLiteral("start it again")));
        } else {
            QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
            manager.beginDelete(QStringLiteral("L1"));
            f.view->confirmDeleteLibrary();
            QVERIFY(finished.wait());
            QCOMPARE(finished.at(0).at(0).toBool(), false);
            QCOMPARE(f.view->sheets().importStatus()->title(), QStringLiteral("Delete Failed"));
            // The delete's failure stays in its card with no alert, as for other delete failures.
            QVERIFY(!f.view->sheets().isShowingImportError());
        }
        LibraryFileQueue::shared().waitForDone();
        QCOMPARE(f.libraryName(f.manifest(), "L1"), QStringLiteral("Personal"));
        QCOMPARE(f.libraryName(f.view->libraryState().libraries(), "L1"), QStringLiteral("Personal"));
        QCOMPARE(f.messageLibraryName(f.view->messages(), "L1"), QStringLiteral("Personal"));
        QVERIFY(QFile::exists(f.file("l1.mbox")));
        // Nothing is left noted, since neither change started.
        QVERIFY(f.libraryStore().unfinishedChanges()->empty());
    }

    // A delete cut short that cannot be finished at the next start (the store refuses it, as a
    // full disk does) says which library, why, and that it is tried again at the next start; it
    // stays noted with its reason, and the start after that finishes it.
    void aChangeCutShortThatFailsAtStartIsSaidAndTriedAgain()
    {
        // An unfinished delete of L1 is noted while a schema trigger makes every message delete
        // fail, the way a full disk would.
        Fixture f(true);
        LibraryStore::Change change;
        change.kind = LibraryStore::Change::Kind::Delete;
        change.library = f.personal;
        change.messageIDs = {"m1", "m2"};
        QVERIFY(f.libraryStore().noteChange(change));
        QVERIFY(f.store->database().execute("CREATE TRIGGER refuse BEFORE DELETE ON message BEGIN SELECT RAISE(ABORT, "
                                            "'database or disk is full'); END"));
        f.view.reset();

        f.view = std::make_unique<RecordingView>(f.env);
        // The first start tries the noted delete and fails on the trigger.
        f.view->runStartupTask();
        QTRY_VERIFY(f.view->hasLoadedPersistedLibraries() && !f.view->startupLoad().isLoading());
        QVERIFY(f.view->sheets().isShowingImportError());
        QCOMPARE(f.view->sheets().importErrorTitle(), QStringLiteral("Delete Failed"));
        QString said = f.view->sheets().importErrorText();
        // The isolate marks are removed, so the name can be matched between its curly quotes.
        said.remove(QChar(0x2068)).remove(QChar(0x2069));
        QVERIFY2(said.contains(QStringLiteral("“Personal”"))
                && said.contains(QStringLiteral("database or disk is full"))
                && said.contains(QStringLiteral("tried again at the next start")),
            qPrintable(said));
        LibraryFileQueue::shared().waitForDone();
        auto left = f.libraryStore().unfinishedChanges();
        // The note stays, one entry, now carrying the store's reason.
        QVERIFY(left && left->size() == 1);
        QVERIFY(left->front().reason.find("database or disk is full") != std::string::npos);
        QVERIFY(ids(f.view->libraryState().libraries()).contains(QStringLiteral("L1")));

        // The trigger is dropped while no window is running, so the next start finishes the
        // delete.
        f.view.reset();
        QVERIFY(f.store->database().execute("DROP TRIGGER refuse"));
        f.view = std::make_unique<RecordingView>(f.env);
        f.view->runStartupTask();
        QTRY_VERIFY(f.view->hasLoadedPersistedLibraries() && !f.view->startupLoad().isLoading());
        // No alert this time: the noted delete went through.
        QVERIFY(!f.view->sheets().importErrorMessage());
        QVERIFY(!ids(f.view->libraryState().libraries()).contains(QStringLiteral("L1")));
        QCOMPARE(ids(f.stored()), QStringList({"m3", "m4", "m5"}));
        LibraryFileQueue::shared().waitForDone();
        QTRY_VERIFY(f.libraryStore().unfinishedChanges()->empty());
    }

    // An entry of the unfinished changes that this build cannot read (written by a later one) is
    // kept and skipped: renames and deletes work beside it, and the start says so once.
    void anUnreadableChangeIsKeptAndSkipped()
    {
        Fixture f(true);
        // The file of unfinished changes, beside the manifest in the data folder.
        const QString path = f.folder() + QStringLiteral("/changes.json");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One entry whose kind this build does not read.
            file.write(R"([{"kind":"merge","library":{"id":"L9"},"into":"L1"}])");
        }
        f.view.reset();
        f.view = std::make_unique<RecordingView>(f.env);
        QStringList toasts;
        // Collects each toast, to count how often the unreadable entry is reported.
        connect(&f.view->sheets(), &WindowSheets::currentToastChanged, this, [&] {
            if (f.view->sheets().currentToast())
                toasts << f.view->sheets().currentToast()->message;
        });
        f.view->runStartupTask();
        QTRY_VERIFY(f.view->hasLoadedPersistedLibraries() && !f.view->startupLoad().isLoading());
        // Exactly one toast about the newer version, and no alert.
        QCOMPARE(toasts.filter(QStringLiteral("newer version")).size(), 1);
        QVERIFY(!f.view->sheets().importErrorMessage());

        LibraryManagement &manager = f.view->libraryManagement();
        QSignalSpy renamed(&manager, &LibraryManagement::renameFinished);
        manager.beginRename(QStringLiteral("L2"));
        f.view->libraryState().setRenameDraft(QStringLiteral("Office"));
        f.view->commitRename();
        QVERIFY(renamed.wait());
        QCOMPARE(renamed.at(0).at(0).toBool(), true);
        QCOMPARE(f.libraryName(f.manifest(), "L2"), QStringLiteral("Office"));
        LibraryFileQueue::shared().waitForDone();
        // The rename's own note is gone, while the unreadable entry is neither counted as
        // unfinished nor dropped. It is still counted as unreadable and its "into" key is still in
        // the file.
        QVERIFY(f.libraryStore().unfinishedChanges()->empty());
        QCOMPARE(f.libraryStore().unreadableChangeCount().value(), std::size_t(1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"into\""));
    }

    void closingTheSheetClearsThePendingDelete()
    {
        Fixture f;
        LibraryManagement &manager = f.view->libraryManagement();
        f.view->sheets().setIsShowingManageLibrariesSheet(true);
        manager.beginDelete(QStringLiteral("L1"));
        QVERIFY(manager.showsDeleteCard());
        // Closing the sheet clears the pending delete, so reopening shows the list, not the card.
        f.view->sheets().setIsShowingManageLibrariesSheet(false);
        QVERIFY(!manager.showsDeleteCard() && !f.view->libraryState().libraryPendingDeletion()
            && !f.view->libraryState().showDeleteConfirmation());
        f.view->sheets().setIsShowingManageLibrariesSheet(true);
        QVERIFY(!manager.showsDeleteCard());
        QCOMPARE(ids(f.view->libraryState().libraries()).size(), 5);
    }

    void cardShowsOnlyThisDeletesStatus()
    {
        Fixture f;
        LibraryManagement &manager = f.view->libraryManagement();
        // An import's error status was left behind when its sheet was closed.
        f.view->sheets().setImportStatus(ImportStatus {ImportStatus::Error {QStringLiteral("earlier import failed")}});
        manager.beginDelete(QStringLiteral("L2"));
        QVERIFY(manager.showsDeleteCard());
        QVERIFY(!manager.deleteCardShowsStatus()); // the confirmation, not the old error
        f.view->cancelDeleteLibrary();
        QVERIFY(!manager.showsDeleteCard() && !f.view->libraryState().libraryPendingDeletion());
        // Cancelling leaves that earlier status where it was.
        QVERIFY(f.view->sheets().importStatus()); // cancelling touches no status
        manager.beginDelete(QStringLiteral("L2"));
        QSignalSpy finished(&manager, &LibraryManagement::deleteFinished);
        f.view->confirmDeleteLibrary();
        // Once confirmed, the card shows this delete's own status and keeps it after the delete
        // finishes.
        QVERIFY(manager.deleteCardShowsStatus());
        QVERIFY(finished.wait());
        QVERIFY(manager.deleteCardShowsStatus());
        // Confirming with nothing pending does nothing.
        f.view->dismissDeleteStatus();
        // After dismissing, nothing is pending, so confirming starts nothing and sets no status.
        f.view->confirmDeleteLibrary();
        QVERIFY(!f.view->libraryState().isDeletingLibrary() && !f.view->sheets().importStatus());
    }

    void libraryRowsAndTheirActions()
    {
        Fixture f;
        LibraryManagement &manager = f.view->libraryManagement();
        LibraryListModel &model = *manager.libraries();
        // Checks the model's consistency on every change, and reports violations as failures of
        // this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // One role's values over all rows, in row order.
        const auto column = [&](int role) {
            QVariantList values;
            for (int row = 0; row < model.rowCount(); ++row)
                values << model.index(row).data(role);
            return values;
        };
        // Rows follow the window's list order. Counts come from the loaded messages: L1 has m1 and
        // m2, L4 has none, LM has m5.
        QCOMPARE(column(LibraryListModel::LibraryIDRole), (QVariantList {"L1", "L2", "L3", "L4", "LM"}));
        QCOMPARE(column(LibraryListModel::MessageCountRole), (QVariantList {2, 1, 1, 0, 1}));
        QCOMPARE(column(LibraryListModel::IsCloudDerivedRole), (QVariantList {false, false, true, false, true}));
        QCOMPARE(model.index(0).data(LibraryListModel::ImportedAtRole).toDateTime().toSecsSinceEpoch(),
            1'750'000'000 - 86400);
        QCOMPARE(f.view->libraryMessageCount(QStringLiteral("L1")), 2);

        // Filter: the sidebar shows the library and the sheet closes.
        f.view->sheets().setIsShowingManageLibrariesSheet(true);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Choosing a row filters the sidebar to that library, closes the sheet, and moves
        // IsSelected to that row with a dataChanged.
        manager.selectLibrary(QStringLiteral("L2"));
        QCOMPARE(f.view->sidebarSelection(), std::optional(SidebarSelection::library("L2")));
        QVERIFY(!f.view->sheets().isShowingManageLibrariesSheet());
        QCOMPARE(column(LibraryListModel::IsSelectedRole), (QVariantList {false, true, false, false, false}));
        QVERIFY(changed.count() >= 1);

        // Counts follow the loaded messages.
        std::vector<EmailMessage> fewer = f.view->messages();
        // Dropping m1 lowers L1's count from 2 to 1; the other counts are unchanged.
        fewer.erase(fewer.begin());
        f.view->setMessages(fewer);
        QCOMPARE(column(LibraryListModel::MessageCountRole), (QVariantList {1, 1, 1, 0, 1}));

        // Rename opens the form with the current name; Cancel closes it.
        manager.beginRename(QStringLiteral("L3"));
        QCOMPARE(f.view->libraryState().renameDraft(), QStringLiteral("Cloud"));
        QCOMPARE(f.view->libraryState().libraryPendingRename()->id, std::string("L3"));
        f.view->cancelRename();
        QVERIFY(!f.view->libraryState().isShowingRenameSheet());
        // After cancelling, nothing is pending, so committing shows no toast.
        f.view->commitRename(); // nothing pending: nothing happens
        QVERIFY(!f.view->sheets().currentToast());

        // Delete only asks.
        manager.beginDelete(QStringLiteral("L4"));
        QCOMPARE(manager.pendingDeletionID(), QStringLiteral("L4"));
        QVERIFY(f.view->libraryState().showDeleteConfirmation() && !f.view->libraryState().isDeletingLibrary());
        // Beginning a delete only asks: all five libraries stay listed.
        QCOMPARE(ids(f.view->libraryState().libraries()).size(), 5);

        // A new library list is one reset.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // A whole new list reaches the model as one reset, not as row removals.
        f.view->libraryState().setLibraries({f.personal});
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 1);
    }

    void messageListFollowsTheFilteredList()
    {
        Fixture f;
        MessageListModel &model = *f.view->messageList();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy replaced(&model, &MessageListModel::listReplaced);
        // Indices into the snapshot m1…m5: {2, 0} lists m3, then m1.
        f.view->setCachedFilteredMessages(FilteredList(f.view->messagesSnapshot(), {2, 0}));
        auto numbering = std::make_shared<ConversationCounts::Numbering>();
        numbering->numbers.emplace("m3", 0);
        // m3 is numbered 0 and conversation 0 counts 2, so row 0 (m3) shows 2.
        f.view->setCachedConversationCounts(ConversationCounts(numbering, {2}));
        // The two setters together produce exactly one list replacement.
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(MessageListModel::ConversationCountRole), QVariant(2));
        f.view->setSelectedMessageID(QStringLiteral("m1"));
        QCOMPARE(model.selectedMessageID(), QStringLiteral("m1"));
        // m1 is row 1 of the filtered list, not its place among all messages.
        QCOMPARE(model.selectedRow(), 1);
        // A selection outside the filtered list maps to no row.
        f.view->setSelectedMessageID(QStringLiteral("m5")); // not in the filtered list
        QCOMPARE(model.selectedRow(), -1);
    }

    void sheetAndFormInTheWindow()
    {
        Fixture f;
        ViewEngine engine;
        QStringList warnings;
        // Collects the engine's QML warnings; the test ends requiring none.
        connect(&engine, &QQmlApplicationEngine::warnings, this, [&](const QList<QQmlError> &list) {
            for (const auto &e : list)
                warnings << e.toString();
        });
        // The fixture's environment is installed only for this load, then the standard one is put
        // back so later loads are unaffected. The window builds a view of its own, reached through
        // its "view" property.
        WindowEnvironment::install(f.view->environment());
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        WindowEnvironment::install(WindowEnvironment::standard());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *view = window->property("view").value<ContentView *>();
        // The window's own start-up load ends first; then it shows the fixture's libraries.
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && !view->isImporting());
        view->libraryState().setLibraries(f.view->libraryState().libraries());
        view->setMessages(f.view->messages());
        view->setSidebarSelection(SidebarSelection::library("L2"));
        view->sheets().showManageLibraries();
        QObject *manage = window->findChild<QObject *>(QStringLiteral("sheet.manageLibraries"));
        QTRY_VERIFY(manage->property("opened").toBool());

        // Depth-first search by objectName under a popup's contentItem. It returns the first
        // match, or nullptr.
        const auto item = [&](QObject *in, const QString &name) -> QQuickItem * {
            std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *at) -> QQuickItem * {
                for (QQuickItem *c : at->childItems()) {
                    if (c->objectName() == name)
                        return c;
                    if (QQuickItem *found = find(c))
                        return found;
                }
                return nullptr;
            };
            return find(qobject_cast<QQuickItem *>(in->property("contentItem").value<QObject *>()));
        };
        QQuickItem *row = nullptr;
        // Polled because the list's rows are created after the sheet opens.
        QTRY_VERIFY((row = item(manage, "library.row.L2")));
        // The selected library's check mark sits between its name and its buttons.
        QQuickItem *check = nullptr;
        // Keeps the last check mark found in the row.
        for (QQuickItem *c : row->findChildren<QQuickItem *>(QStringLiteral("library.checkmark")))
            check = c;
        QVERIFY(check && check->isVisible() && check->opacity() == 1.0);
        QQuickItem *name = row->findChild<QQuickItem *>(QStringLiteral("library.name"));
        // The check mark's left edge lies to the right of the name's right edge.
        QTRY_VERIFY(check->mapToScene({0, 0}).x() > name->mapToScene({name->width(), 0}).x());

        // Rename: the form opens above the sheet.
        view->libraryManagement().beginRename(QStringLiteral("L2"));
        QObject *rename = window->findChild<QObject *>(QStringLiteral("sheet.rename"));
        QTRY_VERIFY(rename->property("opened").toBool());
        QVERIFY(manage->property("opened").toBool());
        // The rename form is stacked above the open Manage Libraries sheet.
        QVERIFY(rename->property("z").toReal() > manage->property("z").toReal());
        view->cancelRename();
        QTRY_VERIFY(!rename->property("opened").toBool());

        // Delete: the card over the list; while it runs, rows and Close do nothing and the
        // library being deleted fades.
        view->libraryManagement().beginDelete(QStringLiteral("L2"));
        QTRY_VERIFY(window->findChild<QQuickItem *>(QStringLiteral("manageLibraries.dimmer"))->isVisible());
        QSignalSpy finished(&view->libraryManagement(), &LibraryManagement::deleteFinished);
        view->confirmDeleteLibrary();
        // While the delete runs, the row is disabled and faded to half opacity.
        QVERIFY(!row->isEnabled());
        QCOMPARE(row->opacity(), 0.5);
        QVERIFY(!window->findChild<QQuickItem *>(QStringLiteral("manageLibraries.close"))->isEnabled());
        // closePolicy 0, which is Popup.NoAutoClose, so neither a click outside nor Escape closes
        // the sheet during the delete.
        QCOMPARE(manage->property("closePolicy").toInt(), 0);
        QVERIFY(finished.wait());
        view->dismissDeleteStatus();
        // Dismissing the finished delete's status enables Close again.
        QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("manageLibraries.close"))->isEnabled());
        QCOMPARE(warnings, QStringList());
    }
};

QTEST_MAIN(TstLibraryManagement)
#include "tst_librarymanagement.moc"
