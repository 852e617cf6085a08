/*
 * Works out, ahead of the window taking a message list, what its filtering needs: the facts and
 * label dictionary, every row, the whole list's conversation counts and label classification, a
 * classification for each library asked for, the first library's scope, and the rows the sidebar
 * selection lists. make runs these in order, since the counts, classifications and narrowing all
 * read the facts that makeFacts fills first. narrow is static, so it can be applied to any rows
 * against any facts, and firstIndexOf and categoriesChanged read or update the facts once the
 * object is built.
 */
#include "window/PreparedFiltering.h"

#include "core/GmailCategoryFolder.h"
#include "core/GmailSystemMailbox.h"

#include <algorithm>
#include <cstdint>

namespace tavrin {

using namespace listfacts;

std::shared_ptr<PreparedFiltering> PreparedFiltering::make(
    std::shared_ptr<const std::vector<EmailMessage>> messages, const Ahead &ahead)
{
    const std::vector<std::string> &libraries = ahead.libraries;
    auto p = std::make_shared<PreparedFiltering>();
    makeFacts(p->facts, std::move(messages), p->dictionary);
    // facts.library holds one library number per message, so its size is the message count and
    // allRows is every position from 0 upwards.
    p->allRows = everyRow(p->facts.library.size());
    p->counts = countConversations(p->facts, *p->allRows);
    p->classification = classify(p->facts, *p->allRows, p->dictionary);
    // Libraries the list does not hold are skipped, and so is a repeat in the request: with {"a",
    // "b", "a"}, "a" is classified only once.
    for (const std::string &library : libraries) {
        const auto it = p->facts.libraryNumbers.find(library);
        if (it == p->facts.libraryNumbers.end()
            || std::any_of(p->libraryClassifications.begin(), p->libraryClassifications.end(),
                [&](const auto &kept) { return kept.first == library; }))
            continue;
        Rows rows = libraryRows(p->facts, it->second, p->allRows);
        p->libraryClassifications.emplace_back(
            library, rows == p->allRows ? p->classification : classify(p->facts, *rows, p->dictionary));
        // Only the first library asked for gets a scope; if the list does not hold that library,
        // the scope fields stay empty.
        if (library == libraries.front()) {
            p->scopeLibrary = library;
            p->scopeCounts = rows == p->allRows ? p->counts : countConversations(p->facts, *rows);
            p->scopeRows = std::move(rows);
        }
    }
    // A row that narrows by what the facts say narrows the scope of every library.
    if (ahead.selection) {
        // Narrowing runs over every row; a selection whose kind the facts cannot settle returns
        // nullopt and leaves narrowSelection unset.
        if (auto rows = narrow(p->facts, p->dictionary, p->allRows, *ahead.selection)) {
            p->narrowSelection = ahead.selection;
            p->narrowRows = std::move(*rows);
        }
    }
    return p;
}

std::optional<Rows> PreparedFiltering::narrow(
    const Facts &facts, const LabelDictionary &dictionary, const Rows &shared, const SidebarSelection &selection)
{
    const std::vector<std::uint32_t> &rows = *shared;
    const std::string payload = selection.payload().toStdString();
    switch (selection.kind()) {
    case SidebarSelection::AllLibraries:
    case SidebarSelection::Library:
    case SidebarSelection::Category:
        // These kinds need more than the facts to decide their rows, so the caller is told to work
        // them out another way.
        return std::nullopt;
    case SidebarSelection::Mailbox: {
        const auto mailbox = GmailSystemMailbox::fromRawValue(payload);
        // An unknown mailbox value gives an empty list rather than nullopt, so the row lists no
        // messages instead of falling back to another filter.
        if (!mailbox)
            return std::make_shared<const std::vector<std::uint32_t>>();
        // Each mailbox's value picks one bit of the per-message namedMailboxes mask that makeFacts
        // filled.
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
    case SidebarSelection::Label: {
        // A label lists its message under a path when its trimmed text is that path or below it,
        // or when the path it gives in the label tree is: so every node lists at least what its
        // badge counts.
        std::vector<std::uint8_t> matches(dictionary.meanings.size(), 0);
        // Whether each distinct label matches is settled once here, so each row afterwards costs
        // only a lookup per label rather than a string comparison.
        for (std::size_t k = 0; k < matches.size(); ++k) {
            const LabelMeaning &m = dictionary.meanings[k];
            // With payload "Work", a label whose rule text is "Work/Projects" matches, while one
            // reading "Workshop" does not.
            matches[k] = (m.ruleEligible && isPathOrBelow(m.ruleText, payload))
                || (m.kind == LabelMeaning::UserLabel && isPathOrBelow(dictionary.paths[m.path], payload));
        }
        return keepRows(rows, [&](std::uint32_t row) {
            // labelStart has one entry more than there are messages, so row + 1 stays in range
            // even for the last row.
            for (std::uint32_t k = facts.labelStart[row]; k < facts.labelStart[row + 1]; ++k)
                if (matches[facts.labels[k]])
                    return true;
            return false;
        });
    }
    }
    // Reached only for a kind outside the cases above.
    return std::nullopt;
}

std::optional<std::size_t> PreparedFiltering::firstIndexOf(std::string_view id) const
{
    const auto found = facts.idNumbers.find(id);
    if (found == facts.idNumbers.end())
        return std::nullopt;
    // idNumbers gives the dense number of the id, and firstIndex maps that number to the earliest
    // position holding it.
    return facts.firstIndex[found->second];
}

void PreparedFiltering::categoriesChanged(const std::vector<std::size_t> &positions)
{
    // Positions past the end are ignored; each position in range gets its smart category read
    // again from that message's current category.
    for (const std::size_t at : positions)
        if (at < facts.smartCategory.size())
            facts.smartCategory[at] = smartCategoryOf((*facts.source)[at].category);
}

} // namespace tavrin
