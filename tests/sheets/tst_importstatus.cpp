// The status of a long operation as its card shows it: titles, messages, progress, step rows,
// symbols and colours, and what the card binds to.
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "sheets/ImportStatusPresenter.h"
#include "sheets/SheetStyle.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

// Registers ImportStatus with Qt's meta-type system so a QTest data column can hold it and QFETCH
// can read it back in derivedValues.
Q_DECLARE_METATYPE(tavrin::ImportStatus)

namespace {

using S = ImportStatus;
using IS = ImportProgressStep;

// Builds an Importing status from positional arguments in this order: step, current file,
// completed files, total files, libraries, messages. The table below shows where the last two
// appear: libraries on the "Copy files" row and messages on the "Save messages" row, as in "Copy
// files - 3 library(ies)".
ImportStatus importing(IS step, std::optional<QString> file, int completed, int total, int libraries, int messages)
{
    return S {S::Importing {step, std::move(file), completed, total, libraries, messages}};
}

// "C:text|A:text|P:text": the rows with their states.
QString rowsText(const std::vector<StatusDetail> &rows)
{
    // Flattens the rows to one comparable string so that a whole row list can be checked with a
    // single QCOMPARE against a data column.
    QStringList out;
    for (const StatusDetail &row : rows) {
        // Any state that is neither Completed nor Active prints as P.
        const char *state = row.state == StatusDetailState::Completed ? "C"
            : row.state == StatusDetailState::Active                  ? "A"
                                                                      : "P";
        out << QLatin1String(state) + QLatin1Char(':') + row.text;
        // Appends an id marker only when the text neither equals the id nor starts with "id - ".
        // For example, the text "Save messages - 30 message(s)" with the id "Save messages" adds
        // nothing, while any other mismatch adds "<id ...>" and makes the comparison fail.
        if (row.id != row.text && !row.text.startsWith(row.id + QStringLiteral(" - ")))
            out << QStringLiteral("<id %1>").arg(row.id);
    }
    // An empty row list yields an empty string, which is what the rows column expects for statuses
    // without details.
    return out.join(QLatin1Char('|'));
}

// The ids of the six import rows in step order. importingRowsFollowTheStep compares row r against
// entry r, so this order must match the ImportProgressStep raw values 0 to 5.
const QString kImportRows[] = {"Prepare import", "Copy files", "Parse messages and attachments", "Save messages",
    "Rebuild search index", "Index in Spotlight"};

} // namespace

