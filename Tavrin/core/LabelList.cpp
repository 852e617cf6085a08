/*
 * Walks the header value byte by byte, toggling a quote state and cutting at unquoted commas; each
 * cut is trimmed, decoded and kept only if something remains after trimming.
 */
#include "core/LabelList.h"

#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"

namespace tavrin::mail {

std::vector<std::string> parseLabels(std::optional<std::string_view> value)
{
    std::vector<std::string> out;
    if (!value)
        return out;
    std::string current;
    auto finish = [&] {
        const std::string_view trimmed = bytes::trim(current);
        if (!trimmed.empty()) {
            std::string label = decodeEncodedWords(trimmed);
            if (!bytes::trim(label).empty())
                out.push_back(std::move(label));
        }
        current.clear();
    };
    // An unmatched quote keeps every later comma inside the last label.
    bool inQuotes = false;
    for (const char c : *value) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ',' && !inQuotes)
            finish();
        else
            current.push_back(c);
    }
    finish();
    return out;
}

} // namespace tavrin::mail
