#pragma once
// Ends the application through its normal path when the session asks it to: SIGTERM (logout,
// shutdown, `kill`), SIGINT (Ctrl-C in a terminal) and SIGHUP (the terminal went away) quit the
// event loop, so that what runs finishes or is cancelled and the stores close as after any quit.
// The handler only writes a byte to a pipe; the event loop reads it. A second signal while the
// application is ending has the system's default effect.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace tavrin {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers (once per process; the application must exist).
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    // The signal that arrived, right before the application is told to quit.
    void received(int signalNumber);

private:
    void readSignal();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace tavrin
