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

class Walker {
public:
    // `alone`: the part is the whole message, or the only part of each multipart around it.
    Walked walk(std::string_view body, const HeaderBlock &headers, int depth, bool alone);

private:
    Walked walkMultipart(std::string_view body, std::string_view boundary, bool alternative, int depth, bool alone);
    Walked walkLeaf(std::string_view body, const HeaderBlock &headers, std::string_view contentType, bool alone);
    static Walked plainText(std::string_view body)
    {
        Walked r;
        r.part.plainBody = SharedString(toNfc(decodeTextFallback(bytes::trimEnd(body))));
        return r;
    }
};

Walked Walker::walk(std::string_view body, const HeaderBlock &headers, int depth, bool alone)
{
    const std::string_view contentType = headers.value("content-type").value_or("text/plain");
    const std::string_view type = headerValueType(contentType);
    if (!bytes::startsWithIgnoreAsciiCase(type, "multipart/"))
        return walkLeaf(body, headers, contentType, alone);

    const bool alternative = bytes::equalsIgnoreAsciiCase(type, "multipart/alternative");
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
            return walkMultipart(body, raw, alternative, depth, alone);
    }
    return walkMultipart(body, *boundary, alternative, depth, alone);
}

// The parts of an alternative are one content in several forms: the first plain and the first
// HTML body are kept. Any other multipart (mixed, related, a report, ...) shows its parts one
// after the other: a later text/plain body follows the first plain body after a blank line, a
// later HTML body follows the first HTML body.
Walked Walker::walkMultipart(std::string_view body, std::string_view boundary, bool alternative, int depth, bool alone)
{
    const Split split = splitAtDelimiters(body, boundary);
    if (!split.sawBoundary)
        return plainText(body);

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
            sub = walk(text, HeaderBlock(), depth + 1, onlyPart);
        } else {
            const HeaderSplit split = splitHeaderBlock(text);
            sub = walk(split.body, HeaderBlock::parse(split.headers), depth + 1, onlyPart);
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

Walked Walker::walkLeaf(std::string_view body, const HeaderBlock &headers, std::string_view contentType, bool alone)
{
    const std::string_view disposition = headerValueType(headers.value("content-disposition").value_or(""));
    std::optional<std::string> fileName = attachmentFileName(headers);
    std::optional<std::string> contentID = optionalMessageID(headers.value("content-id"));

    const std::string_view type = headerValueType(contentType);
    const bool isHtml = bytes::equalsIgnoreAsciiCase(type, "text/html");
    const bool isPlain = bytes::equalsIgnoreAsciiCase(type, "text/plain");
    const bool isInlineDisposition = bytes::equalsIgnoreAsciiCase(disposition, "inline");
    // A named text part is a file the sender attached, unless it is all the message holds.
    const bool isAttachment = bytes::equalsIgnoreAsciiCase(disposition, "attachment")
        || (isHtml || isPlain ? fileName && !alone : isInlineDisposition || contentID || fileName);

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
        else
            a.fileName = "attachment-" + uuid::create();
        a.mimeType = std::string(headers.value("content-type").value_or("text/plain"));
        a.data = content.data() == storage.data() ? SharedString(std::move(storage)) : SharedString(content);
        a.isInline = isInlineDisposition || contentID.has_value();
        a.contentID = std::move(contentID);
        result.part.attachments.push_back(std::move(a));
        return result;
    }
    const std::optional<std::string> charset = headerParameter("charset", contentType);
    SharedString decoded(toNfc(decodeText(content, charset)));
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
    return Walker().walk(bytes::unifyLineEnds(body, storage), headers, 0, true).part;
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
