#include "core/MimeWalker.h"

#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"
#include "core/MessageIds.h"
#include "core/TextDecoding.h"
#include "core/TransferDecoding.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <algorithm>
#include <unordered_set>

namespace tavrin::mail {

namespace {

struct Split {
    std::vector<std::string_view> parts; // untrimmed, between the delimiter lines
    bool sawBoundary = false;
};

// The boundaries that the headers inside a body declare ("boundary=x", "boundary="x""), read
// only when a line needs them.
class DeclaredBoundaries {
public:
    explicit DeclaredBoundaries(std::string_view body)
        : m_body(body)
    {
    }
    bool contains(std::string_view boundary)
    {
        if (!m_read) {
            read();
            m_read = true;
        }
        return m_values.contains(boundary);
    }

private:
    void read()
    {
        constexpr std::string_view kName = "boundary";
        for (std::size_t p = 0; p < m_body.size();) {
            const std::size_t hit = findIgnoringCase(p, kName);
            if (hit == std::string_view::npos)
                break;
            std::size_t i = hit + kName.size();
            p = i;
            while (i < m_body.size() && (m_body[i] == ' ' || m_body[i] == '\t'))
                ++i;
            if (i >= m_body.size() || m_body[i] != '=')
                continue;
            ++i;
            while (i < m_body.size() && (m_body[i] == ' ' || m_body[i] == '\t'))
                ++i;
            std::size_t end = i;
            if (i < m_body.size() && (m_body[i] == '"' || m_body[i] == '\'')) {
                const char quote = m_body[i++];
                end = m_body.find_first_of(quote == '"' ? "\"\n" : "'\n", i);
            } else {
                end = m_body.find_first_of("; \t\n", i);
            }
            if (end == std::string_view::npos)
                end = m_body.size();
            if (end > i)
                m_values.insert(m_body.substr(i, end - i));
        }
    }
    std::size_t findIgnoringCase(std::size_t from, std::string_view lowerNeedle) const
    {
        for (std::size_t i = m_body.find_first_of("bB", from); i != std::string_view::npos;
             i = m_body.find_first_of("bB", i + 1)) {
            if (bytes::equalsIgnoreAsciiCase(m_body.substr(i, lowerNeedle.size()), lowerNeedle))
                return i;
        }
        return std::string_view::npos;
    }

