#include "window/MessageFiltering.h"

#include "core/FullTextSearchIndex.h"
#include "core/GmailCategoryFolder.h"
#include "core/GmailSystemMailbox.h"
#include "core/LabelClassification.h"
#include "core/SearchFilters.h"
#include "foundation/Text.h"
#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/NameText.h"
#include "platform/Workers.h"
#include "window/MessageListFacts.h"
#include "window/PreparedFiltering.h"
#include "window/WindowState.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace tavrin {

namespace {

// How many scopes' label classifications, and sidebar rows' narrowed positions, are kept.
constexpr std::size_t kKeptClassifications = 8;
constexpr std::size_t kKeptNarrowed = 16;
// The search stage's lists kept for reuse: the one shown, the one the next keystroke fills, and
// one for a holder that lets go late.
constexpr std::size_t kKeptSearchRows = 3;

} // namespace

using namespace listfacts;

struct MessageFiltering::PreparedSearch {
    const std::vector<EmailMessage> *source = nullptr;
    std::vector<std::uint32_t> indexNumberOfId;
    std::vector<FullTextSearchIndex::IDNumber> matchNumbers;
    std::vector<std::uint8_t> matchBuffer;
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> searchRows;
};

std::shared_ptr<MessageFiltering::Prepared> MessageFiltering::prepare(
    std::shared_ptr<const std::vector<EmailMessage>> messages, const Ahead &ahead)
{
    return PreparedFiltering::make(std::move(messages), ahead);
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
        // The sidebar row's rows, narrowed from the scope of every library.
        keptNarrowed.clear();
        if (p.narrowSelection)
            keptNarrowed.push_back({scope.generation, std::move(*p.narrowSelection), std::move(p.narrowRows)});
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
        if (selection->kind() == SidebarSelection::Category) {
            const std::string payload = selection->payload().toStdString();
            return keepRows(*shared, [&](std::uint32_t row) { return view.categoryAt(row) == payload; });
        }
        return PreparedFiltering::narrow(facts, dictionary, shared, *selection).value_or(shared);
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

MessageFiltering::Ahead MessageFiltering::whatToPrepare(const std::vector<MBOXLibrary> &added) const
{
    Ahead ahead;
    ahead.selection = m_view.sidebarSelection();
    std::vector<std::string> &ids = ahead.libraries;
    auto add = [&](std::string id) {
        if (ids.size() + 1 < kKeptClassifications && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(std::move(id));
    };
    const auto &selection = m_view.sidebarSelection();
    if (selection && selection->kind() == SidebarSelection::Library)
        add(selection->payload().toStdString());
    for (const MBOXLibrary &library : added)
        add(library.id);
    for (const MBOXLibrary &library : m_view.libraryState().libraries())
        add(library.id);
    return ahead;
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
        for (const MBOXLibrary &library : m_view.libraryState().libraries())
            if (library.id == payload)
                return NameText::library(library.displayName);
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

} // namespace tavrin
