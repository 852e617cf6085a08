// The assembled main window driven by real key and mouse events: sheets are modal (a press outside
// leaves them open), Escape and Return act in every sheet and alert, the focus follows them, the
// file dialogs hand their paths to the import and the export, and nothing makes Qt or QML warn.

#include "app/StaticQmlPlugins.h"
#include "core/DemoData.h"
#include "message/HTMLViewCoordinator.h"
#include "message/MessageListModel.h"
#include "platform/BidiText.h"
#include "platform/FileDialogs.h"
#include "platform/QmlViews.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "platform/WarningWatch.h"
#include "sheets/ExportController.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "window/ApplicationSetup.h"
#include "window/ContentView.h"
#include "window/LibraryManagement.h"
#include "window/WindowEnvironment.h"

#include "../common/QuickItems.h"
#include "WindowTestSupport.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

using namespace tavrin;
using testsupport::WindowFixture;

namespace {

// The main window over a fixture of its own, loaded as the application loads it.
struct Window {
    WindowFixture fixture;
    ViewEngine engine;
    QQuickWindow *window = nullptr;
    ContentView *view = nullptr;

    explicit Window(QStringList arguments = {}, const std::function<void(WindowFixture &)> &prepare = {})
        : fixture(std::move(arguments))
    {
        if (prepare)
            prepare(fixture);
        WindowEnvironment::install(fixture.environment);
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        if (engine.rootObjects().isEmpty())
            return;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        view = window ? window->property("view").value<ContentView *>() : nullptr;
        if (window) {
            window->requestActivate();
            (void)QTest::qWaitForWindowActive(window);
        }
    }
    bool loaded() const { return view && view->hasLoadedPersistedLibraries() && !view->isImporting(); }

    QQuickItem *item(const QString &name) const { return test::findItem(window->contentItem(), name); }
    // A sheet or an alert (a popup) by its object name, and whether it is open.
    QObject *popup(const QString &name) const { return window->findChild<QObject *>(name); }
    bool isOpen(const QString &name) const
    {
        QObject *p = popup(name);
        return p && p->property("opened").toBool();
    }
    void key(Qt::Key key) { QTest::keyClick(window, key); }
    // Presses of `key` that the window reads together, as it reads those that came while it was
    // busy (key repeat): all of them are delivered before the timers and events that come after.
    void keysTogether(Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i) {
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    }
    // A press on the toolbar's far left, outside any sheet.
    void clickOutside() { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(6, window->height() - 6)); }
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }
    // True when the keyboard focus is inside the popup named `name`.
    bool focusInside(const QString &name) const
    {
        QObject *p = popup(name);
        auto *content = p ? p->property("contentItem").value<QQuickItem *>() : nullptr;
        QQuickItem *popupItem = content ? content->parentItem() : nullptr;
        for (QQuickItem *i = window->activeFocusItem(); i && popupItem; i = i->parentItem())
            if (i == popupItem)
                return true;
        return false;
    }
};

// The texts shown by `item` and the visible items inside it.
QStringList shownTexts(QQuickItem *item)
{
    QStringList out;
    for (QQuickItem *shown : test::shownItems(item)) {
        for (const char *property : {"text", "title", "placeholderText"}) {
            const QString text = shown->property(property).toString();
            if (!text.isEmpty())
                out << text;
        }
    }
    return out;
}

// Texts the code holds in Spanish as values of its own (format names, filter values, tab names,
// feature and requirement names); an English window shows none of them.
const QStringList kSpanishValues {QStringLiteral("Texto Plano (.txt)"), QStringLiteral("Cualquiera"),
    QStringLiteral("Con adjuntos"), QStringLiteral("Sin adjuntos"), QStringLiteral("Pequeño"),
    QStringLiteral("Mediano"), QStringLiteral("Grande"), QStringLiteral("Sin filtros"),
    QStringLiteral("Sincronización"), QStringLiteral("Inteligencia"), QStringLiteral("Resúmenes inteligentes"),
    QStringLiteral("Sugerencias de respuesta"), QStringLiteral("Detección de categorías"),
    QStringLiteral("Análisis de sentimiento"), QStringLiteral("Apple Silicon (M1 o posterior)"),
    QStringLiteral("iOS 26 o macOS 26"), QStringLiteral("Apple Intelligence habilitado en Ajustes")};

QString archive(const char *name)
{
    return QStringLiteral(TAVRIN_TESTDATA "/mbox/") + QLatin1String(name);
}

} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT

public:
    static void initMain()
    {
        ApplicationSetup::prepare();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

private:
    std::unique_ptr<WarningWatch> m_warnings;
    std::shared_ptr<FakeFileDialogs> m_dialogs;

private slots:
    void initTestCase()
    {
        // Without a display the web engine finds no graphics to draw with, and the off-screen
        // platform cannot raise a window; both say so: that is this test's set-up, not the window's.
        // Qt's animation timer (6.4) warns of itself when a pause-only animation (the scroll bar's
        // fade begins with one) starts in the turn in which the last running animation ended: the
        // pause stops the animation driver directly, and the stop queued for the ended animation
        // then finds it stopped. Nothing is lost; the window cannot avoid it.
        m_warnings = std::make_unique<WarningWatch>(QStringList {QStringLiteral("No suitable graphics backend found"),
            QStringLiteral("This plugin does not support raise()"),
            QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running")});
        ApplicationSetup::configure(*QCoreApplication::instance());
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")});
        // The web engine starts as the application starts it, before any window.
        ApplicationSetup::startWebEngine();
        QCoreApplication::processEvents();
        QVERIFY2(m_warnings->warnings().isEmpty(), qPrintable(m_warnings->warnings().join(QLatin1Char('\n'))));
    }
    void init()
    {
        m_dialogs = std::make_shared<FakeFileDialogs>();
        FileDialogs::setShared(m_dialogs);
        UrlOpener::setShared(std::make_shared<FakeUrlOpener>());
        m_warnings->clear();
    }
    // Every test ends without a Qt or QML warning.
    void cleanup()
    {
        QCoreApplication::processEvents();
        const QStringList warnings = m_warnings->warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        FileDialogs::setShared(nullptr);
    }

    // A start with the demonstration data draws the whole window without a warning.
    void startsQuietly()
    {
        Window w({QStringLiteral("--demo-data")});
        QVERIFY(w.window && w.view);
        QTRY_VERIFY(w.loaded());
        QTRY_COMPARE(w.view->filteredMessageCount(), int(DemoData::messages().size()));
        QTest::qWait(200);
    }

    // The first HTML message chosen with the mouse, after a plain-text one was shown, ends in the
    // detail's web view as its own document.
    void chosenHTMLMessageShowsItsDocument()
    {
        Window w({}, [](WindowFixture &f) {
            EmailMessage plain = testsupport::message("plain", "L1", {"Inbox"}, testsupport::at(2000), "Plain");
            plain.plainBody = SharedString(std::string("Plain words"));
            EmailMessage html = testsupport::message("html", "L1", {"Inbox"}, testsupport::at(1000), "Rich");
            html.htmlBody = SharedString(std::string("<p>Rich words</p>"));
            QVERIFY(MessageStore(f.store()).saveMessages({plain, html}));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QTRY_VERIFY(w.loaded());
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("plain"));
        QTRY_VERIFY(w.item(QStringLiteral("messages.row.html")));
        w.click(w.item(QStringLiteral("messages.row.html")));
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("html"));
        QObject *web = nullptr;
        QTRY_VERIFY((web = w.window->findChild<QObject *>(QStringLiteral("messageDetail.html"))));
        auto *coordinator = web->findChild<HTMLViewCoordinator *>();
        QVERIFY(coordinator);
        QTRY_VERIFY_WITH_TIMEOUT(coordinator->html().contains(QStringLiteral("Rich words"))
                && !coordinator->url().isEmpty() && web->property("url").toUrl() == coordinator->url()
                && !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100,
            20000);
    }

    // The menu's Settings command brings up the settings window over the main window, whether the
    // window has made it in the background yet or not.
    void settingsMenuShowsTheSettingsWindow_data()
    {
        QTest::addColumn<bool>("madeFirst");
        QTest::newRow("at once") << false;
        QTest::newRow("once made in the background") << true;
    }
    void settingsMenuShowsTheSettingsWindow()
    {
        QFETCH(bool, madeFirst);
        Window w;
        QVERIFY(w.window);
        QTRY_VERIFY(w.loaded()); // the load's status sheet is gone
        const auto settingsWindow = [] {
            for (QWindow *window : QGuiApplication::topLevelWindows())
                if (window->title() == QLatin1String("Settings"))
                    return window;
            return static_cast<QWindow *>(nullptr);
        };
        if (madeFirst)
            QTRY_VERIFY(settingsWindow());
        else
            QVERIFY(!settingsWindow());
        // A shown item with this text, among the window's items (its menu bar and menus among them).
        const std::function<QQuickItem *(QQuickItem *, const QString &)> withTextIn
            = [&](QQuickItem *in, const QString &text) {
                  for (QQuickItem *item : in->childItems()) {
                      if (!item->isVisible())
                          continue;
                      if (item->property("text").toString() == text)
                          return item;
                      if (QQuickItem *found = withTextIn(item, text))
                          return found;
                  }
                  return static_cast<QQuickItem *>(nullptr);
              };
        const auto withText = [&](const QString &text) { return withTextIn(w.window->contentItem(), text); };
        w.click(withText(QStringLiteral("&Tavrin")));
        QTRY_VERIFY(withText(QStringLiteral("Settings…")));
        w.click(withText(QStringLiteral("Settings…")));
        QWindow *shown = settingsWindow();
        QVERIFY(shown);
        // Its pages are all there as it comes up, those still being made in the background too.
        QVERIFY(shown->findChild<QObject *>(QStringLiteral("settings.languagePicker")));
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->transientParent(), w.window);
    }

    // Each sheet: opening it puts the focus inside; a press outside leaves it open; Escape closes it.
    void sheetsAreModalAndEscapeClosesThem_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QByteArray>("presented");
        QTest::addColumn<QByteArray>("show");
        QTest::newRow("manage libraries") << "sheet.manageLibraries" << QByteArray("isShowingManageLibrariesSheet")
                                          << QByteArray("showManageLibraries");
        QTest::newRow("advanced search") << "sheet.advancedSearch" << QByteArray("isShowingAdvancedSearch")
                                         << QByteArray("showAdvancedSearch");
        QTest::newRow("export") << "sheet.export" << QByteArray("isShowingExport") << QByteArray("showExport");
        QTest::newRow("settings") << "sheet.settings" << QByteArray("isShowingSettings") << QByteArray("showSettings");
        QTest::newRow("discovered libraries")
            << "sheet.discoveredLibraries" << QByteArray("isShowingDiscoveredLibraries")
            << QByteArray("showDiscoveredLibraries");
    }
    void sheetsAreModalAndEscapeClosesThem()
    {
        QFETCH(QString, sheet);
        QFETCH(QByteArray, presented);
        QFETCH(QByteArray, show);
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        QVERIFY(QMetaObject::invokeMethod(&w.view->sheets(), show.constData()));
        QTRY_VERIFY(w.isOpen(sheet));
        QTRY_VERIFY(w.focusInside(sheet));

        w.clickOutside();
        QTest::qWait(100);
        QVERIFY(w.view->sheets().property(presented).toBool());
        QVERIFY(w.isOpen(sheet));

        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->sheets().property(presented).toBool());
        QTRY_VERIFY(!w.isOpen(sheet));
    }

    // Each sheet (and each settings tab) of the English window speaks English: the values the code
    // keeps in Spanish reach it only through the catalog.
    void sheetsShowNoSpanishInEnglish_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QByteArray>("show");
        QTest::addColumn<int>("tab"); // the settings tab clicked, or -1
        QTest::addColumn<QString>("english"); // a text the sheet shows
        QTest::newRow("export") << "sheet.export" << QByteArray("showExport") << -1 << "Plain Text (.txt)";
        QTest::newRow("advanced search") << "sheet.advancedSearch" << QByteArray("showAdvancedSearch") << -1 << "Any";
        QTest::newRow("settings: general") << "sheet.settings" << QByteArray("showSettings") << 0 << "Sync";
        QTest::newRow("settings: sync") << "sheet.settings" << QByteArray("showSettings") << 1 << "Intelligence";
        QTest::newRow("settings: spotlight") << "sheet.settings" << QByteArray("showSettings") << 2 << "Intelligence";
        QTest::newRow("settings: intelligence")
            << "sheet.settings" << QByteArray("showSettings") << 3 << "Category detection";
    }
    void sheetsShowNoSpanishInEnglish()
    {
        QFETCH(QString, sheet);
        QFETCH(QByteArray, show);
        QFETCH(int, tab);
        QFETCH(QString, english);
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        QVERIFY(QMetaObject::invokeMethod(&w.view->sheets(), show.constData()));
        QTRY_VERIFY(w.isOpen(sheet));
        if (tab >= 0) {
            QQuickItem *button = w.item(QStringLiteral("settings.tab%1").arg(tab));
            QTRY_VERIFY(button && button->isVisible());
            w.click(button);
        }
        auto *content = w.popup(sheet)->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QTRY_VERIFY(shownTexts(content).contains(english));
        const QStringList shown = shownTexts(content);
        QStringList spanish;
        for (const QString &text : std::as_const(shown))
            if (kSpanishValues.contains(text))
                spanish << text;
        QVERIFY2(spanish.isEmpty(), qPrintable(spanish.join(QLatin1String(", "))));
    }

    // A save that fails tells why, in English; the sheet stays open with its alert.
    void exportFailureIsShownInEnglish()
    {
        QTemporaryDir out;
        QFile blocker(QDir(out.path()).filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        QTRY_VERIFY(w.view->filteredMessageCount() > 0);
        w.view->sheets().showExport();
        QTRY_VERIFY(w.focusInside(QStringLiteral("sheet.export")));
        w.key(Qt::Key_Return);
        QTRY_COMPARE(m_dialogs->requests.size(), 1);
        m_dialogs->answer(0, {blocker.fileName() + QStringLiteral("/a.html")});
        QTRY_VERIFY(w.view->exportController()->hasError());
        const QString text = w.view->exportController()->exportErrorText();
        QVERIFY2(text.startsWith(QLatin1String("Couldn't save the file: ")) && text.size() > 24, qPrintable(text));
        QTRY_VERIFY(w.isOpen(QStringLiteral("export.errorAlert")));
        QVERIFY(w.view->sheets().isShowingExport());
    }

    // The delete card: Escape cancels the confirmation and leaves the sheet open; closing the
    // sheet forgets a pending confirmation.
    void deleteConfirmationTakesEscape()
    {
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        LibraryManagement &manager = w.view->libraryManagement();
        w.view->sheets().showManageLibraries();
        QTRY_VERIFY(w.focusInside(QStringLiteral("sheet.manageLibraries")));
        manager.beginDelete(QString::fromStdString(w.view->libraryState().libraries().front().id));
        QTRY_VERIFY(manager.showsDeleteCard());

        w.clickOutside();
        QTest::qWait(100);
        QVERIFY(manager.showsDeleteCard() && w.view->sheets().isShowingManageLibrariesSheet());

        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!manager.showsDeleteCard());
        QVERIFY(w.view->sheets().isShowingManageLibrariesSheet());
        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->sheets().isShowingManageLibrariesSheet());
    }

    // A failure is said once: the status card that shows it has no alert beside it, and its OK
    // takes the failure with it. A failure without a card (the store gone) is an alert titled for
    // what failed; it takes the keys, and Return or Escape closes it.
    void aFailureIsSaidOnce()
    {
        Window w;
        QTRY_VERIFY(w.loaded());
        w.view->sheets().sayFailure(FailureKind::Import, QStringLiteral("The file could not be read."), true);
        QTRY_VERIFY(w.isOpen(QStringLiteral("sheet.importStatus")) || w.view->sheets().showImportStatusSheet());
        QTRY_VERIFY(w.focusInside(QStringLiteral("sheet.importStatus")));
        QTest::qWait(100);
        QVERIFY(!w.isOpen(QStringLiteral("importErrorAlert")));
        QVERIFY(!w.view->sheets().isShowingImportError());
        // Space presses the card's OK, not a toolbar button behind it; no alert comes after it.
        w.key(Qt::Key_Space);
        QTRY_VERIFY(!w.view->sheets().showImportStatusSheet());
        QVERIFY(!w.view->sheets().importErrorMessage());
        QTest::qWait(100);
        QVERIFY(!w.isOpen(QStringLiteral("importErrorAlert")));
        QVERIFY(!w.view->sheets().isPresentingImporter() && m_dialogs->requests.isEmpty());

        w.view->sheets().sayFailure(FailureKind::Store, QStringLiteral("The store file was removed."), false);
        QTRY_VERIFY(w.isOpen(QStringLiteral("importErrorAlert")));
        QCOMPARE(w.popup(QStringLiteral("importErrorAlert"))->property("title").toString(),
            QStringLiteral("Message Store Unavailable"));
        QTRY_VERIFY(w.focusInside(QStringLiteral("importErrorAlert")));
        w.key(Qt::Key_Return);
        QTRY_VERIFY(!w.view->sheets().isShowingImportError());

        // Escape closes an alert, too.
        w.view->sheets().sayFailure(FailureKind::Rename, QStringLiteral("Again."), false);
        QTRY_VERIFY(w.focusInside(QStringLiteral("importErrorAlert")));
        QCOMPARE(
            w.popup(QStringLiteral("importErrorAlert"))->property("title").toString(), QStringLiteral("Rename Failed"));
        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->sheets().isShowingImportError());
    }

    // Import: the toolbar button puts up the desktop's picker for several files; the two files
    // picked are imported in one run.
    void importsEveryPickedFile()
    {
        Window w;
        QTRY_VERIFY(w.loaded());
        w.click(w.item(QStringLiteral("toolbar.import")));
        QTRY_COMPARE(m_dialogs->requests.size(), 1);
        const FileDialogs::Request request = m_dialogs->requests.constFirst();
        QCOMPARE(request.mode, FileDialogs::Mode::OpenFiles);
        QVERIFY(QFileInfo(request.folder).isDir() && request.folder != QDir::currentPath());
        QVERIFY(!request.nameFilters.isEmpty());
        QVERIFY(w.view->sheets().isPresentingImporter());

        m_dialogs->answer(0, {archive("threads.mbox"), QUrl::fromLocalFile(archive("charsets.mbox")).toString()});
        QVERIFY(!w.view->sheets().isPresentingImporter());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->sheets().importStatus()
                && std::holds_alternative<ImportStatus::Success>(w.view->sheets().importStatus()->value),
            20000);
        QCOMPARE(std::get<ImportStatus::Success>(w.view->sheets().importStatus()->value).librariesCount, 2);
        QCOMPARE(int(w.view->libraryState().libraries().size()), 2);

        // Finished, the card stays through a press outside; Escape closes it as OK does.
        w.clickOutside();
        QTest::qWait(100);
        QVERIFY(w.view->sheets().showImportStatusSheet());
        w.key(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->sheets().showImportStatusSheet());

        // A cancelled picker imports nothing.
        w.view->sheets().presentImporter();
        QTRY_COMPARE(m_dialogs->requests.size(), 2);
        m_dialogs->answer(1, {});
        QVERIFY(!w.view->sheets().isPresentingImporter());
        QCOMPARE(int(w.view->libraryState().libraries().size()), 2);
    }

    // A message with forty recipients and as many copies, chosen with the mouse: at the default
    // size and at the smallest the date and the body stay in the window, the address lines scroll
    // on their own, and the wheel over them scrolls them.
    void longHeaderLeavesTheBodyReachable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize(1200, 750);
        QTest::newRow("smallest size") << QSize(980, 620);
    }
    void longHeaderLeavesTheBodyReachable()
    {
        QFETCH(QSize, size);
        Window w({}, [](WindowFixture &f) {
            EmailMessage m = testsupport::message("many", "L1", {"Inbox"}, testsupport::at(2000), "Many recipients");
            for (int i = 1; i <= 40; ++i)
                m.to.push_back({"Person " + std::to_string(i), "person" + std::to_string(i) + "@example.com"});
            m.cc = m.to;
            std::string body;
            for (int i = 0; i < 200; ++i)
                body += "Line " + std::to_string(i) + " of the body.\n";
            m.plainBody = SharedString(body);
            EmailMessage other = testsupport::message("other", "L1", {"Inbox"}, testsupport::at(3000), "Other");
            other.plainBody = SharedString(std::string("Short."));
            QVERIFY(MessageStore(f.store()).saveMessages({m, other}));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QTRY_VERIFY(w.loaded());
        w.window->resize(size);
        QTRY_VERIFY(w.item(QStringLiteral("messages.row.many")));
        w.click(w.item(QStringLiteral("messages.row.many")));
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("many"));

        // Within the window: at least this much of an item shows.
        const auto shows = [&](QQuickItem *item, double atLeast) {
            if (!item || !item->isVisible())
                return false;
            const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF shown = inWindow.intersected(QRectF(QPointF(0, 0), QSizeF(w.window->size())));
            return shown.height() >= std::min(atLeast, inWindow.height()) && shown.width() > 0;
        };
        QQuickItem *body = nullptr;
        QTRY_VERIFY((body = w.item(QStringLiteral("messageDetail.plainText"))) && shows(body, 120));
        QTRY_VERIFY(shows(w.item(QStringLiteral("messageDetail.date")), 1));
        auto *addresses = w.item(QStringLiteral("messageDetail.addresses"));
        QVERIFY(addresses);
        QVERIFY(addresses->property("contentHeight").toDouble() > addresses->height() + 100);
        QVERIFY(w.item(QStringLiteral("messageDetail.addresses.scrollBar"))->isVisible());

        // The wheel over the addresses scrolls them, not the window.
        const QPointF over = addresses->mapToScene(QPointF(addresses->width() / 2, addresses->height() / 2));
        for (int turn = 0; turn < 3; ++turn) {
            QWheelEvent wheel(over, w.window->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w.window, &wheel);
        }
        QTRY_VERIFY(addresses->property("contentY").toDouble() > 0);
        QVERIFY(shows(body, 120));

        // A message with a short header gives the addresses their natural height again.
        w.click(w.item(QStringLiteral("messages.row.other")));
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("other"));
        QTRY_VERIFY(!w.item(QStringLiteral("messageDetail.addresses.scrollBar"))->isVisible());
    }

    // Subjects and names show without the controls that would reorder them: an override in a
    // subject and in a name reads as the text it really is, in the list and in the detail.
    void overridesInSubjectsAndNamesAreNotShown()
    {
        Window w({}, [](WindowFixture &f) {
            EmailMessage m
                = testsupport::message("rlo", "L1", {"Inbox"}, testsupport::at(2000), "Invoice \u202Efdp.exe");
            m.from = EmailAddress {std::string("\u202EyrollaM"), "mallory@example.net"};
            m.plainBody = SharedString(std::string("x"));
            QVERIFY(MessageStore(f.store()).saveMessages({m}));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QTRY_VERIFY(w.loaded());
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = w.item(QStringLiteral("messages.row.rlo"))));
        w.click(row);
        QTRY_VERIFY(w.item(QStringLiteral("messageDetail.subject")));
        const auto bare = [](QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); };
        QCOMPARE(bare(test::findItem(row, QStringLiteral("row.subject"))->property("text").toString()),
            QStringLiteral("Invoice fdp.exe"));
        QCOMPARE(bare(test::findItem(row, QStringLiteral("row.sender"))->property("text").toString()),
            QStringLiteral("yrollaM <mallory@example.net>"));
        QCOMPARE(bare(w.item(QStringLiteral("messageDetail.subject"))->property("text").toString()),
            QStringLiteral("Invoice fdp.exe"));
        QQuickItem *from = w.item(QStringLiteral("messageDetail.from"));
        QCOMPARE(bare(test::findItem(from, QStringLiteral("headerLine.text"))->property("text").toString()),
            QStringLiteral("From: yrollaM <mallory@example.net>"));
    }

    // A message opened from the system search at start is chosen and scrolled into view, however
    // far down the list it is.
    void openedMessageIsScrolledIntoView()
    {
        Window w({}, [](WindowFixture &f) {
            std::vector<EmailMessage> messages;
            for (int i = 0; i < 300; ++i)
                messages.push_back(
                    testsupport::message("m" + std::to_string(i), "L1", {"Inbox"}, testsupport::at(1000 + i)));
            QVERIFY(MessageStore(f.store()).saveMessages(messages));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
            f.router.feed({QStringLiteral("tavrin"), QStringLiteral("--open-message=m3")});
        });
        QTRY_VERIFY(w.loaded());
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m3"));
        auto *list = qobject_cast<QQuickItem *>(w.item(QStringLiteral("messages.list")));
        QVERIFY(list);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 296);
        // The chosen row lies within the list's visible part.
        QTRY_VERIFY([&] {
            auto *current = list->property("currentItem").value<QQuickItem *>();
            if (!current)
                return false;
            const double top = list->property("contentY").toDouble();
            return current->y() >= top && current->y() + current->height() <= top + list->height();
        }());
    }

    // Down held in the list moves the selection a row for every key, also when the keys are read
    // together (key repeat while the window was busy), and Up brings it back; the detail ends on
    // the message chosen last.
    void everyHeldKeyMovesOneRow()
    {
        constexpr int count = 50, presses = 30;
        Window w({}, [](WindowFixture &f) {
            std::vector<EmailMessage> messages;
            for (int i = 0; i < count; ++i) {
                EmailMessage m = testsupport::message("m" + std::to_string(i), "L1", {"Inbox"},
                    testsupport::at(1000 + i), "Subject " + std::to_string(i));
                if (i % 2)
                    m.htmlBody = SharedString("<p>Rich words " + std::to_string(i) + "</p>");
                else
                    m.plainBody = SharedString("Plain words " + std::to_string(i));
                messages.push_back(std::move(m));
            }
            QVERIFY(MessageStore(f.store()).saveMessages(messages));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QVERIFY(w.window && w.view);
        auto *list = qobject_cast<QQuickItem *>(w.item(QStringLiteral("messages.list")));
        QVERIFY(list);
        QTRY_VERIFY(w.loaded() && list->property("count").toInt() == count);
        QTRY_VERIFY(!w.view->sheets().showImportStatusSheet());
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m49"));
        QTRY_VERIFY(list->property("currentItem").value<QQuickItem *>());
        w.click(list->property("currentItem").value<QQuickItem *>());
        QTRY_COMPARE(w.view->messageDetail()->messageID(), QStringLiteral("m49"));

        w.keysTogether(Qt::Key_Down, presses);
        const QString last = QStringLiteral("m%1").arg(count - 1 - presses);
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), last);
        QTRY_COMPARE(list->property("currentIndex").toInt(), presses);
        QTRY_COMPARE(w.view->messageDetail()->messageID(), last);

        // One key at a time, each read in a turn of its own.
        for (int i = 0; i < presses; ++i)
            w.key(Qt::Key_Up);
        QCOMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m49"));
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
        QTRY_COMPARE(w.view->messageDetail()->messageID(), QStringLiteral("m49"));
    }

    // The list can be used as soon as its first page is shown, while the rest of the store is
    // read: a row chosen then stays chosen once the whole list is in, every row shown is the
    // message of its place with its own texts, and the list scrolls to its far end.
    void firstPageCanBeUsedAtOnce()
    {
        constexpr int count = 600; // more than the first page
        Window w({}, [](WindowFixture &f) {
            std::vector<EmailMessage> messages;
            for (int i = 0; i < count; ++i) {
                EmailMessage m = testsupport::message("m" + std::to_string(i), "L1", {"Inbox"},
                    testsupport::at(1000 + i), (i % 2 ? "Отчёт " : "Report ") + std::to_string(i));
                m.snippet = "Snippet of " + std::to_string(i);
                if (i % 5 == 0)
                    m.attachments.resize(1);
                messages.push_back(std::move(m));
            }
            QVERIFY(MessageStore(f.store()).saveMessages(messages));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QVERIFY(w.window && w.view);
        auto *list = qobject_cast<QQuickItem *>(w.item(QStringLiteral("messages.list")));
        QVERIFY(list);
        // The first page: the newest message chosen, the status sheet gone.
        QTRY_VERIFY(list->property("count").toInt() > 0 && w.view->selectedMessageID());
        QTRY_VERIFY(!w.view->sheets().showImportStatusSheet());
        QCOMPARE(*w.view->selectedMessageID(), QStringLiteral("m599"));
        w.click(list->property("currentItem").value<QQuickItem *>());
        w.key(Qt::Key_Down);
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m598"));
        QTRY_VERIFY(w.loaded() && !w.view->searchIndex().isEmpty());
        QTRY_COMPARE(list->property("count").toInt(), count);
        QCOMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m598"));
        QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
        MessageListModel &model = *w.view->messageList();
        const auto rowsInStep = [&] {
            const double top = list->property("contentY").toDouble();
            int shown = 0;
            for (int index = 0; index < model.count(); ++index) {
                QQuickItem *row = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
                if (!row || row->y() >= top + list->height())
                    continue;
                const QModelIndex at = model.index(index);
                if (row->objectName() != "messages.row." + model.messageID(index)
                    || test::findItem(row, QStringLiteral("row.subject"))->property("text").toString()
                        != bidi::isolated(at.data(MessageListModel::SubjectRole).toString())
                    || test::findItem(row, QStringLiteral("row.date"))->property("text")
                        != at.data(MessageListModel::DateTextRole))
                    return false;
                ++shown;
            }
            return shown >= 3;
        };
        QTRY_VERIFY(rowsInStep());
        w.key(Qt::Key_End);
        QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), QStringLiteral("m0"));
        QTRY_COMPARE(list->property("currentIndex").toInt(), count - 1);
        QTRY_VERIFY(rowsInStep());
    }

    // Typing a search and taking it back replaces the list under rows the view keeps: every row
    // shown is the message of its place in the new list, and the chosen message stays chosen and
    // in view, though it lies at the far end of the list.
    void typingKeepsRowsAndSelectionInStep()
    {
        Window w({}, [](WindowFixture &f) {
            std::vector<EmailMessage> messages;
            for (int i = 0; i < 300; ++i) {
                const std::string subject = (i % 3 == 0 ? "alpha note " : "note ") + std::to_string(i);
                messages.push_back(
                    testsupport::message("m" + std::to_string(i), "L1", {"Inbox"}, testsupport::at(1000 + i), subject));
            }
            QVERIFY(MessageStore(f.store()).saveMessages(messages));
            const LibraryStore libraries(f.environment.libraryFolder);
            QVERIFY(libraries.ensureDirectories());
            QVERIFY(libraries.saveLibraries({testsupport::library("L1", "Archive")}));
        });
        QTRY_VERIFY(w.loaded());
        QTRY_VERIFY(!w.view->searchIndex().isEmpty());
        auto *list = qobject_cast<QQuickItem *>(w.item(QStringLiteral("messages.list")));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 300);
        MessageListModel &model = *w.view->messageList();
        // `selected` "": no row is chosen (the chosen message is not in the list).
        const auto inStep = [&](const QString &selected) {
            auto *current = list->property("currentItem").value<QQuickItem *>();
            const double top = list->property("contentY").toDouble();
            if (selected.isEmpty()
                    ? list->property("currentIndex").toInt() != -1
                    : (!current || current->objectName() != "messages.row." + selected
                        || model.messageID(list->property("currentIndex").toInt()) != selected
                        || current->y() < top - 0.5 || current->y() + current->height() > top + list->height() + 0.5))
                return false;
            // Every row the view shows is the message at its place in the list, with its texts.
            int shown = 0;
            int first = -1;
            QMetaObject::invokeMethod(
                list, "indexAt", Q_RETURN_ARG(int, first), Q_ARG(qreal, list->width() / 2), Q_ARG(qreal, top + 1));
            for (int index = std::max(0, first); index < model.count(); ++index) {
                QQuickItem *row = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
                if (!row || row->y() >= top + list->height())
                    break;
                if (row->objectName() != "messages.row." + model.messageID(index)
                    || test::findItem(row, QStringLiteral("row.subject"))->property("text").toString()
                        != bidi::isolated(model.index(index).data(MessageListModel::SubjectRole).toString()))
                    return false;
                ++shown;
            }
            return shown >= std::min(3, model.count());
        };
        // The newest message, which the search leaves out (the list shrinks under the rows at its
        // top), then the oldest, at the far end of both lists; then a search whose first word keeps
        // every message (the rows stay as they are) before the second narrows it.
        struct Case {
            Qt::Key key;
            const char *chosen;
            QString search;
            int found;
            bool chosenFound;
        };
        for (const Case &c : {Case {Qt::Key_Home, "m299", QStringLiteral("note 12"), 1, false},
                 Case {Qt::Key_End, "m0", QStringLiteral("alpha"), 100, true},
                 Case {Qt::Key_Home, "m299", QStringLiteral("note alpha"), 100, false}}) {
            const QString chosen = QString::fromLatin1(c.chosen);
            w.click(list);
            w.key(c.key);
            QTRY_COMPARE(w.view->selectedMessageID().value_or(QString()), chosen);
            QTRY_VERIFY(inStep(chosen));
            w.click(w.item(QStringLiteral("messages.searchField")));
            for (const QChar letter : c.search)
                QTest::keyClick(w.window, letter.toLatin1());
            QTRY_COMPARE(list->property("count").toInt(), c.found);
            QTRY_VERIFY2(inStep(c.chosenFound ? chosen : QString()), c.chosen);
            for (qsizetype i = 0; i < c.search.size(); ++i)
                w.key(Qt::Key_Backspace);
            QTRY_COMPARE(list->property("count").toInt(), 300);
            QTRY_VERIFY2(inStep(chosen), c.chosen);
        }
    }

    // End and Home in the list choose the last and first message and show each whole, though
    // the rows differ in height.
    void listEndsAreShownWhole()
    {
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        auto *list = qobject_cast<QQuickItem *>(w.item(QStringLiteral("messages.list")));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 3);
        const int last = list->property("count").toInt() - 1;
        const auto shownWhole = [&](int row) {
            auto *current = list->property("currentItem").value<QQuickItem *>();
            if (!current || list->property("currentIndex").toInt() != row)
                return false;
            const double top = list->property("contentY").toDouble();
            return current->y() >= top - 0.5 && current->y() + current->height() <= top + list->height() + 0.5;
        };
        w.click(list);
        w.key(Qt::Key_End);
        QTRY_VERIFY(shownWhole(last));
        w.key(Qt::Key_Home);
        QTRY_VERIFY(shownWhole(0));
    }

    // Export: the path the save dialog hands back is written, whatever its shape; Return in the
    // sheet exports.
    void exportWritesWhereTheDialogSays_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written"); // relative to the temporary folder
        QTest::newRow("file URL") << "file://%1/a.html"
                                  << "a.html";
        QTest::newRow("absolute path without a scheme") << "%1/b.html"
                                                        << "b.html";
        QTest::newRow("a name typed in another folder") << "%1/other/c.html"
                                                        << "other/c.html";
    }
    void exportWritesWhereTheDialogSays()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("other")));
        Window w({QStringLiteral("--demo-data")});
        QTRY_VERIFY(w.loaded());
        QTRY_VERIFY(w.view->filteredMessageCount() > 0);
        w.view->sheets().showExport();
        QTRY_VERIFY(w.focusInside(QStringLiteral("sheet.export")));
        w.key(Qt::Key_Return);
        QTRY_COMPARE(m_dialogs->requests.size(), 1);
        const FileDialogs::Request request = m_dialogs->requests.constFirst();
        QCOMPARE(request.mode, FileDialogs::Mode::SaveFile);
        // The file name the user keeps is in the interface language.
        QCOMPARE(request.suggestedName, QStringLiteral("exported_messages.html"));
        QVERIFY(QFileInfo(request.folder).isDir());

        m_dialogs->answer(0, {answer.arg(out.path())});
        const QString path = QDir(out.path()).filePath(written);
        QTRY_VERIFY(QFileInfo(path).size() > 0);
        QTRY_VERIFY(!w.view->sheets().isShowingExport());
        QVERIFY(!w.view->exportController()->hasError());
    }

    // The window's close (a close event, as the window manager's WM_DELETE_WINDOW brings) quits as
    // the Quit command does: the application's loop ends at once, without first running what the
    // window had queued (an import's next steps, say) while the window stands closed, and a window
    // shown in the same turn does not take the quit back. Last: it ends the application's loop.
    void closingTheWindowQuits()
    {
        ApplicationSetup::quitWithLastWindow(*qGuiApp);
        Window w({QStringLiteral("--demo-data")});
        QVERIFY(w.window && w.view);
        QTRY_VERIFY(w.loaded());
        QObject queued; // what it was given to run is dropped with it
        int ranAfterClose = 0;
        QWindow other;
        QTimer::singleShot(0, w.window, [&] {
            for (int i = 0; i < 10; ++i)
                QMetaObject::invokeMethod(
                    &queued, [&] { QThread::msleep(30); ++ranAfterClose; }, Qt::QueuedConnection);
            w.window->close();
            other.show();
        });
        QTimer::singleShot(10000, &queued, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ranAfterClose, 0);
        QVERIFY(!w.window->isVisible());
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
