#include "message/AttachmentListModel.h"

#include "foundation/ByteCount.h"
#include "foundation/Localization.h"
#include "platform/SavePanel.h"

#include <QSaveFile>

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
        return q(a.fileName);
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
    return q(bytecount::formatFile(attachment.data.size())) + QStringLiteral(" - ") + q(attachment.mimeType);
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
    name.replace(QChar(u'\0'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("attachment");
    return name;
}

std::optional<QString> AttachmentListModel::saveAttachment(const EmailAttachment &attachment)
{
    const std::optional<QString> path = SavePanel::shared().chooseLocation(suggestedFileName(attachment));
    if (!path || path->isEmpty())
        return std::nullopt;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const std::string_view bytes = attachment.data.view();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tavrin
