#pragma once
// The message list as shown: the window's messages narrowed by library scope, sidebar selection,
// advanced filters and search text, with the conversation counts and label classification of the
// library scope, kept as the window's derived caches.
//
// What one message list says about each message (its library, conversation, id, mailboxes,
// category tabs and labels) is worked out once per list, and what one label means once per
// distinct label text. Each stage of the pipeline keeps its result with the inputs it came from,
// so a new search text reruns only the search and a new sidebar row only the stages after it.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "services/IntelligenceService.h"
#include "window/PreparedFiltering.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class WindowState;
class FullTextSearchIndex;

class MessageFiltering : public QObject {
    Q_OBJECT
public:
    explicit MessageFiltering(WindowState &view);
    ~MessageFiltering() override;

    // Recomputes the filtered list, conversation counts and label classification.
    void recomputeCaches();
    // Selects the first message of the filtered list (none when it is empty). Reads the cache as
    // it stands: callers recompute first.
    void selectFirstFilteredMessage();

    // The smart categories present in the library scope, in declaration order.
    std::vector<IntelligenceService::EmailCategory> availableSmartCategories();
    // The title of the active selection.
    QString activeLibraryTitle() const;
    // The position in the window's messages of the first one with this id.
    std::optional<std::size_t> indexOfMessage(std::string_view id);
    // The row in the filtered list of the first message with this id (-1 for none), found without
    // reading the list; none for an id that several messages carry, or while the filtered list
    // and what is known of the messages describe different lists.
    std::optional<int> filteredRowOf(std::string_view id) const;
    // Messages of the window with this sourceLibraryID.
    int libraryMessageCount(std::string_view libraryID);
    // The message at `index` of the window's list got another category (WindowState::categoryAt()).
    void messageCategoryChanged(std::size_t index);

    // What recomputeCaches() first works out about a message list, worked out ahead, on any
    // thread, for a list the window is about to take (see PreparedFiltering), with what `ahead`
    // asks for besides.
    using Prepared = PreparedFiltering;
    using Ahead = PreparedFiltering::Ahead;
    static std::shared_ptr<Prepared> prepare(
        std::shared_ptr<const std::vector<EmailMessage>> messages, const Ahead &ahead = {});
    // What is worked out ahead for a new list: the classifications of the selected library first,
    // then of `added` and the window's, as many as are kept; the rows the selected sidebar row
    // lists.
    Ahead whatToPrepare(const std::vector<MBOXLibrary> &added = {}) const;
    // Keeps what was worked out ahead, and takes it when the window's list becomes that list
    // (a list made otherwise drops it).
    void adopt(std::shared_ptr<Prepared> prepared);
    // The search's first work on a prepared list and an index, done ahead on any thread: the
    // index's number for each id of the list, and the search's lists for a list of its size,
    // made and written once (at a million messages this takes the window a few hundred
    // milliseconds).
    struct PreparedSearch;
    static std::shared_ptr<PreparedSearch> prepareSearch(const Prepared &prepared, const FullTextSearchIndex &index);
    // Keeps it for the index in use now, and takes it when that index searches that list (another
    // index or list drops it).
    void adoptSearch(std::shared_ptr<PreparedSearch> prepared);

private:
    struct Impl;
    WindowState &m_view;
    std::unique_ptr<Impl> d;
};

} // namespace tavrin