// Table-driven checks of the values derived from an ImportStatus, plus the raw-value step lookups
// and the presenter that exposes a status and its row model to the card.
class TstImportStatus : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test; every expected title and message below is compared as translated
    // English text.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void derivedValues_data()
    {
        QTest::addColumn<ImportStatus>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("fraction"); // -1: none
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("color");

        const QString blue = QString::number(int(SheetColor::Blue));
        // With zero total files the expected fraction is exactly 1/6: step index 1 of six steps
        // with no share added for files, so the zero total is never divided by.
        QTest::newRow("importing, no files: no division")
            << importing(IS::CopyingFiles, std::nullopt, 0, 0, 0, 0) << "Importing Messages…"
            << QStringLiteral(u"Copying MBOX files into the app library…\n\u20680\u2069 of 0 file(s)") << 1.0 / 6
            << "C:Prepare import|A:Copy files|P:Parse messages and attachments|P:Save messages|P:Rebuild search "
               "index|P:Index in Spotlight"
            << "arrow.down.doc" << int(SheetColor::Blue);
        // At the last step with 3 of 3 files, 5/6 plus a full step share would make 1.0, but 0.98
        // is expected, so an import's bar stays short of full.
        QTest::newRow("importing, last step done: never a full bar")
            << importing(IS::IndexingSpotlight, std::nullopt, 3, 3, 3, 12) << "Importing Messages…"
            << QStringLiteral(u"Updating Spotlight, if enabled…\n\u20683\u2069 of 3 file(s)") << 0.98
            << "C:Prepare import|C:Copy files - 3 library(ies)|C:Parse messages and attachments|C:Save messages - 12 "
               "message(s)|C:Rebuild search index|A:Index in Spotlight"
            << "arrow.down.doc" << int(SheetColor::Blue);
        // Step 2 with 1 of 3 files gives 2/6 + (1/3)/6 = 7/18, about 0.389. The "Current file"
        // line appears only when a file is given, and names and counts sit inside Unicode isolate
        // marks U+2068 and U+2069.
        QTest::newRow("importing, parsing the first of three")
            << importing(IS::ParsingMessages, QStringLiteral("a.mbox"), 1, 3, 2, 0) << "Importing Messages…"
            << QStringLiteral(u"Reading headers, bodies, labels, and attachments…\nCurrent file: "
                              u"\u2068a.mbox\u2069\n\u20681\u2069 of 3 "
                              u"file(s)")
            << (2.0 / 6 + (1.0 / 3) / 6)
            << "C:Prepare import|C:Copy files - 2 library(ies)|A:Parse messages and attachments|P:Save "
               "messages|P:Rebuild search index|P:Index in Spotlight"
            << "arrow.down.doc" << int(SheetColor::Blue);
        // The placeholders %d and %@ and the percent sign in the file name must come out
        // literally, so the name is never treated as a format string.
        QTest::newRow("a file name with placeholders is shown as it is")
            << importing(IS::CopyingFiles, QStringLiteral("%d of %@ 100%.mbox"), 0, 1, 0, 0) << "Importing Messages…"
            << QStringLiteral(u"Copying MBOX files into the app library…\nCurrent file: \u2068%d of %@ "
                              u"100%.mbox\u2069\n\u20680\u2069 "
                              u"of 1 file(s)")
            << 1.0 / 6
            << "C:Prepare import|A:Copy files|P:Parse messages and attachments|P:Save messages|P:Rebuild search "
               "index|P:Index in Spotlight"
            << "arrow.down.doc" << int(SheetColor::Blue);
        // Unlike an import, loading reaches 1.0 at its fourth and last step, with one row per load
        // step.
        QTest::newRow("loading, last step")
            << S {S::LoadingDatabase {DatabaseLoadStep::LoadingIndex}} << "Loading Library…"
            << "Restoring search index…" << 1.0
            << "C:Open database|C:Read libraries|C:Read messages|A:Rebuild search index"
            << "tray.full" << int(SheetColor::Blue);
        // Restoring has no fraction and no rows. Zero messages and one message produce different
        // messages.
        QTest::newRow("restoring, nothing yet")
            << S {S::RestoringFromiCloud {0}} << "Restoring from iCloud…"
            << "Waiting for iCloud to send your existing messages to this device. This can take a moment the first "
               "time."
            << -1.0 << ""
            << "icloud.and.arrow.down" << int(SheetColor::Blue);
        QTest::newRow("restoring, one message")
            << S {S::RestoringFromiCloud {1}} << "Restoring from iCloud…"
            << "Waiting for iCloud to finish syncing your data… 1 message(s) so far." << -1.0 << ""
            << "icloud.and.arrow.down" << int(SheetColor::Blue);
        // A finished import switches to Green and lists only completed rows, with the library
        // count isolated in the message.
        QTest::newRow("success") << S {S::Success {2, 150}} << "Import Successful"
                                 << QStringLiteral(u"Imported 150 message(s) from \u20682 library(ies)\u2069") << -1.0
                                 << "C:Messages are now searchable|C:Libraries have been saved|C:Search index updated"
                                 << "checkmark.circle.fill" << int(SheetColor::Green);
        QTest::newRow("restore success") << S {S::RestoreSuccess {7}} << "Restore Complete"
                                         << "Restored 7 message(s) from iCloud." << -1.0 << ""
                                         << "checkmark.icloud.fill" << int(SheetColor::Green);
        QTest::newRow("indexed") << S {S::Indexed {5}} << "Indexed Successfully"
                                 << "5 message(s) have been indexed for Spotlight search" << -1.0
                                 << "C:Available in Spotlight (Command-Space)|C:Search by subject, sender, or content"
                                 << "magnifyingglass.circle.fill" << int(SheetColor::Purple);
        // The first of four deletion steps expects 0.25, that is (0 + 1) / 4. The library name
        // "Work %@" is kept literally, and the step's own message is isolated at the end.
        QTest::newRow("deleting, first step")
            << S {S::Deleting {DeleteProgressStep::Preparing, QStringLiteral("Work %@"), 40}} << "Deleting Library…"
            << QStringLiteral(u"\u2068Work %@\u2069\n40 message(s) affected\n\u2068Preparing deletion…\u2069") << 0.25
            << "A:Prepare deletion|P:Remove library file|P:Remove stored messages|P:Rebuild search index"
            << "trash" << int(SheetColor::Red);
        QTest::newRow("delete success") << S {S::DeleteSuccess {QStringLiteral("Work"), 40}} << "Library Deleted"
                                        << QStringLiteral(u"Deleted \"\u2068Work\u2069\" and removed 40 message(s).")
                                        << -1.0
                                        << "C:Library file removed|C:Imported messages removed|C:Search index rebuilt"
                                        << "checkmark.circle.fill" << int(SheetColor::Green);
        // The error text is shown exactly as given, placeholders and percent sign included.
        QTest::newRow("error: its text, unchanged")
            << S {S::Error {QStringLiteral("Disk full: %@ 50%")}} << "Import Error"
            << "Disk full: %@ 50%" << -1.0 << ""
            << "exclamationmark.triangle.fill" << int(SheetColor::Red);
    }
    // Compares every derived value of one row. A fraction below zero means none is expected.
    void derivedValues()
    {
        QFETCH(ImportStatus, status);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(double, fraction);
        QFETCH(QString, rows);
        QFETCH(QString, symbol);
        QFETCH(int, color);
        QCOMPARE(status.title(), title);
        QCOMPARE(status.message(), message);
        // value_or(-1) makes a missing fraction fail the comparison instead of throwing.
        if (fraction < 0)
            QCOMPARE(status.progressFraction(), std::nullopt);
        else
            QCOMPARE(status.progressFraction().value_or(-1), fraction);
        QCOMPARE(rowsText(status.details()), rows);
        QCOMPARE(status.symbol(), symbol);
        QCOMPARE(int(status.color()), color);
        // The symbol must resolve to a non-empty source, so a name that matches the column but has
        // no image still fails.
        QVERIFY(!Symbols::source(status.symbol()).isEmpty());
    }

    void importingRowsFollowTheStep()
    {
        // Every step of an import: the rows before it completed, it active, the rest pending, and
        // the progress never falling back.
        double previous = -1;
        // Casts each raw value 0 to 5 to a step, while the file counts stay fixed at 1 of 2, so
        // only the step varies between iterations.
        for (int raw = 0; raw < 6; ++raw) {
            const ImportStatus status = importing(IS(raw), std::nullopt, 1, 2, 0, 0);
            const auto rows = status.details();
            QCOMPARE(rows.size(), size_t(6));
            for (int r = 0; r < 6; ++r) {
                QCOMPARE(rows[size_t(r)].id, kImportRows[r]);
                QCOMPARE(rows[size_t(r)].state,
                    r < raw ? StatusDetailState::Completed
                            : (r == raw ? StatusDetailState::Active : StatusDetailState::Pending));
            }
            // The fraction must rise strictly from one step to the next. Starting previous at -1
            // lets the first step pass even at zero.
            QVERIFY(*status.progressFraction() > previous);
            previous = *status.progressFraction();
        }
    }

    // Raw values outside each range, above or below, give nullopt: 0 to 5 for import steps, 0 to 3
    // for load and delete steps.
    void stepsByRawValue()
    {
        QCOMPARE(importProgressStep(5), std::optional(IS::IndexingSpotlight));
        QCOMPARE(importProgressStep(6), std::nullopt);
        QCOMPARE(importProgressStep(-1), std::nullopt);
        QCOMPARE(databaseLoadStep(3), std::optional(DatabaseLoadStep::LoadingIndex));
        QCOMPARE(databaseLoadStep(4), std::nullopt);
        QCOMPARE(deleteProgressStep(0), std::optional(DeleteProgressStep::Preparing));
        QCOMPARE(deleteProgressStep(4), std::nullopt);
        QCOMPARE(stepMessage(DatabaseLoadStep::OpeningDatabase), QStringLiteral("Opening local database…"));
        QCOMPARE(stepTitle(DeleteProgressStep::DeletingFile), QStringLiteral("Remove library file"));
    }

    void finishedStates()
    {
        // Payloads are default-built, so running and finished must follow from which kind of
        // status it is, not from its values.
        const ImportStatus running[] = {importing(IS::Preparing, std::nullopt, 0, 1, 0, 0), S {S::LoadingDatabase {}},
            S {S::RestoringFromiCloud {}}, S {S::Deleting {}}};
        const ImportStatus finished[] = {
            S {S::Success {}}, S {S::RestoreSuccess {}}, S {S::Indexed {}}, S {S::DeleteSuccess {}}, S {S::Error {}}};
        // Both flags are checked for each status, so running and finished never hold together.
        for (const ImportStatus &s : running)
            QVERIFY(s.isRunning() && !s.isFinished());
        for (const ImportStatus &s : finished)
            QVERIFY(s.isFinished() && !s.isRunning());
    }

    // Drives an ImportStatusPresenter through several statuses and checks what the card binds to,
    // the change counter, the signals, and how the row model reports its changes.
    void presenterFollowsTheStatus()
    {
        ImportStatusPresenter presenter;
        // Checks the row model's consistency on every change for the rest of the test and reports
        // problems as QtTest failures.
        QAbstractItemModelTester tester(presenter.details(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&presenter, &ImportStatusPresenter::statusChanged);
        QVERIFY(!presenter.hasStatus() && !presenter.hasDetails() && !presenter.isFinished());

        presenter.setStatus(importing(IS::ParsingMessages, QStringLiteral("a.mbox"), 0, 2, 2, 0));
        QVERIFY(presenter.showsProgressBar() && !presenter.showsSpinner() && !presenter.isFinished());
        QCOMPARE(presenter.details()->rowCount(), 6);
        QCOMPARE(presenter.tint(), SheetStyle::color(SheetColor::Blue));
        // Records the counter after the first status so the next step can check that it rises by
        // exactly one.
        const int count = presenter.changeCount();

        // A counter alone changes the status: the symbol bounces again; rows change in place.
        QSignalSpy rowsChanged(presenter.details(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(presenter.details(), &QAbstractItemModel::modelReset);
        // Only the message count differs from the previous status, rising from 0 to 30.
        presenter.setStatus(importing(IS::ParsingMessages, QStringLiteral("a.mbox"), 0, 2, 2, 30));
        QCOMPARE(presenter.changeCount(), count + 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowsChanged.count(), 1); // the saving row now counts the messages
        // Row 3 is "Save messages", which is still pending while messages are being parsed.
        const QModelIndex saving = presenter.details()->index(3);
        QCOMPARE(saving.data(StatusDetailModel::TextRole).toString(), QStringLiteral("Save messages - 30 message(s)"));
        // A pending row shows "circle" and the active parsing row (index 2) shows "circle.dotted".
        QCOMPARE(saving.data(StatusDetailModel::SymbolRole).toString(), QStringLiteral("circle"));
        QCOMPARE(presenter.details()->index(2).data(StatusDetailModel::SymbolRole).toString(),
            QStringLiteral("circle.dotted"));

        // An equal status changes nothing.
        const int signals_ = changed.count();
        // Re-setting an identical status must emit no statusChanged.
        presenter.setStatus(importing(IS::ParsingMessages, QStringLiteral("a.mbox"), 0, 2, 2, 30));
        QCOMPARE(changed.count(), signals_);

        // A restore has no fraction, so the card shows a spinner instead of a bar and no rows.
        presenter.setStatus(S {S::RestoringFromiCloud {0}});
        QVERIFY(presenter.showsSpinner() && !presenter.showsProgressBar() && !presenter.hasDetails());

        presenter.setStatus(S {S::Error {QStringLiteral("boom")}});
        QVERIFY(presenter.isFinished() && !presenter.showsSpinner() && !presenter.showsProgressBar());
        QCOMPARE(presenter.tint(), SheetStyle::color(SheetColor::Red));

        // Clearing the status resets the presenter to its empty state, with an empty title.
        presenter.setStatus(std::nullopt);
        QVERIFY(!presenter.hasStatus() && !presenter.isFinished() && presenter.title().isEmpty());
    }

    void rowSymbolsResolve()
    {
        // Each of the three row states must map to a symbol that resolves to a source.
        for (StatusDetailState state :
            {StatusDetailState::Pending, StatusDetailState::Active, StatusDetailState::Completed})
            QVERIFY(!Symbols::source(StatusDetailModel::symbol(state)).isEmpty());
    }
};

// Creates the application object and runs the private slots in declaration order, so initTestCase
// runs first.
QTEST_MAIN(TstImportStatus)
#include "tst_importstatus.moc"
