#pragma once
// The changes of the window's message list, numbered, so that no list made before a change can
// lose it.
//
// The list the window shows never changes once shown: worker threads read it while they make the
// next one. A change is either a new list (made on a worker from the list as it was, by a rename,
// a delete, an import, an adoption, a restore) or a category set on one message, which shows at
// once through the overlay here. Every change gets the next number. A list made from a basis (a
// list and the number of the last change it holds) has every later change carried over to it
// before the window takes it: a category set during a rename, or a rename during an import, is
// never lost, and pointer identity is never taken as proof that nothing changed.
//
// Used on the window's thread only.

#include "core/EmailMessage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tavrin {

class MessageEdits {
public:
    using Messages = std::vector<EmailMessage>;
    // A change of the whole list that can be made to any list (a rename, a delete, messages merged
    // in); it is made again on lists made from an earlier basis.
    using ListEdit = std::function<void(Messages &)>;

    // What a new list is made from: the list shown, and the number of the last change it holds.
    // While a basis is kept, the changes after it are kept for it.
    struct Basis {
        std::shared_ptr<const Messages> list;
        std::uint64_t change = 0;
        std::shared_ptr<const void> hold;
    };

    // What carrying the changes over did to a list.
    struct CarriedOver {
        // A change other than a category was made again: what was worked out about the list
        // before no longer describes it.
        bool listChanged = false;
        // The positions whose category was set.
        std::vector<std::size_t> categories;
    };

    // The basis of a list made from `shown`, the list on screen.
    Basis basis(std::shared_ptr<const Messages> shown);

    // The category of the message at `index` of the list shown, when one was set since that list
    // was shown (null otherwise: the list's own holds).
    const std::optional<std::string> *categoryAt(std::size_t index) const;
    // Sets the category of the message at `index` of the list shown, whose id is `id`.
    void setCategory(std::size_t index, std::string id, std::optional<std::string> category);
    // A list made by `edit` is about to be shown: the change is kept for lists made from earlier
    // bases.
    void record(ListEdit edit);
    // Makes every change after `since` on `list`, in order. `find`, when given, finds the first
    // message with an id in `list` as it came (else the list is searched).
    CarriedOver carryOver(Messages &list, std::uint64_t since,
        const std::function<std::optional<std::size_t>(std::string_view)> &find = {}) const;
    // The list shown now holds every change: the overlay starts empty.
    void shown();

    // `current` with `incoming` merged in by id, newest first (undated messages last): a message
    // replaces a listed one with its id, and of several with one id the later stays.
    static Messages merged(const Messages &current, Messages incoming);
    // The same as a change that can be made again on another list.
    static ListEdit mergingIn(std::shared_ptr<const Messages> incoming);
    // Whether two lists hold the same messages in the same order: equal fields, and the very same
    // bodies and attachment contents (bodies and attachment bytes are never read to compare). At a
    // million messages of one count this takes long: it is worked out where a list is made.
    static bool sameMessages(const Messages &a, const Messages &b);

private:
    struct CategoryChange {
        std::string id;
        std::optional<std::string> category;
    };
    struct Change {
        std::uint64_t number;
        std::variant<CategoryChange, ListEdit> what;
    };
    // Drops the changes that no kept basis needs.
    void forget();

    std::uint64_t m_last = 0;
    // The number of the last change that the list shown holds.
    std::uint64_t m_shown = 0;
    std::deque<Change> m_changes;
    std::unordered_map<std::size_t, std::optional<std::string>> m_overlay;
    std::vector<std::pair<std::uint64_t, std::weak_ptr<const void>>> m_kept;
};

} // namespace tavrin
