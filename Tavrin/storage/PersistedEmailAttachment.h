#pragma once
// The stored form of one attachment, owned by its message record.

#include "core/SharedString.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrin {

struct PersistedEmailAttachment {
    std::string id;  // UUID text; a new random one unless given
    std::string fileName;
    std::string mimeType;
    SharedString data;  // may be a lazy payload read from the store on first use
    std::optional<std::string> contentID;
    bool isInline = false;

    // The stored row (0 until stored) and the row of the message whose `attachments` holds it (the
    // `message` side of the relationship; 0 while the record is not placed in a stored message).
    std::int64_t storeKey = 0;
    std::int64_t messageKey = 0;

    // Every field at its default: a fresh random UUID, empty texts and bytes, no content id.
    PersistedEmailAttachment();
    PersistedEmailAttachment(std::string id, std::string fileName, std::string mimeType, SharedString data,
                             std::optional<std::string> contentID, bool isInline);

    // Records are equal when they stand for the same stored row; a record not yet stored equals
    // only itself.
    friend bool operator==(const PersistedEmailAttachment &a, const PersistedEmailAttachment &b)
    {
        return &a == &b || (a.storeKey != 0 && a.storeKey == b.storeKey);
    }
};

} // namespace tavrin
