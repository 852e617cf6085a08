#include "window/MessageEdits.h"

#include <algorithm>

namespace tavrin {

MessageEdits::Basis MessageEdits::basis(std::shared_ptr<const Messages> shown)
{
    auto hold = std::make_shared<const char>(0);
    m_kept.emplace_back(m_shown, hold);
    return Basis {std::move(shown), m_shown, std::move(hold)};
}

const std::optional<std::string> *MessageEdits::categoryAt(std::size_t index) const
{
    const auto found = m_overlay.find(index);
    return found == m_overlay.end() ? nullptr : &found->second;
}

void MessageEdits::setCategory(std::size_t index, std::string id, std::optional<std::string> category)
{
    m_overlay.insert_or_assign(index, category);
    m_changes.push_back(Change {++m_last, CategoryChange {std::move(id), std::move(category)}});
    forget();
}

void MessageEdits::record(ListEdit edit)
{
    m_changes.push_back(Change {++m_last, std::move(edit)});
}

MessageEdits::CarriedOver MessageEdits::carryOver(
    Messages &list, std::uint64_t since, const std::function<std::optional<std::size_t>(std::string_view)> &find) const
{
    CarriedOver out;
    for (const Change &change : m_changes) {
        if (change.number <= since)
            continue;
        if (const auto *edit = std::get_if<ListEdit>(&change.what)) {
            (*edit)(list);
            out.listChanged = true;
            continue;
        }
        // A category goes to the first message with the id, as the store keeps it.
        const auto &category = std::get<CategoryChange>(change.what);
        std::optional<std::size_t> at;
        if (find && !out.listChanged) {
            at = find(category.id);
        } else {
            const auto found
                = std::find_if(list.begin(), list.end(), [&](const EmailMessage &m) { return m.id == category.id; });
            if (found != list.end())
                at = std::size_t(found - list.begin());
        }
        if (!at || list[*at].category == category.category)
            continue;
        list[*at].category = category.category;
        out.categories.push_back(*at);
    }
    return out;
}

void MessageEdits::shown()
{
    m_shown = m_last;
    m_overlay.clear();
    forget();
}

void MessageEdits::forget()
{
    std::erase_if(m_kept, [](const auto &kept) { return kept.second.expired(); });
    std::uint64_t needed = m_shown;
    for (const auto &kept : m_kept)
        needed = std::min(needed, kept.first);
    while (!m_changes.empty() && m_changes.front().number <= needed)
        m_changes.pop_front();
}

} // namespace tavrin
