#pragma once
// The MIME structure of a message body: multiparts, text leaves and attachments.

#include "core/EmailAttachment.h"
#include "core/HeaderBlock.h"
#include "core/SharedString.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// What one part contributes to its message: its plain and HTML bodies and all its attachments,
// in order.
struct MimePart {
    std::optional<SharedString> plainBody;
    std::optional<SharedString> htmlBody;
    std::vector<EmailAttachment> attachments;
};

// Multiparts nested deeper than this are read as if they had no boundary.
inline constexpr int kMaxMultipartDepth = 32;

// Walks a body with its header block. A multipart/alternative gives its first non-empty plain and
// HTML bodies; any other multipart shows its parts in order: each later text/plain body follows the
// first plain body after a blank line, each later HTML body follows the first HTML body after a
// line break. A part's headers end as splitHeaderBlock() says; the parts of a multipart/digest
// without a Content-Type are messages. Types and dispositions are compared by their type alone
// (headerValueType()). A leaf is transfer-decoded; it is an attachment when its disposition is
// "attachment"; when it is a text/plain or text/html part with a file name, unless it is the only
// part of the message; or when it is of any other type and has an "inline" disposition, a
// Content-ID or a file name. A nameless part of any other type is read as text only when it is
// the message's first body; after the first body (a named text part counts), inside a
// multipart/encrypted and as a message of a digest it is an attachment named after its type
// ("delivery-status.txt", "signature.asc", "encrypted.asc") or, for a message, its subject
// ("Subject.eml", else "Forwarded message.eml"). A multipart without usable boundary, or whose
// boundary never appears, is read the same way, its body as written taking the place of the
// content. An attachment keeps its bytes exactly; any other leaf is a body, its text without the
// white space at its end, decoded by its charset (HTML for text/html, else plain). A message
// that ends up with neither body shows its first named text part not sent as an attachment (which
// stays an attachment too). Generated names are single file name components. Never fails.
MimePart parseMIMEPart(std::string_view body, const HeaderBlock &headers);

// The part texts of a multipart body, each trimmed, empty ones dropped. A delimiter line is
// "--boundary", then nothing but white space or white space and any text; a line that starts with
// "--boundary--" is the closing line, whatever else it holds, and ends the body. A line that
// names a boundary declared inside the body ("--boundary--inner", "--boundary two") is neither,
// as it belongs to a nested multipart. The preamble and the epilogue are ignored; a last part that
// no closing line ends is kept.
std::vector<std::string> splitMultipart(std::string_view body, std::string_view boundary);

// The "filename" parameter of Content-Disposition, else the "name" parameter of Content-Type, with
// encoded words decoded; none when neither is present and non-empty.
std::optional<std::string> attachmentFileName(const HeaderBlock &headers);

} // namespace tavrin::mail
