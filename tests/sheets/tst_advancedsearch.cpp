/*
 * Tests AdvancedSearchController, the sheet that edits a working copy of search filters and hands
 * it back through a Binding of three callbacks. Opener plays the caller: the sheet reads its
 * applied filters on begin, writes them back only on apply, and calls dismiss on both apply and
 * cancel, while Opener counts the writes. A FakeClock fixes the current time, which the date
 * shortcuts and a reset range end at, and en_US in UTC fixes the date texts. The last test loads
 * the QML view over the controller and drives it by object name.
 */
#include "app/StaticQmlPlugins.h"
#include "foundation/Date.h"
#include "platform/Clock.h"
#include "sheets/AdvancedSearchController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

namespace {

Date at(const char *iso)
{
    // The parse result is dereferenced, so every string passed here must be a valid ISO 8601 time.
    return *date::fromIso8601(iso);
}

QString iso(Date d)
{
    return QString::fromStdString(date::toIso8601(d));
}

// The opener of the sheet: its applied filters and its flag, with every write counted.
struct Opener {
    // The applied filters start from one fixed date, so a reset can be told apart by its date.
    SearchFilters applied = SearchFilters(at("2025-01-01T00:00:00Z"));
    bool presented = true;
    int writes = 0;

    // The callbacks capture this, so the Opener must outlive the controller; each test declares it
    // before the sheet, so the sheet is destroyed first.
    AdvancedSearchController::Binding binding()
    {
        return {
            .appliedFilters = [this] { return applied; },
            .setAppliedFilters =
                [this](SearchFilters f) {
                    applied = std::move(f);
                    // Counts every write, so a test can prove that nothing was applied.
                    ++writes;
                },
            .dismiss = [this] { presented = false; },
        };
    }
};

} // namespace

class TstAdvancedSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        date::setDefaultLocale("en_US");
        date::setDefaultTimeZone("UTC");
    }

    // The sheet edits a copy: nothing reaches the opener before "Aplicar", which writes the whole
    // copy once and closes; "Cancelar" closes and keeps the applied filters; reopening shows the
    // applied filters, not the cancelled edits.
    void editsACopyUntilApplied()
    {
        FakeClock clock(QDateTime(QDate(2025, 3, 31), QTime(10, 0), Qt::UTC));
        Opener opener;
        opener.applied.fromQuery = "ana";
        AdvancedSearchController sheet(opener.binding(), clock);
        // begin copies the applied filters into the working copy.
        sheet.begin();
        QCOMPARE(sheet.fromQuery(), QStringLiteral("ana"));

        sheet.setSubjectQuery(QStringLiteral("factura"));
        sheet.setOnlyHTML(true);
        sheet.resetFilters();
        sheet.setBodyQuery(QStringLiteral("pago"));
        // Four edits, one of them a reset, and still no write has reached the opener.
        QCOMPARE(opener.writes, 0);
        sheet.cancel();
        QVERIFY(!opener.presented);
        QCOMPARE(opener.writes, 0);
        QCOMPARE(opener.applied.fromQuery, std::string("ana"));

        // dismiss cleared the flag, so it is set again, as a caller reopening the sheet would do.
        opener.presented = true;
        sheet.begin();
        QCOMPARE(sheet.filters(), opener.applied);
        // The cancelled body text is gone, because begin reloads the applied filters.
        QCOMPARE(sheet.bodyQuery(), QString());

        // "Limpiar" then "Aplicar" clears the applied filters (the new range ends at the clock's now).
        sheet.resetFilters();
        QVERIFY(!sheet.isActive());
        sheet.apply();
        QCOMPARE(opener.writes, 1);
        QVERIFY(!opener.presented);
        // After the reset, apply writes exactly the default filters built from the clock's time,
        // 2025-03-31 10:00 UTC.
        QCOMPARE(opener.applied, SearchFilters(at("2025-03-31T10:00:00Z")));

        // Typed text enters in its composed form.
        sheet.begin();
        // The letter a followed by the combining acute accent U+0301 is stored as the single
        // character U+00E1, its composed form.
        sheet.setSubjectQuery(QStringLiteral("Fa\u0301ctura"));
        sheet.apply();
        QCOMPARE(opener.applied.subjectQuery, std::string("F\u00E1ctura"));
    }

    // The shortcuts set the range from the clock's now moved back, to now; a day the month lacks
    // becomes its last day. The date switch stays as it is.
    void dateShortcuts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("component");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("start");
        const QDateTime march31(QDate(2025, 3, 31), QTime(18, 30), Qt::UTC);
        QTest::newRow("last week") << march31 << int(AdvancedSearchController::Day) << -7 << "2025-03-24T18:30:00Z";
        // 2025 is not a leap year, so 31 March minus one month lands on 28 February and keeps
        // 18:30.
        QTest::newRow("last month from 31 March")
            << march31 << int(AdvancedSearchController::Month) << -1 << "2025-02-28T18:30:00Z";
        QTest::newRow("last month from 31 March of a leap year")
            << QDateTime(QDate(2024, 3, 31), QTime(9, 0), Qt::UTC) << int(AdvancedSearchController::Month) << -1
            << "2024-02-29T09:00:00Z";
        // 29 February minus one year lands on 28 February 2023, since 2023 has no 29 February.
        QTest::newRow("last year from 29 February")
            << QDateTime(QDate(2024, 2, 29), QTime(9, 0), Qt::UTC) << int(AdvancedSearchController::Year) << -1
            << "2023-02-28T09:00:00Z";
        QTest::newRow("last week across the new year")
            << QDateTime(QDate(2025, 1, 3), QTime(0, 0), Qt::UTC) << int(AdvancedSearchController::Day) << -7
            << "2024-12-27T00:00:00Z";
    }
    void dateShortcuts()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, component);
        QFETCH(int, amount);
        QFETCH(QString, start);
        FakeClock clock(now);
        Opener opener;
        AdvancedSearchController sheet(opener.binding(), clock);
        sheet.begin();
        // The component travels through the data table as an int and is cast back here.
        sheet.applyDateShortcut(AdvancedSearchController::DateComponent(component), amount);
        QCOMPARE(iso(sheet.filters().startDate), start);
        QCOMPARE(sheet.endDate(), now);
        // The shortcut changes only the dates; the date switch stays off.
        QVERIFY(!sheet.useDateFilter());
        QCOMPARE(opener.writes, 0);
    }

    // The summary row, from the working copy, updated with every edit.
    void summaryRow()
    {
        FakeClock clock(QDateTime(QDate(2025, 3, 31), QTime(18, 30), Qt::UTC));
        Opener opener;
        AdvancedSearchController sheet(opener.binding(), clock);
        sheet.begin();
        // With no active filter the summary shows this text.
        QCOMPARE(sheet.summaryText(), QStringLiteral("No hay filtros activos"));

        sheet.setSubjectQuery(QStringLiteral("factura"));
        QCOMPARE(sheet.summaryText(), QStringLiteral("asunto contiene 'factura'"));
        sheet.setFromQuery(QStringLiteral("Ana"));
        QCOMPARE(sheet.summaryText(), QStringLiteral("asunto contiene 'factura', de 'Ana'"));
        sheet.setUseDateFilter(true);
        sheet.applyDateShortcut(AdvancedSearchController::Month, -1);
        // Dates appear in the en_US short form, month/day/two-digit year.
        QCOMPARE(sheet.summaryText(), QStringLiteral("asunto contiene 'factura', de 'Ana', entre 2/28/25 y 3/31/25"));
        QCOMPARE(sheet.startDateText(), QStringLiteral("2/28/25"));
        // A picked day keeps the time of day.
        sheet.setStartDay(2025, 3, 1);
        QCOMPARE(iso(sheet.filters().startDate), QStringLiteral("2025-03-01T18:30:00Z"));
        sheet.setStartDay(2025, 2, 30); // no such day: nothing changes
        QCOMPARE(iso(sheet.filters().startDate), QStringLiteral("2025-03-01T18:30:00Z"));

        // The attachment type counts for Active whatever the choice, and stays when the choice changes.
        sheet.resetFilters();
        sheet.setAttachmentFilter(1);
        sheet.setAttachmentType(QStringLiteral("pdf"));
        // The type choice adds nothing to the text; filter 1 alone produces it.
        QCOMPARE(sheet.summaryText(), QStringLiteral("con adjuntos"));
        sheet.setAttachmentFilter(0);
        QCOMPARE(sheet.attachmentType(), QStringLiteral("pdf"));
        QVERIFY(sheet.isActive());
        // Active filters that the summary does not name give this text instead of the
        // no-active-filters one; onlyHTML below is another such filter.
        QCOMPARE(sheet.summaryText(), QStringLiteral("Sin filtros"));
        sheet.setAttachmentFilter(7); // out of range: ignored
        QCOMPARE(sheet.attachmentFilter(), 0);

        sheet.resetFilters();
        sheet.setOnlyHTML(true);
        QCOMPARE(sheet.summaryText(), QStringLiteral("Sin filtros"));
    }

    // The view drives the working copy: fields, the rows shown only with their choice, the
    // summary, the buttons and Return.
    void view()
    {
        // Any logged message matching qml or QML fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML")));
        FakeClock clock(QDateTime(QDate(2025, 3, 31), QTime(18, 30), Qt::UTC));
        Opener opener;
        AdvancedSearchController sheet(opener.binding(), clock);
        sheet.begin();

        QQmlApplicationEngine engine;
        QQmlComponent component(&engine);
        // A small window built in memory, with the view filling it and the controller passed as a
        // required property; the URL only names the component.
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Tavrin.Sheets
ApplicationWindow {
    id: window
    required property AdvancedSearchController controller
    width: 560
    height: 700
    visible: true
    AdvancedSearchView { anchors.fill: parent; controller: window.controller }
})",
            QUrl(QStringLiteral("qrc:/test/AdvancedSearchWindow.qml")));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"controller", QVariant::fromValue(&sheet)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto find = [&](const char *name) {
            QObject *o = window->findChild<QObject *>(QLatin1String(name));
            // A missing name aborts the run and reports the name.
            if (!o)
                qFatal("no %s", name);
            return o;
        };
        auto shown = [&](const char *name) { return find(name)->property("visible").toBool(); };

        QCOMPARE(find("advancedSearch.summary")->property("text").toString(), QStringLiteral("No hay filtros activos"));
        QVERIFY(!find("advancedSearch.clear")->property("enabled").toBool());
        QVERIFY(!shown("advancedSearch.startDate") && !shown("advancedSearch.attachmentType"));

        QObject *subject = find("advancedSearch.subject");
        subject->setProperty("text", QStringLiteral("factura"));
        // Setting the text alone does not reach the controller; the field's handler runs on the
        // textEdited signal.
        QMetaObject::invokeMethod(subject, "textEdited");
        QCOMPARE(sheet.subjectQuery(), QStringLiteral("factura"));
        QCOMPARE(
            find("advancedSearch.summary")->property("text").toString(), QStringLiteral("asunto contiene 'factura'"));
        QVERIFY(find("advancedSearch.clear")->property("enabled").toBool());

        sheet.setUseDateFilter(true);
        sheet.setAttachmentFilter(1);
        QVERIFY(shown("advancedSearch.startDate") && shown("advancedSearch.endDate"));
        QVERIFY(shown("advancedSearch.attachmentType"));
        // The start date button shows the working copy's start date in the short form.
        QCOMPARE(find("advancedSearch.startDate.button")->property("text").toString(), QStringLiteral("1/1/24"));

        // "Limpiar" resets the copy and the fields follow.
        QMetaObject::invokeMethod(find("advancedSearch.clear"), "clicked");
        QCOMPARE(subject->property("text").toString(), QString());
        QVERIFY(!shown("advancedSearch.startDate"));
        QCOMPARE(opener.writes, 0);

        // Return applies and closes, also while typing in a field.
        sheet.setOnlyHTML(true);
        // The window is activated and the field focused, so key events reach the field.
        window->requestActivate();
        QMetaObject::invokeMethod(subject, "forceActiveFocus");
        QTRY_VERIFY(subject->property("activeFocus").toBool());
        // A plain A key types a lowercase a into the field, which updates the controller as the
        // user types.
        QTest::keyClick(window, Qt::Key_A);
        QCOMPARE(sheet.subjectQuery(), QStringLiteral("a"));
        // Return applies while the field still has focus: one write that carries onlyHTML,
        // followed by dismiss.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(opener.writes, 1);
        QVERIFY(opener.applied.onlyHTML);
        QVERIFY(!opener.presented);
    }
};

// Test main, plus the moc output for the Q_OBJECT class.
QTEST_MAIN(TstAdvancedSearch)
#include "tst_advancedsearch.moc"
