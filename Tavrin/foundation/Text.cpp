/*
 * UTF-8 text helpers: strict validation and lossy repair, stepping between code points,
 * white-space trimming, normalisation, diacritic and case folding, locale collation, counting
 * user-perceived characters and splitting lines. All text stays UTF-8 in std::string or
 * string_view. ICU is used through UTF-16 copies except where it offers UTF-8 entry points. Most
 * functions take a byte loop fast path for pure ASCII and skip ICU. The break iterator and
 * collator live in a thread_local ThreadIcu, so each thread builds its own on first use and no
 * locking is needed.
 */
#include "foundation/Text.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace tavrin::text {

namespace {

bool isAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

icu::UnicodeString toUnicode(std::string_view s)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
}

std::string toUtf8(const icu::UnicodeString &u)
{
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Length of the well-formed sequence starting at p (1..4), or 0 when ill-formed.
// Also reports the length of the maximal ill-formed subpart in `bad`.
int sequenceLength(const unsigned char *p, std::size_t avail, int &bad)
{
    const unsigned char c = p[0];
    bad = 1;
    // ASCII is one byte with no continuation.
    if (c < 0x80)
        return 1;
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 would only start overlong two-byte forms, so the two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        // E0 needs a second byte of A0 or more, which rules out overlong forms; ED caps it at 9F,
        // which rules out the surrogates U+D800 to U+DFFF.
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        // F0 needs 90 or more, against overlong forms; F4 caps the second byte at 8F, so nothing
        // passes U+10FFFF.
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
    } else {
        // A lone continuation byte (80 to BF) or C0, C1, F5 to FF is ill-formed by itself: bad
        // stays 1.
        return 0;
    }
    for (int i = 1; i <= need; ++i) {
        // A sequence cut short by the end of the input is ill-formed; bad then covers the bytes
        // that were valid so far.
        if (std::size_t(i) >= avail)
            return 0;
        const unsigned char b = p[i];
        const unsigned char l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
        if (b < l || b > h)
            return 0;
        // Each accepted continuation byte lengthens the ill-formed part, e.g. E2 82 41 fails at 41
        // with bad 2, so E2 82 becomes one replacement and 41 is kept.
        bad = i + 1;
    }
    return need + 1;
}

bool inStrippedBlock(UChar32 c)
{
    // The combining-mark blocks: Combining Diacritical Marks, their Extended and Supplement
    // blocks, marks for symbols, and half marks.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

char32_t prevCodePoint(std::string_view text, std::size_t &end)
{
    // Requires end > 0. Steps back over at most three continuation bytes to a lead, e.g. "é" (C3
    // A9) with end 2 gives start 0, U+00E9, and end 0.
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4)
        --start;
    std::size_t pos = start;
    const char32_t cp = nextCodePoint(text, pos);
    end = start;
    return cp;
}

// Per-thread ICU objects: created on first use, never shared between threads.
struct ThreadIcu {
    // Grapheme iterator for the root locale, made once per thread.
    std::unique_ptr<icu::BreakIterator> graphemes;
    std::unique_ptr<icu::Collator> collator;
    // Name of the locale the collator was made for, compared with the default locale on each use.
    std::string collatorLocale;
};

ThreadIcu &threadIcu()
{
    // thread_local, so every thread owns its ICU objects and they are destroyed when it exits.
    thread_local ThreadIcu icu;
    return icu;
}

} // namespace

// Strict: overlong forms, surrogates, code points above U+10FFFF and truncated sequences all
// return false.
bool isValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t i = 0, n = bytes.size();
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        int bad;
        const int len = sequenceLength(p + i, n - i, bad);
        if (len == 0)
            return false;
        i += std::size_t(len);
    }
    return true;
}

