#include "window/PreparedFiltering.h"

#include <algorithm>

namespace tavrin {

using namespace listfacts;

std::shared_ptr<PreparedFiltering> PreparedFiltering::make(
    std::shared_ptr<const std::vector<EmailMessage>> messages, const std::vector<std::string> &libraries)
{
    auto p = std::make_shared<PreparedFiltering>();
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

std::optional<std::size_t> PreparedFiltering::firstIndexOf(std::string_view id) const
{
    const auto found = facts.idNumbers.find(id);
    if (found == facts.idNumbers.end())
        return std::nullopt;
    return facts.firstIndex[found->second];
}

void PreparedFiltering::categoriesChanged(const std::vector<std::size_t> &positions)
{
    for (const std::size_t at : positions)
        if (at < facts.smartCategory.size())
            facts.smartCategory[at] = smartCategoryOf((*facts.source)[at].category);
}

} // namespace tavrin
