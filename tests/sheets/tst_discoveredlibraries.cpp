// The discovered-libraries sheet: its cards' metrics, the chips' flow layout, the card model and
// the view over it.
#include "app/StaticQmlPlugins.h"
#include "common/QuickItems.h"
#include "foundation/Date.h"
#include "platform/QmlViews.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "sheets/DiscoveredFlowLayout.h"
#include "sheets/DiscoveredLibrariesModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;
using tavrin::test::findItem;
using Metric = DiscoveredLibrariesModel::Metric;
using Sizes = std::vector<QSizeF>;
using Points = std::vector<QPointF>;

namespace {

// Builds a Date at midnight of the given civil day through sys_days; with the default zone set to
// UTC in initTestCase, day(2024, 12, 3) is shown as "Dec 3, 2024".
Date day(int year, unsigned month, unsigned d)
{
    using namespace std::chrono;
    return Date(sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(d))));
}

// Fills every count so each metric cell can be checked. 12345 senders shows that values are not
// grouped, and zero attachments shows that a zero is still printed. No dates are set, so each test
// chooses its own.
DiscoveredLibrary library(std::string id, int messages = 3)
{
    DiscoveredLibrary l;
    l.id = id;
    l.displayName = "Library " + id;
    l.messageCount = messages;
    l.uniqueSendersCount = 12345;
    l.uniqueConversationsCount = 2;
    l.attachmentCount = 0;
    return l;
}

