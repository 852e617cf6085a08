// Scenes of the message detail: HTML newsletters in their own and in forced appearances, a plain
// text message, a badge row that wraps, the attachment list, a mixed message read from its text,
// an inline picture, a message whose remote pictures were blocked, forty recipients, names that try
// to turn text around, and a text that cannot be read from the store.

#include "Gallery.h"

#include "core/EmailMessage.h"
#include "core/MBOXImporter.h"
#include "message/HTMLViewCoordinator.h"
#include "message/MessageDetailController.h"
#include "platform/StandardSettings.h"
#include "window/ContentView.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

namespace tavrin::gallery {

namespace {

// Fills the fields every scene shares: a fixed sender, one recipient, a fixed date and the
// gallery's library. The conversation id equals the message id, so each message stands alone in
// its conversation.
EmailMessage baseMessage(std::string id, std::string subject)
{
    EmailMessage m;
    m.id = std::move(id);
    m.sourceLibraryID = "gallery";
    m.sourceLibraryName = "Gallery";
    m.subject = std::move(subject);
    m.from = {std::string("Northwind Weekly"), "news@northwind.example"};
    m.to = {{std::string("Ana Torres"), "ana@example.org"}};
    m.date = date::fromIso8601("2025-03-14T09:30:00Z");
    m.snippet = "This week at Northwind";
    m.conversationID = m.id;
    return m;
}

// Unstyled paragraphs below a styled banner: the paragraphs take the document's own colours.
const char *const newsletterParagraphs = R"(
<p>Spring is here, and so is our new catalogue. Every paragraph below is plain text with no colour
of its own, the way most newsletters write their body copy.</p>
<p>We have reworked the ordering pages, added three new delivery regions and made returns free for
the whole month. <a href="https://northwind.example/spring">Read the full story</a>.</p>
<p>Thank you for reading. See you next week.</p>
<p>Spring is here, and so is our new catalogue. Every paragraph below is plain text with no colour
of its own, the way most newsletters write their body copy.</p>
<p>We have reworked the ordering pages, added three new delivery regions and made returns free for
the whole month.</p>
<p>Thank you for reading. See you next week.</p>
)";

// Only the banner and the heading set colours; the paragraphs appended after them set none. It is
// shown as it is and under the forced Dark background.
EmailMessage lightNewsletter()
{
    EmailMessage m = baseMessage("gallery-light", "This week at Northwind: the spring catalogue");
    m.htmlBody = std::string(R"(<!doctype html><html><head><title>Northwind</title></head>
<body style="font-family: sans-serif; font-size: 15px; padding: 12px">
<table width="100%" style="background-color:#0b5394"><tr><td style="padding:16px; color:#ffffff;
font-size:22px; font-weight:bold">Northwind Weekly</td></tr></table>
<h2 style="color:#0b5394">The spring catalogue</h2>)")
        + newsletterParagraphs + "</body></html>";
    m.labels = {"Inbox", "Category Updates"};
    return m;
}

// Sets its dark background and light text on the body element and declares a dark colour scheme in
// a meta tag. It is shown as it is and under the forced Light background.
EmailMessage darkNewsletter()
{
    EmailMessage m = baseMessage("gallery-dark", "Night Owl Digest: what shipped this week");
    m.from = {std::string("Night Owl"), "digest@nightowl.example"};
    m.htmlBody = std::string(R"(<html><head><meta name="color-scheme" content="dark"></head>
<body bgcolor="#121212" style="color:#eeeeee; font-family: sans-serif; font-size: 15px">
<table width="100%" style="background-color:#2a2140"><tr><td style="padding:16px; color:#d9c8ff;
font-size:22px; font-weight:bold">Night Owl Digest</td></tr></table>
<h2 style="color:#bb86fc">What shipped this week</h2>
<p>Dark mode everywhere: this digest is written for a dark background, with light text set on the
body itself.</p>
<p>Three releases went out, one of them a long-awaited fix. <a href="https://nightowl.example/log">The
full changelog</a> has the details.</p>
<p>Until next week.</p>
<p>Dark mode everywhere: this digest is written for a dark background, with light text set on the
body itself.</p>
<p>Three releases went out, one of them a long-awaited fix.</p>
</body></html>)");
    m.labels = {"Inbox"};
    return m;
}

// Encodes the image as PNG into an in-memory buffer and returns the encoded bytes, binary data
// rather than text, in a std::string.
std::string pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Draws a 320 by 160 gradient with a centred label and returns it as PNG. The same bytes serve as
// an attachment, as the inline picture and as the picture inside the mixed message.
std::string pictureBytes()
{
    QImage image(320, 160, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 320, 160);
    gradient.setColorAt(0, QColor(0xff, 0x8a, 0x00));
    gradient.setColorAt(1, QColor(0xc0, 0x1c, 0x8c));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("cid:banner"));
    p.end();
    return pngOf(image);
}

