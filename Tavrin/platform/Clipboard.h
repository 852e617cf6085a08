#pragma once
// The system clipboard, behind an interface so tests can read what was copied.

#include <QString>
#include <QStringList>

#include <memory>

namespace tavrin {

class Clipboard {
public:
    virtual ~Clipboard();
    // Replaces the clipboard's content with `text`.
    virtual void setText(const QString &text) = 0;

    // The clipboard of this process: the system's unless a test installed another.
    static Clipboard &shared();
    static void setShared(std::shared_ptr<Clipboard> clipboard);
};

class SystemClipboard : public Clipboard {
public:
    void setText(const QString &text) override;
};

// Remembers every text copied, in order.
class FakeClipboard : public Clipboard {
public:
    void setText(const QString &text) override { texts << text; }
    QStringList texts;
};

} // namespace tavrin
