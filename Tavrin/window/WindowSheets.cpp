/*
 * Holds what the window shows over its columns: sheet flags, the file picker, the import failure,
 * the status card and the toast. The constructor links the status presenter and the toast modifier
 * so each follows its field, and a dismiss request from the toast modifier clears the toast.
 * Whether the alert shows is derived: it is hidden while the status card shows an Error with the
 * same text. For that reason the setters for the status and the sheet flag emit
 * importErrorMessageChanged whenever that derived value flips.
 */
#include "window/WindowSheets.h"

#include "platform/FileDialogs.h"

#include <QStandardPaths>

namespace tavrin {

// Setter of a plain field: stores and signals only a different value.
#define TAVRIN_SETTER(Name, member, signal)                                                                            \
    void WindowSheets::Name(decltype(member) value)                                                                    \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = std::move(value);                                                                                     \
        emit signal();                                                                                                 \
    }

WindowSheets::WindowSheets(Clock &clock, QStringList importNameFilters, QObject *parent)
    : QObject(parent)
    , m_importNameFilters(std::move(importNameFilters))
    , m_importStatusPresenter(new ImportStatusPresenter(this))
    , m_toastModifier(new ToastModifier(clock, this))
{
    // Only changes are forwarded; the constructor pushes nothing to the presenter or the modifier.
    connect(this, &WindowSheets::importStatusChanged, m_importStatusPresenter,
        [this] { m_importStatusPresenter->setStatus(m_importStatus); });
    connect(this, &WindowSheets::currentToastChanged, m_toastModifier,
        [this] { m_toastModifier->setToast(m_currentToast); });
    // Clearing emits currentToastChanged, which hands nullopt back to the modifier.
    connect(m_toastModifier, &ToastModifier::dismissRequested, this, &WindowSheets::clearToast);
}

TAVRIN_SETTER(setIsShowingManageLibrariesSheet, m_isShowingManageLibrariesSheet, isShowingManageLibrariesSheetChanged)
TAVRIN_SETTER(setIsShowingAdvancedSearch, m_isShowingAdvancedSearch, isShowingAdvancedSearchChanged)
TAVRIN_SETTER(setIsShowingExport, m_isShowingExport, isShowingExportChanged)
TAVRIN_SETTER(setIsShowingSettings, m_isShowingSettings, isShowingSettingsChanged)
TAVRIN_SETTER(setIsShowingDiscoveredLibraries, m_isShowingDiscoveredLibraries, isShowingDiscoveredLibrariesChanged)

void WindowSheets::setImportErrorMessage(std::optional<QString> message, FailureKind what)
{
    // It returns early on the same text when the message is cleared or its kind is unchanged. The
    // same text with a different kind still updates the title. Clearing keeps the old kind.
    if (m_importErrorMessage == message && (!message || m_importErrorKind == what))
        return;
    m_importErrorMessage = std::move(message);
    if (m_importErrorMessage)
        m_importErrorKind = what;
    emit importErrorMessageChanged();
}

// Whether the card shows as its error the text the alert would: then the card alone says it.
bool WindowSheets::cardSaysImportError() const
{
    if (!m_showImportStatusSheet || !m_importStatus || !m_importErrorMessage)
        return false;
    // Only an Error status counts, so a status of another kind never hides the alert.
    const auto *error = std::get_if<ImportStatus::Error>(&m_importStatus->value);
    return error && error->text == *m_importErrorMessage;
}

void WindowSheets::setImportStatus(std::optional<ImportStatus> status)
{
    if (m_importStatus == status)
        return;
    // Read before the change because the result depends on the status. Example: the alert says "X"
    // and the status becomes Error{"X"} with the sheet open. isShowingImportError turns from true
    // to false, so the bindings are told even though the message itself did not change.
    const bool before = isShowingImportError();
    m_importStatus = std::move(status);
    emit importStatusChanged();
    if (before != isShowingImportError())
        emit importErrorMessageChanged();
}

void WindowSheets::setShowImportStatusSheet(bool on)
{
    if (m_showImportStatusSheet == on)
        return;
    const bool before = isShowingImportError();
    m_showImportStatusSheet = on;
    emit showImportStatusSheetChanged();
    if (before != isShowingImportError())
        emit importErrorMessageChanged();
}

void WindowSheets::sayFailure(FailureKind what, const QString &text, bool onCard)
{
    if (onCard) {
        // The card is opened before the message is set, so when the message arrives the card
        // already says it and the alert never shows beside it.
        setImportStatus(ImportStatus {ImportStatus::Error {text, what}});
        setShowImportStatusSheet(true);
    }
    // The message is stored even when the card shows the failure, so dismissImportStatus() can
    // clear it together with the card.
    setImportErrorMessage(text, what);
}
TAVRIN_SETTER(setCurrentToast, m_currentToast, currentToastChanged)

// The file picker is the desktop's dialog, which takes several files, starting in the home
// folder; what the user picks is imported in one run.
void WindowSheets::setIsPresentingImporter(bool on)
{
    if (m_isPresentingImporter == on)
        return;
    m_isPresentingImporter = on;
    emit isPresentingImporterChanged();
    if (!on) {
        FileDialogs::shared().dismiss(this);
        return;
    }
    FileDialogs::Request request;
    request.mode = FileDialogs::Mode::OpenFiles;
    request.folder = FileDialogs::startFolder(QStandardPaths::HomeLocation);
    request.nameFilters = m_importNameFilters;
    // The callback sets the field directly instead of calling the setter, which would dismiss a
    // dialog that has already closed.
    FileDialogs::shared().present(request, this, [this](const QStringList &paths) {
        m_isPresentingImporter = false;
        emit isPresentingImporterChanged();
        // An empty list, as when the picker is cancelled, emits no importSelected().
        if (paths.isEmpty())
            return;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        emit importSelected(urls);
    });
}

void WindowSheets::dismissImportStatus()
{
    // The failure the card said goes with it.
    if (cardSaysImportError())
        setImportErrorMessage(std::nullopt);
    setShowImportStatusSheet(false);
    setImportStatus(std::nullopt);
}

} // namespace tavrin
