#pragma once
// Watches the process's Qt and QML warnings (the QML engine's `warnings` signal misses a C++
// qWarning, a message handler does not): every warning, critical or fatal message is kept, and
// still printed as before. Tavrin's own log lines (categories "com.orrely.*") are not warnings of
// Qt's: they are left out.

#include <QString>
#include <QStringList>

namespace tavrin {

class WarningWatch {
public:
    // Installs the handler; warnings that begin with one of `tolerated` are not kept.
    explicit WarningWatch(QStringList tolerated = {});
    ~WarningWatch(); // puts the previous one back
    WarningWatch(const WarningWatch &) = delete;
    WarningWatch &operator=(const WarningWatch &) = delete;

    // The warnings seen so far ("category: text", or the text for the default category).
    QStringList warnings() const;
    void clear();
};

} // namespace tavrin
