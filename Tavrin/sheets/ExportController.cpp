#include "sheets/ExportController.h"

#include "platform/FutureWatch.h"

#include "foundation/ByteCount.h"
#include "platform/FileErrors.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "platform/Workers.h"

#include <QMimeDatabase>
#include <QPointer>
#include <QSaveFile>

#include <cerrno>

namespace tavrin {

using ExportFormat = ExportUtility::ExportFormat;

namespace {

QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// What the writer hands back to the GUI thread: the file's bytes or the error to show.
struct ExportController::Produced {
    std::shared_ptr<const std::string> bytes;
    QString error;
};

ExportController::ExportController(Binding binding, SaveDialog *dialog, Writer writer, QObject *parent)
    : QObject(parent)
    , m_binding(std::move(binding))
    , m_quickDialog(dialog ? nullptr : new QuickSaveDialog(this))
    , m_dialog(dialog ? *dialog : *m_quickDialog)
    , m_writer(writer ? std::move(writer) : Writer(&ExportUtility::exportMessages))
{
}

ExportController::~ExportController() = default;

void ExportController::begin()
{
    ++m_opening;
    m_shown = true;
    setSelectedFormat(ExportFormat::html);
    setIsExporting(false);
    setExportError(std::nullopt);
    // What changed in the list while the sheet was closed.
    emit messagesChanged();
}

void ExportController::end()
{
    ++m_opening;
    m_shown = false;
    setIsExporting(false);
    // A dialog of this sheet still up goes away with it.
    if (m_quickDialog)
        m_quickDialog->reject();
}

void ExportController::messagesUpdated()
{
    // The count and the size go over every listed message (a million of them take the window a
    // few hundred milliseconds): worked out while the sheet is open only, and when it opens.
    if (m_shown)
        emit messagesChanged();
    emit exportEnabledChanged();
}

std::uint64_t ExportController::estimatedSize(const EmailMessage &message)
{
    std::uint64_t total = 0;
    if (message.plainBody)
        total += message.plainBody->size();
    if (message.htmlBody)
        total += message.htmlBody->size();
    for (const EmailAttachment &attachment : message.attachments)
        total += attachment.data.size();
    return total;
}

std::uint64_t ExportController::estimatedSize() const
{
    std::uint64_t total = 0;
    const int count = messageCount();
    for (int row = 0; row < count; ++row)
        total += estimatedSize(m_binding.message(row));
    return total;
}

void ExportController::setSelectedFormat(int index)
{
    if (index < 0 || std::size_t(index) >= ExportFormat::allCases().size() || std::size_t(index) == m_format)
        return;
    m_format = std::size_t(index);
    emit selectedFormatChanged();
}

QStringList ExportController::formatTitles() const
{
    QStringList out;
    for (ExportFormat f : ExportFormat::allCases())
        out << formatTitle(f);
    return out;
}

QString ExportController::formatTitle(ExportFormat format)
{
    // The raw value names the format in code and data; only the plain-text one holds words.
    if (format == ExportFormat::txt) {
        //% "Texto Plano (.txt)"
        //: Export format in the format list: plain text, with its file extension
        return qtTrId("Texto Plano (.txt)");
    }
    return fromUtf8(format.rawValue());
}

QString ExportController::errorText(ExportUtility::ExportError error)
{
    switch (error.value()) {
    case ExportUtility::ExportError::noMessages:
        //% "No hay mensajes para exportar"
        //: Export error: the list to export is empty
        return qtTrId("No hay mensajes para exportar");
    case ExportUtility::ExportError::encodingFailed:
        //% "Error al codificar los datos"
        //: Export error: the export file could not be made from the messages
        return qtTrId("Error al codificar los datos");
    case ExportUtility::ExportError::unreadableMessage:
        //% "No se pudo leer el mensaje “%@” (%@): %@"
        //: Export error: a message's text or attachment could not be read from the store; its subject, its message id and the reason
        return Translations::filled(qtTrId("No se pudo leer el mensaje “%@” (%@): %@"),
            {fromUtf8(error.subject()), fromUtf8(error.messageID()), fromUtf8(error.reason())});
    }
    return fromUtf8(error.description());
}

QStringList ExportController::formatExtensions() const
{
    //% ".%@"
    //: A file-name extension after its dot
    const QString format = qtTrId(".%@");
    QStringList out;
    for (ExportFormat f : ExportFormat::allCases())
        out << Translations::filled(format, {fromUtf8(f.fileExtension())});
    return out;
}

QString ExportController::formatDescription() const
{
    switch (format().value()) {
    case ExportFormat::txt:
        //% "Texto plano simple, fácil de leer en cualquier editor"
        return qtTrId("Texto plano simple, fácil de leer en cualquier editor");
    case ExportFormat::html:
        //% "Página web con formato visual, incluye estilos y estructura HTML"
        return qtTrId("Página web con formato visual, incluye estilos y estructura HTML");
    case ExportFormat::json:
        //% "Formato estructurado para procesamiento programático o análisis de datos"
        return qtTrId("Formato estructurado para procesamiento programático o análisis de datos");
    case ExportFormat::csv:
        //% "Tabla compatible con Excel y hojas de cálculo, solo metadatos"
        return qtTrId("Tabla compatible con Excel y hojas de cálculo, solo metadatos");
    case ExportFormat::mbox:
        //% "Formato estándar de correo, compatible con otros clientes de email"
        return qtTrId("Formato estándar de correo, compatible con otros clientes de email");
    }
    return {};
}

QString ExportController::countText() const
{
    const int count = messageCount();
    //% "%Ln mensajes seleccionados"
    const QString text = qtTrId("%lld mensajes seleccionados", count);
    // Without a catalog the id comes back, its own default.
    return Translations::filled(text, {Translations::number(count)});
}

QString ExportController::sizeText() const
{
    //% "Tamaño aproximado: %@"
    return Translations::filled(qtTrId("Tamaño aproximado: %@"), {fromUtf8(bytecount::formatFile(estimatedSize()))});
}

SaveDialog::Request ExportController::saveRequest(ExportFormat format)
{
    SaveDialog::Request request;
    //% "mensajes_export"
    //: Suggested name of an export file, before its extension; a file name: no slashes or colons
    request.suggestedName = qtTrId("mensajes_export") + QLatin1Char('.') + fromUtf8(format.fileExtension());
    switch (format.value()) {
    case ExportFormat::txt:
        request.mimeType = QStringLiteral("text/plain");
        break;
    case ExportFormat::html:
        request.mimeType = QStringLiteral("text/html");
        break;
    case ExportFormat::json:
        request.mimeType = QStringLiteral("application/json");
        break;
    case ExportFormat::csv:
        request.mimeType = QStringLiteral("text/csv");
        break;
    case ExportFormat::mbox: {
        // The type the system declares for the extension, else any data.
        const QMimeType declared
            = QMimeDatabase().mimeTypeForFile(request.suggestedName, QMimeDatabase::MatchExtension);
        request.mimeType = declared.isDefault() ? QStringLiteral("application/octet-stream") : declared.name();
        break;
    }
    }
    return request;
}

void ExportController::startExport()
{
    if (!exportEnabled())
        return;
    setIsExporting(true);
    // Copies are cheap: bodies and attachment data are shared.
    std::vector<EmailMessage> messages;
    const int count = messageCount();
    messages.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        messages.push_back(m_binding.exported ? m_binding.exported(row) : m_binding.message(row));
    const ExportFormat chosen = format();
    const quint64 opening = m_opening;
    auto produce = runLongWork([writer = m_writer, messages = std::move(messages), chosen] {
        ExportUtility::Output out = writer(messages, chosen);
        if (!out.ok())
            return Produced {nullptr, errorText(out.error())};
        return Produced {std::make_shared<const std::string>(std::move(*out)), QString()};
    });
    whenFinished(produce, this, [this, opening, chosen](Produced produced) {
        if (opening != m_opening)
            return; // the sheet closed meanwhile
        // Named and typed after the format the bytes are in, whatever is picked by now.
        if (produced.bytes)
            presentSaveDialog(std::move(produced.bytes), chosen);
        else
            setExportError(produced.error);
        setIsExporting(false);
    });
}

void ExportController::presentSaveDialog(std::shared_ptr<const std::string> bytes, ExportFormat format)
{
    const quint64 opening = m_opening;
    m_dialog.present(saveRequest(format),
        [self = QPointer<ExportController>(this), opening, bytes = std::move(bytes)](std::optional<QString> path) {
            if (!self || self->m_opening != opening || !path)
                return;
            self->saveExport(*bytes, *path);
        });
}

void ExportController::saveExport(const std::string &bytes, const QString &path)
{
    // Written aside and put in place at the end: a failure leaves no half-written file, and a file
    // chosen for replacement stays as it was.
    QSaveFile file(path);
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit();
    if (!written) {
        // A commit that fails may leave no error on the file: the system's own reason is then used.
        const int error = fileErrorNumber(
            file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error(), errno);
        //% "Error al guardar: %@"
        //: Export error: the file could not be written; the system's reason
        setExportError(Translations::filled(
            qtTrId("Error al guardar: %@"), {Translations::reasonText(systemReason(error), error)}));
        return;
    }
    m_binding.dismiss();
    UrlOpener::shared().revealFile(path);
}

void ExportController::close()
{
    m_binding.dismiss();
}

void ExportController::dismissError()
{
    setExportError(std::nullopt);
}

void ExportController::setIsExporting(bool on)
{
    if (m_isExporting == on)
        return;
    m_isExporting = on;
    emit isExportingChanged();
    emit exportEnabledChanged();
}

void ExportController::setExportError(std::optional<QString> text)
{
    if (m_exportError == text)
        return;
    m_exportError = std::move(text);
    emit exportErrorChanged();
}

} // namespace tavrin
