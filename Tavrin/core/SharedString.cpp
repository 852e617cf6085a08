#include "core/SharedString.h"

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

struct SharedString::Payload {
    enum State : std::uint8_t { Unread, Reading, Read };

    std::string bytes; // set once, before `state` becomes Read
    std::size_t declaredSize = 0;
    std::shared_ptr<const Source> source; // let go once the bytes are there (it may hold a store)
    std::uint32_t part = 0;
    bool sizeKnown = true;
    std::atomic<std::uint8_t> state {Unread};

    // One thread reads at a time; the others wait for it. A failed read leaves the payload unread,
    // so that the next use reads again.
    Result<const std::string *> content()
    {
        for (;;) {
            std::uint8_t seen = state.load(std::memory_order_acquire);
            if (seen == Read)
                return &bytes;
            if (seen == Reading) {
                state.wait(Reading, std::memory_order_acquire);
                continue;
            }
            if (!state.compare_exchange_weak(seen, Reading, std::memory_order_acquire))
                continue;
            Result<std::string> loaded = unexpected(Error {});
            try {
                loaded = source->load(part);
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

    void settle(State to)
    {
        state.store(to, std::memory_order_release);
        state.notify_all();
    }
};

SharedString::SharedString() = default;

SharedString::SharedString(std::string bytes)
{
    if (bytes.empty())
        return; // the empty value needs no payload
    m_p = std::make_shared<Payload>();
    m_p->bytes = std::move(bytes);
    m_p->declaredSize = m_p->bytes.size();
    m_p->state.store(Payload::Read, std::memory_order_relaxed);
}

SharedString SharedString::lazy(std::size_t size, std::shared_ptr<const Source> source, std::uint32_t part)
{
    SharedString s;
    s.m_p = std::make_shared<Payload>();
    s.m_p->declaredSize = size;
    s.m_p->source = std::move(source);
    s.m_p->part = part;
    if (!s.m_p->source)
        s.m_p->state.store(Payload::Read, std::memory_order_relaxed);
    return s;
}

SharedString SharedString::lazy(std::size_t size, Loader load)
{
    return lazy(size, load ? std::make_shared<const FunctionSource>(std::move(load)) : nullptr);
}

SharedString SharedString::lazy(Loader load)
{
    SharedString s = lazy(0, std::move(load));
    s.m_p->sizeKnown = false;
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
    if (m_p->state.load(std::memory_order_acquire) == Payload::Read)
        return m_p->bytes.size();
    if (!m_p->sizeKnown)
        return view().size();
    return m_p->declaredSize;
}

bool SharedString::isLoaded() const
{
    return !m_p || m_p->state.load(std::memory_order_acquire) == Payload::Read;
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