std::string decodeUtf8Lossy(std::string_view bytes, std::size_t *replaced)
{
    if (replaced)
        *replaced = 0;
    // Well-formed input is copied unchanged and *replaced stays 0.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t i = 0, n = bytes.size();
    while (i < n) {
        int bad;
        const int len = sequenceLength(p + i, n - i, bad);
        if (len > 0) {
            out.append(bytes.data() + i, std::size_t(len));
            i += std::size_t(len);
        } else {
            // U+FFFD in UTF-8; it replaces the whole maximal ill-formed part found by
            // sequenceLength, not each byte of it.
            out.append("\xEF\xBF\xBD");
            i += std::size_t(bad);
            if (replaced)
                ++*replaced;
        }
    }
    return out;
}

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else {
            // A Latin-1 byte is the code point of the same value, so 80 to FF always takes two
            // bytes, e.g. E9 gives C3 A9.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

void appendUtf8(std::string &out, char32_t cp)
{
    // Encodes by size range, e.g. U+20AC becomes E2 82 AC.
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

char32_t nextCodePoint(std::string_view text, std::size_t &pos)
{
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    // Lenient: the length comes from the lead byte alone and continuation bytes are not checked.
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A stray continuation byte, or a sequence cut off by the end, takes one byte and returns that
    // byte's value, so each call advances pos by at least one. pos must be below text.size().
    if (pos + std::size_t(len) > text.size())
        len = 1;
    char32_t cp = len == 4 ? (c & 0x07) : len == 3 ? (c & 0x0F) : len == 2 ? (c & 0x1F) : c;
    for (int i = 1; i < len; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + std::size_t(i)]) & 0x3F);
    pos += std::size_t(len);
    return cp;
}

bool isWhiteSpace(char32_t cp)
{
    if (cp < 0x80)
        return cp == ' ' || (cp >= 0x09 && cp <= 0x0D);
    return u_hasBinaryProperty(UChar32(cp), UCHAR_WHITE_SPACE);
}

std::string_view trimmed(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!isWhiteSpace(nextCodePoint(text, next)))
            break;
        begin = next;
    }
    std::size_t end = text.size();
    // The back scan stops at begin, so text made only of white space yields an empty view. The
    // result points into `text`.
    while (end > begin) {
        std::size_t prev = end;
        if (!isWhiteSpace(prevCodePoint(text, prev)))
            break;
        end = prev;
    }
    return text.substr(begin, end - begin);
}

std::string collapseWhiteSpace(std::string_view text)
{
    // Inner runs become one ASCII space, e.g. "  a\t\n b  " gives "a b"; other code points keep
    // their original bytes.
    text = trimmed(text);
    std::string out;
    out.reserve(text.size());
    bool inSpace = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = nextCodePoint(text, pos);
        if (isWhiteSpace(cp)) {
            inSpace = true;
            continue;
        }
        if (inSpace) {
            out.push_back(' ');
            inSpace = false;
        }
        out.append(text.data() + start, pos - start);
    }
    return out;
}

bool isBlank(std::string_view text)
{
    return trimmed(text).empty();
}

std::string nfc(std::string_view text)
{
    // Pure ASCII is already in NFC.
    if (isAscii(text))
        return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *n = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(text);
    // StringPiece takes an int32_t length, so only text up to INT32_MAX bytes goes through the
    // UTF-8 path.
    if (text.size() <= std::size_t(INT32_MAX)) {
        // Checks and normalises the UTF-8 directly, without a UTF-16 copy.
        const icu::StringPiece piece(text.data(), int32_t(text.size()));
        // Text that is already normalised is returned as it came, without writing a copy.
        if (n->isNormalizedUTF8(piece, status) && U_SUCCESS(status))
            return std::string(text);
        status = U_ZERO_ERROR;
        std::string out;
        out.reserve(text.size());
        icu::StringByteSink<std::string> sink(&out);
        n->normalizeUTF8(0, piece, sink, nullptr, status);
        if (U_SUCCESS(status))
            return out;
        // A UTF-8 failure falls through to the UTF-16 route; should that fail too, the original
        // text is returned.
        status = U_ZERO_ERROR;
    }
    const icu::UnicodeString u = toUnicode(text);
    if (n->isNormalized(u, status) && U_SUCCESS(status))
        return std::string(text);
    status = U_ZERO_ERROR;
    const icu::UnicodeString result = n->normalize(u, status);
    return U_SUCCESS(status) ? toUtf8(result) : std::string(text);
}

