#pragma once

#include "core/EmailAddress.h"
#include "core/EmailAttachment.h"
#include "core/SharedString.h"
#include "foundation/Date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// One e-mail with decoded headers, bodies, attachments, labels and a conversation key.
// Texts are NFC, so byte equality is canonical equivalence. Ids are not unique.
struct EmailMessage {
    std::string id;
    std::string sourceLibraryID;
    std::string sourceLibraryName;
    std::string subject;
    EmailAddress from;
    std::vector<EmailAddress> to;
    std::vector<EmailAddress> cc;
    std::optional<Date> date;
    std::string snippet;
    std::optional<SharedString> plainBody;
    std::optional<SharedString> htmlBody;
    std::vector<EmailAttachment> attachments;
    std::vector<std::string> labels;
    std::string conversationID;
    std::optional<std::string> inReplyTo;
    std::vector<std::string> references;
    std::optional<std::string> category;

    friend bool operator==(const EmailMessage &, const EmailMessage &) = default;
};

std::size_t hashValue(const EmailMessage &m);

// Reads the bodies and attachment bytes of a message (or of a stored record, which has the same
// members), so that what writes them next finds them read; why the first that cannot be read
// could not, if any.
template <typename Message> std::optional<Error> unreadablePart(const Message &m)
{
    for (const auto *body : {&m.plainBody, &m.htmlBody}) {
        if (*body) {
            if (auto read = (*body)->read(); !read)
                return read.error();
        }
    }
    for (const auto &attachment : m.attachments) {
        if (auto read = attachment.data.read(); !read)
            return read.error();
    }
    return std::nullopt;
}

} // namespace tavrin
