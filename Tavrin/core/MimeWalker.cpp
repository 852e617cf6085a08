#include "core/MimeWalker.h"

#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"
#include "core/MessageIds.h"
#include "core/TextDecoding.h"
#include "core/TransferDecoding.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

namespace tavrin::mail {

namespace {

struct Split {
    std::vector<std::string_view> parts; // untrimmed, between the delimiter lines
    bool sawBoundary = false;
};

// Cuts a body with LF line ends at its delimiter lines.
Split splitAtDelimiters(std::string_view body, std::string_view boundary)
{
    Split split;
    std::string delimiter = "--";
    delimiter += boundary;
    bool inside = false;
    std::size_t partStart = 0;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = bytes::find(body, delimiter, pos);
        if (hit == std::string_view::npos)
            break;
        pos = hit + 1;
        if (hit > 0 && body[hit - 1] != '\n')
            continue;
        const std::size_t after = hit + delimiter.size();
        const bool isDelimiter = after == body.size() || body[after] == '\n';
        // A closing line closes whatever follows the "--" on its line (white space, a footer
        // glued to it).
        const bool isClosing = !isDelimiter && body.compare(after, 2, "--") == 0;
        if (!isDelimiter && !isClosing)
            continue;
        split.sawBoundary = true;
        if (inside)
            split.parts.push_back(body.substr(partStart, hit > partStart ? hit - 1 - partStart : 0));
        if (isClosing)
            return split;
        inside = true;
        partStart = after == body.size() ? after : after + 1;
        pos = partStart;
    }
    if (inside) // no closing line: the last part still counts
        split.parts.push_back(body.substr(partStart));
    return split;
}

class Walker {
public:
    MimePart walk(std::string_view body, const HeaderBlock &headers, int depth);

private:
    MimePart walkMultipart(std::string_view body, std::string_view boundary, int depth);
    MimePart walkLeaf(std::string_view body, const HeaderBlock &headers, std::string_view contentType);
    static MimePart plainText(std::string_view body)
    {
        MimePart r;
        r.plainBody = SharedString(toNfc(decodeTextFallback(bytes::trimEnd(body))));
        return r;
    }
};

MimePart Walker::walk(std::string_view body, const HeaderBlock &headers, int depth)
{
    const std::string_view contentType = headers.value("content-type").value_or("text/plain");
    if (!bytes::containsIgnoreAsciiCase(contentType, "multipart/"))
        return walkLeaf(body, headers, contentType);

    const std::optional<std::string> boundary = headerParameter("boundary", contentType);
    if (!boundary || boundary->empty() || depth >= kMaxMultipartDepth)
        return plainText(body);
    if (headers.isLatin1("content-type")) {
        // The header was read as Latin-1; match the boundary against the body's own bytes.
        std::string raw;
        std::size_t i = 0;
        bool fits = true;
        while (i < boundary->size() && fits) {
            const char32_t cp = text::nextCodePoint(*boundary, i);
            fits = cp <= 0xFF;
            raw.push_back(char(cp));
        }
        if (fits)
            return walkMultipart(body, raw, depth);
    }
    return walkMultipart(body, *boundary, depth);
}

MimePart Walker::walkMultipart(std::string_view body, std::string_view boundary, int depth)
{
    const Split split = splitAtDelimiters(body, boundary);
    if (!split.sawBoundary)
        return plainText(body);

    MimePart result;
    for (const std::string_view part : split.parts) {
        const std::string_view text = bytes::trimStart(part);
        if (text.empty())
            continue;
        MimePart sub;
        // A part that opens with a blank line and whose text does not start with a header of its
        // own has no headers at all: its text is its body.
        const std::size_t firstBreak = part.find('\n');
        const bool opensBlank = firstBreak != std::string_view::npos && bytes::isBlank(part.substr(0, firstBreak));
        if (opensBlank && !bytes::startsWithIgnoreAsciiCase(text, "content-")) {
            sub = walk(text, HeaderBlock(), depth + 1);
        } else {
            const HeaderSplit split = splitHeaderBlock(text);
            sub = walk(split.body, HeaderBlock::parse(split.headers), depth + 1);
        }
        if (!result.plainBody && sub.plainBody && !sub.plainBody->empty())
            result.plainBody = std::move(sub.plainBody);
        if (!result.htmlBody && sub.htmlBody && !sub.htmlBody->empty())
            result.htmlBody = std::move(sub.htmlBody);
        for (EmailAttachment &a : sub.attachments)
            result.attachments.push_back(std::move(a));
    }
    return result;
}

MimePart Walker::walkLeaf(std::string_view body, const HeaderBlock &headers, std::string_view contentType)
{
    const std::string_view disposition = headers.value("content-disposition").value_or("");
    std::optional<std::string> fileName = attachmentFileName(headers);
    std::optional<std::string> contentID = optionalMessageID(headers.value("content-id"));

    const bool isHtml = bytes::containsIgnoreAsciiCase(contentType, "text/html");
    const bool isText = isHtml || bytes::containsIgnoreAsciiCase(contentType, "text/plain");
    const bool isInlineDisposition = bytes::containsIgnoreAsciiCase(disposition, "inline");
    const bool isAttachment = bytes::containsIgnoreAsciiCase(disposition, "attachment")
        || (!isText && (isInlineDisposition || contentID || fileName));

    // An attachment's bytes are exactly what the part holds (a saved text file keeps its last line
    // break); a body shown as text loses the white space at its end.
    std::string storage;
    const std::string_view content = decodeTransferEncoding(
        isAttachment ? body : bytes::trimEnd(body), headers.value("content-transfer-encoding").value_or(""), storage);

    MimePart result;
    if (isAttachment) {
        EmailAttachment a;
        a.id = uuid::create();
        if (fileName)
            a.fileName = std::move(*fileName);
        else if (contentID)
            a.fileName = *contentID;
        else
            a.fileName = "attachment-" + uuid::create();
        a.mimeType = std::string(headers.value("content-type").value_or("text/plain"));
        a.data = content.data() == storage.data() ? SharedString(std::move(storage)) : SharedString(content);
        a.isInline = isInlineDisposition || contentID.has_value();
        a.contentID = std::move(contentID);
        result.attachments.push_back(std::move(a));
        return result;
    }
    const std::optional<std::string> charset = headerParameter("charset", contentType);
    SharedString decoded(toNfc(decodeText(content, charset)));
    if (isHtml)
        result.htmlBody = std::move(decoded);
    else
        result.plainBody = std::move(decoded);
    return result;
}

} // namespace

MimePart parseMIMEPart(std::string_view body, const HeaderBlock &headers)
{
    std::string storage;
    return Walker().walk(bytes::unifyLineEnds(body, storage), headers, 0);
}

std::vector<std::string> splitMultipart(std::string_view body, std::string_view boundary)
{
    std::string storage;
    const Split split = splitAtDelimiters(bytes::unifyLineEnds(body, storage), boundary);
    std::vector<std::string> out;
    for (const std::string_view part : split.parts) {
        const std::string_view trimmed = bytes::trim(part);
        if (!trimmed.empty())
            out.emplace_back(trimmed);
    }
    return out;
}

std::optional<std::string> attachmentFileName(const HeaderBlock &headers)
{
    for (const auto &[header, parameter] :
        {std::pair {"content-disposition", "filename"}, std::pair {"content-type", "name"}}) {
        if (const auto value = headers.value(header)) {
            const auto name = headerParameter(parameter, *value);
            if (name && !name->empty())
                return toNfc(decodeEncodedWords(*name));
        }
    }
    return std::nullopt;
}

} // namespace tavrin::mail
