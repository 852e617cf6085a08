// Toasts: each stays for its own duration, counted from when it is shown; a replaced toast's
// timer never clears a newer toast.
#include "platform/Clock.h"
#include "platform/Symbols.h"
#include "sheets/SheetStyle.h"
#include "sheets/ToastModifier.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tavrin;
using namespace std::chrono_literals;

namespace {

// The window's side: holds the toast and clears it when asked, as the main window does.
struct Window {
    // Connects dismissRequested to clearing the window's toast. Passing the modifier as the
    // context object ties the connection's lifetime to the modifier.
    explicit Window(Clock &clock)
        : modifier(clock)
    {
        QObject::connect(&modifier, &ToastModifier::dismissRequested, &modifier, [this] { show(std::nullopt); });
    }
    // Keeps the window's copy and the modifier's toast in step. The tests read window.toast to see
    // whether a dismissal reached the window.
    void show(std::optional<Toast> t)
    {
        toast = std::move(t);
        modifier.setToast(toast);
    }
    std::optional<Toast> toast;
    ToastModifier modifier;
};

// Converts the UTF-8 literal so strings with "…" keep their characters.
Toast toast(const char *message, ToastType type, double seconds)
{
    return Toast {QString::fromUtf8(message), type, seconds};
}

} // namespace

class TstToasts : public QObject {
    Q_OBJECT
private slots:
    void aToastStaysForItsDuration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("seconds");
        QTest::newRow("success, 3 s") << int(ToastType::Success) << 3.0;
        QTest::newRow("error, 4 s") << int(ToastType::Error) << 4.0;
        QTest::newRow("info, 3 s") << int(ToastType::Info) << 3.0;
    }
    void aToastStaysForItsDuration()
    {
        QFETCH(int, type);
        QFETCH(double, seconds);
        FakeClock clock;
        Window window(clock);
        window.show(toast("Done", ToastType(type), seconds));
        QVERIFY(window.modifier.shown());
        // One millisecond short of the duration, for example 2999 ms for 3.0 s, the toast must
        // remain; the next millisecond must dismiss it.
        clock.advance(std::chrono::milliseconds(qint64(seconds * 1000) - 1));
        QVERIFY(window.toast && window.modifier.shown());
        clock.advance(1ms);
        QVERIFY(!window.toast && !window.modifier.shown());
        // The text stays while the toast leaves.
        QCOMPARE(window.modifier.message(), QStringLiteral("Done"));
    }

    // The first toast is shown at 0 s for 3 s and the second at 2 s for 3 s. At 3 s the first
    // one's time runs out without effect, and the second ends at 5 s.
    void aReplacingToastGetsItsWholeDuration()
    {
        FakeClock clock;
        Window window(clock);
        window.show(toast("Starting import…", ToastType::Info, 3));
        clock.advance(2s);
        window.show(toast("12 messages indexed in Spotlight", ToastType::Success, 3));
        clock.advance(1s); // the first toast's time is up: it does nothing
        QVERIFY(window.toast);
        QCOMPARE(window.modifier.message(), QStringLiteral("12 messages indexed in Spotlight"));
        clock.advance(1999ms);
        QVERIFY(window.toast);
        clock.advance(1ms); // 5 s after the first one appeared
        QVERIFY(!window.toast);
        // No timer may remain scheduled on the fake clock once the last toast is gone.
        QCOMPARE(clock.pendingCount(), 0);
    }

    void aShorterToastAfterALongerOne()
    {
        // A replaced toast's timer is gone for good: it cannot end a later toast early either.
        FakeClock clock;
        Window window(clock);
        window.show(toast("long", ToastType::Error, 4));
        clock.advance(500ms);
        // "short" is shown at 0.5 s for 1 s and ends at 1.5 s, well before "long" would have
        // ended.
        window.show(toast("short", ToastType::Info, 1));
        clock.advance(1s);
        QVERIFY(!window.toast);
        // "again" is shown at 1.5 s and must last its full 3 s, until 4.5 s.
        window.show(toast("again", ToastType::Warning, 3));
        clock.advance(2900ms); // the "long" toast would have ended here
        QVERIFY(window.toast);
        clock.advance(100ms);
        QVERIFY(!window.toast);
    }

    void clearedByTheWindowStopsItsTimer()
    {
        FakeClock clock;
        Window window(clock);
        // Clearing the toast through the window must cancel its timer, so no dismissal is
        // requested even 10 s later.
        QSignalSpy dismiss(&window.modifier, &ToastModifier::dismissRequested);
        window.show(toast("x", ToastType::Info, 3));
        window.show(std::nullopt);
        clock.advance(10s);
        QCOMPARE(dismiss.count(), 0);
    }

    // Durations are clamped: zero, negative and NaN values become 0 ms, infinity and huge values
    // cap at 86,400,000 ms (one day), and 2.5 s becomes 2500 ms.
    void durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("zero: the next turn") << 0.0 << qint64(0);
        QTest::newRow("negative") << -3.0 << qint64(0);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << qint64(0);
        QTest::newRow("infinity: a day") << std::numeric_limits<double>::infinity() << qint64(86'400'000);
        QTest::newRow("huge: a day") << 1e300 << qint64(86'400'000);
        QTest::newRow("fraction") << 2.5 << qint64(2500);
    }
    void durations()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, milliseconds);
        QCOMPARE(qint64(ToastModifier::clampedDuration(seconds).count()), milliseconds);

        FakeClock clock;
        Window window(clock);
        window.show(toast("x", ToastType::Info, seconds));
        // For a zero duration there is no advance before the check: the toast must still be shown
        // right after setToast, and advancing by 0 ms then dismisses it.
        if (milliseconds > 0)
            clock.advance(std::chrono::milliseconds(milliseconds - 1));
        QVERIFY(window.toast);
        clock.advance(milliseconds > 0 ? 1ms : 0ms);
        QVERIFY(!window.toast);
    }

    void typesChooseSymbolAndColour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("color");
        QTest::newRow("success") << int(ToastType::Success) << "checkmark.circle.fill" << int(SheetColor::Green);
        QTest::newRow("error") << int(ToastType::Error) << "exclamationmark.circle.fill" << int(SheetColor::Red);
        QTest::newRow("info") << int(ToastType::Info) << "info.circle.fill" << int(SheetColor::Blue);
        QTest::newRow("warning") << int(ToastType::Warning) << "exclamationmark.triangle.fill"
                                 << int(SheetColor::Orange);
    }
    // Each toast type selects its own symbol and tint, and the symbol must resolve to a source.
    void typesChooseSymbolAndColour()
    {
        QFETCH(int, type);
        QFETCH(QString, symbol);
        QFETCH(int, color);
        FakeClock clock;
        ToastModifier modifier(clock);
        modifier.setToast(toast("x", ToastType(type), 3));
        QCOMPARE(modifier.symbol(), symbol);
        QCOMPARE(modifier.tint(), SheetStyle::color(SheetColor(color)));
        QVERIFY(!Symbols::source(symbol).isEmpty());
    }
};

// Creates the application object and runs the slots in declaration order.
QTEST_MAIN(TstToasts)
#include "tst_toasts.moc"
