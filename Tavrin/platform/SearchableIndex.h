#pragma once
// The system-search index the application writes its messages to: index items, delete items by
// identifier, delete whole domains. Every operation completes exactly once, on the main thread
// and never before the call has returned, with an error or none.

#include "platform/SearchableItem.h"
#include "foundation/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

class SearchableIndex {
public:
    using Completion = std::function<void(std::optional<Error> error)>;

    virtual ~SearchableIndex() = default;

    // Adds the items; an item whose unique identifier is already indexed replaces it.
    virtual void indexItems(std::vector<SearchableItem> items, Completion completion) = 0;
    // Removes the items with these unique identifiers (unknown ones are ignored).
    virtual void deleteItems(std::vector<std::string> uniqueIdentifiers, Completion completion) = 0;
    // Removes every item of these domains.
    virtual void deleteDomains(std::vector<std::string> domainIdentifiers, Completion completion) = 0;
};

} // namespace tavrin