    std::string_view m_body;
    bool m_read = false;
    std::unordered_set<std::string_view> m_values;
};

enum class LineKind { Content, Delimiter, Closing };

// What a line that begins with "--" and the boundary is, given the rest of the line after them.
// White space may follow a delimiter ("--b", then transport padding or even words after a space),
// anything may follow a closing line ("--b--" with a list footer glued to it); but a line that
// names a boundary declared inside the body ("--b--alt", "--b two") belongs to a nested multipart.
LineKind classifyLine(std::string_view line, std::string_view rest, DeclaredBoundaries &declared)
{
    const bool closing = rest.starts_with("--");
    const std::string_view padding = closing ? rest.substr(2) : rest;
    if (bytes::isBlank(padding))
        return closing ? LineKind::Closing : LineKind::Delimiter;
    if (!closing && padding[0] != ' ' && padding[0] != '\t')
        return LineKind::Content;
    // The boundary this line would have in a nested multipart: without "--" and its own closing "--".
    std::string_view named = bytes::trimEnd(line.substr(2));
    if (declared.contains(named))
        return LineKind::Content;
    if (named.ends_with("--") && declared.contains(bytes::trimEnd(named.substr(0, named.size() - 2))))
        return LineKind::Content;
    return closing ? LineKind::Closing : LineKind::Delimiter;
}

// Cuts a body with LF line ends at its delimiter lines.
Split splitAtDelimiters(std::string_view body, std::string_view boundary)
{
    Split split;
    std::string delimiter = "--";
    delimiter += boundary;
    DeclaredBoundaries declared(body);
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
        const std::size_t lineEnd = std::min(body.find('\n', after), body.size());
        const LineKind kind
            = classifyLine(body.substr(hit, lineEnd - hit), body.substr(after, lineEnd - after), declared);
        if (kind == LineKind::Content)
            continue;
        split.sawBoundary = true;
        if (inside)
            split.parts.push_back(body.substr(partStart, hit > partStart ? hit - 1 - partStart : 0));
        if (kind == LineKind::Closing)
            return split;
        inside = true;
        partStart = lineEnd == body.size() ? lineEnd : lineEnd + 1;
        pos = partStart;
    }
    if (inside) // no closing line: the last part still counts
        split.parts.push_back(body.substr(partStart));
    return split;
}

// A walked part, and whether its plain body is text/plain content (and not the bytes of a
// nameless part of another type read as text).
struct Walked {
    MimePart part;
    bool plainIsText = false;
};

// Keeps the first non-empty body in `first`; a later one is joined to what is kept after
// `separator` when `join` holds, else left out. `joined` collects the joined text.
void collectBody(std::optional<SharedString> &first, std::string &joined, std::optional<SharedString> &next,
    std::string_view separator, bool join)
{
    if (!next || next->empty())
        return;
    if (!first) {
        first = std::move(next);
        return;
    }
    if (!join)
        return;
    if (joined.empty())
        joined = first->view();
    joined += separator;
    joined += next->view();
}

// The multipart a part sits in, where that changes how the part is read: the parts of a digest
// are messages unless they say otherwise, and the parts of an encrypted multipart are never
// shown as text.
enum class Container { Other, Digest, Encrypted };

// Types whose content is a whole message.
bool isMessageType(std::string_view type)
{
    return bytes::equalsIgnoreAsciiCase(type, "message/rfc822") || bytes::equalsIgnoreAsciiCase(type, "message/global")
        || bytes::equalsIgnoreAsciiCase(type, "message/news");
}

// Turns a text into something that can be one file name: control characters (and anything that
// is not a character) become spaces, slashes and backslashes dashes, white space runs one space;
// no dots or spaces at the start, at most `maxBytes` bytes (cut between characters). May come out
// empty.
std::string fileNameStem(std::string_view text, std::size_t maxBytes)
{
    std::string out;
    std::size_t i = 0;
    bool space = false;
    while (i < text.size()) {
        char32_t cp = text::nextCodePoint(text, i);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)
            || text::isWhiteSpace(cp)) {
            space = true;
            continue;
        }
        if (cp == '/' || cp == '\\')
            cp = '-';
        if (out.empty() && cp == '.')
            continue;
        if (space && !out.empty())
            out.push_back(' ');
        space = false;
        const std::size_t before = out.size();
        text::appendUtf8(out, cp);
        if (out.size() > maxBytes) {
            out.resize(before);
            break;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// A message kept as a file is named after its subject, else "Forwarded message", with ".eml".
std::string messageFileName(std::string_view message)
{
    const HeaderSplit split = splitHeaderBlock(message);
    const HeaderBlock headers = HeaderBlock::parse(split.headers);
    std::string stem;
    if (const auto subject = headers.value("subject"))
        stem = fileNameStem(toNfc(decodeEncodedWords(bytes::trim(*subject))), 120);
    return (stem.empty() ? std::string("Forwarded message") : stem) + ".eml";
}

// A nameless part kept as a file is named after its type: the usual name of reports, headers,
// signatures and keys; "encrypted.asc" for the data of an encrypted multipart; else the kind of
// content and the type's usual extension ("image.png", "attachment.pdf", "enriched.txt",
// "ms-tnef.bin").
std::string typeFileName(std::string_view type, Container container)
{
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"message/delivery-status", "delivery-status.txt"},
        {"message/global-delivery-status", "delivery-status.txt"},
        {"message/disposition-notification", "disposition-notification.txt"},
        {"message/global-disposition-notification", "disposition-notification.txt"},
        {"text/rfc822-headers", "rfc822-headers.txt"},
        {"message/global-headers", "rfc822-headers.txt"},
        {"application/pgp-signature", "signature.asc"},
        {"application/pgp-encrypted", "pgp-encrypted.txt"},
        {"application/pgp-keys", "key.asc"},
        {"application/pkcs7-signature", "smime.p7s"},
        {"application/x-pkcs7-signature", "smime.p7s"},
        {"application/pkcs7-mime", "smime.p7m"},
        {"application/x-pkcs7-mime", "smime.p7m"},
        {"text/calendar", "invite.ics"},
        {"text/vcard", "contact.vcf"},
        {"text/x-vcard", "contact.vcf"},
    };
    static constexpr std::pair<std::string_view, std::string_view> kExtensions[] = {
        {"pdf", "pdf"},
        {"zip", "zip"},
        {"gzip", "gz"},
        {"png", "png"},
        {"jpeg", "jpg"},
        {"jpg", "jpg"},
        {"gif", "gif"},
        {"webp", "webp"},
        {"tiff", "tif"},
        {"bmp", "bmp"},
        {"svg+xml", "svg"},
        {"html", "html"},
        {"xml", "xml"},
        {"json", "json"},
        {"csv", "csv"},
        {"rtf", "rtf"},
        {"msword", "doc"},
        {"vnd.ms-excel", "xls"},
        {"vnd.ms-powerpoint", "ppt"},
        {"vnd.openxmlformats-officedocument.wordprocessingml.document", "docx"},
        {"vnd.openxmlformats-officedocument.spreadsheetml.sheet", "xlsx"},
        {"vnd.openxmlformats-officedocument.presentationml.presentation", "pptx"},
        {"mpeg", "mpg"},
        {"mp4", "mp4"},
        {"ogg", "ogg"},
        {"wav", "wav"},
        {"octet-stream", "bin"},
    };
    if (container == Container::Encrypted && !bytes::equalsIgnoreAsciiCase(type, "application/pgp-encrypted"))
        return "encrypted.asc";
    for (const auto &[known, name] : kNames) {
        if (bytes::equalsIgnoreAsciiCase(type, known))
            return std::string(name);
    }
    const std::string lower = bytes::asciiLowered(type);
    const std::size_t slash = lower.find('/');
    const std::string_view top = std::string_view(lower).substr(0, std::min(slash, lower.size()));
    std::string_view sub
        = slash == std::string::npos ? std::string_view(lower) : std::string_view(lower).substr(slash + 1);
    if (sub.starts_with("x-"))
        sub.remove_prefix(2);
    std::string word; // the subtype as one file name word
    for (const char c : sub.substr(0, 64))
        word.push_back((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '_' ? c : '-');
    std::string_view extension;
    for (const auto &[known, ext] : kExtensions) {
        if (sub == known)
            extension = ext;
    }
    if (top == "text" || top == "message" || top == "multipart")
        return (word.empty() ? std::string(top) : word) + "." + std::string(extension.empty() ? "txt" : extension);
    if (top == "image" || top == "audio" || top == "video")
        return std::string(top) + "." + (extension.empty() ? (word.empty() ? "bin" : word) : std::string(extension));
    if (!extension.empty() || word.empty())
        return "attachment." + std::string(extension.empty() ? "bin" : extension);
    return word + ".bin";
}

class Walker {
public:
    // `alone`: the part is the whole message, or the only part of each multipart around it.
    Walked walk(std::string_view body, const HeaderBlock &headers, int depth, bool alone, Container container);
    // A message that has no plain or HTML body shows its first named text part that was not sent
    // marked as an attachment (which stays an attachment as well).
    void showNamedText(MimePart &part) const;

private:
    Walked walkMultipart(std::string_view body, const HeaderBlock &headers, std::string_view contentType,
        std::string_view boundary, int depth, bool alone, Container outer);
    Walked walkLeaf(std::string_view body, const HeaderBlock &headers, std::string_view contentType, bool alone,
        Container container);
    Walked unsplit(
        std::string_view body, const HeaderBlock &headers, std::string_view contentType, Container container);
    // A part of another type than plain or HTML text without a name is read as text only when it
    // is the first body: after the first body, inside an encrypted multipart and as a message of a
    // digest, it is kept as a file.
    bool keepAsFile(std::string_view type, Container container) const
    {
        return m_sawBody || container == Container::Encrypted
            || (container == Container::Digest && isMessageType(type));
    }
    Walked plainText(std::string_view body)
    {
        Walked r;
        r.part.plainBody = SharedString(toNfc(decodeTextFallback(bytes::trimEnd(body))));
        m_sawBody = m_sawBody || !r.part.plainBody->empty();
        return r;
    }

