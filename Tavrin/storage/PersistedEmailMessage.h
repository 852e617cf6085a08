#pragma once
// The stored form of one message. The four list fields hold the compact JSON arrays of the
// message's lists ("[]" when empty); zero bytes, the default, is no valid list.

#include "core/EmailMessage.h"
#include "core/SharedString.h"
#include "foundation/Date.h"
#include "storage/PersistedEmailAttachment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

struct PersistedEmailMessage {
    std::string id;
    std::string sourceLibraryID;
    std::string sourceLibraryName;
    std::string subject;
    std::optional<std::string> fromName;
    std::string fromAddress;
    std::string toData;
    std::string ccData;
    std::optional<Date> date;
    std::string snippet;
    std::optional<SharedString> plainBody;
    std::optional<SharedString> htmlBody;
    std::string labelsData;
    std::string conversationID;
    std::optional<std::string> inReplyTo;
    std::string referencesData;
    std::optional<std::string> category;
    std::vector<PersistedEmailAttachment> attachments;  // in the message's order

    std::int64_t storeKey = 0;  // the stored row; 0 until stored

    // Every field at its default (what a stored row without values reads as).
    PersistedEmailMessage() = default;
    PersistedEmailMessage(std::string id, std::string sourceLibraryID, std::string sourceLibraryName,
                          std::string subject, std::optional<std::string> fromName, std::string fromAddress,
                          std::string toData, std::string ccData, std::optional<Date> date, std::string snippet,
                          std::optional<SharedString> plainBody, std::optional<SharedString> htmlBody,
                          std::string labelsData, std::string conversationID, std::optional<std::string> inReplyTo,
                          std::string referencesData, std::optional<std::string> category,
                          std::vector<PersistedEmailAttachment> attachments);

    // A new record from a message: every field, the category even when it is none, and one
    // attachment record per attachment with its id and contents.
    static PersistedEmailMessage from(const EmailMessage &message);

    // Overwrites the record from a message: every field but `id`; `category` only when the message
    // has one (a stored category survives storing the message again); the attachment records are
    // replaced by new ones made from the message's attachments.
    void update(const EmailMessage &message);

    // Records are equal when they stand for the same stored row; a record not yet stored equals
    // only itself.
    friend bool operator==(const PersistedEmailMessage &a, const PersistedEmailMessage &b)
    {
        return &a == &b || (a.storeKey != 0 && a.storeKey == b.storeKey);
    }
};

// One attachment record made from an attachment (id and contents copied).
PersistedEmailAttachment persistedAttachment(const EmailAttachment &attachment);

} // namespace tavrin
