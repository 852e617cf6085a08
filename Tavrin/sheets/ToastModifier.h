#pragma once
// Shows the window's toast and ends it: when a toast comes into view or replaces the shown one,
// its own timer starts; when the timer of the toast still shown runs out, the modifier asks the
// window to clear it. The timer of a replaced toast does nothing, so a newer toast always stays
// for its whole duration. Time comes from a Clock, so tests move it by hand.

#include "sheets/SheetColor.h"
#include "sheets/Toast.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace tavrin {

class Clock;
class ScheduledCall;

class ToastModifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its toast modifier")
    Q_PROPERTY(bool shown READ shown NOTIFY toastChanged)
    // The last toast's text, symbol and colour stay while it leaves.
    Q_PROPERTY(QString message READ message NOTIFY toastChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY toastChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY toastChanged)

public:
    // `clock` must outlive the modifier.
    explicit ToastModifier(Clock &clock, QObject *parent = nullptr);

    // The window's toast changed to `toast` (none: cleared).
    void setToast(const std::optional<Toast> &toast);

    bool shown() const { return m_shown; }
    QString message() const { return m_last.message; }
    QString symbol() const { return symbol(m_last.type); }
    QColor tint() const;

    static QString symbol(ToastType type);
    static SheetColor color(ToastType type);
    // A duration in seconds as a timer's delay: a negative or non-finite one counts as none; one
    // above a day is cut to a day.
    static std::chrono::milliseconds clampedDuration(double seconds);

signals:
    void toastChanged();
    // The shown toast's time is up: the window clears its toast.
    void dismissRequested();

private:
    Clock &m_clock;
    bool m_shown = false;
    Toast m_last;
    QPointer<ScheduledCall> m_timer;
    quint64 m_generation = 0;
};

} // namespace tavrin