    struct NamedText {
        SharedString data;
        std::optional<std::string> charset;
        bool html = false;
    };
    bool m_sawBody = false; // a non-empty body, or a named text that may become one, came before
    std::optional<NamedText> m_namedText;
};

void Walker::showNamedText(MimePart &part) const
{
    if (part.plainBody || part.htmlBody || !m_namedText)
        return;
    SharedString text(toNfc(decodeText(bytes::trimEnd(m_namedText->data.view()), m_namedText->charset)));
    (m_namedText->html ? part.htmlBody : part.plainBody) = std::move(text);
}

Walked Walker::walk(std::string_view body, const HeaderBlock &headers, int depth, bool alone, Container container)
{
    const std::string_view contentType
        = headers.value("content-type").value_or(container == Container::Digest ? "message/rfc822" : "text/plain");
    const std::string_view type = headerValueType(contentType);
    if (!bytes::startsWithIgnoreAsciiCase(type, "multipart/"))
        return walkLeaf(body, headers, contentType, alone, container);

    const std::optional<std::string> boundary = headerParameter("boundary", contentType);
    if (!boundary || boundary->empty() || depth >= kMaxMultipartDepth)
        return unsplit(body, headers, contentType, container);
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
            return walkMultipart(body, headers, contentType, raw, depth, alone, container);
    }
    return walkMultipart(body, headers, contentType, *boundary, depth, alone, container);
}

