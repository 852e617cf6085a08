#include "core/FullTextSearchIndex.h"

#include "core/HTMLTextExtractor.h"
#include "platform/foundation/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tavrin {
namespace {

// ASCII letters and digits, lower-cased; 0 for every other ASCII byte.
constexpr auto kAsciiAlnumLower = [] {
    std::array<char, 128> table {};
    for (int c = '0'; c <= '9'; ++c)
        table[c] = char(c);
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = char(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = char(c - 'A' + 'a');
    return table;
}();

bool isLetterMarkOrDigit(UChar32 cp)
{
    return (U_GET_GC_MASK(cp) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// Reads one code point of possibly ill-formed UTF-8 at `pos` (a byte >= 0x80) and advances `pos`.
// An ill-formed sequence reads as U+FFFD, one byte at a time.
UChar32 decodeNonAscii(std::string_view text, std::size_t &pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    UChar32 cp = 0;
    UChar32 minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || pos + std::size_t(length) > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + std::size_t(i));
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += std::size_t(length);
    return cp;
}

bool hasTwoCharacters(std::string_view token)
{
    bool ascii = true;
    for (char c : token)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return token.size() >= 2; // pieces hold no CR LF, so every byte is one character
    return text::graphemePrefix(token, 1).size() < token.size();
}

// Splits a text into tokens. Pieces are cut at the original text's separators and then folded and
// lower-cased one by one: folding only removes combining marks and lower-casing maps letters to
// letters and marks, so neither moves a separator. Pure ASCII pieces need neither.
class Tokenizer {
public:
    // With a memo, each distinct non-ASCII piece is folded once (index builds see the same words
    // again and again).
    explicit Tokenizer(bool memoise)
        : m_memoise(memoise)
    {
    }

    template <typename Emit> void run(std::string_view text, Emit &&emit)
    {
        m_piece.clear();
        m_ascii = true;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto c = static_cast<unsigned char>(text[pos]);
            if (c < 0x80) {
                ++pos;
                if (const char lower = kAsciiAlnumLower[c]) {
                    m_piece.push_back(lower);
                } else {
                    flush(emit);
                }
                continue;
            }
            const std::size_t start = pos;
            const UChar32 cp = decodeNonAscii(text, pos);
            if (isLetterMarkOrDigit(cp)) {
                m_piece.append(text.data() + start, pos - start);
                m_ascii = false;
            } else {
                flush(emit);
            }
        }
        flush(emit);
    }

private:
    template <typename Emit> void flush(Emit &emit)
    {
        if (m_piece.empty())
            return;
        if (m_ascii) {
            if (m_piece.size() >= 2)
                emit(std::string_view(m_piece));
        } else if (m_memoise) {
            auto it = m_folded.find(m_piece);
            if (it == m_folded.end()) {
                std::string token = text::foldAndLower(m_piece);
                if (!hasTwoCharacters(token))
                    token.clear();
                it = m_folded.emplace(m_piece, std::move(token)).first;
            }
            if (!it->second.empty())
                emit(std::string_view(it->second));
        } else {
            const std::string token = text::foldAndLower(m_piece);
            if (hasTwoCharacters(token))
                emit(std::string_view(token));
        }
        m_piece.clear();
        m_ascii = true;
    }

    bool m_memoise;
    bool m_ascii = true;
    std::string m_piece;
    std::unordered_map<std::string, std::string> m_folded;
};

// Intersects the sorted `running` with the sorted `other` in place.
void intersectInto(
    std::vector<FullTextSearchIndex::IDNumber> &running, const std::vector<FullTextSearchIndex::IDNumber> &other)
{
    auto out = running.begin();
    if (other.size() / 16 > running.size()) {
        // Much longer list: binary-search each survivor, moving the start forward.
        auto from = other.begin();
        for (auto id : running) {
            from = std::lower_bound(from, other.end(), id);
            if (from == other.end())
                break;
            if (*from == id)
                *out++ = id;
        }
    } else {
        auto a = running.begin();
        auto b = other.begin();
        while (a != running.end() && b != other.end()) {
            if (*a < *b) {
                ++a;
            } else if (*b < *a) {
                ++b;
            } else {
                *out++ = *a;
                ++a;
                ++b;
            }
        }
    }
    running.erase(out, running.end());
}

} // namespace

std::vector<std::string> FullTextSearchIndex::tokenize(std::string_view text)
{
    std::vector<std::string> tokens;
    Tokenizer(false).run(text, [&](std::string_view token) { tokens.emplace_back(token); });
    return tokens;
}

void FullTextSearchIndex::clear()
{
    m_ids.clear();
    m_numbers.clear();
    m_postings.clear();
}

FullTextSearchIndex::IDNumber FullTextSearchIndex::intern(std::string_view messageID)
{
    if (auto it = m_numbers.find(messageID); it != m_numbers.end())
        return it->second;
    const auto number = IDNumber(m_ids.size());
    m_ids.emplace_back(messageID);
    m_numbers.emplace(m_ids.back(), number);
    return number;
}

void FullTextSearchIndex::addPosting(std::string_view token, IDNumber id)
{
    auto it = m_postings.find(token);
    if (it == m_postings.end()) {
        m_postings.emplace(std::string(token), std::vector<IDNumber> {id});
        return;
    }
    // A token repeated within one message adds the id once. Ids met again later (two messages
    // with one id) are put in order by finish().
    if (it->second.back() != id)
        it->second.push_back(id);
}

void FullTextSearchIndex::finish()
{
    for (auto &[token, ids] : m_postings) {
        if (!std::is_sorted(ids.begin(), ids.end())) {
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        }
        ids.shrink_to_fit();
    }
}

void FullTextSearchIndex::build(const std::vector<EmailMessage> &messages)
{
    clear();
    Tokenizer tokenizer(true);
    for (const EmailMessage &message : messages) {
        // The eight parts are joined with spaces before tokenizing; a space ends every piece, so
        // tokenizing them one by one gives the same tokens.
        std::optional<IDNumber> id; // numbered at its first token, so a message without any stays out
        auto add = [&](std::string_view token) {
            if (!id)
                id = intern(message.id);
            addPosting(token, *id);
        };
        auto addText = [&](std::string_view text) { tokenizer.run(text, add); };
        auto addAddress = [&](const EmailAddress &address) {
            if (address.name)
                addText(*address.name);
            addText(address.address);
        };
        addText(message.subject);
        addText(message.snippet);
        if (message.plainBody)
            addText(message.plainBody->view());
        if (message.htmlBody)
            addText(HTMLTextExtractor::plainText(message.htmlBody->view()));
        addAddress(message.from);
        for (const EmailAddress &address : message.to)
            addAddress(address);
        for (const EmailAddress &address : message.cc)
            addAddress(address);
        for (const std::string &label : message.labels)
            addText(label);
    }
    finish();
}

void FullTextSearchIndex::load(const std::vector<SearchTokenEntry> &entries)
{
    clear();
    for (const SearchTokenEntry &entry : entries)
        addPosting(entry.token, intern(entry.messageID));
    finish();
}

std::vector<SearchTokenEntry> FullTextSearchIndex::entries() const
{
    std::size_t count = 0;
    for (const auto &[token, ids] : m_postings)
        count += ids.size();
    std::vector<SearchTokenEntry> result;
    result.reserve(count);
    for (const auto &[token, ids] : m_postings)
        for (IDNumber id : ids)
            result.push_back({token, m_ids[id]});
    return result;
}

std::future<FullTextSearchIndex> FullTextSearchIndex::buildDetached(std::vector<EmailMessage> messages)
{
    return std::async(std::launch::async, [messages = std::move(messages)] {
        FullTextSearchIndex index;
        index.build(messages);
        return index;
    });
}

bool FullTextSearchIndex::containsToken(std::string_view token) const
{
    return m_postings.find(token) != m_postings.end();
}

std::vector<std::string> FullTextSearchIndex::messageIDs(std::string_view token) const
{
    std::vector<std::string> result;
    if (auto it = m_postings.find(token); it != m_postings.end()) {
        result.reserve(it->second.size());
        for (IDNumber id : it->second)
            result.push_back(m_ids[id]);
    }
    return result;
}

std::vector<FullTextSearchIndex::IDNumber> FullTextSearchIndex::match(const std::vector<std::string> &tokens) const
{
    if (tokens.empty() || m_postings.empty())
        return {};
    std::vector<const std::vector<IDNumber> *> lists;
    lists.reserve(tokens.size());
    for (const std::string &token : tokens) {
        auto it = m_postings.find(token);
        if (it == m_postings.end())
            return {};
        lists.push_back(&it->second);
    }
    std::sort(lists.begin(), lists.end(), [](auto *a, auto *b) { return a->size() < b->size(); });
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end()); // a repeated token
    std::vector<IDNumber> running = *lists.front();
    for (std::size_t i = 1; i < lists.size() && !running.empty(); ++i)
        intersectInto(running, *lists[i]);
    return running;
}

std::optional<FullTextSearchIndex::IDNumber> FullTextSearchIndex::idNumber(std::string_view messageID) const
{
    if (auto it = m_numbers.find(messageID); it != m_numbers.end())
        return it->second;
    return std::nullopt;
}

bool FullTextSearchIndex::contains(const std::vector<IDNumber> &matches, std::string_view messageID) const
{
    const auto number = idNumber(messageID);
    return number && std::binary_search(matches.begin(), matches.end(), *number);
}

bool operator==(const FullTextSearchIndex &a, const FullTextSearchIndex &b)
{
    if (a.m_postings.size() != b.m_postings.size())
        return false;
    auto idTexts = [](const FullTextSearchIndex &index, const std::vector<FullTextSearchIndex::IDNumber> &ids) {
        std::vector<std::string_view> texts;
        texts.reserve(ids.size());
        for (auto id : ids)
            texts.push_back(index.m_ids[id]);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    for (const auto &[token, ids] : a.m_postings) {
        auto it = b.m_postings.find(token);
        if (it == b.m_postings.end() || it->second.size() != ids.size())
            return false;
        if (idTexts(a, ids) != idTexts(b, it->second))
            return false;
    }
    return true;
}

} // namespace tavrin
