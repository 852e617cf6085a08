#include "core/FullTextSearchIndex.h"

#include "core/HTMLTextExtractor.h"
#include "foundation/Parallel.h"
#include "foundation/Text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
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

// A fast 64-bit hash for short texts: eight bytes at a time, multiplied and folded.
std::uint64_t hashToken(std::string_view text)
{
    constexpr std::uint64_t m = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = 0x243F6A8885A308D3ull ^ (text.size() * m);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ word) * m;
        h ^= h >> 29;
    }
    if (i < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = (h ^ word) * m;
        h ^= h >> 29;
    }
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

// Folded, lower-cased forms of the Latin, Greek and Cyrillic letters and digits U+00C0-U+04FF
// that stand for themselves: each maps to one letter or digit, alone or between any neighbours.
// Combining marks (which join their neighbour into one character) and the capital sigma (whose
// lower case depends on its place in the word) are left out and take the general path.
class LetterTable {
public:
    static constexpr char32_t kFirst = 0xC0;
    static constexpr char32_t kLast = 0x4FF;

    static const LetterTable &instance()
    {
        static const LetterTable table;
        return table;
    }

    // The UTF-8 form of the folded letter, or an empty view when `cp` takes the general path.
    std::string_view lookup(char32_t cp) const
    {
        if (cp < kFirst || cp > kLast)
            return {};
        const Entry &e = m_entries[cp - kFirst];
        return std::string_view(e.bytes, e.length);
    }

private:
    struct Entry {
        char bytes[4] = {};
        std::uint8_t length = 0;
    };

    LetterTable()
    {
        constexpr auto simple = U_GC_L_MASK | U_GC_N_MASK;
        for (char32_t cp = kFirst; cp <= kLast; ++cp) {
            if (cp == 0x3A3 || !(U_GET_GC_MASK(UChar32(cp)) & simple))
                continue;
            std::string in;
            text::appendUtf8(in, cp);
            const std::string out = text::foldAndLower(in);
            std::size_t pos = 0;
            if (out.empty() || out.size() > 4)
                continue;
            const char32_t mapped = text::nextCodePoint(out, pos);
            if (pos != out.size() || !(U_GET_GC_MASK(UChar32(mapped)) & simple))
                continue;
            Entry &e = m_entries[cp - kFirst];
            std::memcpy(e.bytes, out.data(), out.size());
            e.length = std::uint8_t(out.size());
        }
    }

    Entry m_entries[kLast - kFirst + 1];
};

// Splits a text into tokens. Pieces are cut at the original text's separators and then folded and
// lower-cased one by one: folding only removes combining marks and lower-casing maps letters to
// letters and marks, so neither moves a separator. ASCII and the letters of LetterTable are mapped
// one by one as the piece is read; any other piece is folded as a whole.
class Tokenizer {
public:
    // With a memo, each distinct piece of the general path is folded once (index builds see the
    // same words again and again).
    explicit Tokenizer(bool memoise)
        : m_memoise(memoise)
        , m_letters(LetterTable::instance())
    {
    }

    template <typename Emit> void run(std::string_view text, Emit &&emit)
    {
        m_text = text;
        startPiece(0);
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto c = static_cast<unsigned char>(text[pos]);
            if (c < 0x80) {
                ++pos;
                if (const char lower = kAsciiAlnumLower[c]) {
                    m_piece.push_back(lower);
                    ++m_characters;
                } else {
                    flush(emit, pos - 1);
                    startPiece(pos);
                }
                continue;
            }
            const std::size_t start = pos;
            const UChar32 cp = decodeNonAscii(text, pos);
            if (!isLetterMarkOrDigit(cp)) {
                flush(emit, start);
                startPiece(pos);
            } else if (m_simple) {
                const std::string_view mapped = m_letters.lookup(char32_t(cp));
                if (mapped.empty()) {
                    m_simple = false;
                } else {
                    m_piece.append(mapped);
                    ++m_characters;
                }
            }
        }
        flush(emit, text.size());
    }

