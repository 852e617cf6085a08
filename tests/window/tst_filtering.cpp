// The window's filtered list and derived caches: library scope, sidebar narrowing, advanced
// filters, search, conversation counts, label classification, titles and sorts.
#include "WindowTestSupport.h"

#include "core/FullTextSearchIndex.h"
#include "core/LabelClassification.h"
#include "core/NewestFirst.h"
#include "core/SearchFilters.h"
#include "message/MessageListModel.h"
#include "platform/Translations.h"
#include "window/MessageFiltering.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>
#include <functional>

using namespace tavrin;
using namespace tavrin::testsupport;

namespace {

// A window whose index changes only when the test sets it.
struct FilteringView : ContentView {
    using ContentView::ContentView;
    void scheduleSearchIndexRebuild() override { }
};

// Seven messages over two libraries, newest first but for the undated one.
std::vector<EmailMessage> fixture()
{
    std::vector<EmailMessage> m;
    m.push_back(message("a", "L1", {"Inbox", "Work"}, at(1000), "Quarterly budget meeting"));
    m.push_back(message("b", "L1", {"Work/Projects", "Category Updates"}, at(900), "Budget review"));
    m.push_back(message("c", "L2", {"Workshop", "[Gmail]/Starred"}, at(800), "Lisbon trip"));
    m.push_back(message("d", "L2", {"work", "\"Work\""}, at(700), "Meeting notes"));
    m.push_back(message("e", "L1", {" Work/ Old ", "Sent"}, at(600), "Old projects"));
    m.push_back(message("f", "L2", {"Travel/2024/Lisbon", "Unread", "IMPORTANT"}, std::nullopt, "Travel plans Lisbon"));
    m.push_back(message("g", "L1", {"Inbox"}, at(500), "Hello"));
    m[1].conversationID = "conv-a"; // a and b are one conversation
    m[2].category = "Work";
    m[3].category = "Spam";
    m[4].category = "Personal";
    m[6].category = "Urgent"; // no smart category of ours
    return m;
}

// Puts the messages (newest first) and their index into the window and recomputes. With `ahead`
// the list comes with what the filtering works out ahead for the window as it stands (the rows of
// the selected sidebar row among it), as an import or an adoption hands it over.
void load(ContentView &view, std::vector<EmailMessage> messages, bool indexed = true, bool ahead = false)
{
    // Sorting here means the plain path, the path with work done ahead, and the index all read the
    // same newest-first order.
    sortNewestFirst(messages);
    // The libraries are registered before the list so that a library selection can take its
    // display name for the title (L1 shows "Personal"). An id that names no registered library
    // falls back to "All Libraries".
    view.libraryState().setLibraries({library("L1", "Personal", 20), library("L2", "Work Mail", 10)});
    if (ahead) {
        // The list is held once in a shared vector, so the prepared work and the window's messages
        // both refer to that one vector.
        auto held = std::make_shared<std::vector<EmailMessage>>(messages);
        // whatToPrepare reflects the window as it stands, so a sidebar row selected before this
        // call has its rows worked out along with the list.
        auto prepared = MessageFiltering::prepare(held, view.filtering().whatToPrepare());
        // Only the current basis, the held list and its prepared work are passed; the last two
        // fields are left empty.
        view.takeMessages({view.messagesBasis(), held, std::move(prepared), {}, std::nullopt});
    } else {
        view.setMessages(messages);
    }
    // With indexed false, the window gets no index here; FilteringView never builds one, so a
    // search finds nothing until the test supplies an index.
    if (indexed) {
        FullTextSearchIndex index;
        index.build(messages);
        view.setSearchIndex(std::move(index));
    }
    // Queued work runs first, so recomputeCaches reads the state that work left behind.
    settle();
    view.recomputeCaches();
}

// Turns the written selections of the data tables into sidebar rows. "none" gives no selection.
// Otherwise the text before the first colon picks the kind and all text after it is the payload,
// so "label:Travel/2024/Lisbon" keeps its slashes.
std::optional<SidebarSelection> selection(const QString &written)
{
    using S = SidebarSelection;
    if (written == QLatin1String("none"))
        return std::nullopt;
    const QString kind = written.section(QLatin1Char(':'), 0, 0);
    const QString payload = written.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("all"))
        return S::allLibraries();
    if (kind == QLatin1String("library"))
        return S::library(payload);
    if (kind == QLatin1String("mailbox"))
        return S::mailbox(payload);
    if (kind == QLatin1String("tab"))
        return S::gmailCategory(payload);
    if (kind == QLatin1String("label"))
        return S::label(payload);
    // Any kind not matched above, "category" included, becomes a category selection. A misspelt
    // kind therefore selects a category rather than failing.
    return S::category(payload);
}

