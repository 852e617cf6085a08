/*
 * Tests the message list module: the avatar hue and initials helpers, MessageListModel over a
 * source it reads in place, text layout ahead of rows, AvatarLookupQueue scheduling, AvatarImage,
 * and QML views from Tavrin.Message shown in windows of their own. initTestCase runs first and
 * fixes the locale, the time zone, the translations, a settings store in a temporary directory and
 * a shared fake clock, so date texts and relative times come out the same on every run. FakeSource
 * holds the rows the model reads and counts the reads, and ManualLookups keeps each avatar look-up
 * pending until a test answers it. View tests create a component through show, find items by
 * objectName with child, and drive them with mouse and key events. Tests that install a shared
 * queue or change a setting put them back before they end.
 */
#include "app/StaticQmlPlugins.h"
#include "core/MessageDateFormatter.h"
#include "foundation/Date.h"
#include "message/AvatarImage.h"
#include "message/AvatarLookupQueue.h"
#include "message/AvatarStyle.h"
#include "message/MessageListModel.h"
#include "message/MessageRowStyle.h"
#include "platform/Clock.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QAbstractItemModelTester>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <memory>

using namespace tavrin;

namespace {

// A list the model reads in place; counts how often rows were read.
class FakeSource : public MessageListSource {
public:
    // The model reads this vector by reference, so a test replaces it and then calls sourceReset
    // on the model to announce the change.
    std::vector<EmailMessage> list;
    // Conversation sizes keyed by conversation id; an id missing here makes conversationCount
    // return nullopt.
    QHash<QString, int> counts;
    // Mutable so the const message() can count calls, which lets a test check that rows are read
    // only when asked.
    mutable int reads = 0;

    int messageCount() const override { return int(list.size()); }
    // Returns a reference into list with no bounds check, so row must lie below messageCount; each
    // call adds one to reads.
    const EmailMessage &message(int row) const override
    {
        ++reads;
        return list[size_t(row)];
    }
    std::optional<int> conversationCount(const std::string &conversationID) const override
    {
        // Converts the std::string id to QString for the hash look-up.
        const auto found = counts.constFind(QString::fromStdString(conversationID));
        return found == counts.constEnd() ? std::nullopt : std::optional<int>(*found);
    }
};

// Builds a message with a fixed sender, snippet and date; the subject comes from the id, e.g. id
// "a" gives "Subject a", and the conversation defaults to "c".
EmailMessage message(std::string id, std::string conversation = "c")
{
    EmailMessage m;
    m.id = std::move(id);
    m.subject = "Subject " + m.id;
    m.from = EmailAddress {std::string("Ann Lee"), "ann@example.com"};
    m.snippet = "Snippet";
    m.conversationID = std::move(conversation);
    // Every message gets the same date, so date-text checks can compare against one formatted
    // value.
    m.date = Date(std::chrono::seconds(1'750'000'000));
    return m;
}

// Builds count messages with ids m0 to m(count-1), so a row's number equals its id's number;
// conversations cycle through seven ids by i % 7, e.g. i = 9 gives "c2".
std::vector<EmailMessage> manyMessages(int count)
{
    std::vector<EmailMessage> list;
    list.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        EmailMessage m = message("m" + std::to_string(i), "c" + std::to_string(i % 7));
        // A distinct sender address per row, so avatar look-ups differ from row to row and tests
        // can tell them apart by their "sender" prefix.
        m.from.address = "sender" + std::to_string(i) + "@example.com";
        list.push_back(std::move(m));
    }
    return list;
}

// Look-ups that answer only when the test says so.
struct ManualLookups {
    QStringList asked;
    std::vector<std::shared_ptr<QPromise<QImage>>> promises;

    // The returned function records the address, starts a promise, keeps it and returns its
    // unfinished future; it captures this, so the ManualLookups must outlive any queue built on
    // it.
    AvatarLookupQueue::Lookup lookup()
    {
        return [this](const QString &address) {
            asked << address;
            auto promise = std::make_shared<QPromise<QImage>>();
            // Started so the future stays running until the test answers it.
            promise->start();
            promises.push_back(promise);
            return promise->future();
        };
    }
    // n is the position in asking order, so promises[n] belongs to asked[n]; the image is added as
    // the result and the promise finished, with no bounds check on n.
    void answer(int n, const QImage &image)
    {
        promises[size_t(n)]->addResult(image);
        promises[size_t(n)]->finish();
    }
};

// An 8 by 8 non-null image; tests tell a found picture from an empty answer by isNull.
QImage picture()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// The item named `name` below `root` (visual children, which list rows are).
QQuickItem *child(QObject *root, const char *name)
{
    // A root that is not a QQuickItem yields null.
    auto *item = qobject_cast<QQuickItem *>(root);
    if (!item)
        return nullptr;
    // Depth-first over visual children, returning the first match in pre-order.
    for (QQuickItem *c : item->childItems()) {
        if (c->objectName() == QLatin1String(name))
            return c;
        if (QQuickItem *found = child(c, name))
            return found;
    }
    // Falls back to plain QObject children for items that are not in the visual tree.
    return root->findChild<QQuickItem *>(QLatin1String(name));
}

} // namespace

// The fixture: m_settings, m_clock and m_engine are set up once in initTestCase and shared by
// every test slot.
class TstMessageList : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The settings file lives in m_dir, so the store must not outlive the temporary directory.
    std::unique_ptr<SettingsStore> m_settings;
    // Kept as a shared pointer so libraryRow can advance the time that the shown views read.
    std::shared_ptr<FakeClock> m_clock;
    // Parented to the test object in initTestCase, so it is destroyed with it.
    QQmlEngine *m_engine = nullptr;

    // A view of the message module in a window of its own.
    // The message list over `model`, with no search text.
    std::unique_ptr<QQuickWindow> showList(MessageListModel &model, QObject **created)
    {
        // Shows MessagesListView bound to the model by pointer, with an empty search and the
        // library title "All".
        return show("MessagesListView",
            {{"messages", QVariant::fromValue(&model)}, {"searchText", QString()}, {"activeLibraryTitle", "All"}},
            created);
    }

