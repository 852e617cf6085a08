#include "window/MessageFiltering.h"

#include "core/FullTextSearchIndex.h"
#include "core/GmailCategoryFolder.h"
#include "core/GmailSystemMailbox.h"
#include "core/LabelClassification.h"
#include "core/SearchFilters.h"
#include "foundation/Parallel.h"
#include "foundation/Text.h"
#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/Workers.h"
#include "window/WindowState.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace tavrin {

namespace {

constexpr std::uint32_t kNone = ~std::uint32_t(0);
// How many scopes' label classifications, and sidebar rows' narrowed positions, are kept.
constexpr std::size_t kKeptClassifications = 8;
constexpr std::size_t kKeptNarrowed = 16;
// The search stage's lists kept for reuse: the one shown, the one the next keystroke fills, and
// one for a holder that lets go late.
constexpr std::size_t kKeptSearchRows = 3;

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
bool isPathOrBelow(std::string_view text, std::string_view path)
{
    return text.starts_with(path) && (text.size() == path.size() || text[path.size()] == '/');
}

std::string_view ruleTrimmed(std::string_view label)
{
    std::string_view s = text::trimmed(label);
    while (!s.empty() && (s.front() == '"' || s.front() == '\\'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == '"' || s.back() == '\\'))
        s.remove_suffix(1);
    return s;
}

std::int8_t smartCategoryOf(const std::optional<std::string> &category)
{
    if (!category)
        return -1;
    const auto found = IntelligenceService::category(*category);
    return found ? std::int8_t(*found) : std::int8_t(-1);
}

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

