#pragma once
// What the filtering works out first about a message list, worked out ahead on any thread for a
// list the window is about to take: the facts of its messages, its scope of every library with
// their conversation counts and label classification, and the label classification of a few
// libraries (the first of them with its scope and counts, the one the window shows once it takes
// the list), and the rows the sidebar's selected row lists. The window's state hands it over with
// the list; MessageFiltering takes it when the list becomes the window's.

#include "core/EmailMessage.h"
#include "core/LabelClassification.h"
#include "window/ConversationCounts.h"
#include "window/MessageListFacts.h"
#include "window/SidebarSelection.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {

struct PreparedFiltering {
    // What is worked out besides the list's own facts: the classifications of `libraries` (those
    // the list holds; the first with its scope), and the rows that `selection` lists.
    struct Ahead {
        std::vector<std::string> libraries;
        std::optional<SidebarSelection> selection;
    };
    static std::shared_ptr<PreparedFiltering> make(
        std::shared_ptr<const std::vector<EmailMessage>> messages, const Ahead &ahead = {});

    // The rows of `rows` that a sidebar row lists, when the facts alone say which (a mailbox, a
    // category folder, a label); none for a row that lists a library or a smart category.
    static std::optional<listfacts::Rows> narrow(const listfacts::Facts &facts,
        const listfacts::LabelDictionary &dictionary, const listfacts::Rows &rows, const SidebarSelection &selection);

    // The position of the first message with this id.
    std::optional<std::size_t> firstIndexOf(std::string_view id) const;
    // The messages at `positions` got another category since it was worked out.
    void categoriesChanged(const std::vector<std::size_t> &positions);

    listfacts::LabelDictionary dictionary;
    listfacts::Facts facts;
    listfacts::Rows allRows;
    ConversationCounts counts;
    LabelClassification classification;
    // The classifications of the libraries asked for, each of that library's messages.
    std::vector<std::pair<std::string, LabelClassification>> libraryClassifications;
    // The scope of the first library asked for: its messages' positions and their conversation
    // counts.
    std::optional<std::string> scopeLibrary;
    listfacts::Rows scopeRows;
    ConversationCounts scopeCounts;
    // The rows of every library that the selection asked for lists, when the facts say which.
    std::optional<SidebarSelection> narrowSelection;
    listfacts::Rows narrowRows;
};

} // namespace tavrin
