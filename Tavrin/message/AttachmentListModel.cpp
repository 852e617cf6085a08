#include "message/AttachmentListModel.h"

#include "foundation/ByteCount.h"
#include "foundation/Localization.h"
#include "platform/BidiText.h"
#include "platform/FileErrors.h"
#include "platform/NameText.h"
#include "platform/SavePanel.h"
#include "platform/Translations.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QTextBoundaryFinder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

namespace {
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

AttachmentListModel::AttachmentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void AttachmentListModel::setAttachments(std::vector<EmailAttachment> attachments)
{
    if (attachments == m_attachments)
        return;
    beginResetModel();
    m_attachments = std::move(attachments);
    endResetModel();
}

int AttachmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_attachments.size());
}

QVariant AttachmentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EmailAttachment &a = m_attachments[std::size_t(index.row())];
    switch (role) {
    case FileNameRole:
    case Qt::DisplayRole:
        // On one line first (a line break is a space), then without the controls.
        return NameText::attachment(bidi::withoutControls(NameText::oneLine(q(a.fileName))));
    case SymbolRole:
        return attachmentIconName(a);
    case DetailTextRole:
        return attachmentDetailText(a);
    case AttachmentIDRole:
        return q(a.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> AttachmentListModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {SymbolRole, "symbol"}, {DetailTextRole, "detailText"},
        {AttachmentIDRole, "attachmentID"}};
}

QString AttachmentListModel::attachmentIconName(const EmailAttachment &attachment)
{
    const std::string_view type = attachment.mimeType;
    if (type.starts_with("image/"))
        return QStringLiteral("photo");
    if (type == "application/pdf")
        return QStringLiteral("doc.richtext");
    if (type.starts_with("text/"))
        return QStringLiteral("doc.text");
    return QStringLiteral("paperclip");
}

QString AttachmentListModel::attachmentDetailText(const EmailAttachment &attachment)
{
    return q(bytecount::formatFile(attachment.data.size())) + QStringLiteral(" - ") + bareType(attachment.mimeType);
}

QString AttachmentListModel::bareType(std::string_view contentType)
{
    // The type and subtype alone, without the parameters (name, charset, boundary) that follow them.
    const std::size_t semicolon = contentType.find(';');
    return bidi::withoutControls(q(contentType.substr(0, semicolon))).trimmed();
}

QString AttachmentListModel::countText(int count)
{
    //% "%Ln attachment(s)"
    //: Attachments count label
    return qtTrId("attachments_count_format", count);
}

QString AttachmentListModel::suggestedFileName(const EmailAttachment &attachment)
{
    QString name = q(attachment.fileName);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QChar(u'\0'), QLatin1Char('_'));
    name = bidi::withoutControls(name);
    // Never a hidden file (".bashrc" would be the shell's own): leading dots and the spaces
    // around the name go.
    for (;;) {
        const QString before = name;
        name = name.trimmed();
        while (name.startsWith(QLatin1Char('.')))
            name.remove(0, 1);
        if (name == before)
            break;
    }
    if (name.isEmpty()) {
        //% "attachment"
        //: File name offered when saving an attachment whose own name is empty or unusable
        return qtTrId("attachment_file_fallback");
    }
    return shortenedFileName(name);
}

QString AttachmentListModel::shortenedFileName(const QString &name, int maxBytes)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    // The extension stays when it is short; the stem loses whole characters from its end.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString extension = dot > 0 ? name.mid(dot) : QString();
    if (extension.toUtf8().size() > 32)
        extension.clear();
    const QString stem = extension.isEmpty() ? name : name.left(dot);
    const int room = maxBytes - int(extension.toUtf8().size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stem);
    qsizetype cut = 0;
    int bytes = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        const int size = int(QStringView(stem).mid(cut, next - cut).toUtf8().size());
        if (bytes + size > room)
            break;
        bytes += size;
        cut = next;
    }
    return stem.left(cut) + extension;
}

namespace {

// Writes `size` bytes to `path` through a new file in the same folder (private name, removed on
// failure) renamed over it once written and synced; an existing file's permissions are kept. The
// error number of the step that failed; 0 when written.
int writeWhole(const QString &chosen, const char *data, std::size_t size)
{
    // A link chosen is written through, as a plain write would.
    const QString path = QFileInfo(chosen).isSymLink() ? QFileInfo(chosen).symLinkTarget() : chosen;
    const QByteArray target = QFile::encodeName(path);
    const QFileInfo info(path);
    const QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
        + QStringLiteral(".saving-") + QString::number(QRandomGenerator::global()->generate64(), 36));
    struct stat existing { };
    const bool replaces = ::stat(target.constData(), &existing) == 0;
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    int error = 0;
    if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    for (std::size_t written = 0; !error && written < size;) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        written += std::size_t(n);
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return error;
    }
    return 0;
}

} // namespace

std::optional<QString> AttachmentListModel::saveAttachment(const EmailAttachment &attachment)
{
    const std::optional<QString> path = SavePanel::shared().chooseLocation(suggestedFileName(attachment));
    if (!path || path->isEmpty())
        return std::nullopt;
    // Read before the file is made: bytes that cannot be read leave no empty file behind.
    const auto bytes = attachment.data.read();
    if (!bytes)
        return Translations::said(bytes.error());
    // Written whole or not at all, into a new file beside the chosen one that takes its name once
    // complete: the reason of the step that failed is the system's own (read at once), and
    // nothing is left behind (no empty or cut-short file).
    const int error = writeWhole(*path, bytes->data(), bytes->size());
    if (error == 0)
        return std::nullopt;
    return Translations::reasonText(systemReason(error), error);
}

} // namespace tavrin
