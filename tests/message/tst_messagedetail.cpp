// The message detail: its controller (body mode, background preference and appearance, plain text,
// header texts, stored category, the background preparation and its stale results), the inline
// image replacement, and the view loading over a controller.

#include "app/StaticQmlPlugins.h"
#include "message/HTMLPreparation.h"
#include "message/MessageDetailController.h"
#include "message/MessageDocumentScheme.h"
#include "message/TextBlockModel.h"
#include "platform/BidiText.h"
#include "platform/QmlViews.h"
#include "platform/SavePanel.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

using namespace tavrin;
using Mode = MessageDetailController::BodyDisplayMode;
using Category = IntelligenceService::EmailCategory;

// Registers std::optional<std::string> with Qt's meta-type system, so the data-driven tests can
// declare columns of that type with QTest::addColumn and read them back with QFETCH.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Builds a test message with a subject taken from the id ("m1" gives "Subject m1") and a fixed
// sender. A body that is not passed stays std::nullopt, so the controller sees no body at all
// rather than an empty one.
EmailMessage message(
    std::string id, std::optional<std::string> html = std::nullopt, std::optional<std::string> plain = std::nullopt)
{
    EmailMessage m;
    m.id = std::move(id);
    // This reads m.id, which already holds the moved string, so it must come after the move on the
    // line above; the moved-from parameter is not used again.
    m.subject = "Subject " + m.id;
    m.from = {std::string("Ann Lee"), "ann@example.com"};
    if (html)
        m.htmlBody = SharedString(std::move(*html));
    if (plain)
        m.plainBody = SharedString(std::move(*plain));
    return m;
}

// Builds an attachment whose id is "ID-" plus the content id and whose file name is the content id
// itself. isInline defaults to true, so ordinary files must pass false; an empty content id gives
// the id "ID-".
EmailAttachment inlinePart(std::string contentID, std::string type, std::string bytes, bool isInline = true)
{
    EmailAttachment a;
    a.id = "ID-" + contentID;
    a.fileName = contentID;
    a.mimeType = std::move(type);
    a.data = SharedString(std::move(bytes));
    a.contentID = std::move(contentID);
    a.isInline = isInline;
    return a;
}

// The text without the isolates that set apart each piece taken from the mail.
QString bare(QString text)
{
    // QString::remove changes the string in place and returns it, so the chained calls strip both
    // the first-strong isolate (U+2068) and the pop isolate (U+2069) from this by-value copy,
    // leaving the caller's text unchanged.
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

std::string url(const std::string &type, const std::string &bytes)
{
    // The data address the tests expect for some bytes: "data:", the type, ";base64,", then the
    // bytes in base64. For example, type "image/gif" with bytes "GIF" gives
    // "data:image/gif;base64,R0lG".
    return "data:" + type + ";base64," + QByteArray::fromStdString(bytes).toBase64().toStdString();
}

} // namespace

