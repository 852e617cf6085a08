#pragma once
// What the window shows over its columns: which sheet is up (Manage Libraries, advanced search,
// export, settings, discovered libraries), the file picker, the import alert, the status sheet and
// its status, and the toast. Plain state with a change signal per field: the operations set it,
// the sheets in QML bind to it. The window owns it; it reaches it as `view.sheets`.

#include "sheets/ImportStatus.h"
#include "sheets/ImportStatusPresenter.h"
#include "sheets/Toast.h"
#include "sheets/ToastModifier.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrin {

class Clock;

class WindowSheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the main window.")

    Q_PROPERTY(bool isShowingManageLibrariesSheet READ isShowingManageLibrariesSheet WRITE
            setIsShowingManageLibrariesSheet NOTIFY isShowingManageLibrariesSheetChanged)
    Q_PROPERTY(bool isShowingAdvancedSearch READ isShowingAdvancedSearch WRITE setIsShowingAdvancedSearch NOTIFY
            isShowingAdvancedSearchChanged)
    Q_PROPERTY(bool isShowingExport READ isShowingExport WRITE setIsShowingExport NOTIFY isShowingExportChanged)
    Q_PROPERTY(bool isShowingSettings READ isShowingSettings WRITE setIsShowingSettings NOTIFY isShowingSettingsChanged)
    Q_PROPERTY(bool isShowingDiscoveredLibraries READ isShowingDiscoveredLibraries WRITE setIsShowingDiscoveredLibraries
            NOTIFY isShowingDiscoveredLibrariesChanged)
    Q_PROPERTY(bool isPresentingImporter READ isPresentingImporter WRITE setIsPresentingImporter NOTIFY
            isPresentingImporterChanged)
    Q_PROPERTY(QString importErrorMessage READ importErrorText NOTIFY importErrorMessageChanged)
    Q_PROPERTY(bool isShowingImportError READ isShowingImportError NOTIFY importErrorMessageChanged)
    Q_PROPERTY(QString importErrorTitle READ importErrorTitle NOTIFY importErrorMessageChanged)
    Q_PROPERTY(bool hasImportStatus READ hasImportStatus NOTIFY importStatusChanged)
    Q_PROPERTY(bool showImportStatusSheet READ showImportStatusSheet WRITE setShowImportStatusSheet NOTIFY
            showImportStatusSheetChanged)
    Q_PROPERTY(bool hasToast READ hasToast NOTIFY currentToastChanged)
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY currentToastChanged)
    Q_PROPERTY(double toastDuration READ toastDuration NOTIFY currentToastChanged)
    // What the status card shows of `importStatus`, and the toast overlay's state.
    Q_PROPERTY(tavrin::ImportStatusPresenter *importStatusPresenter READ importStatusPresenter CONSTANT)
    Q_PROPERTY(tavrin::ToastModifier *toastModifier READ toastModifier CONSTANT)

