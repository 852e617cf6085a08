/*
 * Reads JSON text into a Value tree and writes JSON back out through Writer. parse() runs a
 * recursive-descent Parser that walks a byte offset through the text; every parse step returns
 * false after fail() records a message, and the false travels back up to parseDocument, which
 * turns it into a failure result. Writer keeps a stack of open containers to decide where commas,
 * newlines and indentation go, so its calls must nest: beginObject, then key and value pairs, then
 * endObject. value() drives those calls from a tree, and write() collects the output in a new
 * string.
 */
#include "foundation/Json.h"

#include "foundation/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace tavrin::json {

const Value *Value::find(std::string_view key) const
{
    // A non-object gives nullptr here instead of reaching asObject, whose std::get would throw.
    // The lookup is a linear scan.
    if (!isObject())
        return nullptr;
    const Object &members = asObject();
    // The last of repeated keys wins.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->first == key)
            return &it->second;
    }
    return nullptr;
}

// --- reading ---

namespace {

// Each '[' or '{' gets a depth one above its container, starting at 1 at top level, so 512 nested
// brackets parse and the 513th fails; this bounds the recursion.
constexpr int kMaxDepth = 512;

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is ill-formed.
std::size_t utf8SequenceLength(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Callers pass a non-empty view, since s[0] is read unchecked; for example, C3 A9 gives 2.
    const unsigned char c = b(0);
    if (c < 0x80)
        return 1;
    const auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (s.size() < 3 || !cont(1) || !cont(2))
            return 0;
        if (c == 0xE0 && b(1) < 0xA0)
            return 0; // overlong
        if (c == 0xED && b(1) >= 0xA0)
            return 0; // encoded surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (s.size() < 4 || !cont(1) || !cont(2) || !cont(3))
            return 0;
        if (c == 0xF0 && b(1) < 0x90)
            return 0; // overlong
        if (c == 0xF4 && b(1) >= 0x90)
            return 0; // beyond U+10FFFF
        return 4;
    }
    // Continuation bytes (80 to BF) and F5 to FF cannot start a sequence.
    return 0;
}

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    // Only white space may surround the value: for "1 2", the number ends at offset 1, white space
    // is skipped to offset 2, and that fails with "unexpected text after the value".
    Result<Value> parseDocument()
    {
        skipWhiteSpace();
        Value v;
        if (!parseValue(v, 0))
            return failure(m_error);
        skipWhiteSpace();
        if (m_pos != m_text.size())
            return failure(errorText("unexpected text after the value"));
        return v;
    }