// Test cases for the message detail controller, the HTML preparation helpers and the text block
// model, plus tests that load the QML detail view and check it.
class TstMessageDetail : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object.
    // QtWebEngineQuick::initialize has to run before the QGuiApplication exists, and the scheme
    // registration happens here for the same reason. The software graphics API lets the view
    // windows render without a GPU.
    static void initMain()
    {
        MessageDocumentScheme::registerScheme();
        QtWebEngineQuick::initialize();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

private:
    // Lives for the whole test run; each test function gets a fresh settings file inside it
    // through init and cleanup.
    QTemporaryDir m_dir;
    // Recreated in init for every test function, so a preference stored by one test never reaches
    // the next.
    std::unique_ptr<SettingsStore> m_settings;

    // A detail view over `detail` in a shown window, with the QML warnings it gave.
    struct DetailView {
        // Connects the warnings signal before creating the component, so errors raised during
        // creation are also collected. The controller is passed as an initial property, so
        // bindings see it from the start. If creation fails, the error is logged and view stays
        // null, which is why callers check shown.view.
        explicit DetailView(MessageDetailController &detail)
        {
            QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
                for (const QQmlError &e : list)
                    warnings << e.toString();
            });
            QQmlComponent component(
                &engine, qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("MessageDetailView")));
            window.resize(600, 700);
            object.reset(component.createWithInitialProperties({{"detail", QVariant::fromValue(&detail)}}));
            if (!object) {
                qWarning() << component.errorString();
                return;
            }
            // Ownership moves from object to view. setParentItem only sets the visual parent; the
            // unique_ptr still deletes the item.
            view.reset(qobject_cast<QQuickItem *>(object.release()));
            view->setParentItem(window.contentItem());
            view->setSize(QSizeF(600, 700));
            window.show();
        }
        // Members are destroyed in reverse order of declaration: the view item goes first, then
        // the window, and last the engine that created the item.
        QQmlEngine engine;
        QStringList warnings;
        QQuickWindow window;
        std::unique_ptr<QObject> object;
        std::unique_ptr<QQuickItem> view;
    };

    // The controller after `m` was shown and its preparation has finished. A preparation that ends
    // before the controller waits for it is stored at once, inside setMessage.
    void showPrepared(MessageDetailController &detail, EmailMessage m)
    {
        // The spy is attached before setMessage, so an htmlPrepared emitted during that call is
        // still counted.
        QSignalSpy prepared(&detail, &MessageDetailController::htmlPrepared);
        // Read before m is moved into the controller, because the moved-from message can no longer
        // be asked.
        const bool hasHTML = m.htmlBody.has_value();
        detail.setMessage(std::move(m));
        // A message without HTML has nothing to prepare, so no signal is awaited. The 10-second
        // limit leaves room for slow machines.
        if (hasHTML)
            QTRY_VERIFY_WITH_TIMEOUT(prepared.count() > 0, 10000);
    }

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }
    // init and cleanup run around every test function. cleanup deletes the file, so the next store
    // starts with nothing written; the appearance row whose preference is "" relies on this.
    void init() { m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini"))); }
    void cleanup() { QFile::remove(m_dir.filePath(QStringLiteral("settings.ini"))); }

    // Each row gives the bodies, whether the controller should treat the message as HTML, and the
    // plain text it should show. An HTML body of only white space counts as no HTML and shows "",
    // while a missing or empty plain body with no HTML shows the placeholder. A blank plain body
    // is kept as it is.
    void bodyModeAndPlainText_data()
    {
        QTest::addColumn<std::optional<std::string>>("html");
        QTest::addColumn<std::optional<std::string>>("plain");
        QTest::addColumn<bool>("hasHTMLBody");
        QTest::addColumn<QString>("text");
        // no is the absent body; is wraps a literal as a present one.
        const std::optional<std::string> no;
        const auto is = [](const char *s) { return std::optional<std::string>(s); };
        QTest::newRow("both bodies") << is("<p>Hi <b>there</b></p>") << is("Plain hi") << true << "Plain hi";
        QTest::newRow("HTML only: its text") << is("<style>p{}</style><p>Hi &amp; bye</p>") << no << true << "Hi & bye";
        QTest::newRow("plain only") << no << is("Just text") << false << "Just text";
        QTest::newRow("blank plain body shown unchanged") << no << is("   ") << false << "   ";
        QTest::newRow("HTML of white space") << is(" \n\t ") << no << false << "";
        QTest::newRow("neither") << no << no << false << "No body available";
        QTest::newRow("empty plain, no HTML") << no << is("") << false << "No body available";
        // A body that cannot be read (its message is no longer in the store) says so.
        const QString unreadable
            = QStringLiteral(u"The message's text could not be read: \u2068The message is gone.\u2069");
        // The "<unreadable>" marker is swapped in the test body for a lazy body whose read fails.
        // When only the HTML fails and a plain body exists, the message is no longer treated as
        // HTML and the plain text is shown.
        QTest::newRow("unreadable plain") << no << is("<unreadable>") << false << unreadable;
        QTest::newRow("unreadable HTML, no plain") << is("<unreadable>") << no << false << unreadable;
        QTest::newRow("unreadable HTML, plain shown") << is("<unreadable>") << is("Plain hi") << false << "Plain hi";
    }
    void bodyModeAndPlainText()
    {
        QFETCH(std::optional<std::string>, html);
        QFETCH(std::optional<std::string>, plain);
        QFETCH(bool, hasHTMLBody);
        QFETCH(QString, text);
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", html, plain);
        // Loops over pointers to both body fields, so either one can be replaced in place by a
        // failing lazy body.
        for (std::optional<SharedString> *body : {&m.htmlBody, &m.plainBody}) {
            if (*body && (*body)->view() == "<unreadable>")
                *body = SharedString::lazy(12, [] { return Result<std::string>(failure("The message is gone.")); });
        }
        showPrepared(detail, m);
        QCOMPARE(detail.hasHTMLBody(), hasHTMLBody);
        QCOMPARE(detail.displayMode(), hasHTMLBody ? Mode::html : Mode::text);
        QCOMPARE(detail.showsHTML(), hasHTMLBody);
        QCOMPARE(detail.plainTextBody(), text);
        // With no HTML there is no background work, so the resolved id already names m1 as soon as
        // setMessage returns.
        if (!html) // nothing to prepare: settled at once
            QCOMPARE(detail.resolvedHTMLMessageID(), std::optional<QString>(QStringLiteral("m1")));
        // The picker's Text shows the plain text; a new HTML message returns to HTML.
        detail.setDisplayModeText(QStringLiteral("text"));
        QVERIFY(!detail.showsHTML());
        // A new message with HTML starts in HTML mode again, so a text mode chosen for the
        // previous message does not carry over.
        showPrepared(detail, message("m2", std::string("<p>x</p>")));
        QCOMPARE(detail.displayMode(), Mode::html);
    }

    // Setting a message with the same id replaces the shown values, such as the subject, but keeps
    // the chosen display mode. It also does not pick up a category added meanwhile: the category
    // is read only when the message id changes, as storedCategory shows for a new id.
    void sameMessageKeepsItsState()
    {
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::string("<p>x</p>"), std::string("x"));
        showPrepared(detail, m);
        detail.setDisplayMode(Mode::text);
        m.subject = "Changed";
        m.category = "Work";
        detail.setMessage(m); // same id: a new value, no change steps
        QCOMPARE(detail.displayMode(), Mode::text);
        QCOMPARE(detail.subject(), QStringLiteral("Changed"));
        QVERIFY(!detail.intelligence()->detectedCategory());
    }

    // Preference, message appearance and system scheme against the result. The rows give this
    // rule: "light" or "dark" wins; otherwise the message's own hint; otherwise the system.
    // Inversion happens only with a forced preference that differs from the message, where an
    // undetected message counts as light. So "dark" with an undetected message inverts, while
    // "light" with one does not.
    void appearanceMatrix_data()
    {
        // "" means nothing is written to the store, which is different from a stored "auto".
        QTest::addColumn<QString>("preference"); // as stored; "" for nothing stored
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<bool>("invert");
        // none carries no hint. lightHTML declares its scheme in a meta tag. darkHTML only has a
        // dark body background, which the hint check reads as dark.
        const QString none = QStringLiteral("<p>plain</p>");
        const QString lightHTML = QStringLiteral(R"(<meta name="color-scheme" content="light"><p>x</p>)");
        const QString darkHTML = QStringLiteral(R"(<body style="background-color: #333">x</body>)");
        QTest::newRow("auto, undetected, light system") << "" << none << "light"
                                                        << "light" << false;
        QTest::newRow("auto, undetected, dark system") << "auto" << none << "dark"
                                                       << "dark" << false;
        QTest::newRow("auto, dark message, light system") << "auto" << darkHTML << "light"
                                                          << "dark" << false;
        QTest::newRow("auto, light message, dark system") << "auto" << lightHTML << "dark"
                                                          << "light" << false;
        // An unrecognised stored value behaves like auto and reads back as "auto".
        QTest::newRow("unknown text is auto") << "sepia" << darkHTML << "light"
                                              << "dark" << false;
        QTest::newRow("light, light message") << "light" << lightHTML << "dark"
                                              << "light" << false;
        QTest::newRow("light, dark message: inverted") << "light" << darkHTML << "light"
                                                       << "light" << true;
        QTest::newRow("light, undetected") << "light" << none << "dark"
                                           << "light" << false;
        QTest::newRow("dark, light message: inverted") << "dark" << lightHTML << "light"
                                                       << "dark" << true;
        QTest::newRow("dark, undetected: inverted") << "dark" << none << "light"
                                                    << "dark" << true;
        QTest::newRow("dark, dark message") << "dark" << darkHTML << "light"
                                            << "dark" << false;
    }
    void appearanceMatrix()
    {
        QFETCH(QString, preference);
        QFETCH(QString, html);
        QFETCH(QString, system);
        QFETCH(QString, effective);
        QFETCH(bool, invert);
        if (!preference.isEmpty())
            m_settings->setValue(MessageDetailController::htmlBackgroundModeKey, preference);
        MessageDetailController detail(*m_settings);
        detail.setSystemColorScheme(system);
        showPrepared(detail, message("m1", html.toStdString()));
        QCOMPARE(detail.effectiveHTMLAppearanceText(), effective);
        QCOMPARE(detail.shouldInvertHTML(), invert);
        // Only "light" and "dark" read back as themselves; "", "auto" and "sepia" all read back as
        // "auto".
        QCOMPARE(detail.htmlBackgroundPreferenceText(),
            preference == QLatin1String("light") || preference == QLatin1String("dark") ? preference
                                                                                        : QStringLiteral("auto"));
    }

    // The setter writes the store and emits appearanceChanged once. A value written directly to
    // the store is read at once and also emits the signal, so the count reaches 2.
    void backgroundPreferenceIsTheSetting()
    {
        MessageDetailController detail(*m_settings);
        QSignalSpy changed(&detail, &MessageDetailController::appearanceChanged);
        detail.setHTMLBackgroundPreferenceText(QStringLiteral("dark"));
        QCOMPARE(m_settings->stringValue(MessageDetailController::htmlBackgroundModeKey), QStringLiteral("dark"));
        QCOMPARE(changed.count(), 1);
        // Written elsewhere (the settings window), read at once.
        m_settings->setValue(MessageDetailController::htmlBackgroundModeKey, QStringLiteral("light"));
        QCOMPARE(detail.htmlBackgroundPreferenceText(), QStringLiteral("light"));
        QCOMPARE(changed.count(), 2);
    }

    // In the From line an outer isolate wraps the whole value, and inner ones wrap the name and
    // the address. An empty To list shows "-", and a missing date shows "No date".
    void headerTexts()
    {
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        detail.setMessage(m);
        QCOMPARE(
            detail.fromLine(), QStringLiteral(u"From: \u2068\u2068Ann Lee\u2069 <\u2068ann@example.com\u2069>\u2069"));
        QCOMPARE(detail.toLine(), QStringLiteral(u"To: \u2068-\u2069"));
        QVERIFY(!detail.hasCc());
        QCOMPARE(bare(detail.dateLine()), QStringLiteral("Date: No date"));
        // An empty name and an absent name both show just the address; only a real name adds "Name
        // <address>".
        m.to = {{std::string(""), "a@x.org"}, {std::nullopt, "b@x.org"}, {std::string("Bo"), "bo@x.org"}};
        m.cc = {{std::string("Cy"), "cy@x.org"}};
        m.date = date::fromIso8601("2025-03-14T09:30:00Z");
        // The same id again: the changed recipients and date are still shown, since a same-id
        // setMessage replaces the values.
        detail.setMessage(m);
        QCOMPARE(bare(detail.toLine()), QStringLiteral("To: a@x.org, b@x.org, Bo <bo@x.org>"));
        QCOMPARE(bare(detail.ccLine()), QStringLiteral("Cc: Cy <cy@x.org>"));
        // Only the start of the line is compared; the rest of it is left unchecked.
        QVERIFY(bare(detail.dateLine()).startsWith(QStringLiteral("Date: Mar 14, 2025")));
    }

    // Subjects, names and addresses show without the explicit embedding, override and isolate
    // controls they carry: an override cannot turn "fdp.exe" into "exe.pdf", nor a stray closer
    // end the isolate around a name early. Everything else of the text stays as it is.
    void overridesAreNotShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left override") << QStringLiteral(u"Invoice \u202Efdp.exe") << "Invoice fdp.exe";
        QTest::newRow("left-to-right override and pop") << QStringLiteral(u"\u202Dabc\u202C") << "abc";
        QTest::newRow("embeddings") << QStringLiteral(u"\u202Aa\u202C b \u202Bc\u202C") << "a b c";
        QTest::newRow("isolates and a stray closer") << QStringLiteral(u"\u2069x \u2067y\u2069 \u2068z") << "x y z";
        QTest::newRow("marks and right-to-left letters stay") << QStringLiteral(
            u"\u200F\u05E9\u05DC\u05D5\u05DD\u200E 1") << QStringLiteral(u"\u200F\u05E9\u05DC\u05D5\u05DD\u200E 1");
        QTest::newRow("nothing but controls") << QStringLiteral(u"\u202E\u2069") << "";
    }
    void overridesAreNotShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // bidi::isolated gives the cleaned text between U+2068 and U+2069, but an empty result
        // gets no isolates; the "nothing but controls" row checks exactly that.
        const auto isolate = [](const QString &s) { return s.isEmpty() ? s : QChar(0x2068) + s + QChar(0x2069); };
        // The subject, as the header and the list show it.
        QCOMPARE(bidi::isolated(text), isolate(shown));
        // A sender and a recipient with that name; a name that shows nothing leaves the address.
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        m.from = {text.toStdString(), "ann@x.org"};
        // The second recipient's address is built from the text, so controls inside an address are
        // stripped as well as those in a name.
        m.to = {{text.toStdString(), "bo@x.org"}, {std::nullopt, text.toStdString() + "@x.org"}};
        detail.setMessage(m);
        // When the cleaned name is empty, the From value is the isolated address alone, with no
        // angle brackets.
        const QString from = shown.isEmpty()
            ? isolate(QStringLiteral("ann@x.org"))
            : isolate(shown) + QStringLiteral(" <") + isolate(QStringLiteral("ann@x.org")) + QLatin1Char('>');
        // The line fills the address in as one value, isolated once more.
        QCOMPARE(detail.fromLine(), QStringLiteral("From: ") + isolate(from));
        // No right-to-left override or left-to-right embedding survives anywhere in the To line.
        QVERIFY(!detail.toLine().contains(QChar(0x202E)) && !detail.toLine().contains(QChar(0x202A)));
        // The last recipient has no name, so the line ends with its cleaned, isolated address
        // followed by the closer of the whole value.
        QVERIFY(detail.toLine().endsWith(isolate(shown + QStringLiteral("@x.org")) + QChar(0x2069)));
        // Equal numbers of openers and closers: no stray closer from the input was left to end an
        // isolate early.
        QCOMPARE(detail.toLine().count(QChar(0x2068)), detail.toLine().count(QChar(0x2069)));
    }

    // Permission for remote content is granted per message. It starts off, and a load with no
    // message does nothing. It survives a same-id setMessage and is reset by a new id or by
    // deselecting. The four signals are: allow m1, reset on m2, allow m2, reset on nullopt.
    void remoteContentBelongsToOneMessage()
    {
        MessageDetailController detail(*m_settings);
        QSignalSpy changed(&detail, &MessageDetailController::remoteContentAllowedChanged);
        detail.loadRemoteContent(); // no message: nothing to load
        QVERIFY(!detail.remoteContentAllowed());
        EmailMessage m = message("m1", std::string("<img src=\"https://example.com/p.gif\">"));
        detail.setMessage(m);
        QVERIFY(!detail.remoteContentAllowed());
        detail.loadRemoteContent();
        QVERIFY(detail.remoteContentAllowed());
        m.subject = "Changed"; // the same message again
        detail.setMessage(m);
        QVERIFY(detail.remoteContentAllowed());
        detail.setMessage(message("m2", std::string("<p>next</p>")));
        QVERIFY(!detail.remoteContentAllowed());
        detail.loadRemoteContent();
        detail.setMessage(std::nullopt);
        QVERIFY(!detail.remoteContentAllowed());
        QCOMPARE(changed.count(), 4);
    }

    // Row counts of the text block model. Empty text gives no blocks and short text gives one;
    // longer text is split so no block exceeds blockLength. Each pictograph is two UTF-16 units,
    // and the leading "a" makes the pairs start at odd offsets, so a naive cut would split one.
    // Its 5001 units give 3 blocks, like 5000 plain x's.
    void textBlocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("blocks");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("short, with lines") << QStringLiteral("one\ntwo\n\nthree\n") << 1;
        QTest::newRow("lines") << QStringLiteral("a line of forty characters, give or take\n").repeated(500) << 11;
        QTest::newRow("one long line of words") << QStringLiteral("word ").repeated(2000) << 5;
        QTest::newRow("one long line of sentences") << QStringLiteral("A short sentence of words. ").repeated(400) << 6;
        QTest::newRow("no blank anywhere") << QString(5000, QLatin1Char('x')) << 3;
        QTest::newRow("pictographs") << QStringLiteral(u"a") + QStringLiteral(u"\U0001F600").repeated(2500) << 3;
    }
    void textBlocks()
    {
        QFETCH(QString, text);
        QFETCH(int, blocks);
        TextBlockModel model;
        model.setText(text);
        QCOMPARE(model.rowCount(), blocks);
        QString joined;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString block = model.index(row).data(TextBlockModel::BlockTextRole).toString();
            // A block never exceeds blockLength UTF-16 units. It never starts with a low surrogate
            // or ends with a high one, so no pair is split across blocks.
            QVERIFY(block.size() <= TextBlockModel::blockLength);
            QVERIFY(block.isEmpty() || !block.front().isLowSurrogate());
            QVERIFY(block.isEmpty() || !block.back().isHighSurrogate());
            // In the sentence row every block but the last ends with ". ", so a split is placed
            // after a sentence end when one is available.
            if (text.startsWith(QLatin1String("A short")) && row + 1 < model.rowCount())
                QVERIFY(block.endsWith(QLatin1String(". "))); // blocks part between sentences
            joined += block;
        }
        // Nothing is lost or doubled but the line breaks the blocks end at.
        QCOMPARE(joined.remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    }

    // The stored category is read both as an exact value and by parsing ("shopping, mostly" gives
    // shopping). Absent and empty values give no category and no badges. The first message sets
    // Work, so every row also checks that the next message clears it.
    void storedCategory_data()
    {
        QTest::addColumn<std::optional<std::string>>("stored");
        // -1 stands for no category, since the column holds the enum as an int.
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("raw value") << std::optional<std::string>("Travel") << int(Category::travel);
        QTest::newRow("parsed") << std::optional<std::string>("shopping, mostly") << int(Category::shopping);
        QTest::newRow("absent") << std::optional<std::string>() << -1;
        QTest::newRow("empty") << std::optional<std::string>("") << -1;
    }
    void storedCategory()
    {
        QFETCH(std::optional<std::string>, stored);
        QFETCH(int, expected);
        MessageDetailController detail(*m_settings);
        EmailMessage first = message("m1", std::nullopt, std::string("x"));
        first.category = "Work";
        detail.setMessage(first);
        QCOMPARE(detail.intelligence()->detectedCategory(), std::optional<Category>(Category::work));
        QCOMPARE(detail.badges()->badges().front().title, QStringLiteral("Work"));
        EmailMessage next = message("m2", std::nullopt, std::string("y"));
        next.category = stored;
        detail.setMessage(next); // the change clears what the first one had
        QCOMPARE(detail.intelligence()->detectedCategory(),
            expected < 0 ? std::optional<Category>() : std::optional<Category>(Category(expected)));
        QCOMPARE(detail.hasBadges(), expected >= 0);
    }

    // Content-id rules shown by the rows. A bare id or one in angle brackets is replaced, and
    // img10 is not mistaken for img1. An id followed by more characters ("img1x", "img1.png") is
    // left alone, but "&quot;" right after an id ends it. Matching is case-sensitive for both
    // "cid:" and the id. Parts that are not inline, and empty ids, are never used.
    void contentIDReplacement_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected"); // %A%, %B% stand for the data addresses of img1, img10
        QTest::newRow("bare") << R"(<img src="cid:img1">)"
                              << R"(<img src="%A%">)";
        QTest::newRow("bracketed") << R"(<img src='cid:<img1>'>)"
                                   << R"(<img src='%A%'>)";
        QTest::newRow("img1 and img10") << "cid:img10 cid:img1 url(cid:img1)"
                                        << "%B% %A% url(%A%)";
        QTest::newRow("longer unknown reference") << "cid:img1x cid:img1.png"
                                                  << "cid:img1x cid:img1.png";
        QTest::newRow("entity after the reference") << "url(&quot;cid:img1&quot;)"
                                                    << "url(&quot;%A%&quot;)";
        QTest::newRow("at the very end") << "cid:img1"
                                         << "%A%";
        QTest::newRow("case-sensitive") << "CID:img1 cid:IMG1"
                                        << "CID:img1 cid:IMG1";
        QTest::newRow("not inline, empty id") << "cid:file cid:"
                                              << "cid:file cid:";
    }
    void contentIDReplacement()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        // Two parts share the id img1; the expected %A% is the PNG data, so the first part with an
        // id wins. The type's parameters are dropped, and "IMAGE/GIF" keeps its case.
        const std::vector<EmailAttachment> parts {
            inlinePart("img1", "image/png; name=\"a.png\"", "PNG1"),
            inlinePart("img10", "IMAGE/GIF", "GIF10"),
            inlinePart("img1", "image/jpeg", "second with the same id"),
            inlinePart("file", "application/pdf", "pdf", false),
            inlinePart("", "image/png", "no id"),
        };
        expected.replace(QStringLiteral("%A%"), QString::fromStdString(url("image/png", "PNG1")));
        expected.replace(QStringLiteral("%B%"), QString::fromStdString(url("IMAGE/GIF", "GIF10")));
        const auto out = HTMLPreparation::replaceContentIDs(html.toStdString(), parts);
        QVERIFY(out);
        QCOMPARE(QString::fromStdString(*out), expected);
    }

    // The type in a data address: parameters are dropped and blanks trimmed. A type containing a
    // quote, or one without a subtype, becomes application/octet-stream, and an empty type stays
    // empty. The bytes are empty, so only the prefix is compared.
    void dataAddresses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("parameters dropped") << "image/png; name=\"x.png\""
                                            << "data:image/png;base64,";
        QTest::newRow("blanks trimmed") << "  text/plain ;charset=utf-8"
                                        << "data:text/plain;base64,";
        QTest::newRow("quote in the type") << "image/png\"onerror=x"
                                           << "data:application/octet-stream;base64,";
        QTest::newRow("no subtype") << "image"
                                    << "data:application/octet-stream;base64,";
        QTest::newRow("empty") << ""
                               << "data:;base64,";
    }
    void dataAddresses()
    {
        QFETCH(QString, type);
        QFETCH(QString, expected);
        EmailAttachment empty = inlinePart("x", type.toStdString(), "");
        QCOMPARE(QString::fromStdString(HTMLPreparation::dataURL(empty)), expected);
    }

    void appearanceHint()
    {
        using Hint = std::optional<HTMLAppearance>;
        // The boundary between light and dark lies between these two greys: 0x66 is 102/255, which
        // is 0.4 and reads as light, while 0x65 is 101/255, about 0.396, and reads as dark. A
        // named colour such as red gives no hint.
        QCOMPARE(HTMLPreparation::appearanceHint(R"(<body bgcolor="#666666">)"), Hint(HTMLAppearance::light)); // 0.4
        QCOMPARE(HTMLPreparation::appearanceHint(R"(<body bgcolor="#656565">)"), Hint(HTMLAppearance::dark));
        QCOMPARE(HTMLPreparation::appearanceHint(R"(<body bgcolor="red">)"), Hint());
        // A declared scheme wins over the body's background.
        QCOMPARE(HTMLPreparation::appearanceHint(R"(<style>:root{color-scheme:dark}</style><body bgcolor="#fff">)"),
            Hint(HTMLAppearance::dark));
    }

    // The preparation result has to belong to the message that is on screen. The big message has
    // five parts of 1 MiB each but refers only to p0 and p1; switching away at once must leave a
    // single htmlPrepared, the one for next.
    void preparationBelongsToTheShownMessage()
    {
        // A message of 5 MB of inline pictures, followed at once by another.
        EmailMessage big = message("big", std::string("<p>pictures</p><img src=\"cid:p0\"><img src=\"cid:p1\">"));
        for (int i = 0; i < 5; ++i)
            big.attachments.push_back(
                inlinePart("p" + std::to_string(i), "image/png", std::string(1024 * 1024, char('a' + i))));
        EmailMessage next = message("next", std::string("<img src=\"cid:n\">"));
        next.attachments.push_back(inlinePart("n", "image/gif", "GIF"));

        MessageDetailController detail(*m_settings);
        QSignalSpy prepared(&detail, &MessageDetailController::htmlPrepared);
        detail.setMessage(big);
        // Until its preparation ends, the stored HTML is shown.
        QCOMPARE(detail.htmlToDisplay(), QStringLiteral("<p>pictures</p><img src=\"cid:p0\"><img src=\"cid:p1\">"));
        detail.setMessage(next);
        QTRY_VERIFY_WITH_TIMEOUT(prepared.count() > 0, 10000);
        // Gives a late result for the big message time to arrive. If one does, it must be dropped
        // without a signal.
        QTest::qWait(200);
        QCOMPARE(prepared.count(), 1); // the big message's result, if any, was dropped
        QCOMPARE(detail.resolvedHTMLMessageID(), std::optional<QString>(QStringLiteral("next")));
        QCOMPARE(detail.htmlToDisplay(), QString::fromStdString("<img src=\"" + url("image/gif", "GIF") + "\">"));

        // Shown on its own, the big message is prepared in full.
        detail.setMessage(big);
        // Run alone, the big message finishes and the count reaches 2. Two 1 MiB pictures in
        // base64 take about 2.8 million characters, which is more than the 2 MiB checked below.
        QTRY_COMPARE_WITH_TIMEOUT(prepared.count(), 2, 20000);
        QCOMPARE(detail.resolvedHTMLMessageID(), std::optional<QString>(QStringLiteral("big")));
        QVERIFY(detail.htmlToDisplay().size() > 2 * 1024 * 1024);
        QVERIFY(!detail.htmlToDisplay().contains(QStringLiteral("cid:")));

        // Deselecting discards everything; a late result finds no message.
        detail.setMessage(next);
        detail.setMessage(std::nullopt);
        QTest::qWait(300);
        QVERIFY(!detail.resolvedHTMLMessageID());
        QVERIFY(!detail.showsHTML());
    }

    // The callback answers whether the preparation should go on. Here the first ask returns true
    // (asked becomes 1) and the second returns false (asked becomes 2), so the preparation stops
    // and returns an empty result. Without a callback, both references are replaced and the space
    // between them is kept.
    void preparationStopsForAMessageNoLongerShown()
    {
        EmailMessage m = message("m", std::string("cid:a cid:b"));
        m.attachments = {inlinePart("a", "image/png", "A"), inlinePart("b", "image/png", "B")};
        int asked = 0;
        const auto stopAfterOne = [&] { return ++asked < 2; };
        QVERIFY(!HTMLPreparation::resolveInlineImages(m, stopAfterOne));
        const auto all = HTMLPreparation::resolveInlineImages(m);
        QVERIFY(all && all->html);
        QCOMPARE(*all->html, url("image/png", "A") + " " + url("image/png", "B"));
    }

    // Expansion of the attachment list carries over from one message to the next, even to m2,
    // which has no attachments. Deselecting resets it, so showing m again starts collapsed.
    void attachmentsExpansionOutlivesMessages()
    {
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        m.attachments = {inlinePart("a", "image/png", "A", false)};
        detail.setMessage(m);
        QCOMPARE(detail.attachmentCountText(), QStringLiteral("1 attachment(s)"));
        QVERIFY(!detail.isAttachmentsExpanded());
        detail.setIsAttachmentsExpanded(true);
        detail.setMessage(message("m2", std::nullopt, std::string("y")));
        QVERIFY(detail.isAttachmentsExpanded());
        QVERIFY(!detail.hasAttachments());
        detail.setMessage(std::nullopt); // the view is discarded
        detail.setMessage(m);
        QVERIFY(!detail.isAttachmentsExpanded());
    }

    // Saving through a fake panel: answer is the path the panel returns, and suggested records the
    // names offered. The name "../report/2025.pdf" is offered without its directory parts, as
    // "_report_2025.pdf". The longer file already at the path is replaced, so only the new bytes
    // remain.
    void savesAttachments()
    {
        auto panel = std::make_shared<FakeSavePanel>();
        SavePanel::setShared(panel);
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        EmailAttachment a = inlinePart("a", "application/pdf", "%PDF-1.4 bytes", false);
        a.fileName = "../report/2025.pdf";
        m.attachments = {a};
        detail.setMessage(m);

        const QString path = m_dir.filePath(QStringLiteral("saved.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older, longer file") > 0);
        old.close();
        panel->answer = path;
        detail.saveAttachment(0);
        QCOMPARE(panel->suggested, QStringList {QStringLiteral("_report_2025.pdf")});
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("%PDF-1.4 bytes"));
        QVERIFY(!detail.isShowingSaveError());

        // A cancelled panel sets no error.
        panel->answer = std::nullopt; // cancelled: nothing happens
        detail.saveAttachment(0);
        QVERIFY(!detail.isShowingSaveError());

        panel->answer = m_dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
        // Two changes expected: the error set by the failed save, then cleared by
        // dismissSaveError. The message change in between does not clear it.
        QSignalSpy error(&detail, &MessageDetailController::saveErrorMessageChanged);
        detail.saveAttachment(0);
        QVERIFY(detail.isShowingSaveError());
        QVERIFY(!detail.saveErrorMessage()->isEmpty());
        // Kept across a message change, cleared by the alert.
        detail.setMessage(message("m2", std::nullopt, std::string("y")));
        QVERIFY(detail.isShowingSaveError());
        detail.dismissSaveError();
        QVERIFY(!detail.isShowingSaveError());
        QCOMPARE(error.count(), 2);

        // Bytes that cannot be read (the message is no longer in the store): the reason is shown,
        // and no file is made.
        EmailMessage gone = m;
        // Data whose read fails: the failure text becomes the error message, and no file is
        // created at the chosen path.
        gone.attachments[0].data = SharedString::lazy(
            5, [] { return Result<std::string>(failure("The attachment is no longer in the store.")); });
        detail.setMessage(gone);
        panel->answer = m_dir.filePath(QStringLiteral("gone.pdf"));
        detail.saveAttachment(0);
        QCOMPARE(detail.saveErrorMessage(), std::optional(QStringLiteral("The attachment is no longer in the store.")));
        QVERIFY(!QFile::exists(*panel->answer));
        SavePanel::setShared(nullptr);
    }

    // A save onto a full disk says that there is no space, and leaves no file (an empty one was
    // left before). The full disk is a small file system in memory, where one can be mounted.
    void saveOntoAFullDiskSaysSoAndLeavesNoFile()
    {
        const QString full = m_dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(full));
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=16k", "tmpfs", full});
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            QSKIP("No small file system can be mounted here.");
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {full}); });
        auto panel = std::make_shared<FakeSavePanel>();
        SavePanel::setShared(panel);
        auto forget = qScopeGuard([] { SavePanel::setShared(nullptr); });
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        // 256 KiB of data cannot fit in the 16 KiB file system, so the write runs out of space.
        m.attachments = {inlinePart("a", "application/octet-stream", std::string(256 * 1024, 'x'), false)};
        detail.setMessage(m);
        panel->answer = full + QStringLiteral("/big.bin");
        detail.saveAttachment(0);
        QVERIFY(detail.isShowingSaveError());
        QCOMPARE(*detail.saveErrorMessage(), Translations::reasonText(SystemReason::NoSpace, ENOSPC));
        // Hidden files are counted too, so no partial or temporary file may remain. On failure the
        // folder's contents are printed.
        QVERIFY2(!QFile::exists(*panel->answer), qPrintable(QDir(full).entryList().join(',')));
        QCOMPARE(QDir(full).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // Loads the QML view over a controller that already holds a message with HTML, a Cc, labels
    // and an attachment, and checks the parts it shows. Calling "clicked" through invokeMethod
    // emits the button's signal directly, without mouse input.
    void viewLoadsOverTheController()
    {
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::string("<p>Hello</p>"), std::string("Hello plain"));
        m.cc = {{std::nullopt, "cc@example.com"}};
        m.labels = {"Inbox", "Projects/Apollo"};
        m.attachments = {inlinePart("a", "text/plain", "notes", false)};
        detail.setMessage(m);

        DetailView shown(detail);
        QQuickItem *view = shown.view.get();
        QVERIFY(view);
        // The web view appears asynchronously, so the check polls.
        QTRY_VERIFY(view->findChild<QObject *>(QStringLiteral("messageDetail.html")));
        QCOMPARE(view->findChild<QObject *>(QStringLiteral("messageDetail.subject"))->property("text").toString(),
            QStringLiteral(u"\u2068Subject m1\u2069"));
        QVERIFY(view->findChild<QQuickItem *>(QStringLiteral("messageDetail.cc"))->isVisible());
        QVERIFY(view->findChild<QQuickItem *>(QStringLiteral("messageDetail.background"))->isVisible());
        QCOMPARE(view->findChild<QQuickItem *>(QStringLiteral("messageDetail.badges"))->childItems().size(), 3);

        // Text mode: the plain text, selectable, and no background picker.
        QMetaObject::invokeMethod(view->findChild<QObject *>(QStringLiteral("messageDetail.bodyMode.text")), "clicked");
        // The mode changes as soon as the signal is handled, while the items are swapped later,
        // which is why the plain-text list and the removal of the web view are polled.
        QCOMPARE(detail.displayMode(), Mode::text);
        QTRY_VERIFY(view->findChild<QObject *>(QStringLiteral("messageDetail.plainText")));
        QCOMPARE(view->findChild<QObject *>(QStringLiteral("messageDetail.plainText"))
                     ->property("model")
                     .value<TextBlockModel *>()
                     ->text(),
            QStringLiteral("Hello plain"));
        QVERIFY(!view->findChild<QQuickItem *>(QStringLiteral("messageDetail.background"))->isVisible());
        QTRY_VERIFY(!view->findChild<QObject *>(QStringLiteral("messageDetail.html")));
        // The background picker is hidden in text mode, but its button can still be invoked, and
        // its handler writes the preference.
        QMetaObject::invokeMethod(
            view->findChild<QObject *>(QStringLiteral("messageDetail.background.dark")), "clicked");
        QCOMPARE(detail.htmlBackgroundPreferenceText(), QStringLiteral("dark"));

        // The attachment header expands the list.
        QVERIFY(!view->findChild<QQuickItem *>(QStringLiteral("messageDetail.attachmentList"))->isVisible());
        QMetaObject::invokeMethod(
            view->findChild<QObject *>(QStringLiteral("messageDetail.attachmentsHeader")), "clicked");
        QVERIFY(detail.isAttachmentsExpanded());
        QVERIFY(view->findChild<QQuickItem *>(QStringLiteral("messageDetail.attachmentList"))->isVisible());
        // No QML warning may have been raised at any point during the load and the clicks.
        QCOMPARE(shown.warnings, QStringList());
    }

    // Checks that quick switches between messages end with the last chosen message loaded. B's
    // large inline picture makes its prepared HTML arrive as a second load after its stored HTML.
    void fastMovesEndOnTheShownBody()
    {
        // A message with inline pictures loads twice (its stored HTML, then the prepared one);
        // moving on quickly must still leave the shown message's body in the web view.
        const auto titled = [](const std::string &title, const std::string &body) {
            return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
        };
        EmailMessage a = message("A", titled("A", "<p>first</p>"));
        EmailMessage b = message("B", titled("B", "<p><img src=\"cid:logo@x\"></p>"));
        b.attachments = {inlinePart("logo@x", "image/png", std::string(200000, 'p'))};
        EmailMessage c = message("C", titled("C", "<p>third</p>"));
        MessageDetailController detail(*m_settings);
        detail.setMessage(a);
        DetailView shown(detail);
        QVERIFY(shown.view);
        // Empty while the web view is missing or still loading, so a polled comparison only passes
        // once a load has finished.
        const auto title = [&] {
            QObject *web = shown.view->findChild<QObject *>(QStringLiteral("messageDetail.html"));
            return web && !web->property("loading").toBool() ? web->property("title").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("A"), 20000);
        auto *random = QRandomGenerator::global();
        // Odd rounds show A and even rounds show C, each followed by B after 0 to 39 ms. Every
        // third round then moves on to C after 0 to 49 ms more.
        for (int round = 0; round < 20; ++round) {
            detail.setMessage(round % 2 ? a : c);
            QTest::qWait(int(random->bounded(40)));
            detail.setMessage(b);
            QString last = QStringLiteral("B");
            if (round % 3 == 2) {
                QTest::qWait(int(random->bounded(50)));
                detail.setMessage(c);
                last = QStringLiteral("C");
            }
            QTRY_COMPARE_WITH_TIMEOUT(title(), last, 5000);
            // A later load of the same message (its prepared HTML) may still come: wait for
            // the view to settle, and it must settle on the same message.
            QTest::qWait(int(random->bounded(100)));
            QTRY_COMPARE_WITH_TIMEOUT(title(), last, 5000);
        }
        QCOMPARE(shown.warnings, QStringList());
    }

    // Forty To recipients, with the Cc list a copy of them. Each line must wrap to more than eight
    // lines, and its height must equal its implicit height, so no line is cut off. Each must also
    // end with the last address.
    void headerShowsEveryRecipientAndCopies()
    {
        MessageDetailController detail(*m_settings);
        EmailMessage m = message("m1", std::nullopt, std::string("x"));
        for (int i = 1; i <= 40; ++i)
            m.to.push_back({"Recipient " + std::to_string(i), "person" + std::to_string(i) + "@example.com"});
        m.cc = m.to;
        detail.setMessage(m);
        DetailView shown(detail);
        QVERIFY(shown.view);
        for (const char *name : {"messageDetail.to", "messageDetail.cc"}) {
            auto *line = shown.view->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY(line);
            auto *text = line->findChild<QQuickItem *>(QStringLiteral("headerLine.text"));
            QVERIFY(text);
            // Every recipient shows: the text wraps over as many lines as it needs, none cut off.
            QVERIFY2(text->property("lineCount").toInt() > 8, qPrintable(text->property("lineCount").toString()));
            QTRY_COMPARE(text->height(), text->implicitHeight());
            QVERIFY(bare(text->property("text").toString()).endsWith(QLatin1String("<person40@example.com>")));
        }
        // The header's texts can be selected and copied.
        auto *to = shown.view->findChild<QQuickItem *>(QStringLiteral("messageDetail.to"))
                       ->findChild<QQuickItem *>(QStringLiteral("headerLine.text"));
        // Clearing first keeps any older clipboard content from passing the check below.
        QGuiApplication::clipboard()->clear();
        // A click inside the To text gives it focus; Ctrl+A then selects the whole text, and
        // Ctrl+C copies it, including the last address.
        QTest::mouseClick(&shown.window, Qt::LeftButton, {}, to->mapToScene(QPointF(20, 5)).toPoint());
        QTRY_VERIFY(to->hasActiveFocus());
        QTest::keyClick(&shown.window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&shown.window, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("person40@example.com")));
        QCOMPARE(shown.warnings, QStringList());
    }

    // A plain body of about 5 MB must lay out only the blocks on screen. The list holds more than
    // 2000 blocks, yet fewer than 20 delegates exist, both at the top and after jumping to the
    // end.
    void largeTextBodyLaysOutOnlyWhatShows()
    {
        // Five megabytes of plain text: only the blocks on screen are made.
        MessageDetailController detail(*m_settings);
        std::string body;
        // Stops at the first size of at least 5,000,000 bytes.
        while (body.size() < 5'000'000)
            body += "A line of a very long plain message, with words that wrap across the view.\n";
        detail.setMessage(message("big", std::nullopt, body));
        DetailView shown(detail);
        QVERIFY(shown.view);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = shown.view->findChild<QQuickItem *>(QStringLiteral("messageDetail.plainText"))));
        QVERIFY(list->property("count").toInt() > 2000);
        // The content item's children are the delegate items made so far.
        const auto made = [&] { return list->property("contentItem").value<QQuickItem *>()->childItems().size(); };
        QTRY_VERIFY(made() > 0);
        QVERIFY2(made() < 20, qPrintable(QString::number(made())));
        // The QPointer shows whether the list item was destroyed by the jump to the end.
        QPointer<QQuickItem> guard(list);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QVERIFY(guard);
        QTRY_VERIFY(guard && list->property("atYEnd").toBool());
        QVERIFY2(made() < 20, qPrintable(QString::number(made())));
        QCOMPARE(shown.warnings, QStringList());
    }
};

// Runs each private slot as a test function, after calling initMain before the application object
// exists. The moc include supplies the meta-object for a QObject class defined in this .cpp file.
QTEST_MAIN(TstMessageDetail)
#include "tst_messagedetail.moc"
