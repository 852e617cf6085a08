// The sidebar's rows: sections, badges, icons and colours, the smart categories with their
// progress row, the label tree's disclosure, and the list model under the model tester.
#include "WindowTestSupport.h"
#include "common/QuickItems.h"

#include "app/StaticQmlPlugins.h"
#include "core/FullTextSearchIndex.h"
#include "platform/BidiText.h"
#include "platform/LanguageModel.h"
#include "platform/QmlViews.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "platform/WarningWatch.h"
#include "window/LibraryManagement.h"
#include "window/MessageFiltering.h"
#include "window/Sidebar.h"
#include "window/SidebarModel.h"

#include <QAbstractItemModelTester>
#include <QPromise>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tavrin;
using namespace tavrin::testsupport;
using tavrin::test::findItem;

namespace {

// Rebuilding the search index is turned into a no-op, so setting messages here starts no index
// work.
struct SidebarView : ContentView {
    using ContentView::ContentView;
    void scheduleSearchIndexRebuild() override { }
};

// A model whose answers the test releases one by one, each naming the category "Work".
class HeldLanguageModel : public LanguageModel {
public:
    // Requests that have not been answered yet, oldest first; releaseOne answers from the front.
    std::vector<std::shared_ptr<QPromise<Result<QString>>>> pending;
    LanguageModelAvailability availability() override { return LanguageModelAvailability::available(); }
    // Both arguments are ignored. Each call opens a promise that stays unfinished until the test
    // releases it.
    QFuture<Result<QString>> respond(const QString &, const QString &) override
    {
        auto promise = std::make_shared<QPromise<Result<QString>>>();
        promise->start();
        pending.push_back(promise);
        return promise->future();
    }
    // Answers the oldest request with "Work" and gives false when nothing is waiting. The promise
    // is taken out of `pending` before it is finished, so `pending` already holds only open
    // requests when the answer goes out.
    bool releaseOne()
    {
        if (pending.empty())
            return false;
        auto promise = pending.front();
        pending.erase(pending.begin());
        promise->addResult(Result<QString>(QStringLiteral("Work")));
        promise->finish();
        return true;
    }
};

// Each row as "key|title|badge", headers as "# title".
QStringList render(const SidebarModel &model)
{
    // Header rows are detected through KindRole. Other rows are read from rows() at the same
    // index, which relies on rows() and the model rows lining up.
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        if (model.data(index, SidebarModel::KindRole).toString() == QLatin1String("header")) {
            out << "# " + model.data(index, SidebarModel::TitleRole).toString();
            continue;
        }
        const SidebarRow &row = model.rows()[std::size_t(i)];
        // Names are shown isolated (namesAreShownAsTheyAre checks how).
        QString line = row.key + "|" + bidi::withoutOverrides(row.title);
        const QString badge = model.data(index, SidebarModel::BadgeRole).toString();
        if (!badge.isEmpty())
            line += "|" + badge;
        out << line;
    }
    return out;
}

// Three messages in two libraries. "Inbox", "Starred", "Trash" and "Category Updates" are expected
// as mailbox and tab rows, not labels. "Work" gets a badge of 3 because "Work/Roadmap" and
// "Work/Hiring" count under it beside c's own "Work".
std::vector<EmailMessage> labelled()
{
    std::vector<EmailMessage> m;
    m.push_back(message("a", "L1", {"Inbox", "Work/Roadmap", "Category Updates"}, at(100)));
    m.push_back(message("b", "L1", {"Inbox", "Work/Hiring", "Starred"}, at(90)));
    m.push_back(message("c", "L2", {"Trash", "Work", "Travel"}, at(80)));
    m[0].category = "Work";
    m[2].category = "Spam";
    return m;
}

// The main window over the demonstration data, in a data root of its own; the standard
// environment comes back when it goes.
struct DemoWindow {
    DemoWindow()
    {
        // The fixture's environment must be installed before the QML loads, because the window
        // reads it while it is built.
        WindowEnvironment::install(fixture.environment);
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        // window and view stay nullptr unless exactly one root object loaded, so tests check
        // demo.window before going on.
        if (engine.rootObjects().size() == 1)
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (window)
            view = window->property("view").value<ContentView *>();
    }
    ~DemoWindow() { WindowEnvironment::install(WindowEnvironment::standard()); }