private:
    std::string errorText(std::string_view what) const
    {
        // The offset is the byte position of m_pos when the failure is recorded, which some steps
        // rewind to point at the start of the bad token.
        return "Invalid JSON at offset " + std::to_string(m_pos) + ": " + std::string(what);
    }

    // Only the first message is kept, so outer levels failing in turn do not overwrite the
    // innermost cause. It always returns false so that callers can write `return fail(...)`.
    bool fail(std::string_view what)
    {
        if (m_error.empty())
            m_error = errorText(what);
        return false;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Callers must check atEnd first; there is no bounds check.
    char peek() const { return m_text[m_pos]; }

    void skipWhiteSpace()
    {
        while (!atEnd()) {
            const char c = peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++m_pos;
        }
    }

    // The depth passed is the enclosing container's; anything that starts no string, literal or
    // container falls to parseNumber, which rejects it unless it is '-' or a digit.
    [[nodiscard]] bool parseValue(Value &out, int depth)
    {
        if (atEnd())
            return fail("unexpected end of text");
        switch (peek()) {
        case '{':
            return parseObject(out, depth + 1);
        case '[':
            return parseArray(out, depth + 1);
        case '"': {
            std::string s;
            if (!parseString(s))
                return false;
            out = Value(std::move(s));
            return true;
        }
        case 't':
            return parseLiteral("true", out, Value(true));
        case 'f':
            return parseLiteral("false", out, Value(false));
        case 'n':
            return parseLiteral("null", out, Value());
        default:
            return parseNumber(out);
        }
    }

    [[nodiscard]] bool parseLiteral(std::string_view word, Value &out, Value v)
    {
        // The word must match exactly, so "tru" and "True" fail at the literal's start; trailing
        // letters, as in "truex", are left for the caller to reject.
        if (m_text.substr(m_pos, word.size()) != word)
            return fail("unexpected character");
        m_pos += word.size();
        out = std::move(v);
        return true;
    }

    // Checks the JSON number grammar before converting. It refuses '+', a leading '.' and a
    // missing digit after '.' or 'e'. A leading zero takes only itself, so in "01" the '1' is left
    // over for the caller to reject.
    [[nodiscard]] bool parseNumber(Value &out)
    {
        const std::size_t start = m_pos;
        const auto digits = [&] {
            const std::size_t from = m_pos;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++m_pos;
            return m_pos - from;
        };
        if (!atEnd() && peek() == '-')
            ++m_pos;
        if (atEnd())
            return fail("unexpected end of text");
        if (peek() == '0') {
            ++m_pos;
        } else if (peek() >= '1' && peek() <= '9') {
            digits();
        } else {
            return fail("unexpected character");
        }
        // Tells underflow from overflow: from_chars reports both as result_out_of_range.
        bool negativeExponent = false;
        if (!atEnd() && peek() == '.') {
            ++m_pos;
            if (digits() == 0)
                return fail("digit expected after the decimal point");
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++m_pos;
            if (!atEnd() && (peek() == '+' || peek() == '-')) {
                negativeExponent = peek() == '-';
                ++m_pos;
            }
            if (digits() == 0)
                return fail("digit expected in the exponent");
        }
        const std::string_view literal = m_text.substr(start, m_pos - start);
        double d = 0;
        const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), d);
        // "1e-400" becomes 0.0 and "-1e-400" becomes -0.0, while "1e400" fails.
        if (ec == std::errc::result_out_of_range) {
            if (!negativeExponent) {
                // Rewinds so that the error offset names the number's first character.
                m_pos = start;
                return fail("number out of range");
            }
            d = literal.front() == '-' ? -0.0 : 0.0; // too small to represent: zero
        } else if (ec != std::errc() || end != literal.data() + literal.size()) {
            m_pos = start;
            return fail("invalid number");
        }
        out = Value(d);
        return true;
    }

    [[nodiscard]] bool parseHex4(char32_t &out)
    {
        // On error, m_pos stays at the first hex digit, so the offset points there.
        if (m_text.size() - m_pos < 4)
            return fail("incomplete \\u escape");
        // For example, "00e9" shifts in 0, 0, 0xE and 9 to give 0xE9.
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos + i];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= char32_t(c - 'A' + 10);
            else
                return fail("invalid \\u escape");
        }
        m_pos += 4;
        out = v;
        return true;
    }

    // At the opening quote; leaves the position after the closing one.
    [[nodiscard]] bool parseString(std::string &out)
    {
        ++m_pos;
        // The next quote is usually the closing one; its distance bounds the decoded size.
        if (const std::size_t quote = m_text.find('"', m_pos); quote != std::string_view::npos)
            out.reserve(quote - m_pos);
        // Set only when non-ASCII output appears; pure ASCII is already NFC, so the normalisation
        // check at the end is skipped for it.
        bool ascii = true;
        for (;;) {
            // Copy the run of bytes that need no attention in one go.
            const std::size_t runStart = m_pos;
            while (!atEnd()) {
                const unsigned char c = static_cast<unsigned char>(peek());
                // Stops at bytes that need handling: the closing quote, an escape, a control
                // character (JSON requires it escaped) or a non-ASCII byte (it must be validated).
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                    break;
                ++m_pos;
            }
            out.append(m_text.data() + runStart, m_pos - runStart);
            if (atEnd())
                return fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++m_pos;
                break;
            }
            if (c < 0x20)
                return fail("control character in string");
            if (c >= 0x80) {
                // A multi-byte sequence is copied whole only after utf8SequenceLength accepts it.
                const std::size_t n = utf8SequenceLength(m_text.substr(m_pos));
                if (n == 0)
                    return fail("invalid UTF-8 in string");
                out.append(m_text.data() + m_pos, n);
                m_pos += n;
                ascii = false;
                continue;
            }
            // A backslash escape.
            ++m_pos;
            if (atEnd())
                return fail("unterminated string");
            const char e = peek();
            ++m_pos;
            switch (e) {
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '/':
                out.push_back('/');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                char32_t cp = 0;
                if (!parseHex4(cp))
                    return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return fail("lone low surrogate escape");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    char32_t low = 0;
                    if (m_text.substr(m_pos, 2) != "\\u")
                        return fail("lone high surrogate escape");
                    m_pos += 2;
                    if (!parseHex4(low))
                        return false;
                    if (low < 0xDC00 || low > 0xDFFF)
                        return fail("lone high surrogate escape");
                    // For example, D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                if (cp >= 0x80)
                    ascii = false;
                text::appendUtf8(out, cp);
                break;
            }
            default:
                // Steps back so that the error offset names the bad escape letter, not the
                // position after it.
                --m_pos;
                return fail("invalid escape");
            }
        }
        // Keys go through here as well, so object keys are normalised too, and canonically
        // equivalent strings end up with the same bytes.
        if (!ascii && !text::isNfc(out))
            out = text::nfc(out);
        return true;
    }

    [[nodiscard]] bool parseArray(Value &out, int depth)
    {
        // The check comes before the '[' is consumed, so a too-deep error points at that bracket.
        if (depth > kMaxDepth)
            return fail("nesting too deep");
        ++m_pos;
        Array items;
        skipWhiteSpace();
        // An empty array is handled before the loop because the loop needs a value after every
        // comma; "[1,]" therefore fails when parseNumber sees ']'.
        if (!atEnd() && peek() == ']') {
            ++m_pos;
            out = Value(std::move(items));
            return true;
        }
        for (;;) {
            skipWhiteSpace();
            Value item;
            if (!parseValue(item, depth))
                return false;
            items.push_back(std::move(item));
            skipWhiteSpace();
            if (atEnd())
                return fail("unterminated array");
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == ']') {
                ++m_pos;
                break;
            }
            return fail("',' or ']' expected");
        }
        out = Value(std::move(items));
        return true;
    }

    [[nodiscard]] bool parseObject(Value &out, int depth)
    {
        if (depth > kMaxDepth)
            return fail("nesting too deep");
        ++m_pos;
        Object members;
        skipWhiteSpace();
        if (!atEnd() && peek() == '}') {
            ++m_pos;
            out = Value(std::move(members));
            return true;
        }
        for (;;) {
            skipWhiteSpace();
            // Keys must be strings. Repeated keys are all kept in order, and find picks the last
            // one.
            if (atEnd() || peek() != '"')
                return fail("member name expected");
            std::string key;
            if (!parseString(key))
                return false;
            skipWhiteSpace();
            if (atEnd() || peek() != ':')
                return fail("':' expected");
            ++m_pos;
            skipWhiteSpace();
            Value v;
            if (!parseValue(v, depth))
                return false;
            members.emplace_back(std::move(key), std::move(v));
            skipWhiteSpace();
            if (atEnd())
                return fail("unterminated object");
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                break;
            }
            return fail("',' or '}' expected");
        }
        out = Value(std::move(members));
        return true;
    }

    // A view only: the caller's text must outlive the Parser.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