private:
    void startPiece(std::size_t at)
    {
        m_start = at;
        m_piece.clear();
        m_characters = 0;
        m_simple = true;
    }

    template <typename Emit> void flush(Emit &emit, std::size_t end)
    {
        if (end == m_start)
            return;
        if (m_simple) {
            // Every character of the piece is one code point.
            if (m_characters >= 2)
                emit(std::string_view(m_piece));
            return;
        }
        const std::string_view raw = m_text.substr(m_start, end - m_start);
        if (!m_memoise) {
            const std::string token = text::foldAndLower(raw);
            if (hasTwoCharacters(token))
                emit(std::string_view(token));
            return;
        }
        auto it = m_folded.find(raw);
        if (it == m_folded.end()) {
            std::string token = text::foldAndLower(raw);
            if (!hasTwoCharacters(token))
                token.clear();
            it = m_folded.emplace(std::string(raw), std::move(token)).first;
        }
        if (!it->second.empty())
            emit(std::string_view(it->second));
    }

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };

    bool m_memoise;
    const LetterTable &m_letters;
    std::string_view m_text;
    std::size_t m_start = 0;
    std::size_t m_characters = 0;
    bool m_simple = true;
    std::string m_piece;
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> m_folded;
};

// Intersects the sorted `running` with the sorted `other` in place; id numbers are below `universe`.
void intersectInto(std::vector<FullTextSearchIndex::IDNumber> &running,
    const std::vector<FullTextSearchIndex::IDNumber> &other, std::size_t universe)
{
    auto out = running.begin();
    if (other.size() / 16 > running.size()) {
        // A much longer list: binary-search each survivor, moving the start forward.
        auto from = other.begin();
        for (auto id : running) {
            from = std::lower_bound(from, other.end(), id);
            if (from == other.end())
                break;
            *out = id;
            out += *from == id;
        }
    } else if (other.size() * 8 > universe) {
        // A dense list: mark it in a bit set and keep the survivors found there.
        std::vector<std::uint64_t> bits((universe + 63) / 64);
        for (auto id : other)
            bits[id >> 6] |= std::uint64_t(1) << (id & 63);
        for (auto id : running) {
            *out = id;
            out += (bits[id >> 6] >> (id & 63)) & 1;
        }
    } else {
        // Comparable lengths: a merge without branches on the comparisons.
        const auto *a = running.data();
        const auto *aEnd = a + running.size();
        const auto *b = other.data();
        const auto *bEnd = b + other.size();
        auto *o = running.data();
        while (a != aEnd && b != bEnd) {
            const auto x = *a;
            const auto y = *b;
            *o = x;
            o += x == y;
            a += x <= y;
            b += y <= x;
        }
        out = running.begin() + (o - running.data());
    }
    running.erase(out, running.end());
}

// The slot of `key` in an open-addressing table (a power of two, never full) whose slots hold part
// of a text's hash (`hashTag`) and the text's number in `texts` + 1 (`plusOne`, 0: empty), or the
// empty slot where it would go.
template <typename Slot, typename PlusOne>
std::size_t findSlot(const std::vector<Slot> &slots, const std::vector<std::string> &texts, std::string_view key,
    std::uint64_t hash, PlusOne plusOne)
{
    const auto tag = std::uint32_t(hash >> 32);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        const std::uint32_t number = plusOne(slots[i]);
        if (number == 0 || (slots[i].hashTag == tag && texts[number - 1] == key))
            return i;
    }
}

constexpr auto tokenPlusOne = [](const auto &slot) { return slot.tokenPlusOne; };
constexpr auto idPlusOne = [](const auto &slot) { return slot.numberPlusOne; };

// Appends the ids of another index's list, renumbered by `numbers`, to `list` (an id equal to the
// last one goes in once); false when one went in below the last, so the list needs sorting.
bool appendRenumbered(std::vector<FullTextSearchIndex::IDNumber> &list,
    const std::vector<FullTextSearchIndex::IDNumber> &ids, const std::vector<FullTextSearchIndex::IDNumber> &numbers)
{
    bool ordered = true;
    for (const auto id : ids) {
        const auto number = numbers[id];
        if (!list.empty() && list.back() >= number) {
            if (list.back() == number)
                continue;
            ordered = false;
        }
        list.push_back(number);
    }
    return ordered;
}

