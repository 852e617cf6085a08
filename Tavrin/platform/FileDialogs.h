#pragma once
// The desktop's file dialogs (open several files, save one), behind an interface so tests can
// answer in the user's place. A dialog is put up without waiting; its answer arrives later, on the
// GUI thread.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFileDialog;
class QMimeType;

namespace tavrin {

class FileDialogs {
public:
    enum class Mode { OpenFiles, SaveFile };
    struct Request {
        Mode mode = Mode::OpenFiles;
        QString title;
        // The folder the dialog starts in, and the name it suggests there (saving only).
        QString folder;
        QString suggestedName;
        QStringList nameFilters;
        // Added (without the dot) to a name typed without a suffix (saving only).
        QString defaultSuffix;
        friend bool operator==(const Request &, const Request &) = default;
    };
    // The chosen files as absolute local paths; none when the user cancelled.
    using Answer = std::function<void(const QStringList &paths)>;

    virtual ~FileDialogs();
    // Puts up a dialog for `request` on behalf of `owner`; `done` runs once, when the user has
    // answered, unless `owner` is gone or dismiss() took the dialog away first.
    virtual void present(const Request &request, QObject *owner, Answer done) = 0;
    // Takes away the dialog `owner` has up, without an answer.
    virtual void dismiss(QObject *owner) = 0;

    // The dialogs of this process: the desktop's unless a test installed others.
    static FileDialogs &shared();
    static void setShared(std::shared_ptr<FileDialogs> dialogs);

    // Where a dialog opens: the folder of the files the last dialog of this process was answered
    // with, while it exists; else a standard folder (Documents, Downloads) when it exists; else
    // the home folder. Never the working directory.
    static QString startFolder(QStandardPaths::StandardLocation location);
    // Notes the folder of `paths` (absolute local paths a dialog was answered with) for the next
    // dialog; none leaves it as it was.
    static void rememberFolderOf(const QStringList &paths);

    // What a dialog handed back as a local absolute path: a file URL ("file:///a/b.csv"), an
    // absolute path without a scheme ("/a/b.csv"), or a name typed on its own or relative to the
    // folder the dialog showed ("b.csv", "sub/b.csv"). Empty for an empty answer.
    static QString localPath(const QString &answer, const QString &folder);

    // Makes Qt's own dialog word the sizes, types and dates of its files in the application's
    // language (QLocale's default), not the desktop's: sizes and dates as the rest of the
    // application writes them, types as typeName() names them.
    static void followInterfaceLanguage(QFileDialog &dialog);

    // Whether the desktop's MIME database describes `type` in the interface language (its comment
    // has a translation for it). English, the database's own language, always is; so is a type
    // whose description cannot be looked into.
    static bool wordsInInterfaceLanguage(const QMimeType &type);
    // What a file of `type` is called in the interface language: the database's description where
    // it has one in that language; else the catalog's name for the types this application reads
    // and writes (MBOX, plain text, HTML, JSON, CSV); else the database's description as it is.
    static QString typeName(const QMimeType &type);
    // The filter for `type`, named as typeName() names it: "CSV document (*.csv)"; a type
    // without patterns offers every file ("... (*)").
    static QString nameFilter(const QMimeType &type);
};

// QFileDialog: the desktop's own dialog or portal where the platform theme offers one, Qt's
// widget dialog elsewhere. Without a QApplication it puts up nothing.
class DesktopFileDialogs : public FileDialogs {
public:
    void present(const Request &request, QObject *owner, Answer done) override;
    void dismiss(QObject *owner) override;

private:
    struct Open {
        QPointer<QObject> owner;
        QPointer<QObject> dialog;
    };
    std::vector<Open> m_open;
};

// Remembers each request; the test answers them, with the shapes a real dialog hands back.
class FakeFileDialogs : public FileDialogs {
public:
    void present(const Request &request, QObject *owner, Answer done) override
    {
        requests << request;
        pending.push_back({owner, std::move(done)});
    }
    void dismiss(QObject *owner) override
    {
        for (auto &p : pending)
            if (p.owner == owner)
                p.done = nullptr;
        ++dismissed;
    }
    bool isOpen(qsizetype index) const { return index < qsizetype(pending.size()) && bool(pending[index].done); }
    // Answers request `index` (once) with `paths` as the dialog gave them.
    void answer(qsizetype index, const QStringList &paths)
    {
        auto &p = pending[std::size_t(index)];
        Answer done = std::exchange(p.done, nullptr);
        if (done && p.owner) {
            QStringList local;
            for (const QString &path : paths)
                local << localPath(path, requests[index].folder);
            rememberFolderOf(local);
            done(local);
        }
    }
    QList<Request> requests;
    struct Pending {
        QPointer<QObject> owner;
        Answer done;
    };
    std::vector<Pending> pending;
    int dismissed = 0;
};

} // namespace tavrin
