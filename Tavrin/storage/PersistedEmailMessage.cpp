/*
 * Builds stored records from model messages and attachments. The address and string lists become
 * JSON text through modeljson, and attachments are converted one by one in their order. from()
 * makes a new record, while update() overwrites an existing one in place and keeps its id. Store
 * and message keys are never set here, so every attachment built stays 0 until the store places
 * it.
 */
#include "storage/PersistedEmailMessage.h"

#include "core/ModelJson.h"
#include "foundation/Uuid.h"

namespace tavrin {

// Only the id gets a value here, a new random UUID; the other fields keep their member defaults.
PersistedEmailAttachment::PersistedEmailAttachment() : id(uuid::create()) {}

PersistedEmailAttachment::PersistedEmailAttachment(std::string id, std::string fileName, std::string mimeType,
                                                   SharedString data, std::optional<std::string> contentID,
                                                   bool isInline)
    : id(std::move(id)), fileName(std::move(fileName)), mimeType(std::move(mimeType)), data(std::move(data)),
      contentID(std::move(contentID)), isInline(isInline)
{
}

PersistedEmailMessage::PersistedEmailMessage(
    std::string id, std::string sourceLibraryID, std::string sourceLibraryName, std::string subject,
    std::optional<std::string> fromName, std::string fromAddress, std::string toData, std::string ccData,
    std::optional<Date> date, std::string snippet, std::optional<SharedString> plainBody,
    std::optional<SharedString> htmlBody, std::string labelsData, std::string conversationID,
    std::optional<std::string> inReplyTo, std::string referencesData, std::optional<std::string> category,
    std::vector<PersistedEmailAttachment> attachments)
    : id(std::move(id)), sourceLibraryID(std::move(sourceLibraryID)), sourceLibraryName(std::move(sourceLibraryName)),
      subject(std::move(subject)), fromName(std::move(fromName)), fromAddress(std::move(fromAddress)),
      toData(std::move(toData)), ccData(std::move(ccData)), date(date), snippet(std::move(snippet)),
      plainBody(std::move(plainBody)), htmlBody(std::move(htmlBody)), labelsData(std::move(labelsData)),
      conversationID(std::move(conversationID)), inReplyTo(std::move(inReplyTo)),
      referencesData(std::move(referencesData)), category(std::move(category)), attachments(std::move(attachments))
{
}

PersistedEmailAttachment persistedAttachment(const EmailAttachment &a)
{
    // The model attachment's id is carried over rather than a fresh one being made.
    return PersistedEmailAttachment(a.id, a.fileName, a.mimeType, a.data, a.contentID, a.isInline);
}

namespace {

std::vector<PersistedEmailAttachment> persistedAttachments(const EmailMessage &message)
{
    std::vector<PersistedEmailAttachment> out;
    out.reserve(message.attachments.size());
    for (const EmailAttachment &a : message.attachments)
        out.push_back(persistedAttachment(a));
    return out;
}

} // namespace

PersistedEmailMessage PersistedEmailMessage::from(const EmailMessage &m)
{
    return PersistedEmailMessage(m.id, m.sourceLibraryID, m.sourceLibraryName, m.subject, m.from.name,
                                 m.from.address, modeljson::addressesToJson(m.to), modeljson::addressesToJson(m.cc),
                                 m.date, m.snippet, m.plainBody, m.htmlBody, modeljson::stringsToJson(m.labels),
                                 m.conversationID, m.inReplyTo, modeljson::stringsToJson(m.references), m.category,
                                 persistedAttachments(m));
}

// The id is never assigned, so the record keeps the identity it was stored under.
void PersistedEmailMessage::update(const EmailMessage &m)
{
    sourceLibraryID = m.sourceLibraryID;
    sourceLibraryName = m.sourceLibraryName;
    subject = m.subject;
    fromName = m.from.name;
    fromAddress = m.from.address;
    toData = modeljson::addressesToJson(m.to);
    ccData = modeljson::addressesToJson(m.cc);
    date = m.date;
    snippet = m.snippet;
    // The bodies are replaced whole, so a body absent from `m` clears the stored one.
    plainBody = m.plainBody;
    htmlBody = m.htmlBody;
    labelsData = modeljson::stringsToJson(m.labels);
    conversationID = m.conversationID;
    inReplyTo = m.inReplyTo;
    referencesData = modeljson::stringsToJson(m.references);
    // The category is overwritten only when `m` has one; a message without one keeps the old
    // category.
    if (m.category)
        category = m.category;
    // The new attachment records have store key 0, so by the equality operator they equal none of
    // the old records they replace.
    attachments = persistedAttachments(m);
}

} // namespace tavrin
