#include "core/AddressList.h"

#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"

namespace tavrin::mail {

namespace {

// The first "<" that stands outside a quoted string, or npos.
std::size_t unquotedAngle(std::string_view s)
{
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '<') {
            return i;
        }
    }
    return std::string_view::npos;
}

// The ")" that closes the comment opened at `open`, allowing for nested comments and backslash
// escapes, or npos.
std::size_t commentEnd(std::string_view s, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// The address without its comments: "stephan(the author)@example.com" is stephan@example.com. A
// parenthesis inside a quoted local part is no comment; white space around a comment goes with it;
// an unclosed comment stays as written.
std::string withoutComments(std::string_view s)
{
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '\\' && i + 1 < s.size())
                out += s[i++];
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(') {
            const std::size_t close = commentEnd(s, i);
            if (close != std::string_view::npos) {
                out.resize(bytes::trimEnd(out).size());
                i = close;
                while (i + 1 < s.size() && bytes::isAsciiSpace(s[i + 1]))
                    ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// "ann @ example.com": white space around the "@" (an obsolete form) is no part of the address,
// when the address is then one word. Other text with spaces, or with quotes, stays as written.
std::string withoutSpaceAroundAt(std::string_view a)
{
    const std::size_t at = a.find('@');
    if (at == std::string_view::npos || a.find_first_of(" \t") == std::string_view::npos
        || a.find('"') != std::string_view::npos)
        return std::string(a);
    const std::string_view local = bytes::trimEnd(a.substr(0, at));
    const std::string_view domain = bytes::trimStart(a.substr(at + 1));
    if (local.empty() || domain.empty() || local.find_first_of(" \t") != std::string_view::npos
        || domain.find_first_of(" \t") != std::string_view::npos)
        return std::string(a);
    std::string out(local);
    out += '@';
    out += domain;
    return out;
}

// The address as it stands in the brackets or alone: comments and white space around the "@"
// dropped.
std::string cleanAddress(std::string_view a)
{
    if (a.find('(') == std::string_view::npos)
        return withoutSpaceAroundAt(a);
    return withoutSpaceAroundAt(withoutComments(a));
}

// True when the text holds nothing but white space and comments, as the "(the end of the group)"
// that may follow a group's ";".
bool onlyComments(std::string_view s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') {
            i = commentEnd(s, i);
            if (i == std::string_view::npos)
                return false;
        } else if (!bytes::isAsciiSpace(s[i])) {
            return false;
        }
    }
    return true;
}

// "user at example.com", as list archives write addresses to hide them from harvesters.
bool isArchiveAddress(std::string_view s)
{
    const std::size_t at = s.find(' ');
    if (at == std::string_view::npos || s.size() < at + 5 || !bytes::equalsIgnoreAsciiCase(s.substr(at, 4), " at "))
        return false;
    const std::string_view domain = s.substr(at + 4);
    return at > 0 && !domain.empty() && domain.find_first_of(" \t") == std::string_view::npos;
}

// The old form `address (Display Name)`, still written by mail servers and old clients (the
// comment may also come first). None unless what stands outside the comment is one word, or an
// address hidden as "user at example.com".
std::optional<EmailAddress> readCommentForm(std::string_view decoded)
{
    const std::size_t open = decoded.find('(');
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = commentEnd(decoded, open);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string address(bytes::trim(decoded.substr(0, open)));
    address += bytes::trim(decoded.substr(close + 1));
    if (address.empty() || address.find_first_of("\r\n()<>\"") != std::string::npos
        || (address.find_first_of(" \t") != std::string::npos && !isArchiveAddress(address)))
        return std::nullopt;
    EmailAddress a;
    a.address = std::move(address);
    const std::string_view name = bytes::trimChars(bytes::trim(decoded.substr(open + 1, close - open - 1)), "\" ");
    if (!name.empty())
        a.name = std::string(name);
    return a;
}

// A display name: one quoted string loses its quotes and the backslashes of its escapes
// ("Eve \"the Attacker\"" in quotes is Eve "the Attacker"); any other name loses the double quotes
// and spaces at its ends. None when nothing is left.
std::optional<std::string> readDisplayName(std::string_view text)
{
    const std::string_view t = bytes::trim(text);
    if (t.size() >= 2 && t.front() == '"') {
        std::string name;
        std::size_t i = 1;
        for (; i < t.size() && t[i] != '"'; ++i) {
            if (t[i] == '\\' && i + 1 < t.size())
                ++i;
            name += t[i];
        }
        if (i + 1 == t.size()) {
            const std::string_view trimmed = bytes::trimChars(name, " ");
            if (trimmed.empty())
                return std::nullopt;
            return std::string(trimmed);
        }
    }
    const std::string_view name = bytes::trimChars(text, "\" ");
    if (name.empty())
        return std::nullopt;
    return std::string(name);
}

// One entry, trimmed, with its encoded words. The structure is read before they are decoded, so
// that a name whose text holds "<" or a quote stays the name; a value whose angle brackets or name
// only the decoding shows (one encoded word holding "Name <address>") is decoded first.
EmailAddress readEncodedMailbox(std::string_view raw)
{
    if (raw.find("=?") != std::string_view::npos) {
        EmailAddress a = readMailbox(raw);
        if (a.name && a.address.find("=?") == std::string::npos) {
            std::string name = decodeEncodedWords(*a.name);
            a.name = name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
            return a;
        }
    }
    return readMailbox(decodeEncodedWords(raw));
}

} // namespace