// The Parser is a temporary, so the text only needs to live for this call; the strings in the
// result are copied out of it.
Result<Value> parse(std::string_view text)
{
    return Parser(text).parseDocument();
}

// --- writing ---

void Writer::appendQuoted(std::string &out, std::string_view s)
{
    static constexpr char hex[] = "0123456789abcdef";
    // Remembered so that output for text that is not UTF-8 can be thrown away and written again
    // from the start.
    const std::size_t start = out.size();
    out.push_back('"');
    // Bytes needing no escape are skipped over and copied in bulk from runStart when an escape or
    // the end is reached.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8SequenceLength(s.substr(i));
            if (n == 0) {
                // Text that is not UTF-8 would make output no reader accepts: write U+FFFD for its
                // ill-formed bytes instead.
                out.resize(start);
                appendQuoted(out, text::decodeUtf8Lossy(s));
                return;
            }
            i += n;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        // Flushes the pending run before writing the escape, then starts the next run after this
        // byte.
        out.append(s.data() + runStart, i - runStart);
        runStart = ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    out.append(s.data() + runStart, s.size() - runStart);
    out.push_back('"');
}

// Indents by the current stack depth; end calls pop before calling this, so a closing bracket
// lines up with its parent.
void Writer::newline()
{
    if (m_format != Format::Pretty)
        return;
    m_out.push_back('\n');
    m_out.append(2 * m_stack.size(), ' ');
}

