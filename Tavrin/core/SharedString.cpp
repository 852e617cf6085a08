#include "core/SharedString.h"

#include <algorithm>
#include <atomic>

namespace tavrin {

namespace {

// A loader given as a function.
class FunctionSource final : public SharedString::Source {
public:
    explicit FunctionSource(SharedString::Loader load)
        : m_load(std::move(load))
    {
    }
    Result<std::string> load(std::uint32_t) const override { return m_load(); }

private:
    SharedString::Loader m_load;
};

} // namespace

// A payload is made for every body and attachment listed (millions of them in a large store), so
// it is kept small: what it knows besides the bytes and the source is packed into one word.
struct SharedString::Payload {
    enum State : std::uint64_t { Unread = 0, Reading = 1, Read = 2 };
    static constexpr std::uint64_t kStateMask = 3;
    static constexpr std::uint64_t kSizeUnknown = 4;
    static constexpr int kPartShift = 8; // 8 bits of part
    static constexpr int kSizeShift = 16; // the announced size, up to 2^48 - 1

    std::string bytes; // set once, before the state becomes Read
    std::shared_ptr<const Source> source; // let go once the bytes are there (it may hold a store)
    std::atomic<std::uint64_t> word {Unread};

    Payload(std::size_t size, bool sizeKnown, std::uint32_t part, State state)
        : word(std::uint64_t(std::min<std::size_t>(size, (std::uint64_t(1) << 48) - 1)) << kSizeShift
            | std::uint64_t(part & 0xFF) << kPartShift | (sizeKnown ? 0 : kSizeUnknown) | state)
    {
    }

    State state(std::memory_order order = std::memory_order_acquire) const
    {
        return State(word.load(order) & kStateMask);
    }
    std::size_t declaredSize() const { return std::size_t(word.load(std::memory_order_relaxed) >> kSizeShift); }
    bool sizeKnown() const { return !(word.load(std::memory_order_relaxed) & kSizeUnknown); }

    // One thread reads at a time; the others wait for it. A failed read leaves the payload unread,
    // so that the next use reads again.
    Result<const std::string *> content()
    {
        for (;;) {
            std::uint64_t seen = word.load(std::memory_order_acquire);
            if ((seen & kStateMask) == Read)
                return &bytes;
            if ((seen & kStateMask) == Reading) {
                word.wait(seen, std::memory_order_acquire);
                continue;
            }
            if (!word.compare_exchange_weak(seen, (seen & ~kStateMask) | Reading, std::memory_order_acquire))
                continue;
            Result<std::string> loaded = unexpected(Error {});
            try {
                loaded = source->load(std::uint32_t((seen >> kPartShift) & 0xFF));
            } catch (...) {
                settle(Unread);
                throw;
            }
            if (!loaded) {
                settle(Unread);
                return unexpected(loaded.error());
            }
            bytes = std::move(*loaded);
            source.reset();
            settle(Read);
            return &bytes;
        }
    }

    // Only the reading thread changes the word while it reads.
    void settle(State to)
    {
        word.store((word.load(std::memory_order_relaxed) & ~kStateMask) | to, std::memory_order_release);
        word.notify_all();
    }
};

SharedString::SharedString() = default;

SharedString::SharedString(std::string bytes)
{
    if (bytes.empty())
        return; // the empty value needs no payload
    m_p = std::make_shared<Payload>(bytes.size(), true, 0, Payload::Read);
    m_p->bytes = std::move(bytes);
}

SharedString SharedString::lazy(std::size_t size, std::shared_ptr<const Source> source, std::uint32_t part)
{
    SharedString s;
    s.m_p = std::make_shared<Payload>(size, true, part, source ? Payload::Unread : Payload::Read);
    s.m_p->source = std::move(source);
    return s;
}

SharedString SharedString::lazy(std::size_t size, Loader load)
{
    return lazy(size, load ? std::make_shared<const FunctionSource>(std::move(load)) : nullptr);
}

SharedString SharedString::lazy(Loader load)
{
    SharedString s;
    s.m_p = std::make_shared<Payload>(0, false, 0, load ? Payload::Unread : Payload::Read);
    if (load)
        s.m_p->source = std::make_shared<const FunctionSource>(std::move(load));
    return s;
}

Result<std::string_view> SharedString::read() const
{
    if (!m_p)
        return std::string_view();
    auto content = m_p->content();
    if (!content)
        return unexpected(content.error());
    return std::string_view(**content);
}

std::string_view SharedString::view() const
{
    auto content = read();
    return content ? *content : std::string_view();
}

std::size_t SharedString::size() const
{
    if (!m_p)
        return 0;
    // Once read, the content decides (a source may deliver other than it announced).
    if (m_p->state() == Payload::Read)
        return m_p->bytes.size();
    if (!m_p->sizeKnown())
        return view().size();
    return m_p->declaredSize();
}

bool SharedString::isLoaded() const
{
    return !m_p || m_p->state() == Payload::Read;
}

bool operator==(const SharedString &a, const SharedString &b)
{
    if (a.m_p == b.m_p)
        return true;
    if (a.size() != b.size())
        return false;
    return a.view() == b.view();
}

std::size_t hashValue(const SharedString &s)
{
    return std::hash<std::string_view> {}(s.view());
}

} // namespace tavrin
