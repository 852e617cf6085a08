#pragma once

#include "core/SharedString.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tavrin {

// One attachment or inline part of a message, with its decoded bytes.
struct EmailAttachment {
    std::string id;        // UUID, canonical upper-case text
    std::string fileName;
    std::string mimeType;  // the whole Content-Type value
    SharedString data;
    std::optional<std::string> contentID;
    bool isInline = false;

    friend bool operator==(const EmailAttachment &, const EmailAttachment &) = default;
};

std::size_t hashValue(const EmailAttachment &a);

} // namespace tavrin
