#pragma once
// Messages per conversation id in the library scope, counted over one message list whose
// conversation ids are numbered once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrin {

class ConversationCounts {
public:
    // Conversation ids of one message list, numbered densely; views into that list, which it keeps.
    struct Numbering {
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
        };
        std::shared_ptr<const void> owner;
        std::unordered_map<std::string_view, std::uint32_t, Hash, std::equal_to<>> numbers;
    };

    ConversationCounts() = default;
    ConversationCounts(std::shared_ptr<const Numbering> numbering, std::vector<std::int32_t> counts)
        : m_numbering(std::move(numbering))
        , m_counts(std::make_shared<const std::vector<std::int32_t>>(std::move(counts)))
    {
    }

    // The number of messages in scope with this conversation id; none when the scope has none.
    std::optional<int> value(std::string_view conversationID) const
    {
        if (!m_numbering)
            return std::nullopt;
        const auto it = m_numbering->numbers.find(conversationID);
        if (it == m_numbering->numbers.end() || countOfNumber(it->second) == 0)
            return std::nullopt;
        return countOfNumber(it->second);
    }
    // What a list row shows: the count, or 1 for a conversation the scope does not hold.
    int count(std::string_view conversationID) const { return value(conversationID).value_or(1); }
    // By conversation number (for callers that know it).
    int countOfNumber(std::uint32_t number) const
    {
        return m_counts && number < m_counts->size() ? (*m_counts)[number] : 0;
    }
    bool isEmpty() const
    {
        if (!m_counts)
            return true;
        for (std::int32_t c : *m_counts)
            if (c)
                return false;
        return true;
    }

    friend bool operator==(const ConversationCounts &a, const ConversationCounts &b)
    {
        if (a.m_numbering != b.m_numbering)
            return false;
        if (a.m_counts == b.m_counts)
            return true;
        const auto size = [](const ConversationCounts &c) { return c.m_counts ? c.m_counts->size() : 0; };
        return size(a) == size(b) && (size(a) == 0 || *a.m_counts == *b.m_counts);
    }

private:
    std::shared_ptr<const Numbering> m_numbering;
    // By conversation number; shared by the copies (the window's cache, the kept counts of all
    // libraries), which at a million messages would each copy megabytes.
    std::shared_ptr<const std::vector<std::int32_t>> m_counts;
};

} // namespace tavrin
