#pragma once
// The application's own inverted index: from token to the message ids whose text holds it.
// Message ids are numbered densely in the order the index first meets them; each token keeps a
// sorted vector of those numbers, so queries intersect integer lists.

#include "core/EmailMessage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// One (token, message id) pair: the unit in which the index is stored.
struct SearchTokenEntry {
    std::string token;
    std::string messageID;

    friend bool operator==(const SearchTokenEntry &, const SearchTokenEntry &) = default;
};

class FullTextSearchIndex {
public:
    using IDNumber = std::uint32_t;

    // Folds diacritics, lower-cases, splits at every code point outside the Unicode letters,
    // marks and digits, and keeps the pieces of two or more characters, in text order with
    // duplicates. The index and the search field both use it.
    static std::vector<std::string> tokenize(std::string_view text);

    // Clears the index, then indexes the messages' subject, snippet, plain body, text of the HTML
    // body, sender, recipients, copies and labels.
    void build(const std::vector<EmailMessage> &messages);
    // Clears the index, then holds exactly these pairs (duplicates collapse).
    void load(const std::vector<SearchTokenEntry> &entries);
    // The same, with the pairs given one by one by `next` until it returns false (for pairs read
    // from a store: the views need to stay valid only until the next call).
    void loadFrom(const std::function<bool(std::string_view &token, std::string_view &messageID)> &next);
    // Makes this the index of its messages with the messages `ids` taken out and those `added`
    // was made from put in: the pairs of `ids` go, then every pair of `added` comes in. Costs the
    // size of `added`, plus that of this index when one of `ids` is in it.
    void replaceMessages(const std::vector<std::string_view> &ids, const FullTextSearchIndex &added);
    // Adds the pairs of `later`, an index loaded (as loadFrom() loads) from the pairs that follow
    // those of this one: the result is the index loadFrom() makes from both runs in turn, so that
    // parts of a stored table can be loaded side by side and joined in order.
    void append(FullTextSearchIndex &&later);
    // The same with several runs in turn, each list grown once: the parts of a large table.
    void append(std::vector<FullTextSearchIndex> &&later);
    // One pair per (token, message id), in no defined order.
    std::vector<SearchTokenEntry> entries() const;
    // Visits the pairs of entries(), in the same order, without copying them; stops when `visit`
    // returns false. Returns false when it was stopped.
    bool forEachEntry(const std::function<bool(std::string_view token, std::string_view messageID)> &visit) const;

    bool isEmpty() const { return m_tokens.empty(); }
    std::size_t tokenCount() const { return m_tokens.size(); }
    bool containsToken(std::string_view token) const;
    // The message ids of one token (empty when it is absent).
    std::vector<std::string> messageIDs(std::string_view token) const;

    // The messages whose id is in the id set of every token, as sorted id numbers of this index.
    // No tokens, an empty index or one absent token give no match.
    std::vector<IDNumber> match(const std::vector<std::string> &tokens) const;
    // The same into `out`, which keeps its room: a caller searching again and again writes into
    // memory already in use.
    void match(const std::vector<std::string> &tokens, std::vector<IDNumber> &out) const;
    // True when `messageID` is among `matches`, a result of match() on this same index.
    bool contains(const std::vector<IDNumber> &matches, std::string_view messageID) const;
    std::optional<IDNumber> idNumber(std::string_view messageID) const;
    const std::string &messageID(IDNumber number) const { return m_ids[number]; }

    // Equal when both hold the same tokens with the same sets of message ids.
    friend bool operator==(const FullTextSearchIndex &a, const FullTextSearchIndex &b);

private:
    // One slot of the open-addressing token table: part of the token's hash, its number + 1
    // (0 marks an empty slot) and the id number it was last added for (while filling).
    struct Slot {
        std::uint32_t hashTag = 0;
        std::uint32_t tokenPlusOne = 0;
        IDNumber lastID = ~IDNumber(0);
    };
    // One slot of the open-addressing id table: part of the id's hash and its number + 1 (0 marks
    // an empty slot). A stored table holds tens of millions of pairs whose ids are all looked up
    // here, so a look-up touches one slot and the id it names.
    struct IDSlot {
        std::uint32_t hashTag = 0;
        std::uint32_t numberPlusOne = 0;
    };

    void clear();
    IDNumber intern(std::string_view messageID);
    void growIDSlots(std::size_t ids);
    std::optional<std::uint32_t> findToken(std::string_view token) const;
    Slot &internToken(std::string_view token);
    void addPosting(std::string_view token, IDNumber id);
    void finish();

    std::vector<std::string> m_ids; // by id number
    std::vector<IDSlot> m_idSlots; // id -> number; a power of two, at most half full
    std::vector<std::string> m_tokens; // by token number
    std::vector<std::vector<IDNumber>> m_postings; // by token number: sorted id numbers
    std::vector<Slot> m_slots; // token -> number; a power of two, at most half full
};

} // namespace tavrin