    std::uint32_t number(std::string_view raw)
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
        if (!label.empty() && !LabelClassification::isIgnorableLabel(label)) {
            if (m.namedMailbox >= 0) {
                m.kind = LabelMeaning::Mailbox;
                m.shown = m.namedMailbox;
            } else if (m.namedCategory >= 0) {
                m.kind = LabelMeaning::Category;
                m.shown = m.namedCategory;
            } else if (std::string path = LabelClassification::userLabelPath(label); !path.empty()) {
                m.kind = LabelMeaning::UserLabel;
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
    f.namedMailboxes.assign(n, 0);
    f.shownMailboxes.assign(n, 0);
    f.namedCategories.assign(n, 0);
    f.shownCategories.assign(n, 0);
    f.smartCategory.resize(n);
    f.idNumbers.reserve(n);
    f.conversations->numbers.reserve(n / 2);

    for (std::size_t i = 0; i < n; ++i) {
        const EmailMessage &m = messages[i];
        const auto lib = f.libraryNumbers.try_emplace(m.sourceLibraryID, std::uint32_t(f.libraryCounts.size()));
        if (lib.second)
            f.libraryCounts.push_back(0);
        f.library[i] = lib.first->second;
        ++f.libraryCounts[lib.first->second];

        auto &conversations = f.conversations->numbers;
        f.conversation[i]
            = conversations.try_emplace(m.conversationID, std::uint32_t(conversations.size())).first->second;

        const auto id = f.idNumbers.try_emplace(m.id, std::uint32_t(f.firstIndex.size()));
        if (id.second) {
            f.firstIndex.push_back(std::uint32_t(i));
            f.repeated.push_back(0);
        } else {
            f.repeated[id.first->second] = 1;
        }
        f.idNumber[i] = id.first->second;

        const auto start = std::uint32_t(f.labels.size());
        f.labelStart[i] = start;
        for (const std::string &raw : m.labels) {
            const std::uint32_t number = dictionary.number(raw);
            if (std::find(f.labels.begin() + start, f.labels.end(), number) != f.labels.end())
                continue;
            f.labels.push_back(number);
            const LabelMeaning &meaning = dictionary.meanings[number];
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
    f.labelStart[n] = std::uint32_t(f.labels.size());
}

// The classification of the messages at `rows`, as LabelClassification::build() gives it, from
// what the facts know of each label.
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

    LabelClassification::CountsByPath counts;
    for (std::size_t p = 0; p < pathCount; ++p)
        if (total[p] > 0)
            counts.emplace(dictionary.paths[p], LabelClassification::PathCounts {direct[p], total[p]});
    return LabelClassification::fromCounts(mailboxCounts, categoryCounts, std::move(counts));
}

// The number `index` gives each id of the messages, by the facts' id numbers (`firstIndex`: the
// first position of each id); kNone for an id the index lacks. A large list is split between a
// few threads that only read the index and the messages.
void fillIndexNumbers(const std::vector<EmailMessage> &messages, const std::vector<std::uint32_t> &firstIndex,
    const FullTextSearchIndex &index, std::vector<std::uint32_t> &out)
{
    const std::size_t count = firstIndex.size();
    out.resize(count);
    const auto fill = [&](std::size_t begin, std::size_t end) {
        for (std::size_t id = begin; id < end; ++id)
            out[id] = index.idNumber(messages[firstIndex[id]].id).value_or(kNone);
    };
    constexpr std::size_t kPerThread = 20'000;
    const std::size_t parts = std::clamp<std::size_t>(count / kPerThread, 1, 8);
    inParallel(parts, [&](std::size_t part) { fill(count * part / parts, count * (part + 1) / parts); });
}

// Positions in a message list, shared between the stages that keep them and the list shown.
using Rows = std::shared_ptr<const std::vector<std::uint32_t>>;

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

} // namespace

struct MessageFiltering::PreparedSearch {
    const std::vector<EmailMessage> *source = nullptr;
    std::vector<std::uint32_t> indexNumberOfId;
    std::vector<FullTextSearchIndex::IDNumber> matchNumbers;
    std::vector<std::uint8_t> matchBuffer;
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> searchRows;
};

struct MessageFiltering::Prepared {
    LabelDictionary dictionary;
    Facts facts;
    Rows allRows;
    ConversationCounts counts;
    LabelClassification classification;
    // The classifications of the libraries asked for, each of that library's messages.
    std::vector<std::pair<std::string, LabelClassification>> libraryClassifications;
    // The scope of the first library asked for (the one the window shows once it takes the list):
    // its messages' positions and their conversation counts.
    std::optional<std::string> scopeLibrary;
    Rows scopeRows;
    ConversationCounts scopeCounts;
};

namespace {

// The conversation counts of the messages at `rows`.
ConversationCounts countConversations(const Facts &f, const std::vector<std::uint32_t> &rows)
{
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
    if (all && count == f.library.size() && all->size() == count)
        return all;
    std::vector<std::uint32_t> rows;
    rows.reserve(count);
    for (std::uint32_t i = 0; i < f.library.size(); ++i)
        if (f.library[i] == library)
            rows.push_back(i);
    return std::make_shared<const std::vector<std::uint32_t>>(std::move(rows));
}

} // namespace

std::shared_ptr<MessageFiltering::Prepared> MessageFiltering::prepare(
    std::shared_ptr<const std::vector<EmailMessage>> messages, const std::vector<std::string> &libraries)
{
    auto p = std::make_shared<Prepared>();
    makeFacts(p->facts, std::move(messages), p->dictionary);
    p->allRows = everyRow(p->facts.library.size());
    p->counts = countConversations(p->facts, *p->allRows);
    p->classification = classify(p->facts, *p->allRows, p->dictionary);
    for (const std::string &library : libraries) {
        const auto it = p->facts.libraryNumbers.find(library);
        if (it == p->facts.libraryNumbers.end()
            || std::any_of(p->libraryClassifications.begin(), p->libraryClassifications.end(),
                [&](const auto &kept) { return kept.first == library; }))
            continue;
        Rows rows = libraryRows(p->facts, it->second, p->allRows);
        p->libraryClassifications.emplace_back(
            library, rows == p->allRows ? p->classification : classify(p->facts, *rows, p->dictionary));
        if (library == libraries.front()) {
            p->scopeLibrary = library;
            p->scopeCounts = rows == p->allRows ? p->counts : countConversations(p->facts, *rows);
            p->scopeRows = std::move(rows);
        }
    }
    return p;
}

struct MessageFiltering::Impl {
    LabelDictionary dictionary;
    Facts facts;
    std::uint64_t nextGeneration = 1;
    std::uint64_t categoryGeneration = 1;
    std::uint64_t indexGeneration = 1;

    // Each stage: the key it was computed for, its own generation and its rows.
    struct Scope {
        std::uint64_t facts = 0;
        std::optional<std::string> library; // none: every library
        std::uint64_t generation = 0;
        Rows rows = std::make_shared<const std::vector<std::uint32_t>>();
    } scope;
    // The scope of every library, kept with what is derived from it while the list stays the same:
    // going back to all libraries then makes nothing anew.
    Scope allScope;
    // The scope of one library worked out ahead with its conversation counts (see prepare()).
    Scope preparedScope;
    ConversationCounts preparedScopeCounts;
    struct Narrowed {
        std::uint64_t scope = 0;
        std::optional<SidebarSelection> selection;
        std::uint64_t categories = 0;
        std::uint64_t generation = 0;
        Rows rows = std::make_shared<const std::vector<std::uint32_t>>();
    } narrowed;
    // The last few sidebar rows' narrowed positions within the scope they were made in: going back
    // to a row is then immediate.
    struct KeptNarrowed {
        std::uint64_t scope = 0;
        SidebarSelection selection;
        Rows rows;
    };
    std::vector<KeptNarrowed> keptNarrowed;
    struct Filtered {
        std::uint64_t narrowed = 0;
        std::optional<SearchFilters> filters; // none: inactive
        std::uint64_t generation = 0;
        Rows rows = std::make_shared<const std::vector<std::uint32_t>>();
    } filtered;
    struct Searched {
        std::uint64_t filtered = 0;
        std::string text; // trimmed; empty: no search
        std::uint64_t index = 0;
        Rows rows = std::make_shared<const std::vector<std::uint32_t>>();
    } searched;

    // Derived from the scope.
    struct KeptClassification {
        std::uint64_t facts = 0;
        std::optional<std::string> library;
        LabelClassification classification;
    };
    std::vector<KeptClassification> keptClassifications;
    std::uint64_t countsScope = 0;
    std::uint64_t classificationScope = 0;
    ConversationCounts counts;
    LabelClassification classification;
    std::uint64_t smartScope = 0, smartCategories = 0;
    unsigned smartBits = 0;
    std::uint64_t allCountsScope = 0;
    ConversationCounts allCounts;
    std::uint64_t allSmartScope = 0, allSmartCategories = 0;
    unsigned allSmartBits = 0;
    std::vector<IntelligenceService::EmailCategory> shownSmartCategories;

    // The search index's number for each id number of the facts.
    std::uint64_t idMapFacts = 0, idMapIndex = 0;
    std::vector<std::uint32_t> indexNumberOfId;
    // The search's matching index numbers, then marked by number.
    std::vector<FullTextSearchIndex::IDNumber> matchNumbers;
    std::vector<std::uint8_t> matchBuffer;
    // The search stage's lists, reused once nothing else holds them (see spareSearchRows()).
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> searchRows;

    // Worked out ahead for a list the window is about to take (see adopt()).
    std::shared_ptr<Prepared> pending;
    // The search's first work for that list and the index of this generation (see adoptSearch()).
    std::shared_ptr<PreparedSearch> pendingSearch;
    std::uint64_t pendingSearchIndex = 0;

    void ensureFacts(const WindowState &view)
    {
        auto source = view.messagesSnapshot();
        if (facts.generation != 0 && facts.source == source)
            return;
        if (pending && pending->facts.source == source) {
            takePending();
            // The window's own holder of the list: it frees the list off the window's thread.
            facts.source = source;
            facts.conversations->owner = std::move(source);
            return;
        }
        pending.reset();
        pendingSearch.reset();
        makeFacts(facts, std::move(source), dictionary);
        facts.generation = nextGeneration++;
    }

    void takePending()
    {
        // The label numbers of the facts are those of the prepared dictionary: both are taken.
        Prepared &p = *pending;
        dictionary = std::move(p.dictionary);
        freeOnWorker(std::exchange(facts, std::move(p.facts)));
        facts.generation = nextGeneration++;
        scope.facts = facts.generation;
        scope.library.reset();
        scope.rows = std::move(p.allRows);
        scope.generation = nextGeneration++;
        allScope = scope;
        preparedScope = {};
        preparedScopeCounts = {};
        if (p.scopeLibrary) {
            preparedScope.facts = facts.generation;
            preparedScope.library = std::move(p.scopeLibrary);
            preparedScope.rows = std::move(p.scopeRows);
            preparedScope.generation = nextGeneration++;
            preparedScopeCounts = std::move(p.scopeCounts);
        }
        counts = std::move(p.counts);
        countsScope = scope.generation;
        allCounts = counts;
        allCountsScope = scope.generation;
        classification = std::move(p.classification);
        classificationScope = scope.generation;
        keptClassifications.clear();
        keptClassifications.push_back({facts.generation, std::nullopt, classification});
        for (auto &[library, kept] : p.libraryClassifications)
            keptClassifications.push_back({facts.generation, library, std::move(kept)});
        pending.reset();
    }

    const Scope &ensureScope(const WindowState &view)
    {
        ensureFacts(view);
        std::optional<std::string> library;
        const auto &selection = view.sidebarSelection();
        if (selection && selection->kind() == SidebarSelection::Library)
            library = selection->payload().toStdString();
        if (scope.generation != 0 && scope.facts == facts.generation && scope.library == library)
            return scope;
        if (!library && allScope.generation != 0 && allScope.facts == facts.generation) {
            scope = allScope;
            return scope;
        }
        if (library && preparedScope.generation != 0 && preparedScope.facts == facts.generation
            && preparedScope.library == library) {
            scope = preparedScope;
            return scope;
        }
        if (!library) {
            scope.rows = everyRow(facts.library.size());
        } else if (const auto it = facts.libraryNumbers.find(*library); it != facts.libraryNumbers.end()) {
            scope.rows = libraryRows(facts, it->second, allScope.facts == facts.generation ? allScope.rows : nullptr);
        } else {
            scope.rows = std::make_shared<const std::vector<std::uint32_t>>();
        }
        scope.facts = facts.generation;
        scope.library = std::move(library);
        scope.generation = nextGeneration++;
        if (!scope.library)
            allScope = scope;
        return scope;
    }

    const Narrowed &ensureNarrowed(const WindowState &view)
    {
        const Scope &s = ensureScope(view);
        const auto &selection = view.sidebarSelection();
        const bool byCategory = selection && selection->kind() == SidebarSelection::Category;
        const std::uint64_t categories = byCategory ? categoryGeneration : 0;
        if (narrowed.generation != 0 && narrowed.scope == s.generation && narrowed.selection == selection
            && narrowed.categories == categories)
            return narrowed;
        narrowed.rows = keptNarrow(view, s, selection);
        narrowed.scope = s.generation;
        narrowed.selection = selection;
        narrowed.categories = categories;
        narrowed.generation = nextGeneration++;
        return narrowed;
    }

    Rows keptNarrow(const WindowState &view, const Scope &s, const std::optional<SidebarSelection> &selection)
    {
        // A row narrowed by categories is not kept: a category may be set on a message.
        if (!selection || selection->kind() == SidebarSelection::Category)
            return narrow(view, s.rows, selection);
        const auto found = std::find_if(keptNarrowed.begin(), keptNarrowed.end(),
            [&](const KeptNarrowed &k) { return k.scope == s.generation && k.selection == *selection; });
        if (found != keptNarrowed.end())
            return found->rows;
        std::erase_if(keptNarrowed, [&](const KeptNarrowed &k) { return k.scope != s.generation; });
        if (keptNarrowed.size() >= kKeptNarrowed)
            keptNarrowed.erase(keptNarrowed.begin());
        keptNarrowed.push_back({s.generation, *selection, narrow(view, s.rows, selection)});
        return keptNarrowed.back().rows;
    }

    Rows narrow(const WindowState &view, const Rows &shared, const std::optional<SidebarSelection> &selection)
    {
        if (!selection)
            return shared;
        const std::vector<std::uint32_t> &rows = *shared;
        const std::string payload = selection->payload().toStdString();
        switch (selection->kind()) {
        case SidebarSelection::AllLibraries:
        case SidebarSelection::Library:
            return shared;
        case SidebarSelection::Mailbox: {
            const auto mailbox = GmailSystemMailbox::fromRawValue(payload);
            if (!mailbox)
                return std::make_shared<const std::vector<std::uint32_t>>();
            const unsigned bit = 1u << mailbox->value();
            return keepRows(rows, [&](std::uint32_t row) { return (facts.namedMailboxes[row] & bit) != 0; });
        }
        case SidebarSelection::GmailCategory: {
            const auto category = GmailCategoryFolder::fromRawValue(payload);
            if (!category)
                return std::make_shared<const std::vector<std::uint32_t>>();
            const unsigned bit = 1u << category->value();
            return keepRows(rows, [&](std::uint32_t row) { return (facts.namedCategories[row] & bit) != 0; });
        }
        case SidebarSelection::Category: {
            return keepRows(rows, [&](std::uint32_t row) { return view.categoryAt(row) == payload; });
        }
        case SidebarSelection::Label: {
            // A label lists its message under a path when its trimmed text is that path or below
            // it, or when the path it gives in the label tree is: so every node lists at least
            // what its badge counts.
            std::vector<std::uint8_t> matches(dictionary.meanings.size(), 0);
            for (std::size_t k = 0; k < matches.size(); ++k) {
                const LabelMeaning &m = dictionary.meanings[k];
                matches[k] = (m.ruleEligible && isPathOrBelow(m.ruleText, payload))
                    || (m.kind == LabelMeaning::UserLabel && isPathOrBelow(dictionary.paths[m.path], payload));
            }
            return keepRows(rows, [&](std::uint32_t row) {
                for (std::uint32_t k = facts.labelStart[row]; k < facts.labelStart[row + 1]; ++k)
                    if (matches[facts.labels[k]])
                        return true;
                return false;
            });
        }
        }
        return shared;
    }

    const Filtered &ensureFiltered(const WindowState &view)
    {
        const Narrowed &n = ensureNarrowed(view);
        std::optional<SearchFilters> filters;
        if (view.advancedFilters().isActive())
            filters = view.advancedFilters();
        if (filtered.generation != 0 && filtered.narrowed == n.generation && filtered.filters == filters)
            return filtered;
        if (filters) {
            const std::vector<EmailMessage> &messages = *facts.source;
            filtered.rows = keepRows(*n.rows, [&](std::uint32_t row) { return filters->matches(messages[row]); });
        } else {
            filtered.rows = n.rows;
        }
        filtered.narrowed = n.generation;
        filtered.filters = std::move(filters);
        filtered.generation = nextGeneration++;
        return filtered;
    }

    const Searched &ensureSearched(const WindowState &view)
    {
        const Filtered &f = ensureFiltered(view);
        const std::string text(text::trimmed(view.searchText().toStdString()));
        const std::uint64_t index = text.empty() ? 0 : indexGeneration;
        if (searched.filtered == f.generation && searched.text == text && searched.index == index)
            return searched;
        searched.filtered = f.generation;
        searched.text = text;
        searched.index = index;
        searched.rows = text.empty() ? f.rows : search(view.searchIndex(), text, *f.rows);
        return searched;
    }

    // Every token of the text must be in the index, as a whole token, for the same message.
    Rows search(const FullTextSearchIndex &index, const std::string &text, const std::vector<std::uint32_t> &rows)
    {
        // What was worked out ahead brings lists of its own: taken before the match fills them,
        // never after (the matches would be lost).
        takePendingSearch();
        index.match(FullTextSearchIndex::tokenize(text), matchNumbers);
        if (matchNumbers.empty())
            return std::make_shared<const std::vector<std::uint32_t>>();
        ensureIdMap(index);
        matchBuffer.assign(std::size_t(matchNumbers.back()) + 1, 0);
        for (const auto number : matchNumbers)
            matchBuffer[number] = 1;
        const std::shared_ptr<std::vector<std::uint32_t>> out = spareSearchRows();
        out->resize(rows.size());
        std::uint32_t *kept = out->data();
        const std::uint32_t *numbers = indexNumberOfId.data();
        const std::uint32_t *ids = facts.idNumber.data();
        const std::uint8_t *marks = matchBuffer.data();
        const std::size_t marked = matchBuffer.size();
        for (const std::uint32_t row : rows) {
            const std::uint32_t number = numbers[ids[row]];
            *kept = row;
            kept += number < marked && marks[number];
        }
        out->resize(std::size_t(kept - out->data()));
        return out;
    }

    // A list for the search stage to fill: one it made before that nothing else holds any more,
    // so a keystroke writes into pages already in use; fresh ones at a million rows fault in
    // page by page and cost more than the search itself.
    std::shared_ptr<std::vector<std::uint32_t>> spareSearchRows()
    {
        for (const auto &rows : searchRows) {
            if (rows.use_count() == 1) {
                // The last other holder may have let go on another thread: its reads come first.
                std::atomic_thread_fence(std::memory_order_acquire);
                return rows;
            }
        }
        auto rows = std::make_shared<std::vector<std::uint32_t>>();
        if (searchRows.size() < kKeptSearchRows)
            searchRows.push_back(rows);
        return rows;
    }

    // Takes the search's work done ahead when it was done for this list and the index in use.
    void takePendingSearch()
    {
        if (!pendingSearch)
            return;
        if (pendingSearchIndex != indexGeneration || pendingSearch->source != facts.source.get()) {
            if (pendingSearchIndex != indexGeneration)
                pendingSearch.reset();
            return;
        }
        PreparedSearch &p = *pendingSearch;
        freeOnWorker(std::exchange(indexNumberOfId, std::move(p.indexNumberOfId)));
        idMapFacts = facts.generation;
        idMapIndex = indexGeneration;
        if (p.matchNumbers.capacity() > matchNumbers.capacity())
            freeOnWorker(std::exchange(matchNumbers, std::move(p.matchNumbers)));
        if (p.matchBuffer.capacity() > matchBuffer.capacity())
            freeOnWorker(std::exchange(matchBuffer, std::move(p.matchBuffer)));
        // The lists nothing else holds are let go for the prepared ones (freed on a worker thread:
        // at a million messages each is megabytes).
        std::vector<std::shared_ptr<std::vector<std::uint32_t>>> kept, unused;
        for (auto &rows : searchRows)
            (rows.use_count() == 1 ? unused : kept).push_back(std::move(rows));
        searchRows = std::move(kept);
        if (!unused.empty())
            freeOnWorker(std::move(unused));
        for (auto &rows : p.searchRows) {
            if (searchRows.size() < kKeptSearchRows)
                searchRows.push_back(std::move(rows));
        }
        pendingSearch.reset();
    }

    // The index's number for every id of the facts, when a search needs it before it was made
    // ahead (see adoptSearch()) or aside (see prepareSearchAside()).
    void ensureIdMap(const FullTextSearchIndex &index)
    {
        takePendingSearch();
        if (idMapFacts == facts.generation && idMapIndex == indexGeneration)
            return;
        fillIndexNumbers(*facts.source, facts.firstIndex, index, indexNumberOfId);
        idMapFacts = facts.generation;
        idMapIndex = indexGeneration;
    }

    // What the first search over a new index needs, made on a worker thread: the index's number
    // for every id of the facts, and the search stage's lists and match marks with their pages
    // written. A hundred thousand look-ups, and fresh pages for the lists, take tens of
    // milliseconds, which the window's thread would stand still for.
    struct SearchAside {
        std::vector<std::uint32_t> indexNumberOfId;
        std::vector<std::vector<std::uint32_t>> rows;
        std::vector<FullTextSearchIndex::IDNumber> matchNumbers;
        std::vector<std::uint8_t> matchBuffer;
    };
    void prepareSearchAside(QObject *context, const WindowState &view)
    {
        if (facts.generation == 0 || facts.source != view.messagesSnapshot() || view.searchIndex().isEmpty())
            return;
        takePendingSearch();
        if (idMapFacts == facts.generation && idMapIndex == indexGeneration)
            return;
        const std::uint64_t forFacts = facts.generation, forIndex = indexGeneration;
        const std::size_t count = facts.library.size();
        std::size_t spareRows = 0;
        for (const auto &rows : searchRows)
            spareRows += rows->capacity() < count;
        spareRows += kKeptSearchRows - std::min(kKeptSearchRows, searchRows.size());
        whenFinished(runOnWorker([source = facts.source, firstIndex = facts.firstIndex,
                                     index = view.sharedSearchIndex(), count, spareRows] {
            SearchAside out;
            fillIndexNumbers(*source, firstIndex, *index, out.indexNumberOfId);
            out.rows.resize(spareRows);
            for (auto &rows : out.rows)
                reserveWritten(rows, count);
            reserveWritten(out.matchNumbers, count);
            reserveWritten(out.matchBuffer, count);
            return out;
        }),
            context, [this, forFacts, forIndex, count](SearchAside made) {
                // A map for facts or an index that has since been replaced is of no use.
                if (facts.generation == forFacts && indexGeneration == forIndex
                    && !(idMapFacts == forFacts && idMapIndex == forIndex)) {
                    std::swap(indexNumberOfId, made.indexNumberOfId);
                    idMapFacts = forFacts;
                    idMapIndex = forIndex;
                }
                while (searchRows.size() < kKeptSearchRows)
                    searchRows.push_back(std::make_shared<std::vector<std::uint32_t>>());
                for (const auto &rows : searchRows) {
                    if (made.rows.empty())
                        break;
                    if (rows.use_count() == 1 && rows->capacity() < count) {
                        std::atomic_thread_fence(std::memory_order_acquire);
                        rows->swap(made.rows.back()); // the list held nothing the window still shows
                        rows->clear();
                        made.rows.pop_back();
                    }
                }
                if (matchNumbers.capacity() < count)
                    std::swap(matchNumbers, made.matchNumbers);
                if (matchBuffer.capacity() < count)
                    std::swap(matchBuffer, made.matchBuffer);
                freeOnWorker(std::move(made)); // what was replaced, and what was not needed
            });
    }

    // Whether a value worked out for every library's scope `madeFor` (0: none yet) holds for `s`:
    // it is that scope, or a library's that holds every message.
    bool holdsAllOf(std::uint64_t madeFor, const Scope &s) const
    {
        return madeFor != 0 && (madeFor == s.generation || (madeFor == allScope.generation && s.rows == allScope.rows));
    }

    unsigned smartCategoryBits(const WindowState &view)
    {
        const Scope &s = ensureScope(view);
        if (smartScope == s.generation && smartCategories == categoryGeneration)
            return smartBits;
        if (holdsAllOf(allSmartScope, s) && allSmartCategories == categoryGeneration) {
            smartBits = allSmartBits;
        } else {
            smartBits = 0;
            for (const std::uint32_t row : *s.rows)
                if (facts.smartCategory[row] >= 0)
                    smartBits |= 1u << facts.smartCategory[row];
        }
        smartScope = s.generation;
        smartCategories = categoryGeneration;
        if (!s.library) {
            allSmartBits = smartBits;
            allSmartScope = s.generation;
            allSmartCategories = categoryGeneration;
        }
        return smartBits;
    }
};

MessageFiltering::MessageFiltering(WindowState &view)
    : QObject(&view)
    , m_view(view)
    , d(std::make_unique<Impl>())
{
    connect(&view, &WindowState::searchIndexChanged, this, [this] {
        ++d->indexGeneration;
        // Ready before the first search: the look-ups from ids to the new index's numbers are done
        // once the index is in, for the messages the filtered list describes (made by then).
        QMetaObject::invokeMethod(
            this, [this] { d->prepareSearchAside(this, m_view); }, Qt::QueuedConnection);
    });
}

MessageFiltering::~MessageFiltering() = default;

std::vector<std::string> MessageFiltering::librariesToPrepare(const std::vector<MBOXLibrary> &added) const
{
    std::vector<std::string> ids;
    auto add = [&](std::string id) {
        if (ids.size() + 1 < kKeptClassifications && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(std::move(id));
    };
    const auto &selection = m_view.sidebarSelection();
    if (selection && selection->kind() == SidebarSelection::Library)
        add(selection->payload().toStdString());
    for (const MBOXLibrary &library : added)
        add(library.id);
    for (const MBOXLibrary &library : m_view.libraries())
        add(library.id);
    return ids;
}

void MessageFiltering::adopt(std::shared_ptr<Prepared> prepared)
{
    d->pending = std::move(prepared);
}

std::shared_ptr<MessageFiltering::PreparedSearch> MessageFiltering::prepareSearch(
    const Prepared &prepared, const FullTextSearchIndex &index)
{
    auto p = std::make_shared<PreparedSearch>();
    const Facts &facts = prepared.facts;
    p->source = facts.source.get();
    fillIndexNumbers(*facts.source, facts.firstIndex, index, p->indexNumberOfId);
    const std::size_t count = facts.library.size();
    reserveWritten(p->matchNumbers, count);
    reserveWritten(p->matchBuffer, count);
    for (std::size_t i = 0; i < kKeptSearchRows; ++i) {
        p->searchRows.push_back(std::make_shared<std::vector<std::uint32_t>>());
        reserveWritten(*p->searchRows.back(), count);
    }
    return p;
}

void MessageFiltering::adoptSearch(std::shared_ptr<PreparedSearch> prepared)
{
    d->pendingSearch = std::move(prepared);
    d->pendingSearchIndex = d->indexGeneration;
}

void MessageFiltering::recomputeCaches()
{
    const Impl::Searched &searched = d->ensureSearched(m_view);
    m_view.setCachedFilteredMessages(FilteredList::sharing(d->facts.source, searched.rows));

    const Impl::Scope &scope = d->ensureScope(m_view);
    if (d->countsScope != scope.generation) {
        if (d->holdsAllOf(d->allCountsScope, scope)) {
            d->counts = d->allCounts;
        } else if (d->preparedScope.generation == scope.generation) {
            d->counts = d->preparedScopeCounts;
        } else {
            d->counts = countConversations(d->facts, *scope.rows);
        }
        if (!scope.library) {
            d->allCounts = d->counts;
            d->allCountsScope = scope.generation;
        }
        d->countsScope = scope.generation;
    }
    m_view.setCachedConversationCounts(d->counts);
    if (d->classificationScope != scope.generation) {
        // A few scopes' classifications are kept: going back to a library is then immediate.
        auto &kept = d->keptClassifications;
        // A library that holds every message is classified as all libraries are.
        const bool likeAll
            = scope.library && d->allScope.facts == d->facts.generation && scope.rows == d->allScope.rows;
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto &k) {
            return k.facts == d->facts.generation && (k.library == scope.library || (likeAll && !k.library));
        });
        if (found != kept.end()) {
            d->classification = found->classification;
        } else {
            d->classification = classify(d->facts, *scope.rows, d->dictionary);
            if (kept.size() >= kKeptClassifications)
                kept.erase(kept.begin());
            kept.push_back({d->facts.generation, scope.library, d->classification});
        }
        d->classificationScope = scope.generation;
    }
    m_view.setCachedLabelClassification(d->classification);

    auto smart = availableSmartCategories();
    if (smart != d->shownSmartCategories) {
        d->shownSmartCategories = std::move(smart);
        emit m_view.availableSmartCategoriesChanged();
    }
}

void MessageFiltering::selectFirstFilteredMessage()
{
    const FilteredList &list = m_view.cachedFilteredMessages();
    if (list.empty())
        m_view.setSelectedMessageID(std::nullopt);
    else
        m_view.setSelectedMessageID(QString::fromStdString(list.at(0).id));
}

std::vector<IntelligenceService::EmailCategory> MessageFiltering::availableSmartCategories()
{
    const unsigned bits = d->smartCategoryBits(m_view);
    std::vector<IntelligenceService::EmailCategory> out;
    for (const auto category : IntelligenceService::allCategories)
        if (bits & (1u << unsigned(category)))
            out.push_back(category);
    return out;
}

QString MessageFiltering::activeLibraryTitle() const
{
    //% "All Libraries"
    //: All libraries filter
    const QString all = qtTrId("all_libraries");
    const auto &selection = m_view.sidebarSelection();
    if (!selection)
        return all;
    const std::string payload = selection->payload().toStdString();
    switch (selection->kind()) {
    case SidebarSelection::Mailbox:
        if (const auto mailbox = GmailSystemMailbox::fromRawValue(payload))
            return QString::fromStdString(mailbox->localizedName());
        return all;
    case SidebarSelection::GmailCategory:
        if (const auto category = GmailCategoryFolder::fromRawValue(payload))
            return QString::fromStdString(category->localizedName());
        return all;
    case SidebarSelection::Label: {
        const QStringList parts = selection->payload().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return parts.isEmpty() ? selection->payload() : parts.last();
    }
    case SidebarSelection::Library:
        for (const MBOXLibrary &library : m_view.libraries())
            if (library.id == payload)
                return QString::fromStdString(library.displayName);
        return all;
    case SidebarSelection::Category:
    case SidebarSelection::AllLibraries:
        return all;
    }
    return all;
}

std::optional<std::size_t> MessageFiltering::indexOfMessage(std::string_view id)
{
    d->ensureFacts(m_view);
    const auto it = d->facts.idNumbers.find(id);
    if (it == d->facts.idNumbers.end())
        return std::nullopt;
    return d->facts.firstIndex[it->second];
}

std::optional<int> MessageFiltering::filteredRowOf(std::string_view id) const
{
    const FilteredList &list = m_view.cachedFilteredMessages();
    if (d->facts.generation == 0 || !list.source() || list.source() != d->facts.source || !list.rowsAscend())
        return std::nullopt;
    const auto it = d->facts.idNumbers.find(id);
    if (it == d->facts.idNumbers.end())
        return -1;
    if (d->facts.repeated[it->second])
        return std::nullopt;
    const std::vector<std::uint32_t> &rows = list.rows();
    const std::uint32_t position = d->facts.firstIndex[it->second];
    const auto found = std::lower_bound(rows.begin(), rows.end(), position);
    return found != rows.end() && *found == position ? int(found - rows.begin()) : -1;
}

int MessageFiltering::libraryMessageCount(std::string_view libraryID)
{
    d->ensureFacts(m_view);
    const auto it = d->facts.libraryNumbers.find(libraryID);
    return it == d->facts.libraryNumbers.end() ? 0 : d->facts.libraryCounts[it->second];
}

void MessageFiltering::messageCategoryChanged(std::size_t index)
{
    ++d->categoryGeneration;
    if (d->facts.source == m_view.messagesSnapshot() && index < d->facts.smartCategory.size())
        d->facts.smartCategory[index] = smartCategoryOf(m_view.categoryAt(index));
}

std::optional<std::size_t> MessageFiltering::firstIndexOf(const Prepared &prepared, std::string_view id)
{
    const Facts &facts = prepared.facts;
    const auto found = facts.idNumbers.find(id);
    if (found == facts.idNumbers.end())
        return std::nullopt;
    return facts.firstIndex[found->second];
}

void MessageFiltering::categoriesChanged(Prepared &prepared, const std::vector<std::size_t> &positions)
{
    Facts &facts = prepared.facts;
    for (const std::size_t at : positions)
        if (at < facts.smartCategory.size())
            facts.smartCategory[at] = smartCategoryOf((*facts.source)[at].category);
}

} // namespace tavrin
