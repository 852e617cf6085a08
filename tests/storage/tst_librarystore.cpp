/*
 * Tests for LibraryStore, which copies picked mbox files into a Libraries folder under a base
 * folder and lists them in a libraries.json manifest. It also renames, deletes and adopts
 * discovered libraries, and finishes copies that were cut short. Before each run, init picks a
 * fresh base folder that does not yet exist, all inside one temporary directory. Each check builds
 * a new LibraryStore on that base, so the state is always read back from disk. Tests check both
 * the returned values and the effects on disk: file bytes, inodes that show whether a file was
 * replaced, and permission bits.
 */
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "platform/Translations.h"
#include "storage/LibraryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <set>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin;

// Makes the vector type known to Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(std::vector<tavrin::MBOXLibrary>)

namespace {

// Returns the whole file, or the marker "<missing>" when the file cannot be opened, so that a
// comparison with expected bytes fails instead of matching an empty read.
QByteArray contents(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Creates the parent folders first so that tests can place a file anywhere. A failed open aborts
// the whole run through qFatal, so no later check fails for an unclear reason.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

// Identifies one version of a file: an atomic replacement makes a new inode.
ino_t inode(const QString &path)
{
    struct stat info { };
    // Yields 0 when stat fails, so a missing file never matches the inode of an existing one.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

int mode(const QString &path)
{
    struct stat info { };
    // The 07777 mask keeps only the permission and special bits, so the result compares directly
    // with an octal such as 0600. A result of -1 means stat failed.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

Date at(std::int64_t seconds)
{
    // Builds a Date from a plain count of seconds, which keeps the test data short.
    return Date(std::chrono::seconds(seconds));
}

// Arguments follow the member order: id, display name, stored file name, import time and cloud
// flag. The cloud flag defaults to false.
MBOXLibrary library(std::string id, std::string name, std::string fileName, std::int64_t importedAt, bool cloud = false)
{
    return MBOXLibrary {std::move(id), std::move(name), std::move(fileName), at(importedAt), cloud};
}

DiscoveredLibrary discovered(std::string id)
{
    // Only the id and display name are set. latestDate keeps its default, which the adopt test
    // treats as an undated library.
    DiscoveredLibrary d;
    d.id = std::move(id);
    d.displayName = "found";
    return d;
}

std::vector<std::string> ids(const std::vector<MBOXLibrary> &list)
{
    // Collects the ids in list order, so tests can compare orderings in one step.
    std::vector<std::string> out;
    for (const MBOXLibrary &l : list)
        out.push_back(l.id);
    return out;
}

bool isLowerUuid(std::string_view text)
{
    // True only for valid UUID text that is already lower case, the form in which stored file
    // names begin.
    return uuid::isValid(text) && text::toLower(text) == text;
}

} // namespace

class tst_LibraryStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set anew by init before each run. The folder itself is not created there, so tests can check
    // that an operation left it absent.
    QString m_base;

    // A new store on each call makes every check reload from the files rather than from any state
    // kept in memory.
    LibraryStore store() const { return LibraryStore(m_base); }
    QString manifest() const { return m_base + "/libraries.json"; }
    QString libraries() const { return m_base + "/Libraries"; }
    // Writes a source file under "picked", outside the base folder. The default bytes are a
    // minimal mbox message, and writing the same name again overwrites it.
    QString picked(const QString &name, const QByteArray &bytes = "From a@b Mon Jan  1 00:00:00 2024\n\nx\n")
    {
        const QString path = m_dir.path() + "/picked/" + name;
        write(path, bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Error texts are catalog texts: the base catalog gives their English defaults.
        Translations::install(*QCoreApplication::instance(), {});
        // The default base folder follows the XDG data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + "/xdg"));
        // A default-constructed store resolves its base from XDG_DATA_HOME, so the variable must
        // already be set at this point.
        auto base = LibraryStore().baseDirectory();
        QVERIFY(base);
        QCOMPARE(*base, m_dir.path() + "/xdg/Orrely");
    }

    void init()
    {
        // The static counter gives every run a distinct base, so no manifest or copy carries over
        // between tests.
        static int n = 0;
        m_base = m_dir.path() + "/base" + QString::number(++n);
    }

    void importEmptyListTouchesNothing()
    {
        // An empty list succeeds with nothing added.
        auto added = store().importFiles({});
        QVERIFY(added && added->empty());
        // The base folder is not even created.
        QVERIFY(!QFileInfo::exists(m_base));
    }

    void importNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("displayName");
        // The display name drops a final ".mbox" only when something comes before it. Decomposed
        // accents come back composed.
        QTest::newRow("mbox") << "Takeout.mbox"
                              << "Takeout";
        QTest::newRow("two dots") << "All mail.2024.mbox"
                                  << "All mail.2024";
        QTest::newRow("no extension") << "archive"
                                      << "archive";
        QTest::newRow("only an extension") << ".mbox"
                                           << ".mbox";
        QTest::newRow("decomposed accents") << "Cafe\u0301.mbox"
                                            << "Caf\u00e9";
        // 120 two-byte characters plus ".mbox" is 245 bytes. With the 37-byte prefix that exceeds
        // 255, so the stored name is shortened and the tail comparison below is skipped.
        QTest::newRow("long multibyte name") << QString(120, QChar(0x00e9)) + ".mbox" << QString(120, QChar(0x00e9));
    }
    void importNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, displayName);
        const QString source = picked(fileName, "MBOX BYTES");
        auto added = store().importFiles({QUrl::fromLocalFile(source)});
        QVERIFY2(added, added ? "" : added.error().message.c_str());
        QCOMPARE(added->size(), std::size_t(1));
        const MBOXLibrary &l = added->front();
        QCOMPARE(QString::fromStdString(l.displayName), displayName);
        // The id is a canonical UUID in its own right.
        QVERIFY(uuid::isValid(l.id) && uuid::canonical(l.id) == l.id);
        QVERIFY(!l.isCloudDerived);
        QVERIFY(l.fileName.size() <= 255);
        QVERIFY(text::isValidUtf8(l.fileName));
        // A stored name is a lower-case UUID, a '-', then the picked name.
        QVERIFY(isLowerUuid(std::string_view(l.fileName).substr(0, 36)));
        QCOMPARE(l.fileName[36], '-');
        // The UUID in the stored name differs from the id, so the two are generated separately.
        QVERIFY(uuid::canonical(l.fileName.substr(0, 36)) != l.id);
        // The prefix is 36 UUID characters plus '-', which is 37 bytes. The NFC tail is compared
        // only when the whole name fits in 255 bytes.
        if (fileName.toUtf8().size() + 37 <= 255)
            QCOMPARE(QString::fromStdString(l.fileName.substr(37)), fileName.normalized(QString::NormalizationForm_C));
        if (fileName.endsWith(".mbox"))
            QVERIFY(QString::fromStdString(l.fileName).endsWith(".mbox"));

        // The entry read back from the manifest finds the copy.
        auto loaded = store().loadLibraries();
        QVERIFY(loaded);
        // The entry read back from the manifest equals what the import returned.
        QCOMPARE(*loaded, *added);
        auto url = store().fileURL(loaded->front());
        QVERIFY(url);
        QCOMPARE(QFileInfo(url->toLocalFile()).absolutePath(), libraries());
        QCOMPARE(contents(url->toLocalFile()), QByteArray("MBOX BYTES"));
    }