EmailAddress readMailbox(std::string_view decoded)
{
    // A "<" inside a quoted display name ("<Karen" <karen@example.com>) opens no address.
    std::size_t lt = unquotedAngle(decoded);
    if (lt == std::string_view::npos)
        lt = decoded.find('<');
    const std::size_t gt = lt == std::string_view::npos ? lt : decoded.find('>', lt);
    if (gt == std::string_view::npos) {
        if (auto commented = readCommentForm(decoded))
            return std::move(*commented);
        return EmailAddress {std::nullopt, withoutSpaceAroundAt(decoded)};
    }
    EmailAddress a;
    a.name = readDisplayName(decoded.substr(0, lt));
    std::string_view address = bytes::trim(decoded.substr(lt + 1, gt - lt - 1));
    // An obsolete source route ("@relay.example,@other.example:") names hosts on the way, not the
    // mailbox that follows it.
    if (address.starts_with('@')) {
        const std::size_t colon = address.rfind(':');
        if (colon != std::string_view::npos && !bytes::isBlank(address.substr(colon + 1)))
            address = bytes::trim(address.substr(colon + 1));
    }
    a.address = cleanAddress(address);
    return a;
}

namespace {

// A character of an address list that stands outside quotes, angle brackets and comments: a
// ",", ":" or ";", the "<" that opens a pair of angle brackets, or an "@".
struct Mark {
    std::size_t pos;
    char c;
};

// The marks of a list, in order. A quote, bracket or comment that is never closed would hide the
// rest of the list: the scan is then repeated from that character with that kind of grouping
// switched off.
std::vector<Mark> topLevelMarks(std::string_view v)
{
    std::vector<Mark> marks;
    bool useQuotes = true;
    bool useAngles = true;
    bool useComments = true;
    std::size_t openedAt = 0;
    int depth = 0; // of nested comments
    enum class Group { None, Quote, Angle, Comment } group = Group::None;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (group == Group::Quote) {
            if (c == '\\')
                ++i; // the escaped character never ends the quote
            else if (c == '"')
                group = Group::None;
        } else if (group == Group::Angle) {
            if (c == '>')
                group = Group::None;
        } else if (group == Group::Comment) {
            if (c == '\\')
                ++i;
            else if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0)
                group = Group::None;
        } else if (c == '"' && useQuotes) {
            group = Group::Quote;
            openedAt = i;
        } else if (c == '<' && useAngles) {
            group = Group::Angle;
            openedAt = i;
            marks.push_back({i, c});
        } else if (c == '(' && useComments) {
            group = Group::Comment;
            depth = 1;
            openedAt = i;
        } else if (c == ',' || c == ':' || c == ';' || c == '@') {
            marks.push_back({i, c});
        }
        if (i + 1 >= v.size() && group != Group::None) {
            (group == Group::Quote ? useQuotes : group == Group::Angle ? useAngles : useComments) = false;
            if (group == Group::Angle)
                marks.pop_back(); // that "<" opens nothing
            group = Group::None;
            i = openedAt; // continues after the unclosed character
        }
    }
    return marks;
}

