#pragma once
// The attachments of the shown message as a list for the attachment section: type symbol, file
// name and detail line per row, in stored order. Also the section's pure rules and the save.

#include "core/EmailAttachment.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string_view>
#include <vector>

namespace tavrin {

class AttachmentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message detail controller makes the attachment list.")

public:
    // FileNameRole is the stored name without control characters, as the row shows it.
    enum Role { FileNameRole = Qt::UserRole + 1, SymbolRole, DetailTextRole, AttachmentIDRole };

    explicit AttachmentListModel(QObject *parent = nullptr);

    // Replaces the rows (a reset only when the attachments differ).
    void setAttachments(std::vector<EmailAttachment> attachments);
    const std::vector<EmailAttachment> &attachments() const { return m_attachments; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "photo" for image/ types, "doc.richtext" for exactly application/pdf, "doc.text" for text/
    // types, else "paperclip" (the type as stored, compared case-sensitively).
    static QString attachmentIconName(const EmailAttachment &attachment);
    // The size as a file size, " - ", and the bare type (bareType).
    static QString attachmentDetailText(const EmailAttachment &attachment);
    // A Content-Type value without its parameters: "application/pdf; name=\"a.pdf\"" gives
    // "application/pdf".
    static QString bareType(std::string_view contentType);
    // The count label, "%d attachment(s)".
    static QString countText(int count);
    // The stored file name made safe as one path component: "/", "\" and NUL become "_", other
    // control characters and bidirectional controls are dropped, leading dots and surrounding
    // spaces go (no hidden file), a name left empty becomes the translated "attachment", and a
    // name longer than a file system takes is shortened (shortenedFileName).
    static QString suggestedFileName(const EmailAttachment &attachment);
    // `name` cut to at most `maxBytes` bytes of UTF-8 at a character boundary, keeping its
    // extension (up to 32 bytes of it).
    static QString shortenedFileName(const QString &name, int maxBytes = 255);
    // Asks the save panel where to save the attachment and writes its bytes there, replacing an
    // existing file. The error's description when the bytes could not be read (nothing is
    // written) or the write failed; none when it was saved or the user cancelled.
    static std::optional<QString> saveAttachment(const EmailAttachment &attachment);

private:
    std::vector<EmailAttachment> m_attachments;
};

} // namespace tavrin