// The parts of an alternative are one content in several forms: the first plain and the first
// HTML body are kept. Any other multipart (mixed, related, a report, ...) shows its parts one
// after the other: a later text/plain body follows the first plain body after a blank line, a
// later HTML body follows the first HTML body.
Walked Walker::walkMultipart(std::string_view body, const HeaderBlock &headers, std::string_view contentType,
    std::string_view boundary, int depth, bool alone, Container outer)
{
    const Split split = splitAtDelimiters(body, boundary);
    if (!split.sawBoundary)
        return unsplit(body, headers, contentType, outer);

    const std::string_view type = headerValueType(contentType);
    const bool alternative = bytes::equalsIgnoreAsciiCase(type, "multipart/alternative");
    const Container container = bytes::equalsIgnoreAsciiCase(type, "multipart/digest") ? Container::Digest
        : bytes::equalsIgnoreAsciiCase(type, "multipart/encrypted")                    ? Container::Encrypted
                                                                                       : Container::Other;
    const auto filled = std::count_if(
        split.parts.begin(), split.parts.end(), [](std::string_view part) { return !bytes::trimStart(part).empty(); });
    const bool onlyPart = alone && filled == 1;
    Walked result;
    std::string plainJoined;
    std::string htmlJoined;
    for (const std::string_view part : split.parts) {
        const std::string_view text = bytes::trimStart(part);
        if (text.empty())
            continue;
        Walked sub;
        // A part that opens with a blank line and whose text does not start with a header of its
        // own has no headers at all: its text is its body.
        const std::size_t firstBreak = part.find('\n');
        const bool opensBlank = firstBreak != std::string_view::npos && bytes::isBlank(part.substr(0, firstBreak));
        if (opensBlank && !bytes::startsWithIgnoreAsciiCase(text, "content-")) {
            sub = walk(text, HeaderBlock(), depth + 1, onlyPart, container);
        } else {
            const HeaderSplit split = splitHeaderBlock(text);
            sub = walk(split.body, HeaderBlock::parse(split.headers), depth + 1, onlyPart, container);
        }
        if (!result.part.plainBody)
            result.plainIsText = sub.plainIsText;
        collectBody(result.part.plainBody, plainJoined, sub.part.plainBody, "\n\n", !alternative && sub.plainIsText);
        collectBody(result.part.htmlBody, htmlJoined, sub.part.htmlBody, "\n", !alternative);
        for (EmailAttachment &a : sub.part.attachments)
            result.part.attachments.push_back(std::move(a));
    }
    if (!plainJoined.empty())
        result.part.plainBody = SharedString(std::move(plainJoined));
    if (!htmlJoined.empty())
        result.part.htmlBody = SharedString(std::move(htmlJoined));
    return result;
}

