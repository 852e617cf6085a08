/*
 * Holds the process-wide lookup hook through which tr() translates keys, falling back to the
 * default text while no hook is set. Also provides substitute(), which fills printf-style
 * placeholders with strings in a single pass.
 */
#include "platform/foundation/Localization.h"

#include <memory>
#include <mutex>
#include <vector>

namespace tavrin::l10n {

namespace {

std::mutex g_mutex;
// Held through a shared_ptr so that tr() can copy it under the lock and call it unlocked; a hook
// replaced meanwhile stays alive until that call returns.
std::shared_ptr<const LookupHook> g_hook;

} // namespace

void setLookupHook(LookupHook hook)
{
    std::lock_guard lock(g_mutex);
    // An empty hook clears it, and tr() then returns default texts.
    g_hook = hook ? std::make_shared<const LookupHook>(std::move(hook)) : nullptr;
}

std::string tr(std::string_view key, std::string_view defaultText)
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

std::string substitute(std::string_view format, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(format.size() + 32);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A '%' at the very end is copied as it is.
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '%') {
            out.push_back('%');
            i = j;
            continue;
        }
        // Optional position "N$".
        std::size_t position = 0;
        std::size_t k = j;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9')
            position = position * 10 + std::size_t(format[k++] - '0');
        // Digits count as a position only when at least one is followed by '$'; otherwise they are
        // skipped below as a width.
        if (k < format.size() && format[k] == '$' && k > j) {
            j = k + 1;
        } else {
            position = 0;
        }
        // Flags, width, precision and length modifiers are skipped.
        while (j < format.size() && std::string_view("-+ #0123456789.hlqzjtL").find(format[j]) != std::string_view::npos)
            ++j;
        // An unknown conversion keeps the '%' in the output and the scan resumes right after it,
        // so what follows is copied as text.
        if (j >= format.size() || std::string_view("@sdiuxXfFeEgGc").find(format[j]) == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        // Positional and sequential placeholders keep separate counts: "%2$s %s" with (a, b) gives
        // "b a", since %2$s did not move the sequential count. An index past the arguments inserts
        // nothing.
        const std::size_t index = position > 0 ? position - 1 : next++;
        if (index < list.size())
            out.append(list[index]);
        i = j;
    }
    return out;
}

} // namespace tavrin::l10n