// Keeps only the titles, in order, so a data row can state the cells' layout as a plain list.
QStringList titles(const std::vector<Metric> &metrics)
{
    QStringList out;
    for (const Metric &m : metrics)
        out << m.title;
    return out;
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry these types through the data tables.
Q_DECLARE_METATYPE(Sizes)
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(std::optional<qreal>)

class TstDiscoveredLibraries : public QObject {
    Q_OBJECT

private slots:
    // Pins the language, locale and zone so the count and date texts compared below do not depend
    // on the machine. Translations::install with an empty list is the same call the label test
    // uses to restore them afterwards.
    void initTestCase()
    {
        Translations::install(*QCoreApplication::instance(), {});
        date::setDefaultLocale("en_US");
        date::setDefaultTimeZone("UTC");
    }

    // The text uses the singular only for 1, uses the plural for 0, and prints large counts
    // without thousands separators.
    void messageCountText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1 message";
        QTest::newRow("none") << 0 << "0 messages";
        QTest::newRow("many, without grouping") << 12345 << "12345 messages";
    }
    void messageCountText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(DiscoveredLibrariesModel::messageCountText(count), text);
    }

    // The four counts always come first, which fills two rows of two. Only the dates that are set
    // are appended, so a lone Latest starts a third row by itself.
    void metrics_data()
    {
        QTest::addColumn<bool>("earliest");
        QTest::addColumn<bool>("latest");
        QTest::addColumn<QStringList>("titles");
        const QStringList four {"Messages", "Senders", "Threads", "Attachments"};
        QTest::newRow("both dates") << true << true << four + QStringList {"Earliest", "Latest"};
        QTest::newRow("latest only: first column of the third row") << false << true << four + QStringList {"Latest"};
        QTest::newRow("no dates: two full rows") << false << false << four;
    }
    void metrics()
    {
        QFETCH(bool, earliest);
        QFETCH(bool, latest);
        QFETCH(QStringList, titles);
        DiscoveredLibrary l = library("L");
        if (earliest)
            l.earliestDate = day(2019, 1, 3);
        if (latest)
            l.latestDate = day(2024, 12, 3);
        // With no dates the last cell is Attachments, whose value is "0". That is why the check of
        // the back cell falls back to "0".
        const auto cells = DiscoveredLibrariesModel::metrics(l);
        QCOMPARE(::titles(cells), titles);
        QCOMPARE(cells[0], (Metric {"envelope.fill", "Messages", "3 messages"}));
        QCOMPARE(cells[1].value, QStringLiteral("12345"));
        QCOMPARE(cells[3], (Metric {"paperclip", "Attachments", "0"}));
        QCOMPARE(cells.back().value, latest ? QStringLiteral("Dec 3, 2024") : QStringLiteral("0"));
        // Each cell's symbol name must resolve to an image source, so a misspelt symbol fails here
        // and not as a blank icon.
        for (const Metric &cell : cells)
            QVERIFY2(!Symbols::source(cell.symbol).isEmpty(), qPrintable(cell.symbol));
    }

    // All rows use spacing 6 and 40×20 chips. Width 100: 0, then 40+6=46, and a third chip would
    // end at 46+40+6+40=132 > 100, so it starts a row at y=20+6=26, and the height is 46. A tall
    // 30-high chip pushes the next row to 36. With no width, the measure is 3×(40+6)=138, counting
    // the spacing after the last chip.
    void flowLayout_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<std::optional<qreal>>("width");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<Points>("placed");
        const QSizeF chip(40, 20);
        QTest::newRow("third chip starts a row") << Sizes {chip, chip, chip} << std::optional<qreal>(100)
                                                 << QSizeF(100, 46) << Points {{0, 0}, {46, 0}, {0, 26}};
        QTest::newRow("exactly fits") << Sizes {chip, chip} << std::optional<qreal>(86) << QSizeF(86, 20)
                                      << Points {{0, 0}, {46, 0}};
        QTest::newRow("a chip wider than the row keeps a row of its own") << Sizes {QSizeF(150, 20),
            chip} << std::optional<qreal>(100) << QSizeF(100, 46) << Points {{0, 0}, {0, 26}};
        QTest::newRow("a row is as high as its highest chip")
            << Sizes {chip, QSizeF(40, 30), chip} << std::optional<qreal>(100) << QSizeF(100, 56)
            << Points {{0, 0}, {46, 0}, {0, 36}};
        QTest::newRow("no width: one row, trailing spacing counted")
            << Sizes {chip, chip, chip} << std::optional<qreal>() << QSizeF(138, 20) << Points {};
        QTest::newRow("no chips") << Sizes {} << std::optional<qreal>() << QSizeF(0, 0) << Points {};
    }
    void flowLayout()
    {
        QFETCH(Sizes, sizes);
        QFETCH(std::optional<qreal>, width);
        QFETCH(QSizeF, size);
        QFETCH(Points, placed);
        // measure takes an optional width. Without one it reports a single unbroken row, and place
        // is only tried when there is a width to break rows at.
        QCOMPARE(DiscoveredFlowLayout::measure(sizes, width, 6), size);
        if (width)
            QCOMPARE(DiscoveredFlowLayout::place(sizes, QRectF(0, 0, *width, size.height()), 6), placed);
        // Placed inside bounds that do not start at the origin, everything moves with them.
        if (width && !placed.empty()) {
            // Only the last point is compared after the shift. It is the one that depends on both
            // the row break and the bounds' origin.
            const Points moved = DiscoveredFlowLayout::place(sizes, QRectF(10, 5, *width, size.height()), 6);
            QCOMPARE(moved.back(), placed.back() + QPointF(10, 5));
        }
    }

    // QAbstractItemModelTester checks each reset and change signal for consistency while the model
    // is filled, updated and emptied.
    void model()
    {
        DiscoveredLibrariesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        DiscoveredLibrary labelled = library("A");
        labelled.labels = {"Inbox", "Work"};
        labelled.categories = {"Finance"};
        model.setLibraries({labelled, library("B")});
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(DiscoveredLibrariesModel::LibraryIDRole).toString(), QStringLiteral("A"));
        // Each label and category is wrapped in U+2068/U+2069 directional isolates, so a
        // right-to-left name cannot reorder the text around it.
        QCOMPARE(first.data(DiscoveredLibrariesModel::LabelsRole).toStringList(),
            (QStringList {QStringLiteral(u"\u2068Inbox\u2069"), QStringLiteral(u"\u2068Work\u2069")}));
        QCOMPARE(first.data(DiscoveredLibrariesModel::CategoriesRole).toStringList(),
            QStringList {QStringLiteral(u"\u2068Finance\u2069")});
        // No dates are set, so MetricsRole carries only the four count cells.
        QCOMPARE(first.data(DiscoveredLibrariesModel::MetricsRole).toList().size(), 4);

        // Only the card whose state changed is told.
        model.setAdopting({QStringLiteral("B")});
        // Exactly one dataChanged, for row 1 only: setAdopting compares against the previous state
        // and leaves row 0, which did not change, alone.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
        QVERIFY(model.index(1).data(DiscoveredLibrariesModel::IsAdoptingRole).toBool());
        QVERIFY(!first.data(DiscoveredLibrariesModel::IsAdoptingRole).toBool());

        QSignalSpy requested(&model, &DiscoveredLibrariesModel::adoptionRequested);
        // requestAdoption only emits adoptionRequested with the id. It does not itself mark the
        // row as adopting.
        model.requestAdoption(QStringLiteral("A"));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), QStringLiteral("A"));

        model.setLibraries({library("B")});
        QCOMPARE(model.rowCount(), 1);
        model.setLibraries({});
        QCOMPARE(model.count(), 0);
    }

    // A card's labels as the sidebar of the same language names them: mailboxes and category tabs
    // by their names in that language, user labels by their path, internal labels left out, each
    // name once.
    void labelsAsTheSidebarNamesThem()
    {
        // install returns the language it actually chose. Checking it is "de" keeps the German
        // expectations below from passing or failing for the wrong reason.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")}), QStringLiteral("de"));
        // Restores the translations when the test leaves, even through a failed QCOMPARE, so later
        // tests do not read German text.
        const auto english = qScopeGuard([] { Translations::install(*QCoreApplication::instance(), {}); });
        DiscoveredLibrariesModel model;
        DiscoveredLibrary labelled = library("A");
        // The expected list below shows the mapping: "INBOX" and "Inbox" collapse to one name, the
        // two sent forms collapse to one, the entries starting with a backslash or a dollar sign
        // are dropped, and spaces around the slash in a path are removed.
        labelled.labels = {"Category Personal", "Clients / Acme", "INBOX", "Inbox", "Sent", "[Imap]/Sent", "\\Important",
            "$NotJunk", "Work"};
        model.setLibraries({labelled});
        QStringList shown;
        for (const QString &label : model.index(0).data(DiscoveredLibrariesModel::LabelsRole).toStringList()) {
            QVERIFY(label.startsWith(QChar(0x2068)) && label.endsWith(QChar(0x2069)));
            // The isolate marks are stripped so the comparison is about the names alone.
            shown << label.mid(1, label.size() - 2);
        }
        QCOMPARE(shown, (QStringList {QStringLiteral(u"Persönlich"), "Clients/Acme", "Posteingang", "Gesendet", "Work"}));
    }

    // Mirrored (a right-to-left window), the chips flow from the right edge.
    void flowLayoutMirrored()
    {
        // The layout runs in a real window, because positions are only assigned once the items are
        // polished in a shown scene.
        QQuickWindow window;
        window.resize(300, 100);
        DiscoveredFlowLayout flow(window.contentItem());
        flow.setSpacing(6);
        flow.setWidth(300);
        QQuickItem first(&flow);
        QQuickItem second(&flow);
        first.setImplicitWidth(100);
        first.setImplicitHeight(20);
        second.setImplicitWidth(150);
        second.setImplicitHeight(20);
        flow.setMirrored(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Mirrored, the first chip's right edge meets the 300 edge at 300-100=200, and the second
        // is at 200-6-150=44. QTRY waits for the polish pass.
        QTRY_COMPARE(first.position(), QPointF(200, 0));
        QCOMPARE(second.position(), QPointF(44, 0));
        flow.setMirrored(false);
        QTRY_COMPARE(first.position(), QPointF(0, 0));
        // Unmirrored, the second chip follows at 100+6=106, which shows that toggling mirroring
        // re-lays the chips out.
        QCOMPARE(second.position(), QPointF(106, 0));
    }

    // The sheet over the model: the cards with their Add buttons, the adopting state, the empty
    // state, and no warning from loading it.
    void view()
    {
        QQmlEngine engine;
        QList<QQmlError> warnings;
        // Collects every QML warning raised while loading and running, so the final check can fail
        // on the first one.
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &w) { warnings << w; });
        DiscoveredLibrariesModel model;
        DiscoveredLibrary labelled = library("A");
        // The long middle label forces the chip flow to break onto a second row inside a 560-wide
        // card.
        labelled.labels = {"Inbox", "A rather long label that takes up much of the row", "Work"};
        model.setLibraries({labelled, library("B")});
        model.setAdopting({QStringLiteral("B")});

        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Sheets"), QStringLiteral("DiscoveredLibrariesView")));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"discovered", QVariant::fromValue(&model)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        auto *sheet = qobject_cast<QQuickItem *>(object.get());
        sheet->setParentItem(window.contentItem());
        window.resize(560, 600);
        sheet->setSize(QSizeF(560, 600));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQuickItem *add = nullptr;
        QTRY_VERIFY((add = findItem(sheet, QStringLiteral("discovered.adopt.A"))));
        auto *adopting = findItem(sheet, QStringLiteral("discovered.adopt.B"));
        QVERIFY(adopting);
        // Card B is adopting, so its Add button is disabled while A's stays enabled.
        QVERIFY(add->isEnabled() && !adopting->isEnabled());
        QSignalSpy requested(&model, &DiscoveredLibrariesModel::adoptionRequested);
        // Invoking clicked goes through the QML handler to the model's adoptionRequested, carrying
        // the card's id.
        QMetaObject::invokeMethod(add, "clicked");
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), QStringLiteral("A"));
        QVERIFY(!findItem(sheet, QStringLiteral("discovered.empty"))->isVisible());

        QSignalSpy dismissed(object.get(), SIGNAL(dismissed()));
        QMetaObject::invokeMethod(findItem(sheet, QStringLiteral("discovered.close")), "clicked");
        QCOMPARE(dismissed.count(), 1);

        model.setLibraries({});
        // Emptying the model swaps the card list for the empty state. QTRY waits for the bindings
        // to update.
        QTRY_VERIFY(findItem(sheet, QStringLiteral("discovered.empty"))->isVisible());
        QVERIFY(!findItem(sheet, QStringLiteral("discovered.cards"))->isVisible());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }
};

// QTEST_MAIN supplies the application object the window tests need. The moc include is required
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TstDiscoveredLibraries)
#include "tst_discoveredlibraries.moc"
