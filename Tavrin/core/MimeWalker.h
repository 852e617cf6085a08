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

// What one part contributes to its message: the first non-empty plain and HTML bodies found in it
// and all its attachments, in order.
struct MimePart {
    std::optional<SharedString> plainBody;
    std::optional<SharedString> htmlBody;
    std::vector<EmailAttachment> attachments;
};

// Multiparts nested deeper than this are read as if they had no boundary.
inline constexpr int kMaxMultipartDepth = 32;

// Walks a body with its header block. A multipart's parts are walked in order (the kind of
// multipart makes no difference); a multipart without usable boundary, or whose boundary never
// appears, gives its body as plain text. A part's headers end as splitHeaderBlock() says. A leaf
// is transfer-decoded; it is an attachment when its disposition says "attachment", or when it is
// no text/plain or text/html part and has an "inline" disposition, a Content-ID or a file name.
// An attachment keeps its bytes exactly; any other leaf is a body, its text without the white
// space at its end, decoded by its charset (HTML for text/html, else plain). Never fails.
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
