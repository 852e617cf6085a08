#pragma once
// The export sheet's state and its export run: the chosen format, the size estimate of the
// messages the window shows, and the run from the Export press through the writer and the save
// dialog to the written file, which is then shown in the file manager.
//
// The writer works on a copy of the list on a worker thread. A sheet that closed (or opened again)
// in the meantime is left alone by whatever of an earlier run still arrives: the writer's result
// and the save dialog's answer are then dropped, and nothing is written.

#include "core/ExportUtility.h"
#include "sheets/SaveDialog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tavrin {

class ExportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window hands the export sheet its controller.")

    // Index into ExportFormat::allCases(); HTML at every opening.
    Q_PROPERTY(int selectedFormat READ selectedFormat WRITE setSelectedFormat NOTIFY selectedFormatChanged)
    // Per format, in order: its title (the raw value), its extension text (".csv").
    Q_PROPERTY(QStringList formatTitles READ formatTitles CONSTANT)
    Q_PROPERTY(QStringList formatExtensions READ formatExtensions CONSTANT)
    Q_PROPERTY(QString formatDescription READ formatDescription NOTIFY selectedFormatChanged)
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY messagesChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY messagesChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY exportEnabledChanged)
    Q_PROPERTY(bool closeEnabled READ closeEnabled NOTIFY isExportingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY exportErrorChanged)
    Q_PROPERTY(QString exportError READ exportErrorText NOTIFY exportErrorChanged)
    // The dialog the views put up; null when another dialog was given.
    Q_PROPERTY(tavrin::QuickSaveDialog *saveDialog READ quickSaveDialog CONSTANT)

public:
    // The opener's side: its list, read row by row, and its flag that shows the sheet
    // (dismiss() sets it to false).
    struct Binding {
        std::function<int()> messageCount;
        std::function<const EmailMessage &(int row)> message;
        // The message of a row as the export writes it (a copy of message(row) when not given).
        std::function<EmailMessage(int row)> exported;
        std::function<void()> dismiss;
    };
    // Turns the list into the bytes of a format (the export writers unless a test gives another).
    using Writer = std::function<ExportUtility::Output(const std::vector<EmailMessage> &, ExportUtility::ExportFormat)>;

    // With no `dialog`, the controller asks through its own QuickSaveDialog, which the views serve.
    explicit ExportController(
        Binding binding, SaveDialog *dialog = nullptr, Writer writer = {}, QObject *parent = nullptr);
    ~ExportController() override;

    // The sheet opens (HTML, no run, no alert) and closes (what an earlier run still delivers is
    // dropped from then on).
    void begin();
    void end();
    // The opener's list changed.
    void messagesUpdated();

    // Bytes of the bodies (UTF-8) and attachment data of the messages: an estimate of what an
    // export holds, not of a format's file.
    static std::uint64_t estimatedSize(const EmailMessage &message);
    std::uint64_t estimatedSize() const;

    // The Export button: writes the list in the selected format, then asks where to save it.
    Q_INVOKABLE void startExport();
    // "Cancelar" and the close button.
    Q_INVOKABLE void close();
    // The alert's OK, or the alert closed any other way.
    Q_INVOKABLE void dismissError();

    ExportUtility::ExportFormat format() const { return ExportUtility::ExportFormat::allCases()[m_format]; }
    int selectedFormat() const { return int(m_format); }
    void setSelectedFormat(int index);
    QStringList formatTitles() const;
    QStringList formatExtensions() const;
    QString formatDescription() const;
    int messageCount() const { return m_binding.messageCount(); }
    QString countText() const;
    QString sizeText() const;
    bool isExporting() const { return m_isExporting; }
    bool exportEnabled() const { return !m_isExporting && messageCount() > 0; }
    bool closeEnabled() const { return !m_isExporting; }
    const std::optional<QString> &exportError() const { return m_exportError; }
    bool hasError() const { return m_exportError.has_value(); }
    QString exportErrorText() const { return m_exportError.value_or(QString()); }
    QuickSaveDialog *quickSaveDialog() const { return m_quickDialog; }

    // The save dialog's request for a format: the interface language's export name ("mensajes_export"
    // in Spanish) + "." + its extension, and its one type.
    static SaveDialog::Request saveRequest(ExportUtility::ExportFormat format);
    // A format's name in the format list, in the interface language; its raw value stays its identity.
    static QString formatTitle(ExportUtility::ExportFormat format);
    // The text shown for an export failure, in the interface language.
    static QString errorText(ExportUtility::ExportError error);

signals:
    void selectedFormatChanged();
    void messagesChanged();
    void isExportingChanged();
    void exportEnabledChanged();
    void exportErrorChanged();

private:
    struct Produced;
    void presentSaveDialog(std::shared_ptr<const std::string> bytes, ExportUtility::ExportFormat format);
    void saveExport(const std::string &bytes, const QString &path);
    void setIsExporting(bool on);
    void setExportError(std::optional<QString> text);

    Binding m_binding;
    QuickSaveDialog *m_quickDialog = nullptr; // a child, when no dialog was given
    SaveDialog &m_dialog;
    Writer m_writer;
    std::size_t m_format = ExportUtility::ExportFormat::html;
    bool m_isExporting = false;
    std::optional<QString> m_exportError;
    // Counts openings and closings: a result of a run that began under another value is dropped.
    quint64 m_opening = 0;
    // Between begin() and end(): the sheet shows the list's count and size.
    bool m_shown = false;
};

} // namespace tavrin
