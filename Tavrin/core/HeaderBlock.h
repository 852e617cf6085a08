#pragma once
// The header block of a message or a MIME part: "Name: value" lines with folded continuations.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// Header names are matched without case; a name that occurs more than once keeps the value of its
// last occurrence. Values are trimmed; folded lines are joined with single spaces; a value that is
// not valid UTF-8 is read as ISO Latin-1, so values are always UTF-8.
// Move-only; values are valid while the block lives.
class HeaderBlock {
public:
    HeaderBlock() = default;

    // Reads a header block. Lines end at LF, CR LF or CR; empty lines are skipped; a line starting
    // with a space or a tab continues the current header (and is dropped before the first one); a
    // line without ":" is ignored and leaves the current header as it is.
    static HeaderBlock parse(std::string_view block);

    // The value of the header named `lowerName` (lower-case ASCII), or none.
    std::optional<std::string_view> value(std::string_view lowerName) const;
    bool contains(std::string_view lowerName) const { return value(lowerName).has_value(); }
    // True when the value was read as ISO Latin-1 (its text then holds no character above U+00FF
    // that came from the raw bytes).
    bool isLatin1(std::string_view lowerName) const;

    // Distinct names, lower-cased, in the order of their last occurrence; with their values.
    std::vector<std::pair<std::string, std::string>> entries() const;
    bool empty() const { return m_fields.empty(); }

private:
    struct Field {
        std::string_view name; // trimmed, as written
        std::string_view value; // view into the text or into m_owned
        int owned = -1; // index into m_owned when the value was joined or re-encoded
        bool latin1 = false;
    };
    const Field *find(std::string_view lowerName) const;
    std::string_view valueOf(const Field &f) const;

    std::vector<Field> m_fields;
    std::vector<std::string> m_owned;
    std::unique_ptr<std::string> m_text; // the block, with LF line ends
};

// A parameter of a header value such as `text/plain; charset="utf-8"`. The value is cut at every
// ";" (quotes are not honoured) and each piece trimmed; the first piece that starts with `name`
// (ASCII, any case) directly followed by "=" holds it, with double quotes, single quotes and spaces
// removed from both ends (possibly empty). The extended forms of RFC 2231 are read as well and win
// when they give a value: `name*=charset'language'text` with %XX escapes, decoded in its charset,
// and continuations `name*0=...; name*1*=...`, joined in their order (the first one's charset
// applies to the escaped ones). None when nothing matches.
std::optional<std::string> headerParameter(std::string_view name, std::string_view value);

// The type a structured header value starts with, before its parameters: "text/plain" of
// `text/plain; charset=utf-8`, "inline" of `inline; filename="attachment.txt"`. It ends at the
// first ";", white space or comment; compare it without case.
std::string_view headerValueType(std::string_view value);

// A message or a part cut into its header block and its body. The header block ends at the first
// empty line, which belongs to neither, or before the first line that is neither a header field
// ("Name:", the name without spaces or control characters) nor a continuation (a line starting
// with a space or a tab); that line starts the body. A text that starts with an empty line has no
// headers. Without either, all of the text is the header block. The text has LF line ends.
struct HeaderSplit {
    std::string_view headers;
    std::string_view body;
};
HeaderSplit splitHeaderBlock(std::string_view text);

} // namespace tavrin::mail
