#include "core/SharedString.h"

#include <atomic>
#include <mutex>

namespace tavrin {

struct SharedString::Payload {
    std::string bytes;
    std::size_t declaredSize = 0;
    bool sizeKnown = true;
    std::function<std::string()> load; // empty once the bytes are there
    std::once_flag once;
    std::atomic<bool> loaded {false};

    const std::string &content()
    {
        if (!loaded.load(std::memory_order_acquire)) {
            std::call_once(once, [this] {
                bytes = load();
                load = nullptr; // let the source go (it may hold a file or a store handle)
                loaded.store(true, std::memory_order_release);
            });
        }
        return bytes;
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
    m_p->loaded.store(true, std::memory_order_relaxed);
}

SharedString SharedString::lazy(std::size_t size, std::function<std::string()> load)
{
    SharedString s;
    s.m_p = std::make_shared<Payload>();
    s.m_p->declaredSize = size;
    s.m_p->load = std::move(load);
    if (!s.m_p->load)
        s.m_p->loaded.store(true, std::memory_order_relaxed);
    return s;
}

SharedString SharedString::lazy(std::function<std::string()> load)
{
    SharedString s = lazy(0, std::move(load));
    s.m_p->sizeKnown = false;
    return s;
}

std::string_view SharedString::view() const
{
    if (!m_p)
        return {};
    return m_p->content();
}

std::size_t SharedString::size() const
{
    if (!m_p)
        return 0;
    // Once read, the content decides (a source may deliver other than it announced).
    if (m_p->loaded.load(std::memory_order_acquire))
        return m_p->bytes.size();
    if (!m_p->sizeKnown)
        return m_p->content().size();
    return m_p->declaredSize;
}

bool SharedString::isLoaded() const
{
    return !m_p || m_p->loaded.load(std::memory_order_acquire);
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
