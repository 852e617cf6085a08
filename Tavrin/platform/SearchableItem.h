#pragma once
// One entry of the system-search index: a message with the attributes the search shows and
// matches on. Attributes left empty (std::nullopt) are not set on the item.

#include "core/SharedString.h"
#include "foundation/Date.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

enum class SearchableContentType { EmailMessage };

struct SearchableItemAttributeSet {
    SearchableContentType contentType = SearchableContentType::EmailMessage;
    std::optional<std::string> title;
    std::optional<std::string> contentDescription;
    std::optional<std::vector<std::string>> authorNames;
    std::optional<std::vector<std::string>> emailAddresses;
    std::optional<std::string> displayName;
    std::optional<std::vector<std::string>> recipientNames;
    std::optional<std::vector<std::string>> recipientEmailAddresses;
    std::optional<Date> contentCreationDate;
    std::optional<Date> contentModificationDate;
    // Shared with the message body when it is not cut, so building an item copies no body.
    std::optional<SharedString> textContent;
    std::optional<std::vector<std::string>> keywords;
    std::optional<std::string> comment;

    friend bool operator==(const SearchableItemAttributeSet &, const SearchableItemAttributeSet &) = default;
};

struct SearchableItem {
    std::string uniqueIdentifier;
    std::string domainIdentifier;
    Date expirationDate = distantFuture();
    SearchableItemAttributeSet attributeSet;

    // A date far enough ahead that an item carrying it never expires (4001-01-01T00:00:00Z).
    static Date distantFuture();

    friend bool operator==(const SearchableItem &, const SearchableItem &) = default;
};

} // namespace tavrin