bool isNfc(std::string_view text)
{
    if (isAscii(text))
        return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *n = icu::Normalizer2::getNFCInstance(status);
    // When ICU cannot give the NFC data, every non-ASCII text counts as not normalised.
    if (U_FAILURE(status))
        return false;
    if (text.size() <= std::size_t(INT32_MAX))
        return n->isNormalizedUTF8(icu::StringPiece(text.data(), int32_t(text.size())), status) && U_SUCCESS(status);
    return n->isNormalized(toUnicode(text), status) && U_SUCCESS(status);
}

// NFD splits letters into base and marks, the marks in the stripped blocks are dropped, and NFC
// recombines the rest, e.g. "é" becomes "e". Letters with no decomposition, such as "ø", stay as
// they are.
std::string foldDiacritics(std::string_view text)
{
    if (isAscii(text))
        return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2 *nfcN = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(text);
    const icu::UnicodeString decomposed = nfd->normalize(toUnicode(text), status);
    if (U_FAILURE(status))
        return std::string(text);
    icu::UnicodeString stripped;
    // getBuffer followed by releaseBuffer(0) reserves room for the whole decomposed text while
    // leaving the length at zero.
    stripped.getBuffer(decomposed.length());
    stripped.releaseBuffer(0);
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (!inStrippedBlock(c))
            stripped.append(c);
        // Moves by one or two UTF-16 units, so supplementary characters are read whole.
        i += U16_LENGTH(c);
    }
    const icu::UnicodeString composed = nfcN->normalize(stripped, status);
    return U_SUCCESS(status) ? toUtf8(composed) : toUtf8(stripped);
}

std::string toLower(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return out;
    }
    icu::UnicodeString u = toUnicode(text);
    // The root locale keeps results independent of the default locale, so no language-specific
    // case rules apply.
    u.toLower(icu::Locale::getRoot());
    return toUtf8(u);
}

std::string caseFold(std::string_view text)
{
    if (isAscii(text))
        return toLower(text);
    icu::UnicodeString u = toUnicode(text);
    // Full folding can change the length, e.g. "Straße" folds to "strasse".
    u.foldCase(U_FOLD_CASE_DEFAULT);
    return toUtf8(u);
}

bool containsCaseInsensitive(std::string_view haystack, std::string_view needle)
{
    // An empty needle is found in every haystack, including an empty one.
    if (needle.empty())
        return true;
    const std::string h = caseFold(haystack);
    const std::string n = caseFold(needle);
    // A byte search on the folded UTF-8 with no normalisation, so a precomposed "é" and "e"
    // followed by U+0301 do not match.
    return h.find(n) != std::string::npos;
}

std::string foldAndLower(std::string_view text)
{
    // E.g. "Éclair" becomes "Eclair" and then "eclair".
    return toLower(foldDiacritics(text));
}