// Whether the ":" at marks[k] opens a group ("friends: ann@x.com, bob@x.com;"). The text before it,
// back to the start of its entry at `entryStart`, must be a name: not blank, without "<" or "@".
// A ":" may also stand in a display name that is not quoted ("Re: Order <shop@x.com>"), so it opens
// a group only when a ";" closes the group before any other ":", or when its first member is a
// bare address or nothing ("undisclosed-recipients:", "mailto:ann@x.com").
bool opensGroup(std::string_view v, std::size_t entryStart, const std::vector<Mark> &marks, std::size_t k)
{
    if (bytes::isBlank(v.substr(entryStart, marks[k].pos - entryStart)))
        return false;
    for (std::size_t j = k; j-- > 0 && marks[j].pos >= entryStart;) {
        if (marks[j].c == '<' || marks[j].c == '@')
            return false;
    }
    for (std::size_t j = k + 1; j < marks.size(); ++j) {
        if (marks[j].c == ';')
            return true;
        if (marks[j].c == ':')
            break;
    }
    for (std::size_t j = k + 1; j < marks.size() && marks[j].c != ','; ++j) {
        if (marks[j].c == '<')
            return false;
    }
    return true;
}

// Cuts a list into its entries, calling `take` with each (untrimmed). A group's name and the ";"
// that ends it belong to no entry; its members are entries. Outside a group, a ";" after an
// address separates entries as a comma does ("ann@x.com; bob@x.com"); after a mere name
// ("Doe; John <j@x.com>") it stays in the name.
template <typename Take> void forEachEntry(std::string_view v, const std::vector<Mark> &marks, Take take)
{
    std::size_t start = 0;
    bool inGroup = false;
    bool hasAddress = false; // the current entry holds an "@" or angle brackets
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const Mark m = marks[k];
        if (m.c == '@' || m.c == '<') {
            hasAddress = true;
            continue;
        }
        if (m.c == ',' || (m.c == ';' && (inGroup || hasAddress))) {
            take(v.substr(start, m.pos - start));
            inGroup = inGroup && m.c == ',';
        } else if (m.c == ':' && !inGroup && opensGroup(v, start, marks, k)) {
            inGroup = true;
        } else {
            continue;
        }
        start = m.pos + 1;
        hasAddress = false;
    }
    take(v.substr(start));
}

// Whether a sender's value is a list rather than one mailbox: a group, or a first mailbox that a
// "," or ";" ends ("ann@x.com, bob@x.com"). A comma after a mere name ("Doe, John <j@x.com>") is
// part of that name.
bool isList(std::string_view v)
{
    const std::vector<Mark> marks = topLevelMarks(v);
    bool hasAddress = false;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        switch (marks[k].c) {
        case '@':
        case '<':
            hasAddress = true;
            break;
        case ':':
            if (!hasAddress && opensGroup(v, 0, marks, k))
                return true;
            break;
        default: // "," or ";"
            return hasAddress;
        }
    }
    return false;
}

} // namespace

std::optional<EmailAddress> parseAddress(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    const std::string_view trimmed = bytes::trim(*value);
    if (trimmed.empty())
        return std::nullopt;
    // A list of senders or a group ("senders: ann@x.com;") gives its first mailbox, an empty group
    // none. Otherwise the whole value is one mailbox, whose unquoted commas stay in its name.
    if (trimmed.find_first_of(",;:") != std::string_view::npos && isList(trimmed)) {
        std::vector<EmailAddress> mailboxes = parseAddressList(trimmed);
        if (mailboxes.empty())
            return std::nullopt;
        return std::move(mailboxes.front());
    }
    return readEncodedMailbox(trimmed);
}

std::vector<EmailAddress> parseAddressList(std::optional<std::string_view> value)
{
    std::vector<EmailAddress> out;
    if (!value || bytes::isBlank(*value))
        return out;
    const std::string_view v = *value;
    forEachEntry(v, topLevelMarks(v), [&](std::string_view piece) {
        piece = bytes::trim(piece);
        if (!piece.empty() && !onlyComments(piece))
            out.push_back(readEncodedMailbox(piece));
    });
    return out;
}

} // namespace tavrin::mail
