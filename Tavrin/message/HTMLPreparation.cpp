/*
 * Prepares a mail's HTML body before it is shown. It takes an appearance hint from the stored HTML
 * and replaces "cid:" references to inline attachments with base64 data addresses. Each referenced
 * attachment is encoded at most once and reused for later references. The optional KeepGoing
 * callback is asked before the appearance scan finishes into the replacement and before each new
 * encoding; a false answer makes the whole preparation return none.
 */
#include "message/HTMLPreparation.h"

#include "foundation/Base64.h"

#include <string_view>

namespace tavrin {

namespace {

// Characters that may continue a content ID in a reference: the address-text characters without
// "&" and "'", which end a reference in HTML (an entity, a quote), plus "." and "@".
bool continuesContentID(char c)
{
    // A content ID counts as matched only when the next character could not continue it, so the
    // match ends at an ID boundary.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%*+-./=?@^_`{|}~").find(c) != std::string_view::npos;
}

bool isTokenChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // The token characters are printable ASCII other than space and the listed separators.
    return u > 0x20 && u < 0x7F && std::string_view("()<>@,;:\\\"/[]?=").find(c) == std::string_view::npos;
}

// The media type of a Content-Type value without parameters; a malformed one becomes
// application/octet-stream (it must not end the attribute that holds the address).
std::string mediaType(std::string_view contentType)
{
    // The parameters after the first ";" are cut off.
    std::string_view type = contentType.substr(0, contentType.find(';'));
    const std::size_t first = type.find_first_not_of(" \t\r\n");
    // A value that is empty or blank gives an empty media type, not application/octet-stream.
    if (first == std::string_view::npos)
        return {};
    // White space is trimmed from both ends.
    type = type.substr(first, type.find_last_not_of(" \t\r\n") - first + 1);
    const std::size_t slash = type.find('/');
    // There must be at least one character on each side of the slash: "text/" and "/plain" are not
    // valid.
    bool valid = slash != std::string_view::npos && slash > 0 && slash + 1 < type.size();
    for (std::size_t i = 0; valid && i < type.size(); ++i)
        valid = i == slash || isTokenChar(type[i]);
    // Examples: "image/png; name=a.png" gives "image/png", while a type containing a quote or a
    // space becomes application/octet-stream.
    return valid ? std::string(type) : std::string("application/octet-stream");
}

} // namespace

std::optional<HTMLAppearance> HTMLPreparation::appearanceHint(std::string_view html)
{
    // A declared scheme wins over the body's background.
    if (const auto declared = HTMLView::detectColorScheme(html))
        return declared;
    const auto background = HTMLView::bodyBackgroundColor(html);
    if (!background)
        return std::nullopt;
    const auto luminance = HTMLView::luminance(*background);
    if (!luminance)
        return std::nullopt;
    // For example, background "#333333" has a luminance of about 0.2 and gives a dark hint;
    // "#cccccc", about 0.8, gives a light one.
    return *luminance < 0.4 ? HTMLAppearance::dark : HTMLAppearance::light;
}

std::string HTMLPreparation::dataURL(const EmailAttachment &attachment)
{
    return "data:" + mediaType(attachment.mimeType) + ";base64," + base64::encode(attachment.data.view());
}

std::optional<std::string> HTMLPreparation::replaceContentIDs(
    std::string_view html, const std::vector<EmailAttachment> &attachments, const KeepGoing &keepGoing)
{
    // `url` starts empty and is filled the first time the attachment's ID is found.
    struct Inline {
        const EmailAttachment *attachment;
        std::string_view contentID;
        std::optional<std::string> url; // made on first use
    };
    std::vector<Inline> inlines;
    for (const EmailAttachment &a : attachments) {
        // Only inline attachments with a non-empty content ID can be referenced; the order of
        // attachments is kept.
        if (a.isInline && a.contentID && !a.contentID->empty())
            inlines.push_back({&a, *a.contentID, std::nullopt});
    }
    // With nothing to replace, the HTML is copied unchanged and KeepGoing is never asked.
    if (inlines.empty())
        return std::string(html);

    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    // The search runs over the original HTML, and the output is built separately, so inserted data
    // addresses are never searched again.
    for (std::size_t at = html.find("cid:"); at != std::string_view::npos; at = html.find("cid:", at)) {
        const std::string_view rest = html.substr(at + 4);
        Inline *match = nullptr;
        std::size_t length = 0;
        // For each candidate both forms are tried before the next candidate, so the first
        // attachment in list order that matches wins.
        for (Inline &candidate : inlines) {
            const std::string_view id = candidate.contentID;
            // Bare form: in "cid:img10" the ID "img1" is followed by "0", which continues an ID,
            // so it does not match.
            if (rest.starts_with(id) && (rest.size() == id.size() || !continuesContentID(rest[id.size()]))) {
                match = &candidate;
                length = 4 + id.size();
                break;
            }
            // Bracketed form: "cid:<img1>" requires the closing ">" right after the ID, and the
            // brackets are replaced as well.
            if (rest.size() >= id.size() + 2 && rest[0] == '<' && rest.substr(1, id.size()) == id
                && rest[id.size() + 1] == '>') {
                match = &candidate;
                length = 4 + id.size() + 2;
                break;
            }
        }
        if (!match) {
            // No inline attachment matches, so the reference is left as it is and the search
            // continues after "cid:".
            at += 4;
            continue;
        }
        // Encoding is the costly step, so KeepGoing is asked only before the first encoding of
        // each attachment.
        if (!match->url) {
            if (keepGoing && !keepGoing())
                return std::nullopt;
            match->url = dataURL(*match->attachment);
        }
        // The text between the end of the previous replacement and this reference is copied first.
        out.append(html.substr(copied, at - copied));
        out.append(*match->url);
        at += length;
        copied = at;
    }
    // The rest after the last replacement, or the whole text when nothing matched.
    out.append(html.substr(copied));
    return out;
}

std::optional<PreparedHTML> HTMLPreparation::resolveInlineImages(
    const EmailMessage &message, const KeepGoing &keepGoing)
{
    // With no HTML body, both the html and the hint stay none; this is a result, not a stop.
    if (!message.htmlBody)
        return PreparedHTML {};
    const std::string_view html = message.htmlBody->view();
    PreparedHTML prepared;
    // The hint is taken from the HTML as stored, before the data addresses make it larger.
    prepared.hint = appearanceHint(html);
    if (keepGoing && !keepGoing())
        return std::nullopt;
    auto replaced = replaceContentIDs(html, message.attachments, keepGoing);
    if (!replaced)
        return std::nullopt;
    prepared.html = std::move(*replaced);
    return prepared;
}

} // namespace tavrin