int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b)
{
    ThreadIcu &icu = threadIcu();
    const icu::Locale &locale = icu::Locale::getDefault();
    // Rebuilt when this thread has none yet or the default locale has changed since it was made.
    if (!icu.collator || icu.collatorLocale != locale.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        // The POSIX locale (what LANG=C and C.UTF-8 give) puts every capital before every small
        // letter as a primary difference, which no strength can make case-insensitive; it
        // compares as the root locale instead.
        const bool posix = std::strcmp(locale.getVariant(), "POSIX") == 0;
        icu.collator.reset(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : locale, status));
        // On failure collatorLocale is left as it was, so the next call tries again; meanwhile the
        // byte comparison below decides.
        if (U_FAILURE(status) || !icu.collator) {
            icu.collator.reset();
        } else {
            // Accents matter, letter case does not.
            icu.collator->setStrength(icu::Collator::SECONDARY);
            icu.collatorLocale = locale.getName();
        }
    }
    if (icu.collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r = icu.collator->compareUTF8(
            icu::StringPiece(a.data(), int32_t(a.size())), icu::StringPiece(b.data(), int32_t(b.size())), status);
        // Texts the collator finds equal, such as "Apple" and "apple", fall through to the byte
        // order, so "Apple" comes first (41 before 61) and only identical texts give 0.
        if (U_SUCCESS(status) && r != UCOL_EQUAL)
            return r == UCOL_LESS ? -1 : 1;
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {

// Byte offset after `count` characters (or text.size()); counts the characters passed in `seen`.
std::size_t graphemeWalk(std::string_view text, std::size_t count, std::size_t &seen)
{
    seen = 0;
    // E.g. "a\r\nb" gives three characters and offset 4 when the count is not reached.
    if (isAscii(text)) {
        // In ASCII only CR LF joins two code points into one character.
        std::size_t i = 0;
        while (i < text.size() && seen < count) {
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            ++seen;
        }
        return i;
    }
    ThreadIcu &icu = threadIcu();
    UErrorCode status = U_ZERO_ERROR;
    if (!icu.graphemes) {
        icu.graphemes.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            icu.graphemes.reset();
    }
    // Without ICU's iterator, code points are counted instead of characters.
    if (!icu.graphemes) {
        std::size_t pos = 0;
        while (pos < text.size() && seen < count) {
            nextCodePoint(text, pos);
            ++seen;
        }
        return pos;
    }
    status = U_ZERO_ERROR;
    // The UText reads the UTF-8 in place, so the boundaries from next() are byte offsets into
    // `text`.
    UText *ut = utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status);
    icu.graphemes->setText(ut, status);
    std::size_t end = 0;
    // first() is offset 0; each next() is the end of one more character.
    int32_t b = icu.graphemes->first();
    while (seen < count) {
        b = icu.graphemes->next();
        if (b == icu::BreakIterator::DONE)
            break;
        end = std::size_t(b);
        ++seen;
    }
    // The text ran out before `count`: the whole text is taken and `seen` holds its character
    // count.
    if (seen < count)
        end = text.size();
    // Leave the iterator on an empty text so it does not refer to this one.
    icu.graphemes->setText(icu::UnicodeString());
    utext_close(ut);
    return end;
}

} // namespace

std::size_t graphemeCount(std::string_view text)
{
    std::size_t seen = 0;
    // The largest count walks the whole text, so `seen` ends as the total.
    graphemeWalk(text, std::size_t(-1), seen);
    return seen;
}

std::string_view graphemePrefix(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    // Cuts only at character boundaries: a count of 0 gives an empty view, a count past the total
    // gives the whole text.
    return text.substr(0, graphemeWalk(text, count, seen));
}

void forEachLine(std::string_view text, const std::function<void(std::string_view)> &line)
{
    std::size_t start = 0, i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t breakLen = 0;
        // Line breaks are LF, CR, CR LF taken as one, NEL (C2 85), LS (E2 80 A8) and PS (E2 80
        // A9); the breaks are not passed to the callback.
        if (c == '\n') {
            breakLen = 1;
        } else if (c == '\r') {
            breakLen = (i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else if (c == 0xC2 && i + 1 < n && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            breakLen = 2;
        } else if (c == 0xE2 && i + 2 < n && static_cast<unsigned char>(text[i + 1]) == 0x80
            && (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            breakLen = 3;
        }
        if (breakLen == 0) {
            ++i;
            continue;
        }
        line(text.substr(start, i - start));
        i += breakLen;
        start = i;
    }
    // Text after the last break is a final line. A trailing break adds no empty line, empty text
    // gives none, and "a\n\nb" gives "a", "" and "b".
    if (start < n)
        line(text.substr(start));
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // The views point into `text`, which must outlive them.
    forEachLine(text, [&](std::string_view l) { lines.push_back(l); });
    return lines;
}

} // namespace tavrin::text
