#pragma once
// What the filtering works out first about a message list, worked out ahead on any thread for a
// list the window is about to take: the facts of its messages, its scope of every library with
// their conversation counts and label classification, and the label classification of a few
// libraries (the first of them with its scope and counts, the one the window shows once it takes
// the list). The window's state hands it over with the list; MessageFiltering takes it when the
// list becomes the window's.

#include "core/EmailMessage.h"
#include "core/LabelClassification.h"
#include "window/ConversationCounts.h"
#include "window/MessageListFacts.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {

struct PreparedFiltering {
    // Works it out for `messages`, with the classifications of `libraries` (those the list holds).
    static std::shared_ptr<PreparedFiltering> make(
        std::shared_ptr<const std::vector<EmailMessage>> messages, const std::vector<std::string> &libraries = {});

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
};

} // namespace tavrin
