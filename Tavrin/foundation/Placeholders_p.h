#pragma once
// Scans printf-style formats ("%d", "%@", "%2$@", "%{public}@", "%.1f", "%%") for the localised
// texts and the log lines, copying the literal text and handing each placeholder to a callback.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin::detail {

struct Placeholder {
    std::size_t position = 0;  // 1-based "N$" position, 0 when none
    bool markedPublic = false; // "%{public}..."
    std::string_view flags;    // flags, width, precision and length between the markers and the conversion
    char conversion = 0;       // '@', 's', 'd', 'f', ...
};

template<typename OnPlaceholder>
void expandPlaceholders(std::string_view format, std::string &out, OnPlaceholder &&onPlaceholder)
{
    constexpr std::string_view kFlags = "-+ #0123456789.hlqzjtL";
    constexpr std::string_view kConversions = "@sdiuxXfFeEgGc";
    out.reserve(out.size() + format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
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
        Placeholder p;
        if (format[j] == '{') {
            const std::size_t close = format.find('}', j);
            if (close == std::string_view::npos) {
                out.push_back(c);
                continue;
            }
            p.markedPublic = format.substr(j + 1, close - j - 1) == "public";
            j = close + 1;
        }
        std::size_t k = j, position = 0;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9')
            position = position * 10 + std::size_t(format[k++] - '0');
        if (k > j && k < format.size() && format[k] == '$') {
            p.position = position;
            j = k + 1;
        }
        const std::size_t flagsStart = j;
        while (j < format.size() && kFlags.find(format[j]) != std::string_view::npos)
            ++j;
        if (j >= format.size() || kConversions.find(format[j]) == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        p.flags = format.substr(flagsStart, j - flagsStart);
        p.conversion = format[j];
        onPlaceholder(out, p);
        i = j;
    }
}

} // namespace tavrin::detail