// Builds an attachment whose data is a SharedString made from the given bytes.
EmailAttachment attachment(std::string id, std::string name, std::string type, std::string bytes)
{
    EmailAttachment a;
    a.id = std::move(id);
    a.fileName = std::move(name);
    a.mimeType = std::move(type);
    a.data = SharedString(std::move(bytes));
    return a;
}

EmailMessage manyRecipients()
{
    EmailMessage m = baseMessage("gallery-recipients", "All-hands on Thursday: agenda and rooms");
    m.from = {std::string("Office Team"), "office@example.org"};
    static const char *names[] = {"Ana", "Bruno", "Carla", "Dana", "Eli", "Fern", "Gus", "Hana"};
    m.to.clear();
    for (int i = 0; i < 40; ++i)
        m.to.push_back({std::string(names[i % 8]) + " " + std::to_string(i + 1),
            "person" + std::to_string(i + 1) + "@example.org"});
    m.cc = {{std::string("Facilities"), "facilities@example.org"}, {std::nullopt, "board@example.org"}};
    std::string body = "Hi all,\n\nThe agenda for Thursday is below.\n\n";
    for (int i = 1; i <= 12; ++i)
        body += std::to_string(i) + ". An item of the agenda, with the room and the time it takes.\n";
    m.plainBody = body + "\nOffice Team";
    return m;
}

// Keeps the id before the message is moved into the list, since the moved-from message's id can no
// longer be relied on. The view gets the one-message list first and only then the selection.
void show(ContentView *view, EmailMessage message)
{
    const QString id = QString::fromStdString(message.id);
    view->setMessages({std::move(message)});
    view->setSelectedMessageID(id);
}

// The detail shows a message.
bool messageShown(QQuickWindow &, ContentView *view)
{
    // The view is null for the settings window, so a scene using this check there would never
    // become ready.
    return view && view->messageDetail()->hasMessage();
}

// The HTML view shows the prepared document of the shown message, fully loaded.
bool htmlLoaded(QQuickWindow &window, ContentView *view)
{
    // Every check below must hold at once. Any missing object or mismatch returns false, and the
    // poll tries again later.
    if (!view)
        return false;
    MessageDetailController *detail = view->messageDetail();
    // The controller must have resolved the HTML of the message it currently shows, not of one
    // selected earlier.
    if (!detail->hasMessage() || detail->resolvedHTMLMessageID() != detail->messageID())
        return false;
    // Finds the web view by its object name and the coordinator as its child. The document counts
    // as loaded only when the coordinator holds the controller's HTML, the view shows the
    // coordinator's url, and loading has ended at progress 100.
    QObject *web = window.findChild<QObject *>(QStringLiteral("messageDetail.html"));
    auto *coordinator = web ? web->findChild<HTMLViewCoordinator *>() : nullptr;
    return coordinator && coordinator->html() == detail->htmlToDisplay()
        && web->property("url").toUrl() == coordinator->url() && !web->property("loading").toBool()
        && web->property("loadProgress").toInt() == 100;
}

