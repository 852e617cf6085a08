#pragma once
// The message list as shown: positions in one message list, which it keeps alive, so that it stays
// readable (describing the list it was made from) until the next recompute replaces it.

#include "core/EmailMessage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

class FilteredList {
public:
    using Messages = std::vector<EmailMessage>;
    using Rows = std::shared_ptr<const std::vector<std::uint32_t>>;

    FilteredList() = default;
    FilteredList(std::shared_ptr<const Messages> source, std::vector<std::uint32_t> rows)
        : m_source(std::move(source))
        , m_rows(std::make_shared<const std::vector<std::uint32_t>>(std::move(rows)))
    {
    }
    // The positions shared with whoever made them, without a copy.
    static FilteredList sharing(std::shared_ptr<const Messages> source, Rows rows)
    {
        FilteredList list;
        list.m_source = std::move(source);
        if (rows)
            list.m_rows = std::move(rows);
        return list;
    }

    int size() const { return int(m_rows->size()); }
    bool empty() const { return m_rows->empty(); }
    const EmailMessage &at(int row) const { return (*m_source)[(*m_rows)[std::size_t(row)]]; }
    // The list the positions refer to, and the positions themselves.
    const std::shared_ptr<const Messages> &source() const { return m_source; }
    const std::vector<std::uint32_t> &rows() const { return *m_rows; }
    const Rows &sharedRows() const { return m_rows; }

    friend bool operator==(const FilteredList &a, const FilteredList &b)
    {
        return a.m_source == b.m_source && (a.m_rows == b.m_rows || *a.m_rows == *b.m_rows);
    }

private:
    std::shared_ptr<const Messages> m_source;
    Rows m_rows = std::make_shared<const std::vector<std::uint32_t>>();
};

} // namespace tavrin
