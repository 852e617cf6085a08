#pragma once
// An immutable, shared byte string: copying is O(1) and no holder can change another's copy.
// Its content may come from a lazy source that is read on first use (the store uses this so that
// bodies and attachment bytes of a large archive need not sit in memory). A source that cannot be
// read says why: read() hands that on, and the next use reads again; what was read is kept.

#include "foundation/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tavrin {

class SharedString {
public:
    // Where lazy content comes from: one source may serve several payloads, told apart by `part`.
    // `load` may run on any thread, and runs again after it failed.
    class Source {
    public:
        virtual ~Source() = default;
        virtual Result<std::string> load(std::uint32_t part) const = 0;
    };
    using Loader = std::function<Result<std::string>()>;

    SharedString();
    SharedString(std::string bytes);
    SharedString(std::string_view bytes) : SharedString(std::string(bytes)) {}
    SharedString(const char *bytes) : SharedString(std::string(bytes)) {}

    // Content read from `source` on first use (once it has been read, at most once; thread-safe);
    // `size` is known up front.
    static SharedString lazy(std::size_t size, std::shared_ptr<const Source> source, std::uint32_t part = 0);
    static SharedString lazy(std::size_t size, Loader load);
    // The same with the size not known up front: asking for it reads the content.
    static SharedString lazy(Loader load);

    // The content, or why it cannot be read. What writes, sends or indexes the content reads it
    // here, so that a failure is never taken for an empty text.
    Result<std::string_view> read() const;
    // The content for display: empty when it cannot be read.
    std::string_view view() const;
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char *data() const { return view().data(); }
    // The size announced until the content is read, then the content's.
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