// Puts an id list in order without repeats. A long list is sorted by its numbers' bytes (a few
// passes over it, where a comparison sort goes over it about twenty times): a stored table of a
// large archive holds lists of hundreds of thousands of ids, nearly all out of order by a little.
void sortIDs(std::vector<FullTextSearchIndex::IDNumber> &ids)
{
    using IDNumber = FullTextSearchIndex::IDNumber;
    if (ids.size() < 4096) {
        std::sort(ids.begin(), ids.end());
    } else {
        IDNumber highest = 0;
        for (IDNumber id : ids)
            highest |= id;
        constexpr int digitBits = 11;
        constexpr std::size_t digits = std::size_t(1) << digitBits;
        std::vector<IDNumber> other(ids.size());
        for (int shift = 0; shift < 32 && (highest >> shift) != 0; shift += digitBits) {
            std::array<std::size_t, digits> start {};
            for (IDNumber id : ids)
                ++start[(id >> shift) & (digits - 1)];
            std::size_t at = 0;
            for (std::size_t &place : start)
                at += std::exchange(place, at);
            for (IDNumber id : ids)
                other[start[(id >> shift) & (digits - 1)]++] = id;
            ids.swap(other);
        }
    }
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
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
    m_idSlots.clear();
    m_tokens.clear();
    m_postings.clear();
    m_slots.clear();
}

void FullTextSearchIndex::growIDSlots(std::size_t ids)
{
    // Grow to keep the table at most half full with `ids` ids, placing every id again.
    std::size_t size = std::max<std::size_t>(1024, m_idSlots.size() * 2);
    while (size < ids * 2)
        size *= 2;
    std::vector<IDSlot> slots(size);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t number = 0; number < m_ids.size(); ++number) {
        const std::uint64_t hash = hashToken(m_ids[number]);
        std::size_t i = std::size_t(hash) & mask;
        while (slots[i].numberPlusOne != 0)
            i = (i + 1) & mask;
        slots[i] = IDSlot {std::uint32_t(hash >> 32), std::uint32_t(number + 1)};
    }
    m_idSlots = std::move(slots);
}

FullTextSearchIndex::IDNumber FullTextSearchIndex::intern(std::string_view messageID)
{
    if ((m_ids.size() + 1) * 2 > m_idSlots.size())
        growIDSlots(m_ids.size() + 1);
    const std::uint64_t hash = hashToken(messageID);
    IDSlot &slot = m_idSlots[findSlot(m_idSlots, m_ids, messageID, hash, idPlusOne)];
    if (slot.numberPlusOne != 0)
        return slot.numberPlusOne - 1;
    const auto number = IDNumber(m_ids.size());
    m_ids.emplace_back(messageID);
    slot = IDSlot {std::uint32_t(hash >> 32), number + 1};
    return number;
}

std::optional<std::uint32_t> FullTextSearchIndex::findToken(std::string_view token) const
{
    if (m_slots.empty())
        return std::nullopt;
    const Slot &slot = m_slots[findSlot(m_slots, m_tokens, token, hashToken(token), tokenPlusOne)];
    if (slot.tokenPlusOne == 0)
        return std::nullopt;
    return slot.tokenPlusOne - 1;
}

