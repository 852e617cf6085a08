/*
 * Numbers each change to the window's list and replays the ones after a basis's number onto lists
 * made elsewhere, keeping only the changes a live basis still needs. basis() hands out a hold
 * whose expiry lets forget() drop old changes. setCategory() also writes the overlay that
 * categoryAt() reads until shown() clears it. merged() and mergingIn() combine lists by id, and
 * sameMessages() compares lists by fields and by content identity.
 */
#include "window/MessageEdits.h"

#include "core/NewestFirst.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace tavrin {

MessageEdits::Basis MessageEdits::basis(std::shared_ptr<const Messages> shown)
{
    // The hold is a dummy shared object; m_kept keeps only a weak_ptr to it, so once every copy of
    // the Basis is gone, forget() finds it expired.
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
    // Pre-increment makes the first change number 1, so a basis with change 0 holds no change.
    m_changes.push_back(Change {++m_last, CategoryChange {std::move(id), std::move(category)}});
    // The change just pushed numbers above m_shown and every kept basis, so forget() never drops
    // it here.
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
        // A change numbered at or below `since` is already in the list.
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
        // `find` indexes the list as it came; once a list edit has run, positions may have moved,
        // so the list is searched instead.
        if (find && !out.listChanged) {
            at = find(category.id);
        } else {
            const auto found
                = std::find_if(list.begin(), list.end(), [&](const EmailMessage &m) { return m.id == category.id; });
            if (found != list.end())
                at = std::size_t(found - list.begin());
        }
        // A missing id or an unchanged category is skipped, so `categories` holds only positions
        // that really changed.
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
    // Expired holds go first, so a dropped basis no longer pins its changes.
    std::erase_if(m_kept, [](const auto &kept) { return kept.second.expired(); });
    std::uint64_t needed = m_shown;
    // Example: m_shown 5 and kept bases at 3 and 7 give needed 3; changes 1 to 3 are dropped and 4
    // onward stay.
    for (const auto &kept : m_kept)
        needed = std::min(needed, kept.first);
    while (!m_changes.empty() && m_changes.front().number <= needed)
        m_changes.pop_front();
}

namespace {

bool sameContent(const std::optional<SharedString> &a, const std::optional<SharedString> &b)
{
    // Equal when both are absent, or both hold the very same object.
    return a.has_value() == b.has_value() && (!a || a->isSameObject(*b));
}

// Field by field, but bodies and attachment bytes by identity: comparing their content would read
// every attachment that the store hands over unread.
bool sameMessage(const EmailMessage &a, const EmailMessage &b)
{
    if (a.id != b.id || a.sourceLibraryID != b.sourceLibraryID || a.sourceLibraryName != b.sourceLibraryName
        || a.subject != b.subject || a.from != b.from || a.to != b.to || a.cc != b.cc || a.date != b.date
        || a.snippet != b.snippet || a.labels != b.labels || a.conversationID != b.conversationID
        || a.inReplyTo != b.inReplyTo || a.references != b.references || a.category != b.category
        || !sameContent(a.plainBody, b.plainBody) || !sameContent(a.htmlBody, b.htmlBody)
        || a.attachments.size() != b.attachments.size())
        return false;
    for (std::size_t i = 0; i < a.attachments.size(); ++i) {
        const EmailAttachment &x = a.attachments[i];
        const EmailAttachment &y = b.attachments[i];
        if (x.id != y.id || x.fileName != y.fileName || x.mimeType != y.mimeType || x.contentID != y.contentID
            || x.isInline != y.isInline || !x.data.isSameObject(y.data))
            return false;
    }
    return true;
}

} // namespace

bool MessageEdits::sameMessages(const Messages &a, const Messages &b)
{
    // With both ranges given, lists of different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameMessage);
}

MessageEdits::ListEdit MessageEdits::mergingIn(std::shared_ptr<const std::vector<EmailMessage>> incoming)
{
    return [incoming = std::move(incoming)](std::vector<EmailMessage> &list) { list = merged(list, *incoming); };
}

std::vector<EmailMessage> MessageEdits::merged(
    const std::vector<EmailMessage> &current, std::vector<EmailMessage> incoming)
{
    // Which message stands for each id: the later one, the incoming ones after the current ones.
    std::vector<char> keepCurrent(current.size(), 0), keepIncoming(incoming.size(), 0);
    {
        // A later insert_or_assign overwrites an earlier one, so incoming beats current and a
        // later duplicate beats an earlier one. Example: current [a, b] and incoming [b] leave
        // keepCurrent [1, 0] and keepIncoming [1].
        std::unordered_map<std::string_view, std::pair<bool, std::size_t>> winner;
        winner.reserve(current.size() + incoming.size());
        for (std::size_t i = 0; i < current.size(); ++i)
            winner.insert_or_assign(std::string_view(current[i].id), std::pair(false, i));
        for (std::size_t i = 0; i < incoming.size(); ++i)
            winner.insert_or_assign(std::string_view(incoming[i].id), std::pair(true, i));
        for (const auto &[id, where] : winner)
            (where.first ? keepIncoming : keepCurrent)[where.second] = 1;
    }
    std::vector<EmailMessage> out;
    out.reserve(current.size() + incoming.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (keepCurrent[i])
            out.push_back(current[i]);
    }
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        if (keepIncoming[i])
            out.push_back(std::move(incoming[i]));
    }
    // Current entries come first and incoming entries after, so the sort restores newest-first
    // order.
    sortNewestFirst(out);
    return out;
}

} // namespace tavrin
