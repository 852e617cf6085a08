#pragma once
// An immutable, shared byte string: copying is O(1) and no holder can change another's copy.
// Its content may come from a lazy source that is read on first use (the store uses this so that
// attachment bytes of a large archive need not sit in memory).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tavrin {

class SharedString {
public:
    SharedString();
    SharedString(std::string bytes);
    SharedString(std::string_view bytes) : SharedString(std::string(bytes)) {}
    SharedString(const char *bytes) : SharedString(std::string(bytes)) {}

    // Content read by `load` on first use (at most once, thread-safe); `size` is known up front.
    static SharedString lazy(std::size_t size, std::function<std::string()> load);
    // The same with the size not known up front: asking for it reads the content.
    static SharedString lazy(std::function<std::string()> load);

    std::string_view view() const;
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char *data() const { return view().data(); }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    bool isLoaded() const;
    // True when both are the same held content (copies of one value), without reading either.
    bool isSameObject(const SharedString &other) const { return m_p == other.m_p; }

    friend bool operator==(const SharedString &a, const SharedString &b);
    friend bool operator==(const SharedString &a, std::string_view b) { return a.view() == b; }

private:
    struct Payload;
    std::shared_ptr<Payload> m_p;
};

std::size_t hashValue(const SharedString &s);

} // namespace tavrin