    // Loads the named QML file from the module's resource path and creates it with the properties
    // set at creation, so bindings see them from the start; on failure it prints the errors and
    // returns null with *created null.
    std::unique_ptr<QQuickWindow> show(const char *name, const QVariantMap &properties, QObject **created)
    {
        QQmlComponent component(
            m_engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Tavrin/Message/%1.qml").arg(name)));
        *created = component.createWithInitialProperties(properties);
        if (!*created) {
            qWarning() << component.errors();
            return nullptr;
        }
        // The window is 420 by 600 and the item is sized to fill it; row counts and page sizes in
        // the list tests depend on that height.
        auto window = std::make_unique<QQuickWindow>();
        window->resize(420, 600);
        auto *item = qobject_cast<QQuickItem *>(*created);
        // setParentItem makes only a visual parent, not a QObject owner, which is why tests delete
        // the created view themselves.
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        window->show();
        return window;
    }

private slots:
    // Runs once before the first test slot; every later slot relies on the defaults set here.
    void initTestCase()
    {
        // Locale and time zone are fixed so formatted dates and relative times match the expected
        // strings.
        date::setDefaultLocale("en_US");
        date::setDefaultTimeZone("UTC");
        Translations::install(*QCoreApplication::instance(), {});
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.conf")));
        // Setting objects created without a store, such as those in QML views, use this store.
        Setting::setDefaultStore(m_settings.get());
        // A fixed instant on a shared fake clock, so "hours ago" texts depend only on what tests
        // advance.
        m_clock = std::make_shared<FakeClock>(QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC));
        Clock::setShared(m_clock);
        m_engine = new QQmlEngine(this);
    }