// A multipart that cannot be split (no boundary, a boundary that never appears, nested too deep)
// is read as text when it is the first body, else kept as a file of its bytes as written.
Walked Walker::unsplit(
    std::string_view body, const HeaderBlock &headers, std::string_view contentType, Container container)
{
    const std::string_view disposition = headerValueType(headers.value("content-disposition").value_or(""));
    const bool sentAsFile = bytes::equalsIgnoreAsciiCase(disposition, "attachment");
    const std::string_view type = headerValueType(contentType);
    if (!sentAsFile && !keepAsFile(type, container))
        return plainText(body);
    EmailAttachment a;
    a.id = uuid::create();
    std::optional<std::string> contentID = optionalMessageID(headers.value("content-id"));
    if (auto fileName = attachmentFileName(headers))
        a.fileName = std::move(*fileName);
    else if (contentID)
        a.fileName = *contentID;
    else if (sentAsFile)
        a.fileName = "attachment-" + uuid::create();
    else
        a.fileName = typeFileName(type, container);
    a.mimeType = std::string(contentType);
    a.data = SharedString(body);
    a.isInline = contentID.has_value();
    a.contentID = std::move(contentID);
    Walked result;
    result.part.attachments.push_back(std::move(a));
    return result;
}

Walked Walker::walkLeaf(
    std::string_view body, const HeaderBlock &headers, std::string_view contentType, bool alone, Container container)
{
    const std::string_view disposition = headerValueType(headers.value("content-disposition").value_or(""));
    std::optional<std::string> fileName = attachmentFileName(headers);
    std::optional<std::string> contentID = optionalMessageID(headers.value("content-id"));

    const std::string_view type = headerValueType(contentType);
    const bool isHtml = bytes::equalsIgnoreAsciiCase(type, "text/html");
    const bool isPlain = bytes::equalsIgnoreAsciiCase(type, "text/plain");
    const bool isText = isHtml || isPlain;
    const bool isInlineDisposition = bytes::equalsIgnoreAsciiCase(disposition, "inline");
    const bool isAttachmentDisposition = bytes::equalsIgnoreAsciiCase(disposition, "attachment");
    // A named text part is a file the sender attached, unless it is all the message holds.
    const bool sentAsFile
        = isAttachmentDisposition || (isText ? fileName && !alone : isInlineDisposition || contentID || fileName);
    const bool keptAsFile = !sentAsFile && !isText && keepAsFile(type, container);
    const bool isAttachment = sentAsFile || keptAsFile;

    // An attachment's bytes are exactly what the part holds (a saved text file keeps its last line
    // break); a body shown as text loses the white space at its end.
    std::string storage;
    const std::string_view content = decodeTransferEncoding(
        isAttachment ? body : bytes::trimEnd(body), headers.value("content-transfer-encoding").value_or(""), storage);

    Walked result;
    if (isAttachment) {
        EmailAttachment a;
        a.id = uuid::create();
        if (fileName)
            a.fileName = std::move(*fileName);
        else if (contentID)
            a.fileName = *contentID;
        else if (isMessageType(type))
            a.fileName = messageFileName(content);
        else if (keptAsFile)
            a.fileName = typeFileName(type, container);
        else
            a.fileName = "attachment-" + uuid::create();
        a.mimeType = std::string(contentType);
        a.data = content.data() == storage.data() ? SharedString(std::move(storage)) : SharedString(content);
        a.isInline = isInlineDisposition || contentID.has_value();
        a.contentID = std::move(contentID);
        // A named text part that was not sent as an attachment is what the message shows when it
        // has no other body.
        if (isText && !isAttachmentDisposition && !m_namedText && !bytes::isBlank(a.data.view())) {
            m_namedText = NamedText {a.data, headerParameter("charset", contentType), isHtml};
            m_sawBody = true;
        }
        result.part.attachments.push_back(std::move(a));
        return result;
    }
    const std::optional<std::string> charset = headerParameter("charset", contentType);
    SharedString decoded(toNfc(decodeText(content, charset)));
    m_sawBody = m_sawBody || !decoded.empty();
    if (isHtml) {
        result.part.htmlBody = std::move(decoded);
    } else {
        result.part.plainBody = std::move(decoded);
        result.plainIsText = isPlain;
    }
    return result;
}

} // namespace

MimePart parseMIMEPart(std::string_view body, const HeaderBlock &headers)
{
    std::string storage;
    Walker walker;
    MimePart part = walker.walk(bytes::unifyLineEnds(body, storage), headers, 0, true, Container::Other).part;
    walker.showNamedText(part);
    return part;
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
