#pragma once
// Running a python3 script, for checking written files with a reader that is not ours.

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QString>

namespace tavrin::test {

// Runs python3 with a script over one file and returns what it prints; empty when it fails.
inline QByteArray runPython(const char *script, const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), file});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

} // namespace tavrin::test