void Writer::beforeValue()
{
    // key() has already written the separator, so the value that follows it adds none.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_stack.empty())
        return;
    Level &top = m_stack.back();
    // Inside an object, every value must come after a key() call.
    assert(!top.isObject && "a value inside an object needs a key first");
    if (top.count > 0)
        m_out.push_back(',');
    ++top.count;
    newline();
}

void Writer::key(std::string_view k)
{
    assert(!m_stack.empty() && m_stack.back().isObject && !m_afterKey);
    Level &top = m_stack.back();
    if (top.count > 0)
        m_out.push_back(',');
    ++top.count;
    newline();
    appendQuoted(m_out, k);
    m_out += m_format == Format::Pretty ? " : " : ":";
    // Tells the next beforeValue to add no separator.
    m_afterKey = true;
}

void Writer::beginObject()
{
    // The separator is written before the bracket, at the parent's indentation, and only then is
    // the new level pushed.
    beforeValue();
    m_out.push_back('{');
    m_stack.push_back({true, 0});
}

void Writer::endObject()
{
    assert(!m_stack.empty() && m_stack.back().isObject && !m_afterKey);
    const bool hadMembers = m_stack.back().count > 0;
    m_stack.pop_back();
    // An empty container stays "{}" on one line. In Pretty form, {"a":1} becomes '{', a newline,
    // two spaces, "a" : 1, a newline, then '}'.
    if (hadMembers)
        newline();
    m_out.push_back('}');
}

void Writer::beginArray()
{
    beforeValue();
    m_out.push_back('[');
    m_stack.push_back({false, 0});
}

void Writer::endArray()
{
    assert(!m_stack.empty() && !m_stack.back().isObject);
    const bool hadElements = m_stack.back().count > 0;
    m_stack.pop_back();
    if (hadElements)
        newline();
    m_out.push_back(']');
}

void Writer::string(std::string_view s)
{
    beforeValue();
    appendQuoted(m_out, s);
}

void Writer::boolean(bool b)
{
    beforeValue();
    m_out += b ? "true" : "false";
}

void Writer::integer(std::int64_t i)
{
    beforeValue();
    // 24 bytes hold any int64, whose longest form has 20 characters.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, i);
    m_out.append(buf, r.ptr);
}

void Writer::number(double d)
{
    // Whole numbers that a double holds exactly are written as integers.
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    // For example, 3.0 is written as "3", and -0.0 as "0". 1e20 exceeds 2^53 and goes to to_chars,
    // which gives "1e+20"; inside this range the cast fits in int64.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) <= kExactLimit) {
        integer(static_cast<std::int64_t>(d));
        return;
    }
    beforeValue();
    if (!std::isfinite(d)) {
        m_out += "null"; // JSON has no infinities or NaN
        return;
    }
    char buf[32];
    // With no format given, to_chars writes the shortest text that reads back to the same double.
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    m_out.append(buf, r.ptr);
}

void Writer::null()
{
    beforeValue();
    m_out += "null";
}

void Writer::value(const Value &v, bool sortKeys)
{
    switch (v.type()) {
    case Value::Type::Null:
        null();
        break;
    case Value::Type::Bool:
        boolean(v.asBool());
        break;
    case Value::Type::Number:
        number(v.asNumber());
        break;
    case Value::Type::String:
        string(v.asString());
        break;
    case Value::Type::Array:
        beginArray();
        for (const Value &item : v.asArray())
            value(item, sortKeys);
        endArray();
        break;
    case Value::Type::Object: {
        const Object &members = v.asObject();
        // Indices are sorted rather than members, so the tree is not copied. stable_sort keeps
        // repeated keys in their original order, so a reader taking the last one still gets the
        // same value.
        std::vector<std::size_t> order(members.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        // sortKeys is passed down, so it applies at every nesting level.
        if (sortKeys) {
            // std::string compares as unsigned bytes, which is the order of code points for UTF-8.
            std::stable_sort(order.begin(), order.end(),
                [&](std::size_t a, std::size_t b) { return members[a].first < members[b].first; });
        }
        beginObject();
        for (std::size_t i : order) {
            key(members[i].first);
            value(members[i].second, sortKeys);
        }
        endObject();
        break;
    }
    }
}

std::string write(const Value &v, Format format, bool sortKeys)
{
    std::string out;
    Writer w(out, format);
    w.value(v, sortKeys);
    return out;
}

} // namespace tavrin::json