// Every node of a tree, depth first.
void forEachNode(const std::vector<LabelClassification::UserLabelNode> &nodes,
    const std::function<void(const LabelClassification::UserLabelNode &)> &visit)
{
    // Pre-order walk: each parent is visited before its children, and siblings are visited in the
    // order the tree keeps them.
    for (const auto &node : nodes) {
        visit(node);
        forEachNode(node.children, visit);
    }
}

} // namespace

// Each slot builds its own WindowFixture and view, so no state carries over between tests.
class TstFiltering : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any other slot. The titles expected in the tables below are plain English
    // text.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // Each row gives a sidebar selection, a search text, an optional subject filter, and the
    // expected ids (space separated, in list order) and title.
    void selectionSearchAndFilters_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("subjectFilter");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("title");
        // Dated messages come by time descending (1000 down to 500). The undated f follows all of
        // them, so g precedes f.
        QTest::newRow("all libraries, undated last") << "all"
                                                     << ""
                                                     << ""
                                                     << "a b c d e g f"
                                                     << "All Libraries";
        QTest::newRow("no selection is all libraries") << "none"
                                                       << ""
                                                       << ""
                                                       << "a b c d e g f"
                                                       << "All Libraries";
        QTest::newRow("one library") << "library:L1"
                                     << ""
                                     << ""
                                     << "a b e g"
                                     << "Personal";
        // An unknown library empties the list, but the title still falls back to "All Libraries".
        QTest::newRow("a library no message carries") << "library:nope"
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "All Libraries";
        QTest::newRow("inbox") << "mailbox:inbox"
                               << ""
                               << ""
                               << "a g"
                               << "Inbox";
        // Only c carries "[Gmail]/Starred". The prefixed label still counts as the Starred
        // mailbox.
        QTest::newRow("starred through a prefixed label") << "mailbox:starred"
                                                          << ""
                                                          << ""
                                                          << "c"
                                                          << "Starred";
        // f's label is written "IMPORTANT", so the mailbox match ignores case here.
        QTest::newRow("important in capitals") << "mailbox:important"
                                               << ""
                                               << ""
                                               << "f"
                                               << "Important";
        // The "Category Updates" label on b places it in the Updates tab.
        QTest::newRow("updates tab") << "tab:updates"
                                     << ""
                                     << ""
                                     << "b"
                                     << "Updates";
        // Work and Work/Projects, the quoted Work and Work/ Old (trimmed); not Workshop or work.
        QTest::newRow("label and its sub-tree") << "label:Work"
                                                << ""
                                                << ""
                                                << "a b d e"
                                                << "Work";
        // The tree makes Work/Old of " Work/ Old ": its node lists what it counts.
        QTest::newRow("label path as the tree derives it") << "label:Work/Old"
                                                           << ""
                                                           << ""
                                                           << "e"
                                                           << "Old";
        // The title is the path's last component, not the whole path.
        QTest::newRow("deep label, last component as title") << "label:Travel/2024/Lisbon"
                                                             << ""
                                                             << ""
                                                             << "f"
                                                             << "Lisbon";
        // No message lands under a user label named Inbox, because that name belongs to the
        // mailbox. The title is still "Inbox".
        QTest::newRow("a label that names a mailbox is no user label") << "label:Inbox"
                                                                       << ""
                                                                       << ""
                                                                       << ""
                                                                       << "Inbox";
        // This matches on the category field set in the fixture (only c has "Work"), not on
        // labels. A category leaves the title at "All Libraries".
        QTest::newRow("smart category") << "category:Work"
                                        << ""
                                        << ""
                                        << "c"
                                        << "All Libraries";
        // g's "Urgent" is no smart category, yet a category selection with that text still finds
        // it.
        QTest::newRow("any category text") << "category:Urgent"
                                           << ""
                                           << ""
                                           << "g"
                                           << "All Libraries";
        // A search of only white space leaves the list whole. Compare "x !" below, which empties
        // it.
        QTest::newRow("white space only searches nothing") << "all"
                                                           << "  \n "
                                                           << ""
                                                           << "a b c d e g f"
                                                           << "All Libraries";
        QTest::newRow("one token") << "all"
                                   << "budget"
                                   << ""
                                   << "a b"
                                   << "All Libraries";
        QTest::newRow("tokens are folded") << "all"
                                           << "BUDGET"
                                           << ""
                                           << "a b"
                                           << "All Libraries";
        QTest::newRow("every token must match") << "all"
                                                << "budget meeting"
                                                << ""
                                                << "a"
                                                << "All Libraries";
        // Each token must match the same message, and no message holds both words.
        QTest::newRow("two tokens never together") << "all"
                                                   << "budget lisbon"
                                                   << ""
                                                   << ""
                                                   << "All Libraries";
        // "budg" is only the start of "budget", and prefixes do not match.
        QTest::newRow("no whole token") << "all"
                                        << "budg"
                                        << ""
                                        << ""
                                        << "All Libraries";
        // Unlike the white-space row, this text yields an empty list rather than the whole list.
        QTest::newRow("no tokens at all") << "all"
                                          << "x !"
                                          << ""
                                          << ""
                                          << "All Libraries";
        QTest::newRow("search within a library") << "library:L1"
                                                 << "budget"
                                                 << ""
                                                 << "a b"
                                                 << "Personal";
        QTest::newRow("search within a mailbox") << "mailbox:inbox"
                                                 << "budget"
                                                 << ""
                                                 << "a"
                                                 << "Inbox";
        // The subject filter alone keeps a ("Quarterly budget meeting") and d ("Meeting notes"),
        // matching regardless of case.
        QTest::newRow("advanced filters") << "all"
                                          << ""
                                          << "meeting"
                                          << "a d"
                                          << "All Libraries";
        QTest::newRow("filters and label") << "label:Work"
                                           << ""
                                           << "meeting"
                                           << "a d"
                                           << "Work";
        // Filters and search narrow together: only a has both "budget" and "meeting".
        QTest::newRow("filters and search") << "all"
                                            << "budget"
                                            << "meeting"
                                            << "a"
                                            << "All Libraries";
    }
    // Each table row runs twice, once per ahead value, to show both paths reach the same list and
    // title.
    void selectionSearchAndFilters()
    {
        QFETCH(QString, selection);
        QFETCH(QString, search);
        QFETCH(QString, subjectFilter);
        QFETCH(QString, ids);
        QFETCH(QString, title);
        // The row selected before the list comes (its rows then worked out with the list), and
        // after.
        for (const bool ahead : {false, true}) {
            WindowFixture fixture;
            FilteringView view(fixture.environment);
            // With ahead, the selection is made before the list arrives, so load's prepare call
            // works out that row's rows. It is set again after the load either way.
            if (ahead)
                view.setSidebarSelection(::selection(selection));
            load(view, ::fixture(), true, ahead);
            view.setSidebarSelection(::selection(selection));
            view.setSearchText(search);
            // An empty subjectFilter leaves the advanced filters untouched.
            if (!subjectFilter.isEmpty()) {
                SearchFilters filters;
                filters.subjectQuery = subjectFilter.toStdString();
                view.setAdvancedFilters(filters);
            }
            settle();
            QCOMPARE(filteredIDs(view), ids);
            QCOMPARE(view.activeLibraryTitle(), title);
            // The Qt property must report the same title as the getter, since bindings read the
            // property.
            QCOMPARE(view.property("activeLibraryTitle").toString(), title);
        }
    }

    void searchWaitsForTheIndex()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, ::fixture(), false);
        // Without an index, a search shows nothing rather than ignoring the search text.
        view.setSearchText(QStringLiteral("budget"));
        settle();
        QCOMPARE(filteredIDs(view), QString()); // no token yet
        FullTextSearchIndex index;
        index.build(view.messages());
        view.setSearchIndex(std::move(index));
        view.recomputeCaches(); // as the index build does once it has stored the index
        // Once the index is in and the caches are recomputed, the same search finds a and b with
        // no new search text.
        QCOMPARE(filteredIDs(view), QStringLiteral("a b"));
    }

    // The look-ups from the list's ids to an index's numbers are made on a worker once the index
    // is in: a search finds the same messages before they arrive, after, and when a later index
    // (numbering the ids otherwise) replaced the one they were made for.
    void searchAcrossIndexChanges()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, ::fixture(), false);
        view.setSearchText(QStringLiteral("budget"));
        settle();
        // Builds an index over the given order. The reversed order gives the same ids different
        // index numbers.
        const auto indexOf = [](std::vector<EmailMessage> messages) {
            FullTextSearchIndex index;
            index.build(messages);
            return index;
        };
        // waitForDone blocks until the global pool's workers finish their look-ups. settle then
        // lets their results be delivered to the window.
        const auto arrived = [] {
            QThreadPool::globalInstance()->waitForDone();
            settle();
        };
        const std::vector<EmailMessage> inOrder = view.messages();
        const std::vector<EmailMessage> reversed(inOrder.rbegin(), inOrder.rend());

        // The first index numbers the messages in reverse, so the results can only be right if the
        // list's ids are mapped through this index.
        view.setSearchIndex(indexOf(reversed));
        view.recomputeCaches(); // before the look-ups made aside are in
        QCOMPARE(filteredIDs(view), QStringLiteral("a b"));
        arrived();
        view.setSearchText(QStringLiteral("lisbon"));
        settle();
        // After the look-ups arrive, a fresh search must still resolve through them correctly.
        QCOMPARE(filteredIDs(view), QStringLiteral("c f"));

        // This index is replaced before its look-ups are in. Results made for it must not be used
        // with the reversed index that follows.
        view.setSearchIndex(indexOf(inOrder));
        settle(); // the look-ups for this index start; the next index comes before they are in
        view.setSearchIndex(indexOf(reversed));
        view.setSearchText(QStringLiteral("budget"));
        arrived();
        // The outcome matches an index made in either order, proving the stale look-ups were not
        // applied.
        QCOMPARE(filteredIDs(view), QStringLiteral("a b"));
        view.setSearchIndex(indexOf(inOrder));
        arrived();
        view.setSearchText(QStringLiteral("meeting"));
        settle();
        // "meeting" finds a and d under the in-order index once its own look-ups are in.
        QCOMPARE(filteredIDs(view), QStringLiteral("a d"));
    }

    // The search's first work, done ahead for a list and the index read with it, is taken with that
    // index only: a search through an index taken later (numbering the messages otherwise) finds
    // what that index holds.
    void searchWorkDoneAheadFollowsItsIndex_data()
    {
        // Each row gives whether a later index replaces the first, whether the search comes before
        // any later turn, and the expected ids.
        QTest::addColumn<bool>("laterIndex");
        QTest::addColumn<bool>("searchAtOnce"); // before any later turn takes the work done ahead
        QTest::addColumn<QString>("found");
        QTest::newRow("its own index") << false << false << QStringLiteral("a b");
        QTest::newRow("its own index, searched at once") << false << true << QStringLiteral("a b");
        // The later index holds c with the subject "Budget in Lisbon", so a search through it
        // finds c as well.
        QTest::newRow("an index taken later") << true << false << QStringLiteral("a b c");
    }
    void searchWorkDoneAheadFollowsItsIndex()
    {
        QFETCH(bool, laterIndex);
        QFETCH(bool, searchAtOnce);
        QFETCH(QString, found);
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        std::vector<EmailMessage> messages = ::fixture();
        sortNewestFirst(messages);
        auto held = std::make_shared<std::vector<EmailMessage>>(messages);
        FullTextSearchIndex index;
        index.build(messages);
        // prepare is called here without a description of what to prepare, unlike load.
        std::shared_ptr<MessageFiltering::Prepared> prepared = MessageFiltering::prepare(held);
        // The prepared search is bound to this index; the test checks it is used only while this
        // index is the window's.
        auto search = MessageFiltering::prepareSearch(*prepared, index);
        view.libraryState().setLibraries({library("L1", "Personal", 20), library("L2", "Work Mail", 10)});
        view.takeMessages({view.messagesBasis(), held, std::move(prepared), {}, std::nullopt});
        view.setSearchIndex(std::move(index));
        // The search work done ahead is adopted after its own index is set.
        view.filtering().adoptSearch(std::move(search));
        if (laterIndex) {
            // The later list is reversed so its index numbers messages differently. c's changed
            // subject makes a wrong mapping visible in the result.
            std::vector<EmailMessage> other(messages.rbegin(), messages.rend());
            for (EmailMessage &m : other)
                if (m.id == "c")
                    m.subject = "Budget in Lisbon";
            FullTextSearchIndex later;
            later.build(other);
            view.setSearchIndex(std::move(later));
        }
        if (searchAtOnce) {
            // The first search comes in the same turn as the list and its index.
            view.setSearchText(QStringLiteral("budget"));
            // The caches are recomputed in the same turn, before settle, so the work done ahead is
            // the search's only source here.
            view.recomputeCaches();
            QCOMPARE(filteredIDs(view), found);
        }
        settle();
        // The same search again after settling must give the same result on every row.
        view.setSearchText(QStringLiteral("budget"));
        settle();
        QCOMPARE(filteredIDs(view), found);
    }

    // Each row gives the selection, a search, the ids expected in the counting scope, an optional
    // library to move all messages to, and whether work is done ahead.
    void countsAndClassificationFollowTheScope_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("scope");
        QTest::addColumn<QString>("allIn"); // the library every message is moved to, if any
        QTest::addColumn<bool>("ahead"); // the list's first work done ahead, for the selected library
        const QStringList every {"a", "b", "c", "d", "e", "f", "g"};
        QTest::newRow("all") << "all"
                             << "" << every << "" << false;
        // Mailbox narrowing and search leave the counting scope at all messages. Counts and
        // classification follow the library level only.
        QTest::newRow("narrowing and search leave the scope") << "mailbox:inbox"
                                                              << "hello" << every << "" << false;
        QTest::newRow("library") << "library:L2"
                                 << "lisbon" << QStringList {"c", "d", "f"} << "" << false;
        QTest::newRow("library worked out ahead") << "library:L2"
                                                  << "lisbon" << QStringList {"c", "d", "f"} << "" << true;
        // The work was done for L2 but L1 is selected, so the window must work out L1's scope
        // itself.
        QTest::newRow("another library than the one worked out ahead")
            << "library:L1"
            << "" << QStringList {"a", "b", "e", "g"} << "" << true;
        QTest::newRow("a library that holds every message") << "library:L1"
                                                            << "" << every << "L1" << false;
        QTest::newRow("a library that holds every message, worked out ahead") << "library:L1"
                                                                              << "" << every << "L1" << true;
        // With every message moved to L1 and the work done for L1, the all-libraries selection
        // still scopes every message.
        QTest::newRow("all libraries, every message in one") << "all"
                                                             << "" << every << "L1" << true;
    }
    void countsAndClassificationFollowTheScope()
    {
        QFETCH(QString, selection);
        QFETCH(QString, search);
        QFETCH(QStringList, scope);
        QFETCH(QString, allIn);
        QFETCH(bool, ahead);
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        std::vector<EmailMessage> messages = ::fixture();
        // With c joined to conv-a, the count differs by scope: 3 across all libraries (a, b, c), 2
        // within L1 (a, b) and 1 within L2 (c).
        messages[2].conversationID = "conv-a"; // a conversation across both libraries
        if (!allIn.isEmpty())
            for (EmailMessage &m : messages)
                m.sourceLibraryID = allIn.toStdString();
        if (ahead) {
            sortNewestFirst(messages);
            auto held = std::make_shared<std::vector<EmailMessage>>(messages);
            // The work is done for L2 whatever is selected: a row selecting L1 shows that the
            // window works out another library's scope itself.
            auto prepared = MessageFiltering::prepare(held, {{allIn.isEmpty() ? "L2" : allIn.toStdString()}, std::nullopt});
            view.libraryState().setLibraries({library("L1", "Personal", 20), library("L2", "Work Mail", 10)});
            view.takeMessages({view.messagesBasis(), held, std::move(prepared), {}, std::nullopt});
            FullTextSearchIndex index;
            index.build(messages);
            view.setSearchIndex(std::move(index));
            settle();
            view.recomputeCaches();
        } else {
            load(view, messages);
        }
        view.setSidebarSelection(::selection(selection));
        view.setSearchText(search);
        settle();
        // The expected scope keeps the window's own message order, filtered by the row's id list.
        std::vector<EmailMessage> scoped;
        for (const EmailMessage &m : view.messages())
            if (scope.contains(QString::fromStdString(m.id)))
                scoped.push_back(m);
        // The cached classification must equal a fresh build over exactly the scoped messages.
        QCOMPARE(view.cachedLabelClassification(), LabelClassification::build(scoped));
        const ConversationCounts &counts = view.cachedConversationCounts();
        for (const EmailMessage &m : scoped) {
            // The expected count is how many scoped messages share this conversation id. For a in
            // the "all" row this is 3.
            const auto expected = std::count_if(scoped.begin(), scoped.end(),
                [&](const EmailMessage &o) { return o.conversationID == m.conversationID; });
            QCOMPARE(counts.value(m.conversationID), std::optional<int>(int(expected)));
        }
        // An id no message carries has no stored value, yet count reports 1: a lone message counts
        // as a conversation of one.
        QCOMPARE(counts.value("conv-none"), std::nullopt);
        QCOMPARE(counts.count("conv-none"), 1);
        // The expected smart categories are those any scoped message maps to, listed in
        // allCategories order rather than message order.
        std::vector<IntelligenceService::EmailCategory> categories;
        for (const auto category : IntelligenceService::allCategories)
            if (std::any_of(scoped.begin(), scoped.end(), [&](const EmailMessage &m) {
                    return m.category && IntelligenceService::category(*m.category) == category;
                }))
                categories.push_back(category);
        QVERIFY(view.availableSmartCategories() == categories);
    }

    // Builds one message per label set and checks, node by node, that selecting a node's path
    // lists exactly its badge count.
    void everyLabelNodeListsWhatItsBadgeCounts()
    {
        // Odd spacing and slashes: the rule on the label's own text and the tree's derivation of
        // a path differ for these; each node lists exactly what its badge counts.
        const std::vector<std::vector<std::string>> labels = {
            {"Work"},
            {" Work "},
            {"Work/ Old"},
            {"Work//Projects/ "},
            {"Work /Projects"},
            {"a /b", "a/ b/c"},
            {"Clients / Acme"},
            {"Clients/Acme/2024", "Clients"},
            {"Personal/ Family "},
            {"\" Projects\""},
            {"\"$Receipts\""},
            {"[Gmail]/ Sent Mail"},
            {"Inbox/Receipts"},
        };
        std::vector<EmailMessage> messages;
        for (std::size_t i = 0; i < labels.size(); ++i)
            messages.push_back(message("m" + std::to_string(i), "L1", labels[i], at(std::int64_t(1000 - i))));
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, messages);
        const LabelClassification classification = view.cachedLabelClassification();
        // The cached classification must match a fresh build over the window's messages.
        QCOMPARE(classification, LabelClassification::build(view.messages()));
        int nodes = 0;
        forEachNode(classification.userLabelTree, [&](const LabelClassification::UserLabelNode &node) {
            // Each node is selected by its derived path, and recomputeCaches is called directly so
            // the count reflects that selection.
            view.setSidebarSelection(SidebarSelection::label(QString::fromStdString(node.path)));
            view.recomputeCaches();
            QVERIFY2(view.filteredMessageCount() == node.count,
                qPrintable(QStringLiteral("%1: badge %2, listed %3")
                               .arg(QString::fromStdString(node.path))
                               .arg(node.count)
                               .arg(filteredIDs(view))));
            ++nodes;
        });
        // The walk must reach at least 15 nodes, so it covers the parent nodes that nested paths
        // add, not only one node per message.
        QVERIFY(nodes >= 15);
    }

    void smartCategoriesInDeclarationOrder()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, ::fixture());
        using C = IntelligenceService::EmailCategory;
        // The fixture's categories are c Work, d Spam, e Personal and g Urgent. Urgent is dropped,
        // and the rest come in declaration order: work, personal, spam.
        QCOMPARE(view.availableSmartCategories(), (std::vector<C> {C::work, C::personal, C::spam}));
        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L1")));
        // L1 holds a, b, e and g. Only e's Personal is a smart category, so personal is the only
        // one left.
        QCOMPARE(view.availableSmartCategories(), (std::vector<C> {C::personal}));
    }

    void selectFirst()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, ::fixture());
        // a is the newest message, so it is first in the full list.
        view.selectFirstFilteredMessage();
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("a")));
        // A sidebar change selects the first message of the new list, a search keeps it.
        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L2")));
        settle();
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("c")));
        view.setSearchText(QStringLiteral("meeting"));
        settle();
        QCOMPARE(filteredIDs(view), QStringLiteral("d"));
        // A search narrows to d but keeps c selected, even though c is no longer listed.
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("c")));
        // An empty list clears the selection and the detail shows its placeholder.
        view.setSidebarSelection(SidebarSelection::mailbox(QStringLiteral("trash")));
        settle();
        QCOMPARE(view.selectedMessageID(), std::nullopt);
        QVERIFY(!view.hasSelectedMessage());
    }

    // The message list finds a message's row without reading the list: the first row with its id,
    // in whatever list the sidebar, the filters and the search leave; an id that two messages
    // carry is looked for in the list.
    void rowOfAMessageFollowsTheList()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        std::vector<EmailMessage> messages = ::fixture();
        // A second message with id "c" goes into L1 at time 400, so the id "c" is no longer
        // unique.
        messages.push_back(message("c", "L1", {"Inbox"}, at(400), "Budget copy"));
        load(view, messages);
        MessageListModel &list = *view.messageList();
        for (const auto &[selected, search] :
            std::vector<std::pair<QString, QString>> {{"all", ""}, {"library:L1", ""}, {"library:L2", ""},
                {"all", "budget"}, {"mailbox:inbox", ""}, {"label:Work", "meeting"}, {"mailbox:trash", ""}}) {
            view.setSidebarSelection(::selection(selected));
            view.setSearchText(search);
            settle();
            const FilteredList &shown = view.cachedFilteredMessages();
            for (const char *id : {"a", "b", "c", "d", "e", "f", "g", "zz"}) {
                int first = -1;
                // A linear scan finds the first row with the id, or leaves -1 when the id is not
                // listed.
                for (int row = 0; row < shown.size() && first < 0; ++row)
                    if (shown.at(row).id == id)
                        first = row;
                const std::optional<int> known = view.filtering().filteredRowOf(id);
                const QByteArray where = (selected + " " + search + " " + id).toUtf8();
                // filteredRowOf must give nullopt for the duplicated "c". For every other id it
                // gives the scanned row, which is -1 for an id absent from the shown list, such as
                // "zz".
                QVERIFY2(known == (std::string_view(id) == "c" ? std::nullopt : std::optional(first)), where);
                // The model's rowOf must agree with the scan for every id, "c" included, by
                // searching the list when the id is ambiguous.
                QVERIFY2(list.rowOf(QString::fromLatin1(id)) == first, where);
            }
        }
    }

    // A list the window showed stays as it was for whoever still holds it, while later searches
    // fill lists of their own (the search stage reuses the lists nothing holds any more).
    void aHeldListOutlivesLaterSearches()
    {
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        load(view, ::fixture());
        const auto idsOf = [](const FilteredList &list) {
            QStringList ids;
            for (int row = 0; row < list.size(); ++row)
                ids << QString::fromStdString(list.at(row).id);
            return ids.join(QLatin1Char(' '));
        };
        // Each held entry pairs a copy of a shown list with the ids it showed when it was taken.
        std::vector<std::pair<FilteredList, QString>> held;
        const QStringList searches {QStringLiteral("budget"), QStringLiteral("lisbon"), QStringLiteral("meeting"),
            QStringLiteral("zzz"), QStringLiteral("budget review"), QString(), QStringLiteral("travel"),
            QStringLiteral("notes"), QStringLiteral("lisbon"), QStringLiteral("hello"), QStringLiteral("budget")};
        for (int step = 0; step < searches.size(); ++step) {
            view.setSearchText(searches[step]);
            settle();
            if (step % 3 == 0) // some lists are let go, and their rows are then free to fill again
                held.emplace_back(view.cachedFilteredMessages(), filteredIDs(view));
            // Every held list must still read the ids it was taken with, after every later search.
            for (const auto &[list, ids] : held)
                QCOMPARE(idsOf(list), ids);
        }
        // The first held list, from step 0's "budget", lists a and b.
        QCOMPARE(held.front().second, QStringLiteral("a b"));
    }

    void sortsAreStableAndUndatedLast()
    {
        // x1 and x5 have no date; x2 and x4 share time 5.
        std::vector<EmailMessage> messages = {message("x1", "L", {}, std::nullopt), message("x2", "L", {}, at(5)),
            message("x3", "L", {}, at(9)), message("x4", "L", {}, at(5)), message("x5", "L", {}, std::nullopt)};
        sortNewestFirst(messages);
        QStringList order;
        for (const auto &m : messages)
            order << QString::fromStdString(m.id);
        // x3 at 9 comes first, and x2 keeps its lead over x4 on the tie. The undated x1 and x5 go
        // last, in input order.
        QCOMPARE(order.join(' '), QStringLiteral("x3 x2 x4 x1 x5"));
        // Between two undated messages, neither is newer.
        QVERIFY(!isNewer(messages[3], messages[4]));

        // sortNewestFirst on libraries orders by the third argument, largest first. q (9) leads,
        // and p stays ahead of r on their tie of 5.
        std::vector<MBOXLibrary> libraries = {library("p", "P", 5), library("q", "Q", 9), library("r", "R", 5)};
        sortNewestFirst(libraries);
        QCOMPARE(libraries[0].id + libraries[1].id + libraries[2].id, std::string("qpr"));
    }

    void replacingTheListReadsNoAttachment()
    {
        // Attachments as the store hands them over: read on first use.
        auto reads = std::make_shared<std::atomic<int>>(0);
        std::vector<EmailMessage> messages = ::fixture();
        for (EmailMessage &m : messages) {
            EmailAttachment a;
            a.id = "att-" + m.id;
            // Each attachment's data is lazy, with size 4; the loader counts every read in the
            // shared counter.
            a.data = SharedString::lazy(4, [reads] {
                ++*reads;
                return std::string("data");
            });
            m.attachments.push_back(a);
        }
        WindowFixture fixture;
        FilteringView view(fixture.environment);
        QSignalSpy changed(&view, &ContentView::messagesChanged);
        view.setMessages(messages);
        // The same values again must not emit messagesChanged.
        view.setMessages(messages); // the same values: no change
        QCOMPARE(changed.count(), 1);
        std::vector<EmailMessage> edited = messages;
        // A new lazy object with identical contents replaces the first message's data. The change
        // must be noticed without loading either object.
        edited[0].attachments[0].data = SharedString::lazy(4, [reads] {
            ++*reads;
            return std::string("data");
        });
        view.setMessages(edited); // another content object counts as a change, unread
        QCOMPARE(changed.count(), 2);
        settle();
        // No loader ran through the two replacements or the queued work that followed.
        QCOMPARE(reads->load(), 0);
    }

    void aCategorySetInPlaceOnlyRecomputes()
    {
        // Records calls to the two overrides instead of acting, so the test can show a category
        // edit triggers neither.
        struct Recording : FilteringView {
            using FilteringView::FilteringView;
            QStringList calls;
            void scheduleSearchIndexRebuild() override { calls << "rebuildIndex"; }
            void discoverRemoteLibraries() override { calls << "discover"; }
        };
        WindowFixture fixture;
        Recording view(fixture.environment);
        load(view, ::fixture());
        // No fixture message is in the category "Finance", so the list starts empty.
        view.setSidebarSelection(SidebarSelection::category(QStringLiteral("Finance")));
        settle();
        // Calls made during loading are cleared; only those after the edit count.
        view.calls.clear();
        const auto snapshot = view.messagesSnapshot();
        QSignalSpy smart(&view, &ContentView::availableSmartCategoriesChanged);
        // indexOfMessage gives g's position in the window's list. The dereference assumes g is
        // present.
        const std::size_t index = *view.indexOfMessage("g");
        view.setMessageCategory(index, std::string("Finance"));
        QCOMPARE(view.messagesSnapshot(), snapshot); // the same list, changed in place
        settle();
        // The edit neither rebuilds the index nor discovers remote libraries.
        QCOMPARE(view.calls, QStringList());
        // The recompute alone moves g into the selected Finance list.
        QCOMPARE(filteredIDs(view), QStringLiteral("g"));
        // The set of available smart categories changes once, so its signal is emitted exactly
        // once.
        QCOMPARE(smart.count(), 1);
    }
};

// Creates the application and runs the private slots in declaration order, initTestCase first.
QTEST_MAIN(TstFiltering)
#include "tst_filtering.moc"
