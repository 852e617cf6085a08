#pragma once
// The stored form of one (token, message id) pair of the full-text index.

#include <string>

namespace tavrin {

struct PersistedSearchToken {
    std::string id;  // token + "|" + messageID, never split again
    std::string token;
    std::string messageID;

    PersistedSearchToken() = default;
    PersistedSearchToken(std::string token, std::string messageID)
        : token(std::move(token)), messageID(std::move(messageID))
    {
        id = this->token + "|" + this->messageID;
    }
};

} // namespace tavrin