    void storedFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tail");
        // An empty name falls back to "library.mbox".
        QTest::newRow("empty") << ""
                               << "library.mbox";
        QTest::newRow("plain") << "a.mbox"
                               << "a.mbox";
        // 255 minus the 37-byte prefix leaves 218 bytes. Removing ".mbox" leaves 213 for the stem.
        QTest::newRow("too long, ascii") << QString(300, 'a') + ".mbox" << QString(255 - 37 - 5, 'a') + ".mbox";
        // Three-byte characters: 213 bytes of room hold 71 of them, never a part of one.
        QTest::newRow("too long, multibyte")
            << QString(100, QChar(0x65e5)) + ".mbox" << QString(71, QChar(0x65e5)) + ".mbox";
        // A long extension is not kept whole: the 218 bytes of room hold "a." and then 216 'b's.
        QTest::newRow("too long, long extension") << "a." + QString(300, 'b') << "a." + QString(255 - 37 - 2, 'b');
    }
    void storedFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, tail);
        const std::string stored = LibraryStore::storedFileName(name.toStdString());
        QVERIFY(isLowerUuid(std::string_view(stored).substr(0, 36)));
        QCOMPARE(QString::fromStdString(stored.substr(36)), "-" + tail);
        // Each call generates a new UUID, so two calls for the same name never give the same
        // result.
        QVERIFY(LibraryStore::storedFileName(name.toStdString()) != stored);
    }

    void importAppendsToTheManifest()
    {
        // Two existing entries with empty file names. OLD-2 is the newer one and is cloud-derived.
        write(manifest(), R"([
  {"id": "OLD-1", "displayName": "older", "fileName": "", "importedAt": "2020-01-01T00:00:00Z"},
  {"id": "OLD-2", "displayName": "newer", "fileName": "", "importedAt": "2021-01-01T00:00:00Z", "isCloudDerived": true}
])");
        const QString source = picked("same.mbox");
        // The same source picked twice yields two distinct copies.
        auto added = store().importFiles({QUrl::fromLocalFile(source), QUrl::fromLocalFile(source)});
        QVERIFY(added);
        QCOMPARE(added->size(), std::size_t(2));
        QVERIFY(added->at(0).fileName != added->at(1).fileName);
        QCOMPARE(QDir(libraries()).entryList(QDir::Files).size(), 2);

        // On disk: the old entries sorted, then the new ones in the order picked; the result:
        // the new ones, the last picked first.
        auto text = contents(manifest());
        // If every index is non-negative and the list is sorted, the manifest holds these four ids
        // in this order.
        const auto positions = std::vector<qsizetype> {text.indexOf("OLD-2"), text.indexOf("OLD-1"),
            text.indexOf(added->at(1).id.c_str()), text.indexOf(added->at(0).id.c_str())};
        // A missing id gives -1, which could only come first. Checking that the first index is
        // non-negative therefore proves that all four were found.
        QVERIFY(std::is_sorted(positions.begin(), positions.end()) && positions.front() >= 0);
        // Every member is written, keys sorted, pretty-printed, whole-second UTC dates.
        QVERIFY(text.contains("\"isCloudDerived\" : false") || text.contains("\"isCloudDerived\": false"));
        // These three checks prove that keys are written in alphabetical order.
        QVERIFY(text.indexOf("\"displayName\"") < text.indexOf("\"fileName\""));
        QVERIFY(text.indexOf("\"fileName\"") < text.indexOf("\"id\""));
        QVERIFY(text.indexOf("\"id\"") < text.indexOf("\"importedAt\""));
        QVERIFY(text.contains("\"2020-01-01T00:00:00Z\""));
        // Four entries with five members each need well over 20 lines once pretty-printed.
        QVERIFY(text.count('\n') > 20);
        // The manifest is readable and writable only by its owner.
        QCOMPARE(mode(manifest()), 0600);

        auto loaded = store().loadLibraries();
        QVERIFY(loaded);
        QCOMPARE(loaded->size(), std::size_t(4));
        // Loaded order is newest first: the two imports, then OLD-2, then OLD-1.
        QCOMPARE(ids(*loaded).at(3), std::string("OLD-1"));
        QVERIFY(!loaded->at(3).isCloudDerived);
        QVERIFY(loaded->at(2).isCloudDerived);
    }

    void importsKeepTheirOrderAcrossReloads()
    {
        // A cloud library dated in the future does not push new imports ahead; earlier imports
        // stamped in this very second do.
        write(manifest(), R"([
  {"id": "FUTURE", "displayName": "cloud", "fileName": "", "importedAt": "2999-01-01T00:00:00Z", "isCloudDerived": true}
])");
        const QString source = picked("one.mbox");
        std::vector<std::string> imported;
        for (int i = 0; i < 3; ++i) { // one file per call, as the window imports them, well within a second
            auto added = store().importFiles({QUrl::fromLocalFile(source)});
            QVERIFY(added && added->size() == 1);
            // Prepending keeps `imported` newest first, matching how the store orders them.
            imported.insert(imported.begin(), added->front().id);
        }
        auto both = store().importFiles({QUrl::fromLocalFile(source), QUrl::fromLocalFile(source)});
        QVERIFY(both && both->size() == 2);
        // A two-file call already returns the last picked first, so its two ids go in ahead in the
        // order returned.
        imported.insert(imported.begin(), {both->at(0).id, both->at(1).id});

        auto loaded = store().loadLibraries();
        QVERIFY(loaded);
        std::vector<std::string> expected {"FUTURE"};
        expected.insert(expected.end(), imported.begin(), imported.end());
        QCOMPARE(ids(*loaded), expected); // the newest import first, as each call returned them
        // Starting at index 2 leaves out FUTURE. The import times must fall strictly, even for
        // imports made within one second.
        for (std::size_t i = 2; i < loaded->size(); ++i)
            QVERIFY(loaded->at(i - 1).importedAt > loaded->at(i).importedAt);
        // No import is stamped in the future.
        QVERIFY(loaded->back().importedAt <= date::now());
    }

    void failedImportLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("not a local file") << "remote";
    }
    void failedImportLeavesNothingBehind()
    {
        QFETCH(QString, kind);
        write(manifest(), "[]");
        const QByteArray before = contents(manifest());
        const QString good = picked("good.mbox");
        // The bad path does not exist yet. The folder and fifo rows create something there, and
        // the missing row leaves it absent.
        QUrl bad = QUrl::fromLocalFile(m_dir.path() + "/picked/bad-" + kind);
        if (kind == "folder")
            QVERIFY(QDir().mkpath(bad.toLocalFile()));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(bad.toLocalFile()).constData(), 0600), 0);
        else if (kind == "remote")
            bad = QUrl("https://example.com/a.mbox");

        // The good file comes first, so a working copy must be undone when the bad one fails.
        auto added = store().importFiles({QUrl::fromLocalFile(good), bad});
        QVERIFY(!added);
        QVERIFY(!added.error().message.empty());
        // Hidden and system entries are counted too, so no temporary copy or other leftover may
        // remain.
        QCOMPARE(QDir(libraries()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 0);
        // The manifest bytes are unchanged.
        QCOMPARE(contents(manifest()), before);
    }

    void damagedManifestFailsEveryOperation_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The rows cover broken JSON, the wrong top-level type, an unparseable date and an absent
        // id.
        QTest::newRow("not JSON") << QByteArray("[{\"id\": ");
        QTest::newRow("not a list") << QByteArray("{\"id\": \"X\"}");
        QTest::newRow("bad date") << QByteArray(
            R"([{"id":"X","displayName":"x","fileName":"","importedAt":"yesterday"}])");
        QTest::newRow("missing member") << QByteArray(
            R"([{"displayName":"x","fileName":"","importedAt":"2020-01-01T00:00:00Z"}])");
    }
    void damagedManifestFailsEveryOperation()
    {
        QFETCH(QByteArray, text);
        write(manifest(), text);
        // Recording the inode catches even a replacement with identical bytes.
        const ino_t before = inode(manifest());
        LibraryStore s = store();
        QVERIFY(!s.loadLibraries());
        QVERIFY(!s.importFiles({QUrl::fromLocalFile(picked("a.mbox"))}));
        QVERIFY(!s.adoptDiscoveredLibrary(discovered("X")));
        QVERIFY(!s.renameLibrary("X", "new"));
        QVERIFY(!s.deleteLibrary("X"));
        QCOMPARE(contents(manifest()), text);
        QCOMPARE(inode(manifest()), before);
        // The failed import left no copy.
        QCOMPARE(QDir(libraries()).entryList(QDir::Files).size(), 0);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QString>("expected");
        // `writes` says whether the manifest is replaced. A blank name or an unknown id succeeds
        // without rewriting it.
        QTest::newRow("trimmed") << "A"
                                 << "  New name \n"
                                 << true << "New name";
        QTest::newRow("blank") << "A"
                               << " \n\t " << false << "Old";
        QTest::newRow("unknown id") << "Z"
                                    << "New" << false << "Old";
        QTest::newRow("cloud-derived") << "C"
                                       << "Cloud renamed" << true << "Cloud renamed";
    }
    void rename()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, writes);
        QFETCH(QString, expected);
        LibraryStore s = store();
        QVERIFY(s.ensureDirectories());
        // All three entries share one import time, so any reordering would come from the rename
        // itself.
        QVERIFY(s.saveLibraries({library("A", "Old", "a.mbox", 100), library("C", "Old", "", 100, true),
            library("B", "Other", "b.mbox", 100)}));
        const ino_t before = inode(manifest());
        auto list = s.renameLibrary(id.toStdString(), name.toStdString());
        QVERIFY(list);
        // A rename that changes nothing leaves the same file in place.
        QCOMPARE(inode(manifest()) != before, writes);
        // Equal import times: the order stays as written.
        QCOMPARE(ids(*list), (std::vector<std::string> {"A", "C", "B"}));
        // Library C is the second entry.
        const MBOXLibrary &target = id == "C" ? list->at(1) : list->at(0);
        QCOMPARE(QString::fromStdString(target.displayName), expected);
        // The cloud entry keeps its flag and its empty file name.
        QCOMPARE(list->at(1).isCloudDerived, true);
        QCOMPARE(list->at(1).fileName, std::string());
        auto reloaded = s.loadLibraries();
        QVERIFY(reloaded && *reloaded == *list);
    }

    void deleteNeverLeavesTheFolder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("storedFileRemoved");
        // Only a plain name inside Libraries is ever removed. Names with separators or dots, and
        // empty names, remove nothing.
        QTest::newRow("stored file") << "x.mbox" << true;
        // gone.mbox was never written, and its delete still succeeds.
        QTest::newRow("stored file already missing") << "gone.mbox" << false;
        QTest::newRow("cloud-derived, no file") << "" << false;
        QTest::newRow("parent folder") << "../victim" << false;
        QTest::newRow("absolute path") << "/victim" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
    }
    void deleteNeverLeavesTheFolder()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, storedFileRemoved);
        LibraryStore s = store();
        QVERIFY(s.ensureDirectories());
        // x.mbox is what a plain name may remove, and keep.mbox belongs to another library. The
        // victim file sits in the base, one level above Libraries, where "../victim" points.
        write(libraries() + "/x.mbox", "x");
        write(libraries() + "/keep.mbox", "keep");
        write(m_base + "/victim", "victim");
        const MBOXLibrary target = library("T", "target", fileName.toStdString(), 200);
        QVERIFY(s.saveLibraries({library("K", "keep", "keep.mbox", 100), target}));

        // fileURL refuses any stored name that is more than a single path component.
        if (!LibraryStore::isSinglePathComponent(target.fileName))
            QVERIFY(!s.fileURL(target));
        auto list = s.deleteLibrary("T");
        QVERIFY2(list, list ? "" : list.error().message.c_str());
        QCOMPARE(ids(*list), std::vector<std::string> {"K"});
        QCOMPARE(QFileInfo::exists(libraries() + "/x.mbox"), !storedFileRemoved);
        QVERIFY(QFileInfo::exists(libraries() + "/keep.mbox"));
        QVERIFY(QFileInfo::exists(m_base + "/victim"));
        QVERIFY(QFileInfo::exists(libraries()));
        // Deleting an id that is no longer listed succeeds and returns the same list.
        auto again = s.deleteLibrary("T");
        QVERIFY(again && *again == *list);
    }

    // A delete whose stored file cannot be removed says so, naming the library and the system's
    // reason, and leaves the library listed; a library folder that is not a folder holds no file.
    void failedDeleteSaysWhatFailed_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("error"); // none: the delete succeeds
        // The expected text wraps the library name and the system reason in Unicode isolate marks,
        // U+2068 and U+2069. The reason is EISDIR because the stored path is a folder.
        QTest::newRow("a folder where the stored file is")
            << "folder"
            << QStringLiteral(u"The file of the library “\u2068target\u2069” could not be removed: \u2068")
                + QString::fromLocal8Bit(std::strerror(EISDIR)) + QChar(0x2069);
        // An empty error means this row's delete is expected to succeed.
        QTest::newRow("a file where the library folder is") << "file"
                                                            << "";
    }
    void failedDeleteSaysWhatFailed()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, error);
        LibraryStore s = store();
        QVERIFY(s.ensureDirectories());
        QVERIFY(s.saveLibraries({library("K", "keep", "keep.mbox", 100), library("T", "target", "x.mbox", 200)}));
        if (blocker == QLatin1String("folder")) {
            // A non-empty folder stands where the stored file should be, so it cannot be removed
            // as a file.
            QVERIFY(QDir().mkpath(libraries() + "/x.mbox/inside"));
        } else {
            // Libraries is replaced by a plain file, so no stored file can exist.
            QVERIFY(QDir(libraries()).removeRecursively());
            write(libraries(), "a file where the folder must be");
        }
        auto list = s.deleteLibrary("T");
        // The folder is restored before reloading, because a blocked folder fails every operation.
        if (blocker == QLatin1String("file")) {
            QVERIFY(QFile::remove(libraries()));
            QVERIFY(s.ensureDirectories());
        }
        auto stored = s.loadLibraries();
        QVERIFY(stored);
        if (error.isEmpty()) {
            QVERIFY2(list, list ? "" : list.error().message.c_str());
            QCOMPARE(ids(*stored), std::vector<std::string> {"K"});
        } else {
            QVERIFY(!list);
            QCOMPARE(QString::fromStdString(list.error().message), error);
            // T is listed first because its import time of 200 is later than K's 100.
            QCOMPARE(ids(*stored), (std::vector<std::string> {"T", "K"}));
        }
    }

    void adopt()
    {
        LibraryStore s = store();
        DiscoveredLibrary found;
        found.id = "REMOTE";
        found.displayName = "From elsewhere";
        found.latestDate = at(1700000000);
        auto adopted = s.adoptDiscoveredLibrary(found);
        QVERIFY(adopted);
        // The adopted entry is cloud-derived, has no file name, and takes its import time from
        // latestDate.
        QCOMPARE(*adopted, library("REMOTE", "From elsewhere", "", 1700000000, true));
        const ino_t before = inode(manifest());
        found.displayName = "Renamed meanwhile";
        // Adopting a known id returns the stored entry, ignores the new display name and does not
        // rewrite the manifest.
        auto again = s.adoptDiscoveredLibrary(found);
        QVERIFY(again && *again == *adopted);
        QCOMPARE(inode(manifest()), before);

        const Date start = date::now();
        // Without a latestDate, the import time is stamped from the present moment.
        auto undated = s.adoptDiscoveredLibrary(discovered("UNDATED"));
        QVERIFY(undated);
        QVERIFY(undated->importedAt >= start && undated->importedAt <= date::now());
        auto list = s.loadLibraries();
        QVERIFY(list);
        // UNDATED comes first because its present-day stamp is later than REMOTE's.
        QCOMPARE(ids(*list), (std::vector<std::string> {"UNDATED", "REMOTE"}));
    }

    void blockedFolderFailsEveryOperation()
    {
        // A file occupies the base path, so no folder can be made there.
        write(m_base, "a file where the folder must be");
        LibraryStore s = store();
        QVERIFY(!s.ensureDirectories());
        QVERIFY(!s.loadLibraries());
        QVERIFY(!s.importFiles({QUrl::fromLocalFile(picked("a.mbox"))}));
        QVERIFY(!s.fileURL(library("A", "a", "a.mbox", 1)));
        QVERIFY(!s.adoptDiscoveredLibrary(discovered("X")));
        QVERIFY(!s.renameLibrary("X", "new"));
        QVERIFY(!s.deleteLibrary("X"));
        // The blocking file is left untouched.
        QCOMPARE(contents(m_base), QByteArray("a file where the folder must be"));
    }

    // A copy is noted before it begins and written under a temporary name: what a copy cut short
    // left is, at the next start, removed (a temporary copy), listed (a complete copy, its import
    // to be finished) or ended (a library already listed); a copy with nothing complete is handed
    // back to be made again, which lists the library it was to make. Files that no copy of ours
    // made stay where they are.
    void aCopyCutShortIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("temporary copy") << "temporary";
        QTest::newRow("complete copy, not listed") << "complete";
        QTest::newRow("listed") << "listed";
    }
    void aCopyCutShortIsFinishedAtTheNextStart()
    {
        QFETCH(QString, left);
        const QByteArray bytes = "From a@b Mon Jan  1 00:00:00 2024\n\nwhole\n";
        const QString source = picked("cut.mbox", bytes);
        LibraryStore::Change change;
        change.kind = LibraryStore::Change::Kind::Copy;
        change.source = QFile::encodeName(source).toStdString();
        // The listed row imports the file completely, then notes the same copy again, as if the
        // run ended after listing.
        if (left == "listed") {
            auto added = store().importFiles({QUrl::fromLocalFile(source)});
            QVERIFY(added);
            change.library = added->front();
        } else {
            // Other rows build the entry by hand with a fresh stored name and no manifest entry.
            change.library = library("ID-CUT", "cut", LibraryStore::storedFileName("cut.mbox"), 1000);
            const std::string name = left == "temporary" ? LibraryStore::temporaryCopyName(change.library.fileName)
                                                         : change.library.fileName;
            // The temporary row leaves only the first 9 bytes under the temporary name. The
            // complete row leaves the whole bytes under the final name.
            write(libraries() + '/' + QString::fromStdString(name), left == "temporary" ? bytes.left(9) : bytes);
        }
        // Records the copy as pending. The final check that changes.json is gone shows the record
        // is cleared once the copy is finished.
        QVERIFY(store().noteChange(change));
        // Not ours: another file, and a stored name that no change and no entry names.
        write(libraries() + "/notes.txt", "mine");
        // This name has the stored-name form, but no entry or change names it.
        const QString stranger = libraries() + '/' + QString::fromStdString(LibraryStore::storedFileName("x.mbox"));
        write(stranger, "x");

        // Returns the changes that must be made again.
        auto again = store().finishCopiesCutShort();
        QVERIFY(again);
        QCOMPARE(contents(libraries() + "/notes.txt"), QByteArray("mine"));
        QCOMPARE(contents(stranger), QByteArray("x"));
        const QString copy = libraries() + '/' + QString::fromStdString(change.library.fileName);
        if (left == "temporary") {
            // Only the temporary row hands its change back. Its partial file is gone and nothing
            // is listed until copyAgain runs.
            QCOMPARE(*again, std::vector<LibraryStore::Change> {change});
            for (const QString &name : QDir(libraries()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY2(!LibraryStore::isTemporaryCopyName(name.toStdString()), qPrintable(name));
            QVERIFY(store().loadLibraries()->empty());
            // copyAgain copies again from the noted source and returns the library it lists.
            auto copied = store().copyAgain(change);
            QVERIFY(copied);
            QCOMPARE(*copied, change.library);
        } else {
            QVERIFY(again->empty());
        }
        // The library is listed once, with its whole copy, and its import is to be finished.
        QCOMPARE(ids(*store().loadLibraries()), std::vector<std::string> {change.library.id});
        // Each row ends with the whole bytes at the final name.
        QCOMPARE(contents(copy), bytes);
        // Each row leaves this library's import to be finished and no change pending.
        QCOMPARE(*store().unfinishedImports(), std::set<std::string> {change.library.id});
        QVERIFY(store().unfinishedChanges()->empty());
        QVERIFY(!QFile::exists(m_base + "/changes.json"));
    }

    // A copy told to stop (the application quits) ends without a file, listed nothing, and stays
    // noted for the next start; a copy that fails otherwise is not noted.
    void aStoppedCopyStaysNoted_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped") << true;
        QTest::newRow("failed") << false;
    }
    void aStoppedCopyStaysNoted()
    {
        QFETCH(bool, stopped);
        // The failed row uses a source that does not exist.
        const QString source = stopped ? picked("big.mbox") : m_dir.path() + "/no-such.mbox";
        // Stop is set before the call, so the stopped copy ends at once.
        const std::atomic<bool> stop = stopped;
        auto added = store().importFiles({QUrl::fromLocalFile(source)}, &stop);
        QVERIFY(!added);
        // A stop reports ECANCELED, while the missing source reports ENOENT.
        QCOMPARE(added.error().code, stopped ? ECANCELED : ENOENT);
        QVERIFY(QDir(libraries()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(store().loadLibraries()->empty());
        QVERIFY(store().unfinishedImports()->empty());
        auto changes = store().unfinishedChanges();
        QVERIFY(changes);
        QCOMPARE(changes->size(), std::size_t(stopped ? 1 : 0));
        if (stopped)
            QCOMPARE(QFile::decodeName(changes->front().source.c_str()), source);
    }
};

// Runs the tests without a GUI application. The moc include is needed because a Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_LibraryStore)
#include "tst_librarystore.moc"
