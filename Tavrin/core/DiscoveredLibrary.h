#pragma once

#include "foundation/Date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// A library found among the stored messages but missing from the window's library list.
struct DiscoveredLibrary {
    std::string id;
    std::string displayName;
    int messageCount = 0;
    std::optional<Date> earliestDate;
    std::optional<Date> latestDate;
    int uniqueSendersCount = 0;
    int uniqueConversationsCount = 0;
    int attachmentCount = 0;
    std::vector<std::string> labels;
    std::vector<std::string> categories;

    friend bool operator==(const DiscoveredLibrary &, const DiscoveredLibrary &) = default;
};

std::size_t hashValue(const DiscoveredLibrary &l);

} // namespace tavrin