FullTextSearchIndex::Slot &FullTextSearchIndex::internToken(std::string_view token)
{
    if ((m_tokens.size() + 1) * 2 > m_slots.size()) {
        // Grow to keep the table at most half full, placing every token again.
        std::vector<Slot> slots(std::max<std::size_t>(1024, m_slots.size() * 2));
        const std::size_t mask = slots.size() - 1;
        for (const Slot &slot : m_slots) {
            if (slot.tokenPlusOne == 0)
                continue;
            std::size_t i = std::size_t(hashToken(m_tokens[slot.tokenPlusOne - 1])) & mask;
            while (slots[i].tokenPlusOne != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        m_slots = std::move(slots);
    }
    const std::uint64_t hash = hashToken(token);
    const std::size_t i = findSlot(m_slots, m_tokens, token, hash, tokenPlusOne);
    if (m_slots[i].tokenPlusOne != 0)
        return m_slots[i];
    const auto number = std::uint32_t(m_tokens.size());
    m_tokens.emplace_back(token);
    m_postings.emplace_back();
    m_slots[i] = Slot {std::uint32_t(hash >> 32), number + 1};
    return m_slots[i];
}

void FullTextSearchIndex::addPosting(std::string_view token, IDNumber id)
{
    Slot &slot = internToken(token);
    // A token repeated within one message adds the id once. Ids met again later (two messages
    // with one id) are put in order by finish().
    if (slot.lastID == id)
        return;
    slot.lastID = id;
    m_postings[slot.tokenPlusOne - 1].push_back(id);
}

void FullTextSearchIndex::finish()
{
    for (std::vector<IDNumber> &ids : m_postings) {
        if (!std::is_sorted(ids.begin(), ids.end()))
            sortIDs(ids);
        if (ids.capacity() > ids.size() + ids.size() / 4)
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
    // Stored pairs mostly come grouped by token: a run of one token is looked up once.
    const std::string *runToken = nullptr;
    std::vector<IDNumber> *run = nullptr;
    for (const SearchTokenEntry &entry : entries) {
        if (!runToken || *runToken != entry.token) {
            Slot &slot = internToken(entry.token);
            runToken = &entry.token;
            run = &m_postings[slot.tokenPlusOne - 1];
        }
        const IDNumber id = intern(entry.messageID);
        if (run->empty() || run->back() != id)
            run->push_back(id);
    }
    finish();
}

void FullTextSearchIndex::loadFrom(const std::function<bool(std::string_view &token, std::string_view &messageID)> &next)
{
    clear();
    std::string runToken;
    std::size_t run = 0;
    bool inRun = false;
    std::string_view token, messageID;
    while (next(token, messageID)) {
        if (!inRun || runToken != token) {
            run = internToken(token).tokenPlusOne - 1;
            runToken.assign(token);
            inRun = true;
        }
        const IDNumber id = intern(messageID);
        std::vector<IDNumber> &ids = m_postings[run];
        if (ids.empty() || ids.back() != id)
            ids.push_back(id);
    }
    finish();
}

void FullTextSearchIndex::replaceMessages(const std::vector<std::string_view> &ids, const FullTextSearchIndex &added)
{
    std::vector<bool> gone;
    for (std::string_view id : ids) {
        if (const auto number = idNumber(id)) {
            if (gone.empty())
                gone.resize(m_ids.size());
            gone[*number] = true;
        }
    }
    if (!gone.empty()) {
        bool emptied = false;
        for (std::vector<IDNumber> &list : m_postings) {
            std::erase_if(list, [&](IDNumber id) { return gone[id]; });
            emptied = emptied || list.empty();
        }
        if (emptied) {
            // The tokens left without messages go; the others are placed again. An id keeps its
            // number (it may come back below).
            std::vector<std::string> tokens = std::move(m_tokens);
            std::vector<std::vector<IDNumber>> postings = std::move(m_postings);
            m_tokens.clear();
            m_postings.clear();
            m_slots.clear();
            for (std::size_t t = 0; t < tokens.size(); ++t) {
                if (!postings[t].empty())
                    m_postings[internToken(tokens[t]).tokenPlusOne - 1] = std::move(postings[t]);
            }
        }
    }
    std::vector<IDNumber> numbers;
    numbers.reserve(added.m_ids.size());
    for (const std::string &id : added.m_ids)
        numbers.push_back(intern(id));
    // Lists that take an id numbered below their last one are put in order afterwards.
    std::vector<std::uint32_t> unordered;
    for (std::size_t t = 0; t < added.m_tokens.size(); ++t) {
        const std::uint32_t token = internToken(added.m_tokens[t]).tokenPlusOne - 1;
        std::vector<IDNumber> &list = m_postings[token];
        if (!appendRenumbered(list, added.m_postings[t], numbers))
            unordered.push_back(token);
    }
    for (std::uint32_t token : unordered)
        sortIDs(m_postings[token]);
}

void FullTextSearchIndex::append(FullTextSearchIndex &&later)
{
    std::vector<FullTextSearchIndex> runs;
    runs.push_back(std::move(later));
    append(std::move(runs));
}

void FullTextSearchIndex::append(std::vector<FullTextSearchIndex> &&later)
{
    std::size_t first = 0;
    if (m_ids.empty() && m_tokens.empty() && !later.empty())
        *this = std::move(later[first++]);
    // Ids and tokens are numbered in the order they are first met: each later index's new ones,
    // taken in its own order, come after those before them as they would in one run, and an id met
    // in several goes in once, as when its messages are put in without any taken out.
    std::size_t ids = m_ids.size();
    for (std::size_t k = first; k < later.size(); ++k)
        ids += later[k].m_ids.size();
    m_ids.reserve(ids);
    if (ids * 2 > m_idSlots.size())
        growIDSlots(ids);
    std::vector<std::vector<IDNumber>> numbers(later.size());
    std::vector<std::vector<std::uint32_t>> tokens(later.size());
    std::vector<std::size_t> coming;
    for (std::size_t k = first; k < later.size(); ++k) {
        numbers[k].reserve(later[k].m_ids.size());
        for (const std::string &id : later[k].m_ids)
            numbers[k].push_back(intern(id));
        tokens[k].reserve(later[k].m_tokens.size());
        for (std::size_t t = 0; t < later[k].m_tokens.size(); ++t) {
            const std::uint32_t token = internToken(later[k].m_tokens[t]).tokenPlusOne - 1;
            tokens[k].push_back(token);
            coming.resize(m_tokens.size());
            coming[token] += later[k].m_postings[t].size();
        }
    }
    // Each list grows once, to what all the runs bring; the lists are filled side by side, each by
    // one thread (a large table's lists take hundreds of megabytes, slow to make on one thread).
    // Lists that take an id numbered below their last one (an id met in an earlier run as well)
    // are put in order at the end.
    constexpr std::uint32_t none = ~std::uint32_t(0);
    std::vector<std::vector<std::uint32_t>> runToken(later.size()); // by list: the run's token, or none
    std::size_t total = 0;
    for (std::size_t k = first; k < later.size(); ++k) {
        runToken[k].assign(m_tokens.size(), none);
        for (std::size_t t = 0; t < tokens[k].size(); ++t)
            runToken[k][tokens[k][t]] = std::uint32_t(t);
        for (const auto &list : later[k].m_postings)
            total += list.size();
    }
    auto fill = [&](std::size_t begin, std::size_t end) {
        for (std::size_t token = begin; token < end; ++token) {
            if (coming[token] == 0)
                continue;
            std::vector<IDNumber> &list = m_postings[token];
            list.reserve(list.size() + coming[token]);
            bool ordered = true;
            for (std::size_t k = first; k < later.size(); ++k) {
                if (runToken[k][token] != none)
                    ordered = appendRenumbered(list, later[k].m_postings[runToken[k][token]], numbers[k]) && ordered;
            }
            if (!ordered)
                sortIDs(list);
        }
    };
    coming.resize(m_tokens.size());
    // Ranges of lists holding about the same number of ids; small joins stay on this thread.
    const std::size_t threads = total < 1000000 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::size_t> ends; // where each range ends
    for (std::size_t token = 0, sum = 0; token < coming.size() && ends.size() + 1 < threads; ++token) {
        sum += coming[token];
        if (sum >= total * (ends.size() + 1) / threads)
            ends.push_back(token + 1);
    }
    ends.push_back(coming.size());
    inParallel(ends.size(), [&](std::size_t part) { fill(part == 0 ? 0 : ends[part - 1], ends[part]); });
    for (std::size_t k = first; k < later.size(); ++k)
        later[k].clear();
}

std::vector<SearchTokenEntry> FullTextSearchIndex::entries() const
{
    std::size_t count = 0;
    for (const auto &ids : m_postings)
        count += ids.size();
    std::vector<SearchTokenEntry> result;
    result.reserve(count);
    for (std::size_t t = 0; t < m_tokens.size(); ++t)
        for (IDNumber id : m_postings[t])
            result.push_back({m_tokens[t], m_ids[id]});
    return result;
}

bool FullTextSearchIndex::forEachEntry(
    const std::function<bool(std::string_view token, std::string_view messageID)> &visit) const
{
    for (std::size_t t = 0; t < m_tokens.size(); ++t)
        for (IDNumber id : m_postings[t])
            if (!visit(m_tokens[t], m_ids[id]))
                return false;
    return true;
}

bool FullTextSearchIndex::containsToken(std::string_view token) const
{
    return findToken(token).has_value();
}

std::vector<std::string> FullTextSearchIndex::messageIDs(std::string_view token) const
{
    std::vector<std::string> result;
    if (const auto t = findToken(token)) {
        result.reserve(m_postings[*t].size());
        for (IDNumber id : m_postings[*t])
            result.push_back(m_ids[id]);
    }
    return result;
}

std::vector<FullTextSearchIndex::IDNumber> FullTextSearchIndex::match(const std::vector<std::string> &tokens) const
{
    std::vector<IDNumber> running;
    match(tokens, running);
    return running;
}

void FullTextSearchIndex::match(const std::vector<std::string> &tokens, std::vector<IDNumber> &running) const
{
    running.clear();
    if (tokens.empty() || m_tokens.empty())
        return;
    std::vector<const std::vector<IDNumber> *> lists;
    lists.reserve(tokens.size());
    for (const std::string &token : tokens) {
        const auto t = findToken(token);
        if (!t)
            return;
        lists.push_back(&m_postings[*t]);
    }
    std::sort(lists.begin(), lists.end(), [](auto *a, auto *b) { return a->size() < b->size(); });
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end()); // a repeated token
    running.assign(lists.front()->begin(), lists.front()->end());
    for (std::size_t i = 1; i < lists.size() && !running.empty(); ++i)
        intersectInto(running, *lists[i], m_ids.size());
}

std::optional<FullTextSearchIndex::IDNumber> FullTextSearchIndex::idNumber(std::string_view messageID) const
{
    if (m_idSlots.empty())
        return std::nullopt;
    const IDSlot &slot = m_idSlots[findSlot(m_idSlots, m_ids, messageID, hashToken(messageID), idPlusOne)];
    if (slot.numberPlusOne == 0)
        return std::nullopt;
    return slot.numberPlusOne - 1;
}

bool FullTextSearchIndex::contains(const std::vector<IDNumber> &matches, std::string_view messageID) const
{
    const auto number = idNumber(messageID);
    return number && std::binary_search(matches.begin(), matches.end(), *number);
}

bool operator==(const FullTextSearchIndex &a, const FullTextSearchIndex &b)
{
    if (a.m_tokens.size() != b.m_tokens.size())
        return false;
    auto idTexts = [](const FullTextSearchIndex &index, const std::vector<FullTextSearchIndex::IDNumber> &ids) {
        std::vector<std::string_view> texts;
        texts.reserve(ids.size());
        for (auto id : ids)
            texts.push_back(index.m_ids[id]);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    for (std::size_t t = 0; t < a.m_tokens.size(); ++t) {
        const auto other = b.findToken(a.m_tokens[t]);
        if (!other || b.m_postings[*other].size() != a.m_postings[t].size())
            return false;
        if (idTexts(a, a.m_postings[t]) != idTexts(b, b.m_postings[*other]))
            return false;
    }
    return true;
}

} // namespace tavrin
