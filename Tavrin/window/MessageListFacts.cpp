/*
 * Works out, in one pass over a message list, numbered facts about each message, then answers
 * counting questions from those numbers alone. makeFacts numbers each message's library,
 * conversation and id in order of first appearance, and turns each raw label into a number through
 * a LabelDictionary that works out each distinct label text's meaning once. The resulting
 * per-message mailbox and category bitmasks and label ranges feed classify and countConversations.
 * Those two take a list of rows, such as the ones everyRow and libraryRows build. fillIndexNumbers
 * maps each distinct id to a full-text index number in parallel.
 */
#include "window/MessageListFacts.h"

#include "foundation/Parallel.h"
#include "foundation/Text.h"
#include "platform/FreedOnWorker.h"
#include "services/IntelligenceService.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace tavrin::listfacts {

namespace {

// Trims whitespace, then strips any run of quote and backslash characters from both ends, so
// `"Work"` becomes Work.
std::string_view ruleTrimmed(std::string_view label)
{
    std::string_view s = text::trimmed(label);
    while (!s.empty() && (s.front() == '"' || s.front() == '\\'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == '"' || s.back() == '\\'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// Returns -1 both for no category and for a category text IntelligenceService does not recognise.
std::int8_t smartCategoryOf(const std::optional<std::string> &category)
{
    if (!category)
        return -1;
    const auto found = IntelligenceService::category(*category);
    return found ? std::int8_t(*found) : std::int8_t(-1);
}

// Each distinct raw text gets the next number and has its meaning worked out only on its first
// call; later calls with the same text return that number. The named mailbox and category come
// from the raw text. Rule eligibility uses the stripped text, and excludes text that is ignorable
// or that itself names a mailbox or category.
std::uint32_t LabelDictionary::number(std::string_view raw)
{
    if (const auto it = numbers.find(raw); it != numbers.end())
        return it->second;
    LabelMeaning m;
    if (const auto mailbox = LabelClassification::systemMailbox(raw))
        m.namedMailbox = std::int8_t(mailbox->value());
    if (const auto category = LabelClassification::gmailCategory(raw))
        m.namedCategory = std::int8_t(category->value());
    const std::string_view rule = ruleTrimmed(raw);
    m.ruleEligible = !rule.empty() && !LabelClassification::isIgnorableLabel(rule)
        && !LabelClassification::systemMailbox(rule) && !LabelClassification::gmailCategory(rule);
    if (m.ruleEligible)
        m.ruleText = std::string(rule);
    const std::string_view label = text::trimmed(raw);
    // The shown kind gives a mailbox name precedence over a category, and a category over a user
    // label path. Empty or ignorable text keeps the default kind, though its named mailbox or
    // category still count in the named masks.
    if (!label.empty() && !LabelClassification::isIgnorableLabel(label)) {
        if (m.namedMailbox >= 0) {
            m.kind = LabelMeaning::Mailbox;
            m.shown = m.namedMailbox;
        } else if (m.namedCategory >= 0) {
            m.kind = LabelMeaning::Category;
            m.shown = m.namedCategory;
        } else if (std::string path = LabelClassification::userLabelPath(label); !path.empty()) {
            m.kind = LabelMeaning::UserLabel;
            // For the path a/b/c this adds a and a/b, then the path itself at the end, so the
            // chain lists every ancestor before the label's own path.
            for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
                m.chain.push_back(internPath(path.substr(0, slash)));
            m.path = internPath(std::move(path));
            m.chain.push_back(m.path);
        }
    }
    const auto n = std::uint32_t(meanings.size());
    meanings.push_back(std::move(m));
    numbers.emplace(std::string(raw), n);
    return n;
}

// Every per-list table of f is reset here. Those indexed by message are sized to n, with one extra
// entry in labelStart, and the numbering maps are emptied, so f describes only `source`
// afterwards.
void makeFacts(Facts &f, std::shared_ptr<const std::vector<EmailMessage>> source, LabelDictionary &dictionary)
{
    const std::vector<EmailMessage> &messages = *source;
    const std::size_t n = messages.size();
    f.source = std::move(source);
    f.libraryNumbers.clear();
    f.libraryCounts.clear();
    f.conversations = freedOnWorker(std::make_shared<ConversationCounts::Numbering>());
    f.conversations->owner = f.source;
    f.idNumbers.clear();
    f.firstIndex.clear();
    f.repeated.clear();
    f.labels.clear();
    f.library.resize(n);
    f.conversation.resize(n);
    f.idNumber.resize(n);
    f.labelStart.resize(n + 1);
    // The mask arrays are zeroed because the loop ORs bits into them; the other per-message arrays
    // are fully overwritten.
    f.namedMailboxes.assign(n, 0);
    f.shownMailboxes.assign(n, 0);
    f.namedCategories.assign(n, 0);
    f.shownCategories.assign(n, 0);
    f.smartCategory.resize(n);
    f.idNumbers.reserve(n);
    f.conversations->numbers.reserve(n / 2);

    for (std::size_t i = 0; i < n; ++i) {
        const EmailMessage &m = messages[i];
        // A library gets a new number only the first time it appears. Libraries A, B, A give the
        // numbers 0, 1, 0 and libraryCounts {2, 1}.
        const auto lib = f.libraryNumbers.try_emplace(m.sourceLibraryID, std::uint32_t(f.libraryCounts.size()));
        if (lib.second)
            f.libraryCounts.push_back(0);
        f.library[i] = lib.first->second;
        ++f.libraryCounts[lib.first->second];

        auto &conversations = f.conversations->numbers;
        f.conversation[i]
            = conversations.try_emplace(m.conversationID, std::uint32_t(conversations.size())).first->second;

        // firstIndex keeps where each id first appears. When an id comes back, repeated marks it
        // so classify counts it once per path.
        const auto id = f.idNumbers.try_emplace(m.id, std::uint32_t(f.firstIndex.size()));
        if (id.second) {
            f.firstIndex.push_back(std::uint32_t(i));
            f.repeated.push_back(0);
        } else {
            f.repeated[id.first->second] = 1;
        }
        f.idNumber[i] = id.first->second;

        // Message i's label numbers are f.labels[labelStart[i]] up to labelStart[i+1]. A label
        // repeated within one message is skipped by searching only that message's range.
        const auto start = std::uint32_t(f.labels.size());
        f.labelStart[i] = start;
        for (const std::string &raw : m.labels) {
            const std::uint32_t number = dictionary.number(raw);
            if (std::find(f.labels.begin() + start, f.labels.end(), number) != f.labels.end())
                continue;
            f.labels.push_back(number);
            const LabelMeaning &meaning = dictionary.meanings[number];
            // Each mask has one bit per value, so mailbox values must stay below 16 and category
            // values below 8 to fit the uint16 and uint8 masks.
            if (meaning.namedMailbox >= 0)
                f.namedMailboxes[i] |= std::uint16_t(1u << meaning.namedMailbox);
            if (meaning.namedCategory >= 0)
                f.namedCategories[i] |= std::uint8_t(1u << meaning.namedCategory);
            if (meaning.kind == LabelMeaning::Mailbox)
                f.shownMailboxes[i] |= std::uint16_t(1u << meaning.shown);
            else if (meaning.kind == LabelMeaning::Category)
                f.shownCategories[i] |= std::uint8_t(1u << meaning.shown);
        }
        f.smartCategory[i] = smartCategoryOf(m.category);
    }
    // This closing entry lets labelStart[row + 1] bound the last message's range.
    f.labelStart[n] = std::uint32_t(f.labels.size());
}

// Mailbox and category counts count rows. For each user-label path, direct counts messages
// carrying that exact path and total counts messages carrying it or a path below it. The stamp
// arrays hold the last row counted per path, so a message labelled a/b and a/c adds only one to
// a's total.
LabelClassification classify(const Facts &f, const std::vector<std::uint32_t> &rows, const LabelDictionary &dictionary)
{
    LabelClassification::MailboxCounts mailboxCounts {};
    LabelClassification::CategoryCounts categoryCounts {};
    const std::size_t pathCount = dictionary.paths.size();
    std::vector<std::uint32_t> stampDirect(pathCount, kNone), stampTotal(pathCount, kNone);
    std::vector<std::int64_t> direct(pathCount, 0), total(pathCount, 0);
    // Pairs of (path, id number) already counted, for ids that more than one message carries.
    std::unordered_set<std::uint64_t> seenDirect, seenTotal;

    for (const std::uint32_t row : rows) {
        // bits &= bits - 1 clears the lowest set bit, and countr_zero gives its position; mask
        // 0b1010 increments entries 1 and then 3.
        for (unsigned bits = f.shownMailboxes[row]; bits; bits &= bits - 1)
            ++mailboxCounts[std::countr_zero(bits)];
        for (unsigned bits = f.shownCategories[row]; bits; bits &= bits - 1)
            ++categoryCounts[std::countr_zero(bits)];
        const std::uint32_t id = f.idNumber[row];
        const bool repeated = f.repeated[id] != 0;
        auto count = [&](std::uint32_t path, std::vector<std::uint32_t> &stamp, std::vector<std::int64_t> &counts,
                         std::unordered_set<std::uint64_t> &seen) {
            if (stamp[path] == row)
                return;
            stamp[path] = row;
            // Ids carried by one message only skip the hash set. A repeated id adds to a path only
            // on the first insert of its (path, id) pair.
            if (!repeated || seen.insert(std::uint64_t(path) << 32 | id).second)
                ++counts[path];
        };
        for (std::uint32_t k = f.labelStart[row]; k < f.labelStart[row + 1]; ++k) {
            const LabelMeaning &meaning = dictionary.meanings[f.labels[k]];
            if (meaning.kind != LabelMeaning::UserLabel)
                continue;
            count(meaning.path, stampDirect, direct, seenDirect);
            for (const std::uint32_t path : meaning.chain)
                count(path, stampTotal, total, seenTotal);
        }
    }

    // Only paths with a nonzero total are reported; any path with direct counts has a total too,
    // since each chain ends with the label's own path.
    LabelClassification::CountsByPath counts;
    for (std::size_t p = 0; p < pathCount; ++p)
        if (total[p] > 0)
            counts.emplace(dictionary.paths[p], LabelClassification::PathCounts {direct[p], total[p]});
    return LabelClassification::fromCounts(mailboxCounts, categoryCounts, std::move(counts));
}

void fillIndexNumbers(const std::vector<EmailMessage> &messages, const std::vector<std::uint32_t> &firstIndex,
    const FullTextSearchIndex &index, std::vector<std::uint32_t> &out)
{
    const std::size_t count = firstIndex.size();
    out.resize(count);
    const auto fill = [&](std::size_t begin, std::size_t end) {
        for (std::size_t id = begin; id < end; ++id)
            out[id] = index.idNumber(messages[firstIndex[id]].id).value_or(kNone);
    };
    // There is one part per 20,000 ids, clamped to between 1 and 8. For 50,000 ids that gives 2
    // parts, [0, 25000) and [25000, 50000), each writing its own range of the already resized
    // `out`. Ids the index lacks get kNone.
    constexpr std::size_t kPerThread = 20'000;
    const std::size_t parts = std::clamp<std::size_t>(count / kPerThread, 1, 8);
    inParallel(parts, [&](std::size_t part) { fill(count * part / parts, count * (part + 1) / parts); });
}

ConversationCounts countConversations(const Facts &f, const std::vector<std::uint32_t> &rows)
{
    // The result has one slot per conversation number from makeFacts and shares that numbering.
    std::vector<std::int32_t> counts(f.conversations->numbers.size(), 0);
    for (const std::uint32_t row : rows)
        ++counts[f.conversation[row]];
    return ConversationCounts(f.conversations, std::move(counts));
}

// The positions of every one of `count` messages, in order.
Rows everyRow(std::size_t count)
{
    std::vector<std::uint32_t> rows(count);
    for (std::uint32_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return std::make_shared<const std::vector<std::uint32_t>>(std::move(rows));
}

// The positions of the library's messages, in order: those of every message when the library
// holds them all (`all`).
Rows libraryRows(const Facts &f, std::uint32_t library, const Rows &all)
{
    const auto count = std::size_t(f.libraryCounts[library]);
    // When the library holds every message and `all` lists them, `all` itself is returned rather
    // than a copy; otherwise a scan in message order collects the library's rows.
    if (all && count == f.library.size() && all->size() == count)
        return all;
    std::vector<std::uint32_t> rows;
    rows.reserve(count);
    for (std::uint32_t i = 0; i < f.library.size(); ++i)
        if (f.library[i] == library)
            rows.push_back(i);
    return std::make_shared<const std::vector<std::uint32_t>>(std::move(rows));
}

} // namespace tavrin::listfacts