public:
    // `importNameFilters`: the file picker's name filters.
    WindowSheets(Clock &clock, QStringList importNameFilters, QObject *parent);

    bool isShowingManageLibrariesSheet() const { return m_isShowingManageLibrariesSheet; }
    void setIsShowingManageLibrariesSheet(bool on);
    bool isShowingAdvancedSearch() const { return m_isShowingAdvancedSearch; }
    void setIsShowingAdvancedSearch(bool on);
    bool isShowingExport() const { return m_isShowingExport; }
    void setIsShowingExport(bool on);
    bool isShowingSettings() const { return m_isShowingSettings; }
    void setIsShowingSettings(bool on);
    bool isShowingDiscoveredLibraries() const { return m_isShowingDiscoveredLibraries; }
    void setIsShowingDiscoveredLibraries(bool on);

    // The file picker is up while this is true; what the user picks comes as importSelected().
    bool isPresentingImporter() const { return m_isPresentingImporter; }
    void setIsPresentingImporter(bool on);

    // The failure the window says: its text, and what failed (the alert's title). A failure that
    // the status card shows (the card's error with the same text) is said there alone: the alert
    // is not raised beside it, and goes with the card's OK.
    const std::optional<QString> &importErrorMessage() const { return m_importErrorMessage; }
    void setImportErrorMessage(std::optional<QString> message, FailureKind what = FailureKind::Import);
    QString importErrorText() const { return m_importErrorMessage.value_or(QString()); }
    FailureKind importErrorKind() const { return m_importErrorKind; }
    QString importErrorTitle() const { return failureTitle(m_importErrorKind); }
    bool isShowingImportError() const { return m_importErrorMessage.has_value() && !cardSaysImportError(); }
    // Says a failure once: on the status card (opened on it) when `onCard`, else in the alert.
    void sayFailure(FailureKind what, const QString &text, bool onCard);
    // The alert's OK button, or the alert closed by the system.
    Q_INVOKABLE void dismissImportError() { setImportErrorMessage(std::nullopt); }

    const std::optional<ImportStatus> &importStatus() const { return m_importStatus; }
    void setImportStatus(std::optional<ImportStatus> status);
    bool hasImportStatus() const { return m_importStatus.has_value(); }
    bool showImportStatusSheet() const { return m_showImportStatusSheet; }
    void setShowImportStatusSheet(bool on);
    // The status sheet's OK: closes the sheet, then clears the status.
    Q_INVOKABLE void dismissImportStatus();

    const std::optional<Toast> &currentToast() const { return m_currentToast; }
    void setCurrentToast(std::optional<Toast> toast);
    bool hasToast() const { return m_currentToast.has_value(); }
    QString toastMessage() const { return m_currentToast ? m_currentToast->message : QString(); }
    double toastDuration() const { return m_currentToast ? m_currentToast->duration : 0; }
    Q_INVOKABLE void clearToast() { setCurrentToast(std::nullopt); }
    ImportStatusPresenter *importStatusPresenter() const { return m_importStatusPresenter; }
    ToastModifier *toastModifier() const { return m_toastModifier; }

    // Toolbar actions.
    Q_INVOKABLE void showManageLibraries() { setIsShowingManageLibrariesSheet(true); }
    Q_INVOKABLE void showAdvancedSearch() { setIsShowingAdvancedSearch(true); }
    Q_INVOKABLE void showExport() { setIsShowingExport(true); }
    Q_INVOKABLE void presentImporter() { setIsPresentingImporter(true); }
    Q_INVOKABLE void showDiscoveredLibraries() { setIsShowingDiscoveredLibraries(true); }
    Q_INVOKABLE void showSettings() { setIsShowingSettings(true); }

signals:
    void isShowingManageLibrariesSheetChanged();
    void isShowingAdvancedSearchChanged();
    void isShowingExportChanged();
    void isShowingSettingsChanged();
    void isShowingDiscoveredLibrariesChanged();
    void isPresentingImporterChanged();
    void importErrorMessageChanged();
    void importStatusChanged();
    void showImportStatusSheetChanged();
    void currentToastChanged();
    // The files picked in the file picker, once it closed on them.
    void importSelected(const QList<QUrl> &urls);

private:
    bool cardSaysImportError() const;
    QStringList m_importNameFilters;
    bool m_isShowingManageLibrariesSheet = false;
    bool m_isShowingAdvancedSearch = false;
    bool m_isShowingExport = false;
    bool m_isShowingSettings = false;
    bool m_isShowingDiscoveredLibraries = false;
    bool m_isPresentingImporter = false;
    std::optional<QString> m_importErrorMessage;
    FailureKind m_importErrorKind = FailureKind::Import;
    std::optional<ImportStatus> m_importStatus;
    bool m_showImportStatusSheet = false;
    std::optional<Toast> m_currentToast;
    ImportStatusPresenter *m_importStatusPresenter;
    ToastModifier *m_toastModifier;
};

} // namespace tavrin
