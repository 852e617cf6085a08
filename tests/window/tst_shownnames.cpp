// Names from files shown by the window: a library's name with line breaks, made of spaces only, or
// too long for its row, in the sidebar, the title over the list, the Manage Libraries sheet and the
// delete confirmation, and the same names of libraries found among synced messages.

#include "WindowTestSupport.h"

#include "app/StaticQmlPlugins.h"
#include "platform/BidiText.h"
#include "platform/QmlViews.h"
#include "platform/Translations.h"
#include "platform/WarningWatch.h"
#include "window/LibraryListModel.h"
#include "window/LibraryManagement.h"
#include "window/Sidebar.h"
#include "window/SidebarModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace tavrin;
using namespace tavrin::testsupport;

namespace {

// The sidebar, the title over the list and the discovered-libraries model wrap each name in U+2068
// FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE. Removing both lets a comparison look
// only at the name text.
QString withoutIsolates(const QString &text)
{
    QString out = text;
    out.remove(QChar(0x2068)).remove(QChar(0x2069));
    return out;
}

// Searches depth first through the visual children, not through `in` itself. Each child is checked
// before its own sub-tree, so the first match in child order wins. Gives nullptr when no item has
// the name.
QQuickItem *findItem(QQuickItem *in, const QString &name)
{
    for (QQuickItem *child : in->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The right edge of `item` in scene coordinates.
qreal rightEdge(const QQuickItem *item)
{
    // Maps the top-right corner to the scene, so only the x of the result is meaningful.
    return item->mapToScene(QPointF(item->width(), 0)).x();
}

} // namespace

class TstShownNames : public QObject {
    Q_OBJECT
    std::unique_ptr<WarningWatch> m_warnings;

private slots:
    // German is installed, so the placeholder expected for a blank name is the German "(Bibliothek
    // ohne Namen)".
    void initTestCase()
    {
        // Without a display the web engine finds no graphics to draw with: this test's set-up.
        m_warnings = std::make_unique<WarningWatch>(QStringList {QStringLiteral("No suitable graphics backend found"),
            QStringLiteral("QUnifiedTimer::stopAnimationDriver: driver is not running")});
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")});
    }
    // Puts back the untranslated interface for whatever runs after this test object.
    void cleanupTestCase() { Translations::install(*QCoreApplication::instance(), {}); }
    // Every test ends without a Qt or QML warning.
    void cleanup()
    {
        // Delivers queued events first, so a warning raised by work a test left pending counts
        // against that test and not the next.
        QCoreApplication::processEvents();
        QVERIFY2(m_warnings->warnings().isEmpty(), qPrintable(m_warnings->warnings().join(QLatin1Char('\n'))));
        // Cleared after each check, so every test answers only for its own warnings.
        m_warnings->clear();
    }

    // Each row pairs a raw name with the form every view must show. A blank name becomes the
    // placeholder. Each run of line breaks, tabs or line separators becomes one space, so
    // "line1\r\n\r\nline2" gives "line1 line2". Spaces at either end stay.
    void namesOnOneLineAndNeverBlank_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Archiv"
                               << "Archiv";
        QTest::newRow("spaces only") << "   "
                                     << "(Bibliothek ohne Namen)";
        QTest::newRow("empty") << ""
                               << "(Bibliothek ohne Namen)";
        // The ideographic space, zero-width space and no-break space count as blank, just as plain
        // spaces do.
        QTest::newRow("wide and zero-width spaces")
            << QStringLiteral(u"\u3000\u200B\u00A0") << "(Bibliothek ohne Namen)";
        QTest::newRow("a line break") << "line1\nline2"
                                      << "line1 line2";
        QTest::newRow("blank lines and carriage returns") << "line1\r\n\r\nline2"
                                                          << "line1 line2";
        QTest::newRow("a tab and a line separator") << QStringLiteral(u"a\tb\u2028c") << "a b c";
        // Outer spaces survive, so a name is tested for blankness but never trimmed.
        QTest::newRow("spaces around kept") << "  Archiv  "
                                            << "  Archiv  ";
    }
    void namesOnOneLineAndNeverBlank()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        WindowFixture fixture;
        ContentView view(fixture.environment);
        // The name under test goes to L1 and the sidebar selection is set to it, so the title over
        // the list shows it too.
        view.libraryState().setLibraries({library("L1", name.toStdString(), 30), library("L2", "Zweite", 20)});
        view.setMessages({message("a", "L1")});
        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L1")));
        settle();

        const auto &rows = view.sidebar().model().rows();
        const auto row
            = std::find_if(rows.begin(), rows.end(), [](const SidebarRow &r) { return r.key == "library:L1"; });
        QVERIFY(row != rows.end());
        // The sidebar row and the active library title carry isolates, which are stripped before
        // comparing.
        QCOMPARE(withoutIsolates(row->title), shown);
        QCOMPARE(withoutIsolates(view.activeLibraryTitle()), shown);
        LibraryListModel &list = *view.libraryManagement().libraries();
        // The Manage Libraries list's display role is compared as it stands, with row 0 expected
        // to hold L1.
        QCOMPARE(list.index(0).data(LibraryListModel::DisplayNameRole).toString(), shown);

        view.libraryManagement().beginDelete(QStringLiteral("L1"));
        const QString question = view.libraryManagement().deleteConfirmationMessage();
        // In the delete question the cleaned name must appear wrapped in exactly one isolate pair.
        QVERIFY2(question.contains(QChar(0x2068) + shown + QChar(0x2069)), qPrintable(question));

        // A library found among synced messages, under that name.
        DiscoveredLibrary found;
        found.id = "R1";
        found.displayName = name.toStdString();
        // A library found among synced messages goes through the same name rules as a local one.
        view.setDiscoveredRemoteLibraries({found});
        QCOMPARE(
            withoutIsolates(
                view.discoveredLibrariesModel()->index(0).data(DiscoveredLibrariesModel::DisplayNameRole).toString()),
            shown);
    }

