#pragma once
// Feeding record fields to one running hash: fields in order, an optional as a presence flag and
// its value, a list as its count and its elements.

#include "foundation/Date.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::hashing {

class Hasher {
public:
    void add(std::uint64_t v)
    {
        // splitmix64's finaliser over the running state mixed with the next value.
        std::uint64_t x = m_state ^ (v + 0x9E3779B97F4A7C15ull + (m_state << 6) + (m_state >> 2));
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        x ^= x >> 31;
        m_state = x;
    }
    void add(bool b) { add(std::uint64_t(b ? 1 : 0)); }
    void add(int v) { add(std::uint64_t(std::int64_t(v))); }
    void add(std::string_view s) { add(std::uint64_t(std::hash<std::string_view> {}(s))); }
    void add(const std::string &s) { add(std::string_view(s)); }
    void add(Date d) { add(std::uint64_t(d.time_since_epoch().count())); }

    template <typename T> void add(const std::optional<T> &o)
    {
        add(o.has_value());
        if (o)
            add(*o);
    }

    template <typename T> void add(const std::vector<T> &list)
    {
        add(std::uint64_t(list.size()));
        for (const T &item : list)
            add(item);
    }

    // Records and shared payloads: their own hashValue().
    template <typename T> auto add(const T &record) -> decltype(hashValue(record), void())
    {
        add(std::uint64_t(hashValue(record)));
    }

    std::size_t result() const { return std::size_t(m_state); }

private:
    std::uint64_t m_state = 0;
};

} // namespace tavrin::hashing
