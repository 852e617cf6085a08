#include "core/EncodedWords.h"

#include "core/ByteScan_p.h"
#include "core/TextDecoding.h"
#include "core/TransferDecoding.h"
#include "foundation/Base64.h"
#include "foundation/Text.h"

#include <optional>
#include <vector>

namespace tavrin::mail {

namespace {

struct EncodedWord {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the closing "?="
    std::string_view charset;
    char encoding = 'b'; // lower-cased
    std::string_view payload;
};

// Finds the next "=?charset?e?payload?=" at or after `from`: the charset is one or more characters
// other than "?", the encoding one of b, B, q, Q, the payload any characters other than "?".
std::optional<EncodedWord> nextWord(std::string_view s, std::size_t from)
{
    std::size_t start = bytes::find(s, "=?", from);
    while (start != std::string_view::npos) {
        const std::size_t csBegin = start + 2;
        const std::size_t q1 = s.find('?', csBegin);
        if (q1 == std::string_view::npos)
            return std::nullopt; // no later start can complete either
        if (q1 > csBegin && q1 + 2 < s.size()) {
            const char e = s[q1 + 1];
            if ((e == 'b' || e == 'B' || e == 'q' || e == 'Q') && s[q1 + 2] == '?') {
                const std::size_t payloadBegin = q1 + 3;
                const std::size_t q2 = s.find('?', payloadBegin);
                if (q2 != std::string_view::npos && q2 + 1 < s.size() && s[q2 + 1] == '=') {
                    EncodedWord w;
                    w.begin = start;
                    w.end = q2 + 2;
                    w.charset = s.substr(csBegin, q1 - csBegin);
                    w.encoding = bytes::asciiLower(e);
                    w.payload = s.substr(payloadBegin, q2 - payloadBegin);
                    return w;
                }
            }
        }
        start = bytes::find(s, "=?", start + 1);
    }
    return std::nullopt;
}

// The bytes of one word, or none for a B word that is no base64.
std::optional<std::string> wordBytes(const EncodedWord &w)
{
    if (w.encoding == 'b')
        return base64::decode(w.payload);
    std::string underscored(w.payload);
    for (char &c : underscored) {
        if (c == '_')
            c = ' ';
    }
    return decodeQuotedPrintable(underscored);
}

} // namespace

std::string decodeEncodedWords(std::string_view text)
{
    if (bytes::find(text, "=?") == std::string_view::npos || bytes::find(text, "?=") == std::string_view::npos)
        return std::string(text);
    auto word = nextWord(text, 0);
    if (!word)
        return std::string(text);

    std::string out;
    out.reserve(text.size());
    // Bytes of consecutive words of one charset, decoded together when the run ends, so that a
    // character split between two words survives. When the joined bytes are not valid in the
    // charset, each word is decoded on its own, so one bad word does not garble the others.
    std::string pending;
    std::vector<std::size_t> wordEnds; // in pending
    std::string_view pendingCharset;
    auto flush = [&] {
        if (wordEnds.size() == 1) {
            out += decodeText(pending, pendingCharset);
        } else if (!wordEnds.empty()) {
            if (auto joined = decodeTextStrictly(pending, pendingCharset)) {
                out += *joined;
            } else {
                std::size_t begin = 0;
                for (const std::size_t end : wordEnds) {
                    out += decodeText(std::string_view(pending).substr(begin, end - begin), pendingCharset);
                    begin = end;
                }
            }
        }
        pending.clear();
        wordEnds.clear();
    };

    std::size_t pos = 0;
    while (word) {
        const std::string_view gap = text.substr(pos, word->begin - pos);
        if (!bytes::isBlank(gap)) {
            flush();
            out.append(gap);
        }
        auto decoded = wordBytes(*word);
        if (!decoded) {
            flush();
            out.append(text.substr(word->begin, word->end - word->begin));
        } else {
            if (!wordEnds.empty()
                && !bytes::equalsIgnoreAsciiCase(bytes::trim(pendingCharset), bytes::trim(word->charset)))
                flush();
            if (wordEnds.empty())
                pendingCharset = word->charset;
            pending += *decoded;
            wordEnds.push_back(pending.size());
        }
        pos = word->end;
        word = nextWord(text, pos);
    }
    flush();
    out.append(text.substr(pos));
    return text::collapseWhiteSpace(out);
}

} // namespace tavrin::mail