    // In the window: a name too long for its row is cut short, and the row's buttons and its file
    // line stay in the sheet; a blank name and one with a line break show as the sidebar shows them.
    void manageLibrariesRowsStayInTheSheet()
    {
        WindowFixture fixture;
        ViewEngine engine;
        // The fixture's environment is installed only while the main window loads, and the
        // standard one comes back straight after.
        WindowEnvironment::install(fixture.environment);
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        WindowEnvironment::install(WindowEnvironment::standard());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *view = window->property("view").value<ContentView *>();
        // Waits until the stored libraries are loaded and no import is running before the
        // libraries are replaced below.
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && !view->isImporting());

        // 250 x's with a space at index 7: seven x's, a space, then 242 x's. That is too wide for
        // a row even if the name wraps at its one break.
        const std::string longName = QString(250, QLatin1Char('x')).replace(7, 1, QLatin1Char(' ')).toStdString();
        MBOXLibrary longOne = library("LL", longName, 30);
        // The file name is built from the long name, so the origin line under it is also too long
        // and must be cut.
        longOne.fileName = "3C8F-" + longName + ".mbox";
        view->libraryState().setLibraries(
            {longOne, library("LB", "   ", 20), library("LN", "Zeile eins\nZeile zwei", 10)});
        view->sheets().showManageLibraries();
        QObject *manage = window->findChild<QObject *>(QStringLiteral("sheet.manageLibraries"));
        QTRY_VERIFY(manage->property("opened").toBool());
        auto *sheet = qobject_cast<QQuickItem *>(manage->property("contentItem").value<QObject *>());
        QVERIFY(sheet);

        QQuickItem *row = nullptr;
        // The row may exist before layout has given it a size, so this waits for a non-zero width.
        QTRY_VERIFY((row = findItem(sheet, QStringLiteral("library.row.LL"))) && row->width() > 0);
        QQuickItem *name = findItem(row, QStringLiteral("library.name"));
        QTRY_VERIFY(name->property("truncated").toBool());
        for (const char *part :
            {"library.name", "library.filter", "library.rename", "library.delete", "library.originText"}) {
            QQuickItem *item = findItem(row, QLatin1String(part));
            QVERIFY2(item && item->isVisible(), part);
            // Each part must end at or before the sheet's right edge, so nothing is pushed out of
            // the sheet by the long name.
            QVERIFY2(rightEdge(item) <= rightEdge(sheet), part);
        }
        QVERIFY(findItem(row, QStringLiteral("library.originText"))->property("truncated").toBool());

        // Names that fit are shown whole.
        const struct {
            const char *row;
            QString shown;
        } whole[] = {{"library.row.LB", QStringLiteral("(Bibliothek ohne Namen)")},
            {"library.row.LN", QStringLiteral("Zeile eins Zeile zwei")}};
        for (const auto &expected : whole) {
            QQuickItem *other = nullptr;
            // The rows come from a model inside the sheet and appear later, so each lookup is
            // retried.
            QTRY_VERIFY((other = findItem(sheet, QLatin1String(expected.row))));
            QQuickItem *shownName = findItem(other, QStringLiteral("library.name"));
            QCOMPARE(withoutIsolates(shownName->property("text").toString()), expected.shown);
            // The placeholder and the joined multi-line name fit their rows and must not be marked
            // as cut.
            QVERIFY2(!shownName->property("truncated").toBool(), expected.row);
        }
    }
};

QTEST_MAIN(TstShownNames)
#include "tst_shownnames.moc"
