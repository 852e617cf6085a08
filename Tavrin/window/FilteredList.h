#pragma once
// The message list as shown: positions in one message list, which it keeps alive, so that it stays
// readable (describing the list it was made from) until the next recompute replaces it. Copies
// share the positions.

#include "core/EmailMessage.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

class FilteredList {
public:
    using Messages = std::vector<EmailMessage>;
    using Rows = std::vector<std::uint32_t>;

    FilteredList() = default;
    FilteredList(std::shared_ptr<const Messages> source, Rows rows)
        : m_source(std::move(source))
        , m_rows(std::make_shared<const Rows>(std::move(rows)))
        , m_ascending(std::is_sorted(m_rows->begin(), m_rows->end()))
    {
    }
    // The same over positions shared with whoever made them (no copy).
    static FilteredList sharing(std::shared_ptr<const Messages> source, std::shared_ptr<const Rows> rows)
    {
        FilteredList list;
        list.m_source = std::move(source);
        if (rows)
            list.m_rows = std::move(rows);
        list.m_ascending = std::is_sorted(list.m_rows->begin(), list.m_rows->end());
        return list;
    }

    int size() const { return int(m_rows->size()); }
    bool empty() const { return m_rows->empty(); }
    const EmailMessage &at(int row) const { return (*m_source)[(*m_rows)[std::size_t(row)]]; }
    // The list the positions refer to, and the positions themselves.
    const std::shared_ptr<const Messages> &source() const { return m_source; }
    const Rows &rows() const { return *m_rows; }
    // True when the positions ascend (the list keeps the order of its source), so that a
    // position's row can be found by bisection.
    bool rowsAscend() const { return m_ascending; }

    friend bool operator==(const FilteredList &a, const FilteredList &b)
    {
        return a.m_source == b.m_source && (a.m_rows == b.m_rows || *a.m_rows == *b.m_rows);
    }

private:
    std::shared_ptr<const Messages> m_source;
    std::shared_ptr<const Rows> m_rows = std::make_shared<const Rows>();
    bool m_ascending = true;
};

} // namespace tavrin
