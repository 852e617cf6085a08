/*
 * Orders messages by date and libraries by import time, latest first. A message without a date
 * counts as Date::min(), so it goes after every later-dated one, and the strict comparisons let
 * the stable sorts keep equal keys in their input order.
 */
#include "core/NewestFirst.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tavrin {

bool isNewer(const EmailMessage &a, const EmailMessage &b)
{
    return a.date.value_or(Date::min()) > b.date.value_or(Date::min());
}

bool isNewer(const MBOXLibrary &a, const MBOXLibrary &b)
{
    return a.importedAt > b.importedAt;
}

void sortNewestFirst(std::vector<EmailMessage> &messages)
{
    // Input already in order returns after one pass, without moving any message.
    if (std::is_sorted(messages.begin(), messages.end(), [](const auto &a, const auto &b) { return isNewer(a, b); }))
        return;
    // The order is found on the dates alone, then every message moves once.
    std::vector<std::pair<Date, std::uint32_t>> order;
    order.reserve(messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
        order.emplace_back(messages[i].date.value_or(Date::min()), std::uint32_t(i));
    // Ties keep their index order. Dates [none, 5, 5] give the pairs (min,0), (5,1), (5,2), which
    // sort to 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<EmailMessage> sorted;
    sorted.reserve(messages.size());
    for (const auto &[date, i] : order)
        sorted.push_back(std::move(messages[i]));
    messages = std::move(sorted);
}

void sortNewestFirst(std::vector<MBOXLibrary> &libraries)
{
    std::stable_sort(libraries.begin(), libraries.end(), [](const auto &a, const auto &b) { return isNewer(a, b); });
}

} // namespace tavrin
