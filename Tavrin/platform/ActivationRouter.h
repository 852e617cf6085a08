#pragma once
// Activations from outside the window: an item opened from the system search ("--open-message=ID")
// and a search continued in the application ("--search=TEXT"). They come from the first launch's
// command line and from every command line a second launch hands over; the executable feeds them
// in, and the window takes them when it is ready.

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavrin {

struct Activation {
    enum class Kind { OpenItem, ContinueQuery };
    Kind kind = Kind::OpenItem;
    // The item identifier or the query text; none when the option came without "=".
    std::optional<QString> value;
    friend bool operator==(const Activation &, const Activation &) = default;
};

class ActivationRouter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr QLatin1StringView openItemOption {"--open-message"};
    static constexpr QLatin1StringView continueQueryOption {"--search"};

    // The router of this process, made on first use on the main thread.
    static ActivationRouter &shared();

    // The activations in a command line (program name first), in order; other arguments are
    // not ours and are skipped.
    static std::vector<Activation> parse(const QStringList &arguments);

    // Queues the activations of a command line; announces them when there are any.
    void feed(const QStringList &arguments);
    // Hands over the queued activations, oldest first, and forgets them.
    std::vector<Activation> takePending();
    bool hasPending() const { return !m_pending.empty(); }

signals:
    void activationsPending();

private:
    std::vector<Activation> m_pending;
};

} // namespace tavrin