void setBackground(const char *mode)
{
    // Stores the mode under the controller's own key. The scenes call this in prepare, before the
    // window and its controller exist.
    standardSettings().setValue(MessageDetailController::htmlBackgroundModeKey, QString::fromLatin1(mode));
}

// The constructor runs this lambda at once, adding each scene below to the table. The designated
// initialisers must follow the member order of Scene: name, description, prepare, drive, ready,
// language.
const Registration registration([] {
    add({.name = "detail-newsletter-light",
        .description = "a light HTML newsletter in its own appearance",
        .drive = [](QQuickWindow &, ContentView *view) { show(view, lightNewsletter()); },
        .ready = htmlLoaded});
    add({.name = "detail-newsletter-dark",
        .description = "a dark HTML newsletter, detected as dark and shown dark (Auto)",
        .drive = [](QQuickWindow &, ContentView *view) { show(view, darkNewsletter()); },
        .ready = htmlLoaded});
    // The background choice is written in prepare, so the window starts with Dark already chosen.
    add({.name = "detail-forced-dark",
        .description = "the light newsletter with the Dark background: inverted, unstyled text light on dark",
        .prepare = [] { setBackground("dark"); },
        .drive = [](QQuickWindow &, ContentView *view) { show(view, lightNewsletter()); },
        .ready = htmlLoaded});
    // This scene mirrors the one above, using the dark newsletter and the Light choice.
    add({.name = "detail-forced-light",
        .description = "the dark newsletter with the Light background: inverted, text dark on light",
        .prepare = [] { setBackground("light"); },
        .drive = [](QQuickWindow &, ContentView *view) { show(view, darkNewsletter()); },
        .ready = htmlLoaded});
    add({.name = "detail-plain-text",
        .description = "a plain-text message with a copy line: text body, no pickers",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-plain", "Re: Lunch on Friday?");
                m.from = {std::string("Bruno Diaz"), "bruno@example.org"};
                m.cc = {{std::string("Carla Ruiz"), "carla@example.org"}, {std::nullopt, "team@example.org"}};
                // The quoted lines start with a greater-than sign, the way a reply quotes the
                // earlier message.
                m.plainBody = std::string("Hi Ana,\n\nFriday works for me. Shall we say 12:30 at the usual place?\n\n"
                                          "> On Thursday, Ana wrote:\n> Are you free for lunch on Friday?\n\n"
                                          "Cheers,\nBruno");
                m.labels = {"Sent", "Friends"};
                show(view, std::move(m));
            },
        .ready = messageShown});
    add({.name = "detail-unreadable-body",
        .description = "a message whose text cannot be read from the store: the text body says so",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-unreadable", "Minutes of the March meeting");
                m.from = {std::string("Bruno Diaz"), "bruno@example.org"};
                // The body is loaded lazily, and its loader returns a failure each time it runs,
                // so the text can never be produced.
                m.plainBody = SharedString::lazy(
                    640, [] { return Result<std::string>(failure("The message is no longer in the store.")); });
                show(view, std::move(m));
            },
        .ready = messageShown});
    add({.name = "detail-labels",
        .description = "eight label badges and a stored category wrapping onto two lines",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-labels", "Your booking is confirmed: Lisbon, 12-16 May");
                m.from = {std::string("Trips"), "bookings@trips.example"};
                m.plainBody = std::string("Your trip is booked. The itinerary is attached to the booking page.");
                m.category = "Travel";
                // Ten entries mix nested paths, a bracketed path, a backslash flag and Inbox
                // twice, next to a stored category of its own.
                m.labels = {"Inbox", "Important", "Starred", "Category Promotions", "[Gmail]/Receipts",
                    "Travel/2025/Lisbon", "Family", "Work/Projects/Apollo", "\\Seen", "Inbox"};
                show(view, std::move(m));
            },
        .ready = messageShown});
    add({.name = "detail-attachments",
        .description = "three attachments in the expanded attachment list",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-attachments", "Quarterly report and photos");
                m.from = {std::string("Dana Moss"), "dana@example.org"};
                m.plainBody
                    = std::string("Hi,\n\nAttached are the report, the photo from the offsite and the notes.\n\nDana");
                // Filler bytes of fixed lengths give the list real sizes to show; the long PDF
                // name sits beside two short ones.
                m.attachments = {attachment("A1", "Q1 report - final version for the board.pdf", "application/pdf",
                                     std::string(1843200, 'x')),
                    attachment("A2", "offsite.png", "image/png", pictureBytes()),
                    attachment("A3", "notes.txt", "text/plain; charset=utf-8", std::string(2300, 'n'))};
                show(view, std::move(m));
                // The list is expanded only after show, on the message that is now selected.
                view->messageDetail()->setIsAttachmentsExpanded(true);
            },
        .ready = messageShown});
    add({.name = "detail-mixed-parts",
        .description = "a mixed message as read from its archive text: the text after the picture follows the "
                       "body, the named text file and the picture are attachments",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The generated PNG, encoded as base64, becomes the picture part of the raw
                // message.
                const std::string base64Picture = QByteArray::fromStdString(pictureBytes()).toBase64().toStdString();
                // The message is parsed from raw text rather than built field by field, so its
                // parts come out as the importer splits them. These are a text part, an inline
                // picture with a file name, a second text part, and a text part with both a name
                // and a file name.
                EmailMessage m = MBOXImporter::parseMessage(
                    "Message-ID: <gallery-mixed@example.org>\nFrom: Eli Park <eli@example.org>\n"
                    "To: Ana Torres <ana@example.org>\nSubject: The board and the interrupt handler\n"
                    "Date: Wen, 12 Mar 2025 10:15:00 +0100\nContent-Type: multipart/mixed; boundary=b\n\n"
                    "--b\nContent-Type: text/plain; charset=utf-8\n\nHi Ana,\n\nhere is a picture of the board:\n"
                    "--b\nContent-Type: image/png\nContent-Disposition: inline; filename=\"board.png\"\n"
                    "Content-Transfer-Encoding: base64\n\n"
                        + base64Picture
                        + "\n--b\nContent-Type: text/plain; charset=utf-8\n\nThe handler is attached; it counts "
                          "the pulses.\n\nEli\n"
                          "--b\nContent-Type: text/plain; name=\"serial_isr.c\"\n"
                          "Content-Disposition: inline; filename=\"serial_isr.c\"\n\n"
                          "volatile unsigned pulses;\nvoid isr(void) { ++pulses; }\n--b--\n",
                    "gallery", "Gallery");
                show(view, std::move(m));
                // As in the attachments scene, the list is opened after the message is shown.
                view->messageDetail()->setIsAttachmentsExpanded(true);
            },
        .ready = messageShown});
    add({.name = "detail-inline-image",
        .description = "an HTML message whose picture is an inline attachment, resolved",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-inline", "A picture from the launch");
                m.from = {std::string("Eli Park"), "eli@example.org"};
                m.htmlBody = std::string(R"(<html><body style="font-family: sans-serif; padding: 12px">
<p>Here is the banner we used at the launch:</p>
<p><img src="cid:banner@example.org" alt="banner"></p>
<p>And the same picture referenced with brackets:</p>
<p><img src="cid:<banner@example.org>" alt="banner" width="160"></p>
</body></html>)");
                // The content id is stored without brackets, while the HTML refers to it both bare
                // and inside angle brackets. The MIME type also carries a name parameter.
                EmailAttachment picture
                    = attachment("I1", "banner.png", "image/png; name=\"banner.png\"", pictureBytes());
                picture.contentID = "banner@example.org";
                picture.isInline = true;
                m.attachments = {picture};
                show(view, std::move(m));
            },
        .ready = htmlLoaded});
    add({.name = "detail-remote-blocked",
        .description = "an HTML message with remote pictures: nothing fetched, the bar that loads them",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                EmailMessage m = baseMessage("gallery-remote", "Your March statement is ready");
                m.from = {std::string("Harbor Bank"), "statements@harbor.example"};
                // The body holds three remote references of different kinds: an image, a CSS
                // background and a one-pixel image.
                m.htmlBody = std::string(R"html(<html><body style="font-family: sans-serif; padding: 12px">
<p><img src="https://cdn.harbor.example/logo.png" alt="Harbor Bank" width="180" height="48"></p>
<p>Your statement for March is ready to view in online banking.</p>
<p style="background:url(https://cdn.harbor.example/band.png)">Thank you for banking with us.</p>
<img src="https://track.harbor.example/open.gif?u=8812" width="1" height="1">
</body></html>)html");
                show(view, std::move(m));
            },
        .ready =
            [](QQuickWindow &window, ContentView *view) {
                // The scene is ready only when the HTML has loaded and the bar that offers the
                // remote pictures, found by its object name, is visible.
                auto *bar = window.findChild<QQuickItem *>(QStringLiteral("messageDetail.remoteContentBar"));
                return htmlLoaded(window, view) && bar && bar->isVisible();
            }});
    // Forty recipients: the address lines scroll in their place, the date, the pickers and the body
    // stay in the window; at the default size, at the smallest and in a right-to-left window.
    const struct {
        const char *name;
        const char *description;
        QSize size;
        const char *language;
    } recipients[] = {
        {"detail-many-recipients",
            "forty recipients and a copy line: the addresses scroll in their place, the body "
            "below them",
            QSize(), "en"},
        {"detail-many-recipients-small", "forty recipients at the window's smallest size: the date and the body stay",
            QSize(980, 620), "en"},
        {"detail-many-recipients-ar", "forty recipients in Arabic: the addresses and their scroll bar mirrored",
            QSize(), "ar"},
    };
    // Each row becomes a scene. Its size is copied into the lambda because the table only lives
    // while the registration lambda runs.
    for (const auto &scene : recipients) {
        const QSize size = scene.size;
        add({.name = QString::fromLatin1(scene.name),
            .description = QString::fromLatin1(scene.description),
            .drive =
                [size](QQuickWindow &window, ContentView *view) {
                    // The default QSize() is invalid, so only the small scene resizes, to 980 by
                    // 620, before the message is shown.
                    if (size.isValid())
                        window.resize(size);
                    show(view, manyRecipients());
                },
            .ready = messageShown,
            .language = QString::fromLatin1(scene.language)});
    }
    add({.name = "detail-bidi-names",
        .description = "a subject, a sender's name and an attachment name with right-to-left overrides, each shown "
                       "as it really is",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // U+202E starts a right-to-left override and U+202C ends it. The sender's name
                // below leaves its override open.
                EmailMessage m = baseMessage("gallery-bidi", "Invoice \u202E4202-10\u202C attached");
                m.from = {std::string("Billing \u202Etnemyap"), "billing@vendor.example"};
                m.plainBody = std::string("Please find the invoice attached.");
                // One file name has an override placed before its ending. The other wraps its stem
                // in a right-to-left embedding, U+202B, closed by U+202C.
                m.attachments = {attachment("B1", "invoice\u202Efdp.exe", "application/octet-stream",
                                     std::string(48000, 'x')),
                    attachment("B2", "\u202Bfactura\u202C.pdf", "application/pdf", std::string(1200, 'x'))};
                show(view, std::move(m));
                view->messageDetail()->setIsAttachmentsExpanded(true);
            },
        .ready = messageShown});
});

} // namespace

} // namespace tavrin::gallery