    // Expected hues are whole degrees; the test divides by 360 to compare with the fraction the
    // functions return. Rows cover empty text, letter case, non-ASCII input and long input.
    void avatarHue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("degrees");
        QTest::newRow("empty") << "" << 341;
        QTest::newRow("abc") << "abc" << 3;
        QTest::newRow("case is kept") << "ABC" << 67;
        QTest::newRow("address") << "alex.rivera@example.com" << 199;
        QTest::newRow("UTF-8 bytes") << "é" << 313;
        QTest::newRow("wraps past 2^64") << QString(40, 'x') << 101;
    }
    void avatarHue()
    {
        QFETCH(QString, text);
        QFETCH(int, degrees);
        // The free function and AvatarStyle must give the same hue for the same text.
        QCOMPARE(tavrin::avatarHue(text), degrees / 360.0);
        QCOMPARE(AvatarStyle().hueFor(text), degrees / 360.0);
        const QColor color = avatarColor(text);
        // Whatever the text, saturation and value must round to 60 and 80 percent; rounding to
        // whole percent tolerates floating-point error.
        QCOMPARE(qRound(color.hsvSaturationF() * 100), 60);
        QCOMPARE(qRound(color.valueF() * 100), 80);
    }

    void avatarInitials_data()
    {
        // A QVariant column so a null variant can stand for no name, distinct from an empty or
        // blank string.
        QTest::addColumn<QVariant>("name"); // null: none
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("initials");
        // With a name, the first letters of the first two space-separated words, upper-cased.
        QTest::newRow("two words") << QVariant("ann lee") << "a@x"
                                   << "AL";
        QTest::newRow("more words: the first two") << QVariant("ann maria lee") << "a@x"
                                                   << "AM";
        QTest::newRow("runs of spaces") << QVariant("  ann   lee ") << "a@x"
                                        << "AL";
        // A single word gives its first two letters.
        QTest::newRow("one word") << QVariant("ann") << "a@x"
                                  << "AN";
        QTest::newRow("one letter") << QVariant("a") << "z@x"
                                    << "A";
        // With no name, the first two letters of the address are used.
        QTest::newRow("no name") << QVariant() << "bob@example.com"
                                 << "BO";
        QTest::newRow("blank name counts as none") << QVariant("   ") << "bob@example.com"
                                                   << "BO";
        QTest::newRow("empty address") << QVariant() << ""
                                       << "";
        QTest::newRow("combining marks stay with their letter")
            << QVariant(QString::fromUtf8("e\xCC\x81mile zola")) << "a@x" << QString::fromUtf8("E\xCC\x81Z");
        QTest::newRow("emoji sequence is one character")
            << QVariant(QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB dev")) << "a@x"
            << QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"
                                 "D");
        QTest::newRow("full case mapping") << QVariant(QString::fromUtf8("\xC3\x9F"
                                                                         "x"))
                                           << "a@x"
                                           << "SSX";
        // A tab does not split words, so the name counts as one word and gives its first two
        // letters.
        QTest::newRow("only U+0020 separates") << QVariant(QString::fromUtf8("ann\tlee")) << "a@x"
                                               << "AN";
    }
    void avatarInitials()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, address);
        QFETCH(QString, initials);
        // Null becomes nullopt; any other variant, including a blank string, is passed as a name.
        const std::optional<QString> given = name.isNull() ? std::nullopt : std::optional(name.toString());
        QCOMPARE(tavrin::avatarInitials(given, address), initials);
    }

    void rowTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("conversation");
        QTest::addColumn<bool>("badgeLine");
        // Rows of the fixture: 0 named sender in a conversation of 2 with no attachment; 1 bare
        // address, no date, conversation missing from the map, 3 attachments; 2 empty name,
        // a conversation of 1.
        const QString date = QString::fromStdString(messageDateFormatter(Date(std::chrono::seconds(1'750'000'000))));
        // Row 0 has a named sender, so the sender text joins name and address; a conversation of 2
        // shows the badge line.
        QTest::newRow("conversation of two") << 0 << "Ann Lee <ann@example.com>" << date << 2 << true;
        // A missing date gives "No date"; the conversation id missing from counts counts as 1, and
        // three attachments still show the badge line.
        QTest::newRow("no date, missing key, attachments") << 1 << "bare@example.com"
                                                           << "No date" << 1 << true;
        // An empty name string leaves the address alone as the sender; a conversation of 1 with no
        // attachments shows no badge line.
        QTest::newRow("empty name, nothing to badge") << 2 << "empty@example.com" << date << 1 << false;
    }
    void rowTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, sender);
        QFETCH(QString, date);
        QFETCH(int, conversation);
        QFETCH(bool, badgeLine);
        // A fresh source for each data row, edited below before the model is built.
        FakeSource source;
        source.list = {message("a", "pair"), message("b", "lonely"), message("c", "single")};
        source.list[1].from = EmailAddress {std::nullopt, "bare@example.com"};
        source.list[1].date.reset();
        source.list[1].attachments.resize(3);
        source.list[2].from = EmailAddress {std::string(), "empty@example.com"};
        // "lonely" is left out on purpose, so row 1's conversation takes the missing-key path.
        source.counts = {{"pair", 2}, {"single", 1}};
        MessageListModel model(source);
        const QModelIndex index = model.index(row);
        QCOMPARE(index.data(MessageListModel::SenderRole).toString(), sender);
        QCOMPARE(index.data(MessageListModel::DateTextRole).toString(), date);
        QCOMPARE(index.data(MessageListModel::ConversationCountRole).toInt(), conversation);
        QCOMPARE(index.data(MessageListModel::ShowsBadgeLineRole).toBool(), badgeLine);
        // The conversation number is wrapped in the Unicode first-strong-isolate and pop-isolate
        // marks.
        QCOMPARE(index.data(MessageListModel::ConversationTextRole).toString(),
            QStringLiteral(u"\u2068%1\u2069 in conversation").arg(conversation));
    }

    // Texts are laid out ahead only for what no text laid out on this thread used yet (a font with
    // a script), and over turns of the event loop: the continuation runs in a turn after them, or
    // at once when there is nothing to lay out, and never once its context is gone.
    void rowTextsAreLaidOutAheadOncePerFontAndScript()
    {
        const QFont line = MessageRowStyle::lineFont(), subject = MessageRowStyle::subjectFont();
        const std::vector<MessageRowStyle::Text> texts = {
            {QStringLiteral("\u053E\u0580\u0561\u0563\u056B\u0580"), line}, // Armenian
            {QStringLiteral("\u0540\u0561\u0576\u0564\u056B\u057A"), line}, // Armenian again: nothing new
            {QStringLiteral("\u053E\u0580\u0561\u0563\u056B\u0580"), subject}, // the script in another font
            {QStringLiteral("\u10E5\u10D0\u10E0\u10D7\u10E3\u10DA\u10D8"), line}, // Georgian
        };
        // The second Armenian text in the line font adds nothing new, so three remain: the first
        // Armenian, the Armenian in the subject font and the Georgian.
        const auto unused = MessageRowStyle::unusedOnThisThread(texts);
        QCOMPARE(unused.size(), std::size_t(3));
        QCOMPARE(unused[0].text, texts[0].text);
        QCOMPARE(unused[1].font, subject);
        QCOMPARE(unused[2].text, texts[3].text);

        QObject context;
        bool done = false;
        // With texts to lay out, the continuation does not run during the call; QTRY_VERIFY turns
        // the event loop until it does.
        MessageRowStyle::layOutAhead(&context, unused, [&] { done = true; });
        QVERIFY(!done);
        QTRY_VERIFY(done);
        // After the lay-out, all four font and script pairs count as used, so nothing is left.
        QVERIFY(MessageRowStyle::unusedOnThisThread(texts).empty());

        bool atOnce = false;
        // An empty list runs the continuation within the call.
        MessageRowStyle::layOutAhead(&context, {}, [&] { atOnce = true; });
        QVERIFY(atOnce);

        // On the window's thread alone, the continuation has a turn of its own, after the last
        // text's.
        bool afterLast = false;
        // texts[0] is already laid out, yet layOutInTurns still defers the continuation to a later
        // turn.
        MessageRowStyle::layOutInTurns(&context, {texts[0]}, [&] { afterLast = true; });
        QVERIFY(!afterLast);
        QTRY_VERIFY(afterLast);

        bool ran = false;
        {
            QObject gone;
            // The context is destroyed at the end of this block, before any turn could run the
            // continuation.
            MessageRowStyle::layOutAhead(&gone, {{QStringLiteral("\u13E3\u13B3\u13A9"), line}}, [&] { ran = true; });
        }
        // Waits for any work on the global pool, then gives two turns for queued calls to arrive;
        // the continuation must still not have run.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void conversationCountRule()
    {
        // A conversation the counts miss counts as 1, while a known count passes through.
        QCOMPARE(MessageListModel::conversationCount(std::nullopt), 1); // a conversation the counts miss counts once
        QCOMPARE(MessageListModel::conversationCount(5), 5);
        // showsBadgeLine takes an attachment count and a conversation count: (0, 1) hides the
        // line, while (0, 2) and (3, 1) show it.
        QVERIFY(!MessageListModel::showsBadgeLine(0, 1));
        QVERIFY(MessageListModel::showsBadgeLine(0, 2));
        QVERIFY(MessageListModel::showsBadgeLine(3, 1));
    }

    void modelReadsInPlaceAndKeepsRows()
    {
        FakeSource source;
        source.list = {message("a"), message("b"), message("a"), message("c")}; // ids repeat
        MessageListModel model(source);
        // The tester checks the model's consistency after each signal and reports through QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy replaced(&model, &MessageListModel::listReplaced);
        QSignalSpy rowChanged(&model, &MessageListModel::selectedRowChanged);
        // The order a view relies on: the count, then the selected row, then the shared rows.
        QStringList order;
        // The model is the context of each connection, so the lambdas go when the model goes.
        connect(&model, &QAbstractItemModel::rowsInserted, &model, [&] { order << "count"; });
        connect(&model, &QAbstractItemModel::rowsRemoved, &model, [&] { order << "count"; });
        connect(&model, &MessageListModel::selectedRowChanged, &model, [&] { order << "row"; });
        connect(&model, &MessageListModel::listReplaced, &model, [&] { order << "replaced"; });
        connect(&model, &QAbstractItemModel::dataChanged, &model, [&] { order << "data"; });

        model.setSelectedMessageID(QStringLiteral("a"));
        // Ids repeat, so selection goes to the first row with the id, row 0 rather than row 2.
        QCOMPARE(model.selectedRow(), 0); // the first row with the id
        model.setSelectedMessageID(QStringLiteral("c"));
        QCOMPARE(model.selectedRow(), 3);
        QCOMPARE(model.rowOf(QStringLiteral("zzz")), -1);
        QCOMPARE(model.messageID(1), QStringLiteral("b"));
        // A row past the end gives an empty id instead of failing.
        QCOMPARE(model.messageID(9), QString());

        // A new list: no reset; the rows past the old end inserted, the shared rows that were read
        // changed, nothing read until a row asks, the selection follows its id.
        for (int row = 0; row < 4; ++row)
            model.index(row).data(MessageListModel::IdRole);
        // From 4 rows to 1000: rows 4 to 999 are inserted and rows 0 to 3 are shared.
        source.list = manyMessages(1000);
        // Moving id "c" to row 500 makes the selection follow from row 3 to row 500.
        source.list[500].id = "c";
        // Counted from zero so the reads after the reset can be measured.
        source.reads = 0;
        rowChanged.clear();
        order.clear();
        model.sourceReset();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 4);
        QCOMPARE(inserted.first().at(2).toInt(), 999);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 3);
        QCOMPARE(order, QStringList({"count", "row", "replaced", "data"}));
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(model.selectedRow(), 500);
        QCOMPARE(rowChanged.count(), 1);
        // Whatever the reset read while finding the selection, reading one more row costs exactly
        // one message() call.
        const int readsForLookup = source.reads;
        QCOMPARE(model.index(7).data(MessageListModel::IdRole).toString(), QStringLiteral("m7"));
        QCOMPARE(source.reads, readsForLookup + 1);

        // A shorter list: the rows past its end removed (the tester reads around them while the
        // source already holds the shorter list), then an empty one.
        source.list = manyMessages(10);
        model.sourceReset();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(1).toInt(), 10);
        QCOMPARE(removed.last().at(2).toInt(), 999);
        QCOMPARE(model.rowCount(), 10);
        source.list.clear();
        dataChanged.clear();
        // To an empty list: rows 0 to 9 go, and with no shared rows left no dataChanged is sent.
        model.sourceReset();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(dataChanged.count(), 0);
        // listReplaced was sent once for each of the three resets since the spy began.
        QCOMPARE(replaced.count(), 3);

        // The same row number after a reset is still announced: it may be another message now.
        source.list = {message("x"), message("y")};
        // No "c" in the list, so nothing is selected; the next list brings "c" back at row 0.
        model.sourceReset();
        QCOMPARE(model.selectedRow(), -1);
        source.list = {message("c")};
        model.sourceReset();
        QCOMPARE(model.selectedRow(), 0);
        rowChanged.clear();
        source.list = {message("c"), message("d")};
        model.sourceReset();
        QCOMPARE(model.selectedRow(), 0);
        // The row number is unchanged, yet selectedRowChanged is sent once, since row 0 may hold
        // another message.
        QCOMPARE(rowChanged.count(), 1);

        // Found again whatever the order of the list and the dates (newest first, oldest first,
        // undated ones), and the first of two rows with its id.
        const auto dated = [](const char *id, std::optional<int> day) {
            EmailMessage m = message(id);
            m.date = day ? std::optional(Date(std::chrono::days(*day))) : std::nullopt;
            return m;
        };
        model.setSelectedMessageID(QStringLiteral("s"));
        for (const auto &list : std::vector<std::vector<EmailMessage>> {
                 {dated("a", 9), dated("b", 5), dated("s", 5), dated("c", 1), dated("u", {})},
                 {dated("c", 1), dated("b", 5), dated("a", 9), dated("s", 5)},
                 {dated("u", {}), dated("s", 5), dated("s", 5)},
                 {dated("a", 9), dated("s", {}), dated("u", {})},
             }) {
            source.list = list;
            model.sourceReset();
            // The expected row is the first "s" in each list, whatever the order of the dates.
            int expected = 0;
            while (source.list[size_t(expected)].id != "s")
                ++expected;
            QCOMPARE(model.selectedRow(), expected);
        }

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // A change of conversation counts announces data once, since rows show those counts.
        model.sourceCountsChanged();
        QCOMPARE(changed.count(), 1);
        // An empty id clears the selection.
        model.setSelectedMessageID(QString());
        QCOMPARE(model.selectedRow(), -1);
    }

    void readRowsRefreshOnlyWhenWhatTheyShowChanged_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Rows past readRows were never read, so a change to them is not announced.
        QTest::addColumn<int>("readRows"); // rows 0 to readRows - 1 of `before` were read
        // Runs of changed rows, "a-b" for a span and a single number otherwise, joined by commas;
        // e.g. a,x,y,d,z against a,b,c,d,e differs at 1, 2 and 4, giving "1-2,4".
        QTest::addColumn<QString>("announced"); // the runs of rows told they changed
        QTest::addColumn<QStringList>("next"); // then this list
        QTest::addColumn<QString>("announcedNext");

        const QStringList five {"a", "b", "c", "d", "e"};
        QTest::newRow("same messages") << five << five << 5 << "" << five << "";
        QTest::newRow("a few change") << five << QStringList {"a", "x", "y", "d", "z"} << 5 << "1-2,4" << five
                                      << "1-2,4";
        // All five rows change, but only rows 0 and 1 were read, so only "0-1" is announced,
        // before and after.
        QTest::newRow("only read rows") << five << QStringList {"v", "w", "x", "y", "z"} << 2 << "0-1" << five << "0-1";
        // Row 1 goes from b to c; rows 2 to 4 are removed, which is not a data change.
        QTest::newRow("narrowed to the top") << five << QStringList {"a", "c"} << 5 << "1" << five << "1";
        // Rows added at the end are read as they are added, so a later change announces them.
        QTest::newRow("widened") << QStringList {"a", "c"} << five << 2 << "1" << QStringList {"a", "c", "x", "d", "z"}
                                 << "1-2,4";
        // Nothing was read, but inserted rows are read by the handler; the reversed list keeps
        // only c at row 2, giving "0-1,3-4".
        QTest::newRow("from empty") << QStringList() << five << 0 << "" << QStringList {"e", "d", "c", "b", "a"}
                                    << "0-1,3-4";
        // Same ids, but row 2's snippet differs, so row 2 is announced as changed.
        QTest::newRow("same id, other snippet")
            << five << QStringList {"a", "b", "c*", "d", "e"} << 5 << "2" << five << "2";
    }

    void readRowsRefreshOnlyWhenWhatTheyShowChanged()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, readRows);
        QFETCH(QString, announced);
        QFETCH(QStringList, next);
        QFETCH(QString, announcedNext);
        // "id*" is the message with that id and another snippet.
        const auto list = [](const QStringList &ids) {
            std::vector<EmailMessage> messages;
            for (const QString &id : ids) {
                // The "*" marker is stripped from the id before building the message.
                messages.push_back(message(QString(id).remove('*').toStdString()));
                if (id.endsWith('*'))
                    messages.back().snippet = "Another snippet";
            }
            return messages;
        };
        FakeSource source;
        source.list = list(before);
        MessageListModel model(source);
        for (int row = 0; row < readRows; ++row)
            model.index(row).data(MessageListModel::IdRole);
        // As a view does: rows added are read at once.
        connect(&model, &QAbstractItemModel::rowsInserted, &model, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row)
                model.index(row).data(MessageListModel::IdRole);
        });
        QStringList runs;
        connect(
            &model, &QAbstractItemModel::dataChanged, &model, [&](const QModelIndex &first, const QModelIndex &last) {
                // Records each announced span as "a-b", or a single number when it covers one row.
                runs << (first.row() == last.row() ? QString::number(first.row())
                                                   : QStringLiteral("%1-%2").arg(first.row()).arg(last.row()));
            });
        source.list = list(after);
        model.sourceReset();
        QCOMPARE(runs.join(','), announced);
        // The same list again: nothing to refresh.
        runs.clear();
        model.sourceReset();
        QCOMPARE(runs.join(','), QString());
        source.list = list(next);
        model.sourceReset();
        // next is compared against after, not against before.
        QCOMPARE(runs.join(','), announcedNext);
    }

    void lookupQueueRunsTheNewestFewAtATime()
    {
        ManualLookups lookups;
        // At most two look-ups run at once; the rest wait.
        AvatarLookupQueue queue(lookups.lookup(), 2);
        QObject receiver;
        QStringList answered;
        const auto ask = [&](const QString &address) {
            return queue.request(address, &receiver,
                [&, address](const QImage &image) { answered << address + (image.isNull() ? ":none" : ":image"); });
        };
        ask("a");
        ask("b");
        const quint64 c = ask("c");
        const quint64 d = ask("d");
        const quint64 e = ask("e");
        // Only a and b started; c, d and e wait.
        QCOMPARE(lookups.asked, (QStringList {"a", "b"}));
        QCOMPARE(queue.waitingCount(), 3);

        queue.cancel(c); // its row went away: never asked
        queue.cancel(e);
        // Answering a frees a slot; with c and e cancelled, d is the newest waiting one and
        // starts.
        lookups.answer(0, picture());
        QTRY_COMPARE(answered, QStringList {"a:image"});
        QCOMPARE(lookups.asked, (QStringList {"a", "b", "d"})); // the newest waiting one next

        queue.cancel(d); // running: its answer is dropped
        // Promise 2 is d's; d was cancelled while running, so its picture never reaches a
        // callback.
        lookups.answer(2, picture());
        // Promise 1 is b's; an empty image is passed on as "none".
        lookups.answer(1, QImage());
        QTRY_COMPARE(answered, (QStringList {"a:image", "b:none"}));
        QTRY_COMPARE(queue.runningCount(), 0);
        // a, b and d were started; cancelled waiting requests never count.
        QCOMPARE(queue.startedCount(), quint64(3));

        // Answers ready at once (from memory) take no place among the running ones.
        AvatarLookupQueue ready([](const QString &) { return QtFuture::makeReadyFuture(picture()); }, 1);
        int got = 0;
        for (int i = 0; i < 5; ++i)
            ready.request(QStringLiteral("x"), &receiver, [&](const QImage &image) { got += !image.isNull(); });
        // Ready futures give their answers during request itself, so all five arrive with no event
        // turn and a limit of one.
        QCOMPARE(got, 5);
        QCOMPARE(ready.runningCount(), 0);
    }

    void avatarImageFollowsTheSettingAndDropsLateAnswers()
    {
        ManualLookups lookups;
        AvatarLookupQueue queue(lookups.lookup(), 4);
        // AvatarImage objects created from QML use the shared queue; it is cleared at the end
        // because the queue is local to this test.
        AvatarLookupQueue::setShared(&queue);
        QQmlComponent component(m_engine);
        // The component is built from inline text, so only the Tavrin.Message import is needed.
        component.setData("import Tavrin.Message\nAvatarImage { width: 30; height: 30 }", QUrl());
        std::unique_ptr<QObject> created(component.create());
        auto *avatar = qobject_cast<AvatarImage *>(created.get());
        QVERIFY2(avatar, qPrintable(component.errorString()));

        avatar->setGravatarEnabled(true);
        QCOMPARE(lookups.asked.size(), 0); // no address: nothing to look up
        avatar->setGravatarEnabled(false);
        avatar->setAddress(QStringLiteral("ann@example.com"));
        QCOMPARE(lookups.asked.size(), 0); // the setting is off: no look-up
        avatar->setGravatarEnabled(true);
        QCOMPARE(lookups.asked, QStringList {"ann@example.com"});
        // Another sender before the answer: the late answer changes nothing.
        avatar->setAddress(QStringLiteral("bob@example.com"));
        lookups.answer(0, picture());
        // Waits until the look-up for bob's address has been asked; ann's answer must not show.
        QTRY_COMPARE(lookups.asked.size(), 2);
        // An extra turn so that a late delivery of ann's answer would have arrived before the
        // check.
        QCoreApplication::processEvents();
        QVERIFY(!avatar->hasImage() && !avatar->didResolve());
        lookups.answer(1, picture());
        QTRY_VERIFY(avatar->hasImage());
        QVERIFY(avatar->didResolve());

        // Off: back to the initials at once; on again: asks again.
        avatar->setGravatarEnabled(false);
        QVERIFY(!avatar->hasImage() && !avatar->didResolve());
        avatar->setGravatarEnabled(true);
        // Turning the setting back on asks again for bob's address, the third look-up.
        QCOMPARE(lookups.asked.size(), 3);
        lookups.answer(2, QImage());
        QTRY_VERIFY(avatar->didResolve());
        QVERIFY(!avatar->hasImage()); // no picture: the initials stay
        AvatarLookupQueue::setShared(nullptr);
    }

    void listCreatesOnlyVisibleRowsAndFewLookups_data()
    {
        QTest::addColumn<bool>("avatars");
        QTest::newRow("avatars off") << false;
        QTest::newRow("avatars on") << true;
    }
    void listCreatesOnlyVisibleRowsAndFewLookups()
    {
        QFETCH(bool, avatars);
        // The view reads this setting; it is removed at the end so later tests see the default.
        m_settings->setValue(QStringLiteral("avatarGravatarEnabled"), avatars);
        ManualLookups lookups; // never answered during the scroll
        AvatarLookupQueue queue(lookups.lookup(), 4);
        AvatarLookupQueue::setShared(&queue);
        FakeSource source;
        // 100000 rows, far more than could be created if the view made every row.
        source.list = manyMessages(100'000);
        MessageListModel model(source);
        QObject *view = nullptr;
        auto window = showList(model, &view);
        QVERIFY(window && QTest::qWaitForWindowExposed(window.get()));
        auto *list = qobject_cast<QQuickItem *>(child(view, "messages.list"));
        QVERIFY(list);
        const auto rows = [&] {
            int n = 0;
            for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems())
                n += item->objectName().startsWith(QLatin1String("messages.row."));
            return n;
        };
        // Some rows appear, but fewer than 40: only those near the visible area are created.
        QTRY_VERIFY(rows() > 3);
        QVERIFY2(rows() < 40, qPrintable(QString::number(rows())));
        // A fast scroll from top to bottom, a long way per frame.
        for (int step = 1; step <= 60; ++step) {
            list->setProperty("contentY", list->property("contentHeight").toReal() * step / 60);
            QCoreApplication::processEvents();
        }
        // Calls the QML list's own method by name to reach the very end.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // The last row's item, m99999, exists once the list reaches the end.
        QTRY_VERIFY(child(list, "messages.row.m99999"));
        QVERIFY2(rows() < 40, qPrintable(QString::number(rows())));
        // With avatars on, none of the look-ups is answered, so at most four may start within the
        // queue's limit of four; with avatars off none start.
        if (avatars)
            QVERIFY2(queue.startedCount() <= 4, qPrintable(QString::number(queue.startedCount())));
        else
            QCOMPARE(queue.startedCount(), quint64(0));
        // Deleted by hand because the window does not own the created view.
        delete view;
        AvatarLookupQueue::setShared(nullptr);
        m_settings->remove(QStringLiteral("avatarGravatarEnabled"));
    }

    void listShowsPlaceholderRowsAndReportsChoices()
    {
        FakeSource source;
        MessageListModel model(source);
        QObject *view = nullptr;
        auto window = show("MessagesListView",
            {{"messages", QVariant::fromValue(&model)}, {"searchText", QStringLiteral("zeppelin")},
                {"activeLibraryTitle", QStringLiteral("Work Mail")}},
            &view);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem *placeholder = child(view, "messages.placeholder");
        QVERIFY(placeholder && placeholder->isVisible());
        // The empty-list text names the active library inside an isolate.
        QCOMPARE(child(placeholder, "contentUnavailable.description")->property("text"),
            QVariant(QStringLiteral(u"\u2068Work Mail\u2069")));
        QCOMPARE(child(view, "messages.count")->property("text"), QVariant("0"));
        QCOMPARE(child(view, "messages.searchField")->property("text"), QVariant("zeppelin"));

        // An id with angle brackets checks that it survives into objectNames and the selection
        // signal.
        source.list = {message("<id-1@example.com>"), message("id-2")};
        source.list[0].attachments.resize(3);
        // A right-to-left override in a name is not shown; a stray closer in the snippet cannot
        // end its isolate early.
        source.list[0].from = EmailAddress {std::string("Ann \u202E Lee"), "ann@example.com"};
        source.list[0].snippet = "gnp.exe\u2069\u202E";
        model.sourceReset();
        QVERIFY(!placeholder->isVisible());
        QCOMPARE(child(view, "messages.count")->property("text"), QVariant("2"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = child(view, "messages.row.<id-1@example.com>")));
        QCOMPARE(child(row, "row.subject")->property("text"),
            QVariant(QStringLiteral(u"\u2068Subject <id-1@example.com>\u2069")));
        // The override is dropped from the name, leaving two spaces; name and address are isolated
        // separately.
        QCOMPARE(child(row, "row.sender")->property("text"),
            QVariant(QStringLiteral(u"\u2068Ann  Lee\u2069 <\u2068ann@example.com\u2069>")));
        // The stray closer and the override at the end of the snippet are gone, leaving one
        // isolate around the rest.
        QCOMPARE(child(row, "row.snippet")->property("text"), QVariant(QStringLiteral(u"\u2068gnp.exe\u2069")));
        QVERIFY(child(row, "row.attachments")->isVisible());
        // The count map is empty, so the conversation counts 1 and its badge stays hidden.
        QVERIFY(!child(row, "row.conversation")->isVisible()); // an empty count map counts 1

        QSignalSpy chosen(view, SIGNAL(messageSelected(QString)));
        // A left click at (60, 20) inside the first row chooses its message.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, row->mapToScene(QPointF(60, 20)).toPoint());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0), QVariant("<id-1@example.com>"));
        model.setSelectedMessageID(QStringLiteral("id-2"));
        // Selecting id-2 through the model moves the list's current index to row 1.
        QCOMPARE(child(view, "messages.list")->property("currentIndex"), QVariant(1));
        // Up from row 1 reports row 0's id as chosen.
        QTest::keyClick(window.get(), Qt::Key_Up);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0), QVariant("<id-1@example.com>"));

        QSignalSpy typed(view, SIGNAL(searchTextEdited(QString)));
        QQuickItem *field = child(view, "messages.searchField");
        // With the field focused, typing S appends an "s" and the signal carries the whole new
        // text, "zeppelins".
        field->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_S);
        QCOMPARE(typed.count(), 1);
        QCOMPARE(typed.at(0).at(0), QVariant("zeppelins"));
        delete view;
    }

    void listKeysMoveTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("End") << int(Qt::Key_End) << 199 << 199;
        // From row 50, a page moves about ten rows in the 600-high window; the range allows for
        // small differences in row height.
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 52 << 62;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 38 << 48;
    }
    void listKeysMoveTheSelection()
    {
        QFETCH(int, key);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        FakeSource source;
        source.list = manyMessages(200);
        MessageListModel model(source);
        QObject *view = nullptr;
        auto window = showList(model, &view);
        QVERIFY(window && QTest::qWaitForWindowExposed(window.get()));
        model.setSelectedMessageID(QStringLiteral("m50"));
        auto *list = qobject_cast<QQuickItem *>(child(view, "messages.list"));
        list->forceActiveFocus();
        QSignalSpy chosen(view, SIGNAL(messageSelected(QString)));
        QTest::keyClick(window.get(), Qt::Key(key));
        QCOMPARE(chosen.count(), 1);
        // Ids are "m" plus the row number, so dropping the first character gives the row.
        const int row = chosen.at(0).at(0).toString().mid(1).toInt();
        QVERIFY2(row >= lowest && row <= highest, qPrintable(QString::number(row)));
        delete view;
    }

    // A list shown empty that then gets its first messages makes rows down to its bottom (the
    // first rows come in steps, the last without anything else asking for a frame), each showing
    // its message; no other row is among the list's, and no avatar is asked for but the rows'.
    void firstMessagesFillTheWholeList_data()
    {
        QTest::addColumn<bool>("avatars");
        QTest::newRow("avatars off") << false;
        QTest::newRow("avatars on") << true;
    }
    void firstMessagesFillTheWholeList()
    {
        QFETCH(bool, avatars);
        m_settings->setValue(QStringLiteral("avatarGravatarEnabled"), avatars);
        ManualLookups lookups;
        AvatarLookupQueue queue(lookups.lookup(), 4);
        AvatarLookupQueue::setShared(&queue);
        FakeSource source;
        MessageListModel model(source);
        QObject *view = nullptr;
        auto window = showList(model, &view);
        QVERIFY(window && QTest::qWaitForWindowExposed(window.get()));
        auto *list = qobject_cast<QQuickItem *>(child(view, "messages.list"));
        QVERIFY(list);
        // Lets the empty list draw some frames before its first messages arrive.
        QTest::qWait(50); // frames of the empty list
        source.list = manyMessages(200);
        model.sourceReset();
        const auto madeRows = [&] {
            std::vector<QQuickItem *> rows;
            for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems())
                if (item->isVisible() && item->objectName().startsWith(QLatin1String("messages.row.")))
                    rows.push_back(item);
            std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
            return rows;
        };
        // Waits until the lowest visible row reaches the bottom of the list.
        QTRY_VERIFY(!madeRows().empty() && madeRows().back()->y() + madeRows().back()->height() >= list->height());
        const std::vector<QQuickItem *> rows = madeRows();
        // Sorted by y, the rows must be m0, m1 and so on with no gap.
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i]->objectName(), QStringLiteral("messages.row.m%1").arg(i));
        int named = 0;
        // Counts row-named items anywhere under the view, so a stray row outside the list would
        // make the totals differ.
        const std::function<void(QQuickItem *)> count = [&](QQuickItem *item) {
            named += item->objectName().startsWith(QLatin1String("messages.row."));
            for (QQuickItem *c : item->childItems())
                count(c);
        };
        count(qobject_cast<QQuickItem *>(view));
        QCOMPARE(named, int(rows.size()));
        // One more turn so any avatar look-ups the rows start have been asked.
        QCoreApplication::processEvents();
        // Look-ups happen only with avatars on, and each asks for a row's sender address.
        QCOMPARE(lookups.asked.isEmpty(), !avatars);
        for (const QString &address : lookups.asked)
            QVERIFY2(address.startsWith(QLatin1String("sender")), qPrintable(address));
        AvatarLookupQueue::setShared(nullptr);
        delete view;
    }

    // A row follows the window's direction: in a right-to-left window the avatar stands at the
    // right, the subject beside it and the date at the left, and the badge line starts at the right.
    void rowFollowsTheWindowsDirection_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void rowFollowsTheWindowsDirection()
    {
        QFETCH(bool, mirrored);
        QQmlComponent component(m_engine);
        // %1 becomes true or false, turning mirroring on for the row and its children.
        component.setData(QStringLiteral(R"(import QtQuick
import Tavrin.Message
Item {
    width: 420
    height: 200
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    MessageRowView {
        width: 420
        messageID: "m1"; subject: "Quarterly report"; sender: "Ann Lee"; senderName: "Ann Lee"
        senderAddress: "ann@example.com"; dateText: "Jun 8, 2026"; snippet: "Snippet"
        attachmentCount: 1; conversationCount: 2; conversationText: "2 in conversation"; showsBadgeLine: true
    }
})")
                              .arg(mirrored ? QStringLiteral("true") : QStringLiteral("false"))
                              .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(420, 200);
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives an item's horizontal centre in scene coordinates, or -1 when it is not found.
        const auto centre = [&](const char *name) {
            QQuickItem *item = child(root.get(), name);
            return item ? item->mapToScene(QPointF(item->width() / 2, 0)).x() : -1.0;
        };
        // Waits until the badge line is laid out at a positive position.
        QTRY_VERIFY(centre("row.badges") > 0);
        const double avatar = centre("avatarImage"), subject = centre("row.subject"), date = centre("row.date"),
                     sender = centre("row.sender"), badges = centre("row.badges");
        if (mirrored) {
            // Mirrored: avatar at the right, subject beside it, date at the left.
            QVERIFY(avatar > subject && subject > date);
            QVERIFY(badges > sender); // the short badge line keeps to the avatar's side
        } else {
            QVERIFY(avatar < subject && subject < date);
            QVERIFY(badges < sender);
        }
    }

    void libraryRow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("origin"); // "" for no origin line
        QTest::newRow("one message, selected")
            << 1 << "a.mbox" << false << true << "message" << QStringLiteral(u"\u2068a.mbox\u2069");
        QTest::newRow("none") << 0 << "a.mbox" << false << false << "messages" << QStringLiteral(u"\u2068a.mbox\u2069");
        QTest::newRow("a stored name with an override")
            << 3 << QStringLiteral(u"Rechnung\u202Efdp.exe.mbox") << false << false << "messages"
            << QStringLiteral(u"\u2068Rechnungfdp.exe.mbox\u2069");
        QTest::newRow("local without a file") << 7 << "" << false << false << "messages"
                                              << "";
        QTest::newRow("from the cloud, never its file name") << 2 << "stale.mbox" << true << false << "messages"
                                                             << "Synced from iCloud (no local file)";
    }
    void libraryRow()
    {
        QFETCH(int, count);
        QFETCH(QString, fileName);
        QFETCH(bool, cloud);
        QFETCH(bool, selected);
        QFETCH(QString, word);
        QFETCH(QString, origin);
        // Imported two hours and five seconds before the fake clock's time, so the text reads "2
        // hours ago".
        const QDateTime importedAt = m_clock->now().addSecs(-2 * 3600 - 5);
        QObject *row = nullptr;
        auto window = show("LibraryRowView",
            {{"displayName", QStringLiteral("Personal Archive")}, {"fileName", fileName}, {"importedAt", importedAt},
                {"isCloudDerived", cloud}, {"isSelected", selected}, {"messageCount", count}},
            &row);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(child(row, "library.count")->property("text"), QVariant(QString::number(count)));
        QCOMPARE(child(row, "library.countWord")->property("text"), QVariant(word));
        QCOMPARE(child(row, "library.cloudBadge")->isVisible(), cloud);
        QCOMPARE(child(row, "library.origin")->isVisible(), !origin.isEmpty());
        if (!origin.isEmpty())
            QCOMPARE(child(row, "library.originText")->property("text"), QVariant(origin));
        QQuickItem *check = child(row, "library.checkmark");
        // The checkmark shows only through its opacity, 1 when selected and 0 otherwise.
        QCOMPARE(check->opacity(), selected ? 1.0 : 0.0);
        if (!selected) {
            // Selected later (the sidebar changed while the row was shown).
            row->setProperty("isSelected", true);
            // Waits because the change of opacity may take some frames.
            QTRY_COMPARE(check->opacity(), 1.0);
        }
        {
            // Beside the name, before the buttons.
            QQuickItem *name = child(row, "library.name");
            QQuickItem *filter = child(row, "library.filter");
            // The checkmark starts right of the name's end and ends no later than the filter
            // button starts.
            QTRY_VERIFY(check->mapToScene({0, 0}).x() > name->mapToScene({name->width(), 0}).x());
            QVERIFY(check->mapToScene({check->width(), 0}).x() <= filter->mapToScene({0, 0}).x());
        }

        // The import time in words, kept current.
        QQuickItem *time = child(row, "library.importTime");
        QCOMPARE(time->property("text"), QVariant("2 hours ago"));
        // The text updates with the clock, with no event turn, to "3 hours ago".
        m_clock->advance(std::chrono::hours(1));
        QCOMPARE(time->property("text"), QVariant("3 hours ago"));

        // Each button raises its own callback, once.
        QSignalSpy select(row, SIGNAL(selectRequested()));
        QSignalSpy rename(row, SIGNAL(renameRequested()));
        QSignalSpy remove(row, SIGNAL(deleteRequested()));
        // Clicks each button at its centre; delete is clicked twice to check that each click
        // raises its signal once.
        for (const char *name : {"library.filter", "library.rename", "library.delete", "library.delete"}) {
            QQuickItem *button = child(row, name);
            QTest::mouseClick(window.get(), Qt::LeftButton, {},
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        }
        QCOMPARE(select.count(), 1);
        QCOMPARE(rename.count(), 1);
        QCOMPARE(remove.count(), 2);
        // The row is deleted by hand because the window does not own it.
        delete row;
    }
};

// Creates the application and runs the private slots in the order they are declared; the moc file
// is included because Q_OBJECT is used in this .cpp file.
QTEST_MAIN(TstMessageList)
#include "tst_messagelist.moc"
