/*
 * Looks up translated text through one hook shared by the whole process, and fills a format's
 * placeholders with arguments. setLookupHook swaps the hook under a mutex; text copies the shared
 * pointer under the lock and calls the hook outside it, so a hook being replaced stays alive until
 * the call returns.
 */
#include "foundation/Localization.h"

#include "foundation/Placeholders_p.h"

#include <memory>
#include <mutex>

namespace tavrin::l10n {

namespace {

std::mutex g_mutex;
std::shared_ptr<const LookupHook> g_hook;

} // namespace

void setLookupHook(LookupHook hook)
{
    std::lock_guard lock(g_mutex);
    g_hook = hook ? std::make_shared<const LookupHook>(std::move(hook)) : nullptr;
}

std::string text(std::string_view key, std::string_view defaultText)
{
    std::shared_ptr<const LookupHook> hook;
    {
        std::lock_guard lock(g_mutex);
        hook = g_hook;
    }
    if (!hook)
        return std::string(defaultText);
    return (*hook)(key, defaultText);
}

std::string substitute(std::string_view format, std::span<const std::string_view> args)
{
    std::string out;
    std::size_t next = 0;
    detail::expandPlaceholders(format, out, [&](std::string &o, const detail::Placeholder &p) {
        // A numbered placeholder n takes args[n-1], while unnumbered ones take args[0], args[1]
        // and so on in turn; placeholders with no matching argument add nothing.
        const std::size_t index = p.position > 0 ? p.position - 1 : next++;
        if (index < args.size())
            o.append(args[index]);
    });
    return out;
}

std::string substitute(std::string_view format, std::initializer_list<std::string_view> args)
{
    return substitute(format, std::span<const std::string_view>(args.begin(), args.size()));
}

} // namespace tavrin::l10n
