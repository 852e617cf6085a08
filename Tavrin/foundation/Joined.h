#pragma once
// Lists put one after the other.

#include <iterator>
#include <utility>
#include <vector>

namespace tavrin {

// The lists one after the other, each element moved once; each list's memory goes as soon as its
// elements are moved.
template <typename T> std::vector<T> joined(std::vector<std::vector<T>> lists)
{
    if (lists.size() == 1)
        return std::move(lists.front());
    std::size_t count = 0;
    for (const auto &list : lists)
        count += list.size();
    std::vector<T> out;
    out.reserve(count);
    for (auto &list : lists) {
        std::move(list.begin(), list.end(), std::back_inserter(out));
        list = {};
    }
    return out;
}

} // namespace tavrin
