#pragma once
// Asks the user where to save a file, behind an interface so tests can answer in the user's place.
// The dialog is put up without waiting; its answer arrives later, on the GUI thread.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavrin {

class SaveDialog {
public:
    struct Request {
        // The name the dialog starts with ("mensajes_export.csv").
        QString suggestedName;
        // The one content type offered, as a MIME type name ("text/csv"); "application/octet-stream"
        // offers any file.
        QString mimeType;
        friend bool operator==(const Request &, const Request &) = default;
    };
    // The chosen local file, or no value when the user cancelled or chose nothing local.
    using Completion = std::function<void(std::optional<QString> path)>;

    virtual ~SaveDialog();
    // Puts up a dialog for `request`; `done` runs once, when the user has answered.
    virtual void present(const Request &request, Completion done) = 0;

    // The file-dialog filter for a MIME type: its description in the interface language and its
    // patterns ("CSV document (*.csv)", FileDialogs::nameFilter), or every file for a type without
    // patterns.
    static QString nameFilter(const QString &mimeType);
};

// The desktop's save dialog (platform FileDialogs), starting in Documents (else the home folder).
// Each request is also announced through `requested`, and accept() or reject() answer it in the
// user's place. A new request while one is open answers the open one as cancelled.
class QuickSaveDialog : public QObject, public SaveDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The export sheet's controller owns its save dialog.")
public:
    using QObject::QObject;
    ~QuickSaveDialog() override;

    void present(const Request &request, Completion done) override;
    bool isPending() const { return bool(m_pending); }

    // The file the user chose: a local file URL, an absolute path without a scheme, or a name
    // relative to the folder the dialog started in.
    Q_INVOKABLE void accept(const QUrl &file);
    void acceptPath(const QString &path);
    Q_INVOKABLE void reject();

signals:
    // A dialog is going up: it starts in `folder` with `suggestedFile` (the suggested name there), offer
    // the one filter, add `defaultSuffix` (without the dot) to a name typed without it.
    void requested(
        const QUrl &folder, const QUrl &suggestedFile, const QStringList &nameFilters, const QString &defaultSuffix);
    // The request was answered (or given up for a newer one): a dialog still up goes away.
    void finished();

private:
    void finish(std::optional<QString> path);
    Completion m_pending;
    QString m_folder; // where the open dialog started
};

// Remembers each request; the test answers them in any order.
class FakeSaveDialog : public SaveDialog {
public:
    void present(const Request &request, Completion done) override
    {
        requests << request;
        completions.push_back(std::move(done));
    }
    // Answers request `index` (once).
    void answer(qsizetype index, std::optional<QString> path)
    {
        Completion done = std::exchange(completions[index], nullptr);
        if (done)
            done(std::move(path));
    }
    QList<Request> requests;
    std::vector<Completion> completions;
};

} // namespace tavrin