    QTemporaryDir home;
    // The fixture finds its data root through the environment.
    bool dataHomeSet = qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // The fixture is started with --demo-data.
    WindowFixture fixture {{QStringLiteral("--demo-data")}};
    ViewEngine engine;
    QQuickWindow *window = nullptr;
    ContentView *view = nullptr;
};

// The first row that has children (a label with sub-labels), or -1.
int firstRowWithChildren(const SidebarModel &model)
{
    for (int i = 0; i < model.rowCount(); ++i)
        if (model.rows()[std::size_t(i)].hasChildren)
            return i;
    return -1;
}

// The sidebar list's view of row `index`, once it is made.
QQuickItem *rowItem(QQuickItem *list, int index)
{
    // itemAtIndex gives nullptr while the delegate for that index has not been made, so callers
    // poll this through QTRY.
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

} // namespace

class TstSidebar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No translation and the en_US locale fix the English titles and the number formats
        // expected below, such as "1.5K" and "1,500".
        Translations::install(*QCoreApplication::instance(), {});
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void emptyWindowShowsOnlyAllLibraries()
    {
        WindowFixture fixture;
        SidebarView view(fixture.environment);
        settle();
        QCOMPARE(render(view.sidebar().model()), (QStringList {"# Libraries", "allLibraries|All Libraries"}));
        const SidebarRow &all = view.sidebar().model().rows()[1];
        QCOMPARE(all.symbol, QStringLiteral("tray.2.fill"));
        QCOMPARE(all.identifier, QStringLiteral("sidebar.allLibraries"));
        // The All Libraries row must not be marked as a single-line row.
        QVERIFY(!all.singleLine);
    }

    void sectionsRowsAndBadges()
    {
        WindowFixture fixture;
        SidebarView view(fixture.environment);
        // The tester checks, during the whole test, that every change the sidebar model reports is
        // consistent with its rows.
        QAbstractItemModelTester tester(
            &view.sidebar().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<EmailMessage> messages = labelled();
        // 1,500 messages in L3 push the totals past a thousand. 1,503 messages in all show as
        // "1.5K", while the accessible text keeps the full number.
        for (int i = 0; i < 1500; ++i)
            messages.push_back(message("bulk" + std::to_string(i), "L3", {}, at(10)));
        view.libraryState().setLibraries({library("L1", "Personal", 30), library("L2", "Synced", 20, true),
            library("L3", "Takeout", 10), library("L4", "Not loaded", 5)});
        view.setMessages(messages);
        settle();
        // Smart category rows carry no badge. Labels appear sorted, Travel before Work.
        QCOMPARE(render(view.sidebar().model()),
            (QStringList {"# Libraries", "allLibraries|All Libraries|1.5K", "library:L1|Personal|2",
                "library:L2|Synced|1", "library:L3|Takeout|1.5K", "library:L4|Not loaded", "# Mailboxes",
                "mailbox:inbox|Inbox|2", "mailbox:starred|Starred|1", "mailbox:trash|Trash|1", "# Gmail Categories",
                "gmailCategory:updates|Updates|1", "# Smart Categories", "category:Work|Work", "category:Spam|Spam",
                "# Labels", "label:Travel|Travel|1", "label:Work|Work|3"}));

        const auto &rows = view.sidebar().model().rows();
        const auto row = [&](const QString &key) {
            return *std::find_if(rows.begin(), rows.end(), [&](const SidebarRow &r) { return r.key == key; });
        };
        QCOMPARE(row("library:L1").symbol, QStringLiteral("archivebox.fill"));
        QCOMPARE(row("library:L1").tint, QColor(0x58, 0x56, 0xd6)); // indigo
        QVERIFY(!row("library:L1").cloudDerived);
        QCOMPARE(row("library:L2").symbol, QStringLiteral("icloud.square.fill"));
        QCOMPARE(row("library:L2").tint, QColor(0x00, 0x7a, 0xff)); // blue
        QVERIFY(row("library:L2").cloudDerived);
        QCOMPARE(row("library:L2").identifier, QStringLiteral("sidebar.library.L2"));
        QCOMPARE(row("mailbox:trash").symbol, QStringLiteral("trash.fill"));
        QCOMPARE(row("category:Spam").symbol, QStringLiteral("exclamationmark.octagon.fill"));
        QCOMPARE(row("label:Work").symbol, QStringLiteral("folder.fill"));
        QCOMPARE(row("label:Travel").symbol, QStringLiteral("tag.fill"));
        QCOMPARE(row("label:Work").tint, Sidebar::labelColor("Work"));
        // Index 2 is library:L1, after the header at 0 and All Libraries at 1.
        const QModelIndex badge = view.sidebar().model().index(2);
        QCOMPARE(view.sidebar().model().data(badge, SidebarModel::BadgeAccessibleRole).toString(), QStringLiteral("2"));
        QCOMPARE(SidebarModel::badgeAccessibleText(1500), QStringLiteral("1,500"));

        // Badges of the mailboxes, tabs and labels count the library scope.
        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L2")));
        settle();
        const QStringList scoped = render(view.sidebar().model());
        QVERIFY(scoped.contains("mailbox:trash|Trash|1") && !scoped.contains("mailbox:inbox|Inbox|2"));
        QVERIFY(!scoped.contains("# Gmail Categories"));
        QVERIFY(scoped.contains("category:Spam|Spam") && !scoped.contains("category:Work|Work"));
        QVERIFY(scoped.contains("allLibraries|All Libraries|1.5K")); // all messages, whatever the scope
    }

    // A name from a file or a mail (a library's, a label's) is shown as what it is: isolated, and
    // without the embeddings, overrides and isolates it carries, in the sidebar, in the row of an
    // unfinished import and in the delete confirmation, here in German.
    void namesAreShownAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Rechnungen"
                               << "Rechnungen";
        // U+202E right-to-left override, U+202B right-to-left embedding with U+202C pop, and
        // U+2067 right-to-left isolate never closed. Each is removed from the shown name.
        QTest::newRow("override") << QStringLiteral(u"Rechnung\u202Efdp.exe") << "Rechnungfdp.exe";
        QTest::newRow("embedding") << QStringLiteral(u"\u202BAnna\u202C Archiv") << "Anna Archiv";
        QTest::newRow("isolate left open") << QStringLiteral(u"Archiv\u2067 2026") << "Archiv 2026";
    }
    void namesAreShownAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // German must actually be installed; the guard puts back the untranslated interface
        // whatever the outcome.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")}), QStringLiteral("de"));
        const auto english = qScopeGuard([] { Translations::install(*QCoreApplication::instance(), {}); });
        const QString isolated = QChar(0x2068) + shown + QChar(0x2069);
        WindowFixture fixture;
        SidebarView view(fixture.environment);
        view.libraryState().setLibraries({library("L1", name.toStdString(), 30), library("L2", "Zweite", 20)});
        // The same name is also used as a label, so the label row is checked with it.
        view.setMessages({message("a", "L1", {name.toStdString()})});
        settle();
        const auto title = [&](const QString &key) {
            const auto &rows = view.sidebar().model().rows();
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const SidebarRow &r) { return r.key == key; });
            // A missing row gives an empty title, so the compare fails instead of dereferencing
            // end().
            return row == rows.end() ? QString() : row->title;
        };
        QCOMPARE(title("library:L1"), isolated);
        QCOMPARE(title(QStringLiteral("label:") + name), isolated);

        view.libraryState().setUnfinishedImports({"L1"});
        settle();
        // A library with an unfinished import gets extra text after its name, separated from the
        // isolated name by a space.
        QVERIFY2(title("library:L1").startsWith(isolated + QLatin1Char(' ')), qPrintable(title("library:L1")));

        view.libraryManagement().beginDelete(QStringLiteral("L1"));
        const QString question = view.libraryManagement().deleteConfirmationMessage();
        QVERIFY2(question.contains(isolated), qPrintable(question));
        // Stripping directional marks removes exactly two characters: the isolate pair around the
        // name. The sentence itself carries none, and the name's own marks are already gone.
        QCOMPARE(bidi::withoutOverrides(question).size(), question.size() - 2); // only its own isolate
    }

    void labelTreeOpensAndKeepsItsState()
    {
        WindowFixture fixture;
        SidebarView view(fixture.environment);
        QAbstractItemModelTester tester(
            &view.sidebar().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setMessages(labelled());
        settle();
        SidebarModel &model = view.sidebar().model();
        const auto rowOf = [&](const QString &key) {
            for (int i = 0; i < model.rowCount(); ++i)
                if (model.rows()[std::size_t(i)].key == key)
                    return i;
            return -1;
        };
        // The sub-label row is absent before the first toggle.
        QCOMPARE(rowOf("label:Work/Roadmap"), -1); // collapsed when first shown
        model.toggleExpanded(rowOf("label:Work"));
        QVERIFY(model.data(model.index(rowOf("label:Work")), SidebarModel::ExpandedRole).toBool());
        const int hiring = rowOf("label:Work/Hiring");
        // Work/Hiring comes right after Work and Work/Roadmap right after it, both at depth 1.
        QCOMPARE(rowOf("label:Work/Roadmap"), hiring + 1); // children in order, one level deeper
        QCOMPARE(model.data(model.index(hiring), SidebarModel::DepthRole).toInt(), 1);
        QCOMPARE(model.data(model.index(hiring), SidebarModel::BadgeRole).toString(), QStringLiteral("1"));

        // Selecting the parent selects its sub-tree; the expansion outlives a new message list.
        model.select(rowOf("label:Work"));
        QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::label(QStringLiteral("Work"))));
        QVERIFY(model.data(model.index(rowOf("label:Work")), SidebarModel::SelectedRole).toBool());
        settle();
        // Selecting "Work" includes a and b through their sub-labels and c through the plain
        // label.
        QCOMPARE(filteredIDs(view), QStringLiteral("a b c"));
        std::vector<EmailMessage> more = labelled();
        more.push_back(message("d", "L1", {"Work/Archive"}, at(50)));
        view.setMessages(more);
        settle();
        // Work stays expanded through setMessages, so the new sub-label appears at once under
        // Work.
        QVERIFY(rowOf("label:Work/Archive") > rowOf("label:Work"));
        model.toggleExpanded(rowOf("label:Work"));
        QCOMPARE(rowOf("label:Work/Archive"), -1);
        // Row 0 is the "# Libraries" header; selecting it leaves the selection as it was.
        model.select(0); // a header: not selectable
        QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::label(QStringLiteral("Work"))));
    }

    void smartCategoriesFollowSettingsAndTheRunner()
    {
        auto model = std::make_shared<HeldLanguageModel>();
        // Installed before the view is built so the categorizer uses it. It is reset at the end of
        // the test.
        LanguageModel::setShared(model);
        WindowFixture fixture;
        SidebarView view(fixture.environment);
        QAbstractItemModelTester tester(
            &view.sidebar().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<EmailMessage> messages;
        for (int i = 0; i < 4; ++i)
            messages.push_back(message("m" + std::to_string(i), "L1", {}, at(100 - i)));
        view.setMessages(messages);
        settle();
        view.startCategorizationIfNeeded();
        // Releases three answers one at a time and waits for each to be counted, so the run stops
        // part-way at 3 of 4.
        for (int released = 0; released < 3; ++released) {
            QTRY_VERIFY(!model->pending.empty());
            model->releaseOne();
            QTRY_COMPARE(view.categorizer().processedCount(), released + 1);
        }
        settle();
        QStringList rows = render(view.sidebar().model());
        // mid(2) skips the Libraries header and All Libraries. No library is registered and the
        // messages have no labels, so no other section appears. 3 of 4 gives the progress of 0.75.
        QCOMPARE(
            rows.mid(2), (QStringList {"# Smart Categories", "category:Work|Work", "progress|Categorizing 3 of 4…"}));
        QCOMPARE(view.sidebar().model().rows().back().progress, 0.75);

        // Detection off: the section goes, running or not.
        view.setEnableCategoryDetection(false);
        settle();
        // With detection off only the Libraries header and All Libraries remain.
        QCOMPARE(render(view.sidebar().model()).size(), 2);
        view.setEnableCategoryDetection(true);
        settle();
        // After detection is turned back on, a single further answer ends the run.
        QTRY_VERIFY(!model->pending.empty());
        model->releaseOne();
        QTRY_VERIFY(!view.categorizer().isCategorizing());
        settle();
        // The run ended: the found category stays, the progress goes.
        QCOMPARE(render(view.sidebar().model()).mid(2), (QStringList {"# Smart Categories", "category:Work|Work"}));
        LanguageModel::setShared(nullptr);
    }

    void labelColoursAreStable()
    {
        // The const char* and std::string forms of the same path give the same colour.
        QCOMPARE(Sidebar::labelColor("Work/Projects"), Sidebar::labelColor(std::string("Work/Projects")));
        // Spread over the palette, and any path, however long, gives a colour.
        QSet<QRgb> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(Sidebar::labelColor("label " + std::to_string(i)).rgb());
        // 200 different names land on exactly 12 colours.
        QCOMPARE(seen.size(), 12);
        // 100,000 bytes of 0xff are not valid UTF-8, and a valid colour still comes back.
        QVERIFY(Sidebar::labelColor(std::string(100000, '\xff')).isValid());
    }

    void everySidebarSymbolResolves()
    {
        // Fixed symbols used by the rows and disclosure chevrons, joined below by every mailbox,
        // tab and smart-category icon.
        QStringList symbols {"tray.2.fill", "archivebox.fill", "icloud.square.fill", "icloud.fill", "folder.fill",
            "tag.fill", "chevron.right", "chevron.down"};
        for (const auto mailbox : GmailSystemMailbox::allCases())
            symbols << Sidebar::mailboxIcon(mailbox).symbol;
        for (const auto category : GmailCategoryFolder::allCases())
            symbols << Sidebar::gmailCategoryIcon(category).symbol;
        for (const auto category : IntelligenceService::allCategories)
            symbols << Sidebar::smartCategoryIcon(category).symbol;
        for (const QString &symbol : symbols)
            QVERIFY2(!Symbols::source(symbol).isEmpty(), qPrintable(symbol));
    }

    void viewSelectsAndDiscloses()
    {
        DemoWindow demo;
        QVERIFY(demo.window);
        QQuickWindow *window = demo.window;
        ContentView *view = demo.view;
        // More than ten rows means the demonstration data has reached the sidebar.
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && view->sidebarModel()->rowCount() > 10);
        const std::string id = view->libraryState().libraries().front().id;
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = findItem(window->contentItem(), QString::fromStdString("sidebar.library." + id))));
        // The row's clicked signal is emitted directly, as a click would, without pointer events.
        QVERIFY(QMetaObject::invokeMethod(row, "clicked"));
        QCOMPARE(view->sidebarSelection(), std::optional(SidebarSelection::library(QString::fromStdString(id))));
        QTRY_VERIFY(row->property("highlighted").toBool());
        QQuickItem *all = findItem(window->contentItem(), QStringLiteral("sidebar.allLibraries"));
        QVERIFY(all && !all->property("highlighted").toBool());
    }

    // The rows answer the mouse and the keyboard as buttons do: a click chooses a row and gives it
    // the focus, Space chooses the focused row, a label's disclosure button opens it without
    // choosing it, and the row under the pointer is hovered; all without a warning.
    void rowsAnswerPointerAndKeys()
    {
        // The web engine's start in a test (no display, no schemes registered early) is not the sidebar's.
        WarningWatch warnings({QStringLiteral("No suitable graphics backend found"),
            QStringLiteral("This plugin does not support raise()"), QStringLiteral("QWebEngine"),
            QStringLiteral("Please register the custom scheme"),
            // Qt's own (6.4), when the scroll bar's fade starts as the last animation ends.
            QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running")});
        DemoWindow demo;
        QVERIFY(demo.window);
        QQuickWindow *window = demo.window;
        ContentView *view = demo.view;
        // The window must be active for the Space key sent later to reach the focused row.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && view->sidebarModel()->rowCount() > 10);
        // The centre of an item in scene coordinates, which QTest's mouse functions take for the
        // window.
        const auto centre = [&](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };

        SidebarModel &model = *view->sidebarModel();
        const int label = firstRowWithChildren(model);
        QVERIFY(label >= 0);
        const QString key = model.rows()[std::size_t(label)].key;
        QVERIFY(!model.rows()[std::size_t(label)].expanded);
        QQuickItem *list = findItem(window->contentItem(), QStringLiteral("sidebarList"));
        // Scrolls the list with mode 4, Contain in Qt's item-view enumeration, so the label's
        // delegate gets made.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, label), Q_ARG(int, 4)));
        QQuickItem *labelRow = nullptr;
        QTRY_VERIFY((labelRow = rowItem(list, label)));
        QQuickItem *disclosure = findItem(labelRow, QStringLiteral("disclosure"));
        QVERIFY(disclosure);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(disclosure));
        // Opened means the label row is expanded and the row after it sits deeper.
        const auto opened = [&] {
            for (std::size_t i = 0; i + 1 < model.rows().size(); ++i)
                if (model.rows()[i].key == key)
                    return model.rows()[i].expanded && model.rows()[i + 1].depth > model.rows()[i].depth;
            return false;
        };
        QTRY_VERIFY(opened());
        // Using the disclosure button must not change the selection, which stays at All Libraries.
        QCOMPARE(view->sidebarSelection(), std::optional(SidebarSelection::allLibraries()));

        // Library rows are at the top, scrolled away by the positioning above.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        const QString id = QString::fromStdString(view->libraryState().libraries().front().id);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = findItem(window->contentItem(), QStringLiteral("sidebar.library.") + id)));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(row));
        QCOMPARE(view->sidebarSelection(), std::optional(SidebarSelection::library(id)));
        QTRY_VERIFY(row->property("highlighted").toBool());
        QVERIFY(row->hasActiveFocus());

        // The selection is moved away in code while focus stays on the row, so Space must choose
        // that row again.
        view->setSidebarSelection(SidebarSelection::allLibraries());
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(view->sidebarSelection(), std::optional(SidebarSelection::library(id)));

        QQuickItem *all = findItem(window->contentItem(), QStringLiteral("sidebar.allLibraries"));
        QVERIFY(all && !all->property("hovered").toBool());
        // The pointer moves over All Libraries, which was not hovered before.
        QTest::mouseMove(window, centre(all));
        QTRY_VERIFY(all->property("hovered").toBool());
        QVERIFY(warnings.warnings().isEmpty());
    }

    // A label's children stand further in from the leading edge than the label, in either
    // direction of the interface.
    void childLabelsStandFurtherIn_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("left to right") << QStringLiteral("en_US");
        QTest::newRow("right to left") << QStringLiteral("ar");
    }
    void childLabelsStandFurtherIn()
    {
        QFETCH(QString, locale);
        // The locale is set before the window is built so the interface takes its direction; the
        // guard restores en_US.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); });
        DemoWindow demo;
        QVERIFY(demo.window);
        QQuickWindow *window = demo.window;
        ContentView *view = demo.view;
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && view->sidebarModel()->rowCount() > 10);
        SidebarModel &model = *view->sidebarModel();
        const int label = firstRowWithChildren(model);
        QVERIFY(label >= 0);
        model.toggleExpanded(label);
        QTRY_VERIFY(label + 1 < model.rowCount()
            && model.rows()[std::size_t(label + 1)].depth > model.rows()[std::size_t(label)].depth);
        QQuickItem *list = findItem(window->contentItem(), QStringLiteral("sidebarList"));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, label), Q_ARG(int, 4)));
        // A row's title item, or nullptr while its delegate has not been made.
        const auto titleAt = [&](int index) -> QQuickItem * {
            QQuickItem *row = rowItem(list, index);
            return row ? row->property("titleText").value<QQuickItem *>() : nullptr;
        };
        QQuickItem *parentTitle = nullptr, *childTitle = nullptr;
        QTRY_VERIFY((parentTitle = titleAt(label)) && (childTitle = titleAt(label + 1)));
        const QRectF parentRect = parentTitle->mapRectToScene(parentTitle->boundingRect());
        const QRectF childRect = childTitle->mapRectToScene(childTitle->boundingRect());
        // In a right-to-left interface the leading edge is the right one, so "further in" means a
        // smaller right edge.
        if (locale == QLatin1String("ar"))
            QVERIFY2(childRect.right() < parentRect.right(), qPrintable(QString::number(childRect.right())));
        else
            QVERIFY2(childRect.left() > parentRect.left(), qPrintable(QString::number(childRect.left())));
    }
};

QTEST_MAIN(TstSidebar)
#include "tst_sidebar.moc"
