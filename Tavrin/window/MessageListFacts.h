#pragma once
// What the filtering of the message list knows of one list of messages, worked out once per list:
// every label text met and what it means (LabelDictionary), the library, conversation, id and
// label numbers of each message by position (Facts), and what is counted or kept from them (the
// sidebar's classification, the conversation counts, the positions of a library or those a test
// keeps). Pure: nothing here knows the window.

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/LabelClassification.h"
#include "window/ConversationCounts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrin::listfacts {

inline constexpr std::uint32_t kNone = ~std::uint32_t(0);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};
template <typename V> using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;
template <typename V> using StringViewMap = std::unordered_map<std::string_view, V, StringHash, std::equal_to<>>;

// What one label text means, for narrowing the list and for the sidebar's counts.
struct LabelMeaning {
    // The mailbox and category tab the label names (the lookups alone, as narrowing uses them).
    std::int8_t namedMailbox = -1;
    std::int8_t namedCategory = -1;
    // The label-path rule: the label trimmed, then stripped of double quotes and backslashes at
    // both ends; it may match a path only when that text is not blank, not ignorable and names
    // neither a mailbox nor a tab.
    bool ruleEligible = false;
    std::string ruleText;
    // How the sidebar counts it.
    enum Kind : std::uint8_t { Ignored, Mailbox, Category, UserLabel } kind = Ignored;
    std::int8_t shown = -1; // the mailbox or tab it counts for
    std::uint32_t path = kNone; // user labels: the number of the path it gives
    std::vector<std::uint32_t> chain; // user labels: its ancestors' numbers, then its own
};

// A path, or a path below it: "Work" holds "Work" and "Work/Projects", not "Workshop".
inline bool isPathOrBelow(std::string_view text, std::string_view path)
{
    return text.starts_with(path) && (text.size() == path.size() || text[path.size()] == '/');
}

// The number of the smart category a message's category names; -1 for none.
std::int8_t smartCategoryOf(const std::optional<std::string> &category);

// Every label text met so far and what it means, and every user label path; kept for the life of
// the window (a mailbox has a few hundred distinct labels at most).
struct LabelDictionary {
    StringMap<std::uint32_t> numbers;
    std::vector<LabelMeaning> meanings;
    StringMap<std::uint32_t> pathNumbers;
    std::vector<std::string> paths;

    std::uint32_t internPath(std::string path)
    {
        const auto [it, inserted] = pathNumbers.try_emplace(std::move(path), std::uint32_t(paths.size()));
        if (inserted)
            paths.push_back(it->first);
        return it->second;
    }

    // The number of a label text, its meaning worked out the first time it is met.
    std::uint32_t number(std::string_view raw);
};

// What one message list says about each of its messages, by position.
struct Facts {
    std::shared_ptr<const std::vector<EmailMessage>> source;
    std::uint64_t generation = 0;

    StringViewMap<std::uint32_t> libraryNumbers;
    std::vector<std::uint32_t> library;
    std::vector<std::int32_t> libraryCounts;

    std::shared_ptr<ConversationCounts::Numbering> conversations;
    std::vector<std::uint32_t> conversation;

    // Ids numbered densely; the first position of each, and whether it occurs more than once.
    StringViewMap<std::uint32_t> idNumbers;
    std::vector<std::uint32_t> idNumber;
    std::vector<std::uint32_t> firstIndex;
    std::vector<std::uint8_t> repeated;

    // The distinct label numbers of each message: labels[labelStart[i] .. labelStart[i + 1]).
    std::vector<std::uint32_t> labelStart;
    std::vector<std::uint32_t> labels;
    // Mailboxes and tabs as bits: named by some label (narrowing), counted by the sidebar.
    std::vector<std::uint16_t> namedMailboxes, shownMailboxes;
    std::vector<std::uint8_t> namedCategories, shownCategories;
    std::vector<std::int8_t> smartCategory;
};

// Works out the facts of the messages of `source`, their labels numbered in `dictionary`.
void makeFacts(Facts &f, std::shared_ptr<const std::vector<EmailMessage>> source, LabelDictionary &dictionary);

// The classification of the messages at `rows`, as LabelClassification::build() gives it, from
// what the facts know of each label.
LabelClassification classify(const Facts &f, const std::vector<std::uint32_t> &rows, const LabelDictionary &dictionary);

// The number `index` gives each id of the messages, by the facts' id numbers (`firstIndex`: the
// first position of each id); kNone for an id the index lacks. A large list is split between a
// few threads that only read the index and the messages.
void fillIndexNumbers(const std::vector<EmailMessage> &messages, const std::vector<std::uint32_t> &firstIndex,
    const FullTextSearchIndex &index, std::vector<std::uint32_t> &out);

// Positions in a message list, shared between the stages that keep them and the list shown.
using Rows = std::shared_ptr<const std::vector<std::uint32_t>>;

// The positions of `rows` that `keep` keeps, in order.
template <typename Keep> Rows keepRows(const std::vector<std::uint32_t> &rows, Keep keep)
{
    std::vector<std::uint32_t> out;
    out.reserve(rows.size());
    for (const std::uint32_t row : rows)
        if (keep(row))
            out.push_back(row);
    // A list that keeps most of its rows is not copied into a tighter one: at a million rows the
    // copy's fresh pages cost more than the room it gives back.
    if (out.size() < out.capacity() / 2)
        out.shrink_to_fit();
    return std::make_shared<const std::vector<std::uint32_t>>(std::move(out));
}

// A list of `count` positions' room, its pages written once.
template <typename T> void reserveWritten(std::vector<T> &list, std::size_t count)
{
    list.assign(count, T());
    list.clear();
}

// The conversation counts of the messages at `rows`.
ConversationCounts countConversations(const Facts &f, const std::vector<std::uint32_t> &rows);
// The positions of every one of `count` messages, in order.
Rows everyRow(std::size_t count);
// The positions of the library's messages, in order: those of every message when the library
// holds them all (`all`).
Rows libraryRows(const Facts &f, std::uint32_t library, const Rows &all);

} // namespace tavrin::listfacts
