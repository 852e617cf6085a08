/*
 * Builds a fixed set of three mail libraries and fifteen messages, each list created on its first
 * request and kept for the life of the process. Small helpers turn calendar parts into Dates, name
 * and address pairs into EmailAddress values, and sizes into placeholder attachments. make copies
 * a positional Draft into an EmailMessage and derives its zero-padded id, and makeMessages then
 * adds the optional parts (HTML body, cc, attachments, reply headers) to some of the results.
 * Library ids and names come from three LibraryRef constants used by both makeLibraries and every
 * message, so each message's source library matches a listed library. htmlDocument wraps a body
 * fragment in a complete HTML page; it is public and is also used by makeMessages.
 */
#include "core/DemoData.h"

#include "foundation/Uuid.h"

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace tavrin {
namespace {

// A moment in UTC at whole minutes; the Unix epoch when the parts make no date.
Date utc(int year, unsigned month, unsigned day, int hour, int minute)
{
    using namespace std::chrono;
    // std::chrono stores month and day as unsigned, so a zero or too-large value still constructs;
    // ok() then rejects it, and it also rejects a day past the month's end, such as a leap day in
    // a common year.
    const year_month_day ymd {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Hour and minute are checked by hand because hours() and minutes() would carry silently:
    // minute 75 would land at the next hour plus 15 instead of failing.
    if (!ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return Date {};
    // sys_days counts days since the epoch, and adding hours and minutes gives a minute-precision
    // duration, so 9:12 lands 9 × 60 + 12 = 552 minutes after that day's midnight.
    return Date {sys_days(ymd).time_since_epoch() + hours(hour) + minutes(minute)};
}

// Passing a plain string always fills the optional name, so displayString shows each demo address
// as name plus address.
EmailAddress person(std::string name, std::string address)
{
    return EmailAddress {std::move(name), std::move(address)};
}

// Used as the only recipient of most messages and as the sender of messages 4 and 7; each use
// copies it into the message.
const EmailAddress kOwner = person("Alex Rivera", "alex.rivera@example.com");

// Views of string literals, which lets the three references be constexpr; make and makeLibraries
// copy them into owned strings.
struct LibraryRef {
    std::string_view id;
    std::string_view name;
};
// The same constants feed makeLibraries and every message, so each message's sourceLibraryID and
// sourceLibraryName match one listed library.
constexpr LibraryRef kPersonal {"demo-library-personal", "Personal Archive"};
constexpr LibraryRef kWork {"demo-library-work", "Work Mail"};
constexpr LibraryRef kNewsletters {"demo-library-newsletters", "Newsletters"};

// Attachment data: the stated number of spaces.
EmailAttachment attachment(std::string fileName, std::string mimeType, std::size_t bytes)
{
    EmailAttachment a;
    // A fresh UUID on each call, so ids differ between runs of the program but stay fixed within
    // one run, because the message list is built only once.
    a.id = uuid::create();
    a.fileName = std::move(fileName);
    a.mimeType = std::move(mimeType);
    // The stated size is the byte length of the data, e.g. 2048 gives the first message's PDF a
    // 2048-byte string.
    a.data = SharedString(std::string(bytes, ' '));
    // With contentID left empty and isInline false, these are ordinary attachments, not inline
    // parts.
    a.isInline = false;
    return a;
}

// Holds the members each demo message fills, in the order that the braced lists in makeMessages
// give them; reordering members here would silently move those values into other fields wherever
// the types match.
struct Draft {
    int number;
    LibraryRef library;
    std::string subject;
    EmailAddress from;
    std::vector<EmailAddress> to;
    Date date;
    std::string snippet;
    std::string plainBody;
    std::vector<std::string> labels;
    std::string conversationID;
    std::string category;
};

// Takes the Draft by value, so the strings and vectors of the braced temporary are moved into the
// message rather than copied.
EmailMessage make(Draft d)
{
    EmailMessage m;
    // Pads to three digits for numbers below 100: 7 gives "demo-msg-007" and 12 gives
    // "demo-msg-012", while 100 would give "demo-msg-0100".
    m.id = "demo-msg-0" + std::string(d.number < 10 ? "0" : "") + std::to_string(d.number);
    m.sourceLibraryID = std::string(d.library.id);
    m.sourceLibraryName = std::string(d.library.name);
    m.subject = std::move(d.subject);
    m.from = std::move(d.from);
    m.to = std::move(d.to);
    // date, plainBody and category are optional in EmailMessage; make always fills them, so every
    // demo message has a date, a plain body and a category.
    m.date = d.date;
    m.snippet = std::move(d.snippet);
    m.plainBody = SharedString(std::move(d.plainBody));
    m.labels = std::move(d.labels);
    m.conversationID = std::move(d.conversationID);
    m.category = std::move(d.category);
    return m;
}

// Numbering follows push order, not date order: message 14 is older than message 15. The reserve
// matches the fifteen messages, so the vector never reallocates.
std::vector<EmailMessage> makeMessages()
{
    std::vector<EmailMessage> list;
    list.reserve(15);

    // Kept in a local because message 2 is sent from this address and message 4 replies to it, so
    // both hold the same value.
    const EmailAddress priya = person("Priya Natarajan", "priya.natarajan@northwind.example");

    // 1
    {
        // A message that needs members outside Draft is built in its own block, changed after
        // make, then moved into the list.
        EmailMessage m = make({1, kPersonal, "Your boarding pass — Lisbon → Berlin",
            person("Aurora Airways", "itinerary@aurora-airways.example"), {kOwner}, utc(2026, 6, 18, 9, 12),
            "Flight AU 482 leaves Lisbon at 14:05 from gate 12. Your boarding pass is attached.",
            "Hello Alex,\n"
            "your flight AU 482 from Lisbon to Berlin is ready for boarding.\n"
            "• Departure: 14:05, gate 12\n"
            "• Seat: 17A\n"
            "• Bag drop closes 45 minutes before departure\n"
            "Have a pleasant trip,\n"
            "Aurora Airways",
            {"Inbox", "Travel"}, "conv-boarding-pass-lis-ber", "Travel"});
        // Only messages 1 and 3 get an HTML body; the others leave htmlBody empty.
        m.htmlBody = SharedString(
            DemoData::htmlDocument("Boarding pass LIS → BER", "Flight AU 482 leaves Lisbon at 14:05 from gate 12.",
                "<p>Hello Alex,</p>\n"
                "<p>your flight AU 482 from Lisbon to Berlin is ready for boarding.</p>\n"
                "<ul>\n"
                "<li><b>Departure: 14:05, gate 12</b></li>\n"
                "<li>Seat: 17A</li>\n"
                "<li>Bag drop closes 45 minutes before departure</li>\n"
                "</ul>\n"
                "<p>Have a pleasant trip,<br>Aurora Airways</p>"));
        // Attachments are appended after make because Draft has no attachment member.
        m.attachments.push_back(attachment("boarding-pass-lis-ber.pdf", "application/pdf", 2048));
        list.push_back(std::move(m));
    }
    // 2
    {
        // Two recipients in to, plus a cc assigned below.
        EmailMessage m = make({2, kWork, "Q3 roadmap draft for review", priya,
            {kOwner, person("Marco Bellini", "marco.bellini@northwind.example")}, utc(2026, 6, 17, 16, 45),
            "Attached is the first draft of the Q3 roadmap. Comments welcome before Friday's sync.",
            "Hi Alex, hi Marco,\n"
            "attached is the first draft of the Q3 roadmap.\n"
            "1. Search rewrite\n"
            "2. Offline mode\n"
            "3. Billing migration\n"
            "Could you add your comments before Friday's sync?\n"
            "Thanks,\n"
            "Priya",
            {"Inbox", "Important", "Work/Roadmap"}, "conv-q3-roadmap", "Work"});
        // cc is not part of Draft, so it is assigned here; every other message leaves cc empty.
        m.cc = {person("Hannah Okafor", "hannah.okafor@northwind.example")};
        m.attachments.push_back(attachment("q3-roadmap-draft.pdf", "application/pdf", 12500));
        list.push_back(std::move(m));
    }
    // 3
    {
        EmailMessage m = make({3, kNewsletters, "Summer sale: 25% off outdoor gear",
            person("Fernwood Supply", "news@fernwood-supply.example"), {kOwner}, utc(2026, 6, 15, 11, 5),
            "Tents, packs and stoves are 25% off this week with the code SUMMER25 at checkout.",
            "Hi Alex,\n"
            "our summer sale is on: tents, packs and stoves are 25% off until Sunday.\n"
            "Use the code SUMMER25 at checkout.\n"
            "Free shipping on orders over €60.\n"
            "See you outside,\n"
            "The Fernwood team",
            {"Category Promotions", "Inbox"}, "conv-fernwood-summer-sale", "Promotions"});
        // The inline styles stay inside the fragment; htmlDocument only adds the page-level body
        // style around them.
        m.htmlBody
            = SharedString(DemoData::htmlDocument("Summer sale", "Tents, packs and stoves are 25% off this week.",
                "<h1 style=\"color:#2e7d32;\">Summer sale</h1>\n"
                "<p>Hi Alex,</p>\n"
                "<p>our summer sale is on: <b>tents, packs and stoves are 25% off</b> until Sunday.</p>\n"
                "<p>Use the code <code style=\"background:#f1f1f1;padding:2px 6px;border-radius:4px;\">SUMMER25</code> "
                "at checkout. Free shipping on orders over €60.</p>\n"
                "<p>See you outside,<br>The Fernwood team</p>\n"
                "<p style=\"color:#86868b;font-size:12px;\">You receive this mail because you subscribed at "
                "fernwood-supply.example.</p>"));
        list.push_back(std::move(m));
    }
    // 4: the reply to message 2
    {
        // Shares conversationID "conv-q3-roadmap" with message 2, and its subject adds the "Re: "
        // prefix.
        EmailMessage m = make({4, kWork, "Re: Q3 roadmap draft for review", kOwner, {priya}, utc(2026, 6, 17, 18, 10),
            "Looks good overall; I would move the billing migration before offline mode.",
            "Hi Priya,\n"
            "thanks, the draft looks good overall.\n"
            "I would move the billing migration before offline mode, since finance needs it "
            "by September.\n"
            "Happy to discuss on Friday.\n"
            "Alex",
            {"Sent", "Work/Roadmap"}, "conv-q3-roadmap", "Work"});
        // Must equal what make produces for number 2; changing the id format in make would leave
        // this reply and its references pointing at no message.
        m.inReplyTo = "demo-msg-002";
        m.references = {"demo-msg-002"};
        list.push_back(std::move(m));
    }
    // 5
    {
        EmailMessage m = make({5, kPersonal, "Photos from the beach weekend",
            person("Lucía Rivera", "lucia.rivera@example.net"), {kOwner}, utc(2026, 6, 14, 20, 32),
            "Two photos from Sunday at the beach — the kids loved it. More are coming soon.",
            "Hola Alex,\n"
            "here are two photos from Sunday at the beach — the kids loved it.\n"
            "Mamá says the paella was the best part.\n"
            "More photos are coming once I sort them.\n"
            "Besos,\n"
            "Lucía",
            {"Inbox", "Family", "Starred"}, "conv-beach-weekend-photos", "Personal"});
        m.attachments.push_back(attachment("beach-weekend-photo-1.jpg", "image/jpeg", 4200));
        m.attachments.push_back(attachment("beach-weekend-photo-2.jpg", "image/jpeg", 3900));
        list.push_back(std::move(m));
    }
    // 6
    list.push_back(make({6, kPersonal, "Reminder: Dentist appointment tomorrow at 09:30",
        person("Calendar", "calendar-notification@example.com"), {kOwner}, utc(2026, 6, 12, 7, 0),
        "Dentist appointment tomorrow, 13 June, 09:30 to 10:15 at Smile Dental Clinic.",
        "Dentist appointment\n"
        "When: tomorrow, 13 June, 09:30 – 10:15\n"
        "Where: Smile Dental Clinic, 24 Harbour Street\n"
        "You are receiving this reminder because you set a notification for this event.",
        {"Category Updates", "Inbox"}, "conv-dentist-reminder", "Notifications"}));
    // 7: a draft
    list.push_back(make({7, kWork, "Draft: On-call rotation changes", kOwner,
        {person("Platform Team", "platform-team@northwind.example")}, utc(2026, 6, 9, 22, 48),
        "Proposal to move the on-call rotation to weekly shifts starting in July.",
        "Hi team,\n"
        "from July I propose weekly on-call shifts instead of daily ones:\n"
        "- handover on Mondays at 10:00\n"
        "- one secondary per shift\n"
        "- a short review of pages every Friday\n"
        "Thoughts?\n"
        "Alex",
        {"Drafts", "Work/Engineering"}, "conv-oncall-rotation", "Work"}));
    // 8
    list.push_back(make({8, kNewsletters, "Jordan Lee wants to connect with you",
        person("Linkwise", "invitations@linkwise.example"), {kOwner}, utc(2026, 6, 5, 13, 18),
        "Jordan Lee, Product Designer at Brightloop, would like to join your network.",
        "Hi Alex,\n"
        "Jordan Lee, Product Designer at Brightloop, would like to join your professional network.\n"
        "You have 3 connections in common.\n"
        "Accept or ignore the invitation on Linkwise.",
        {"Category Social", "Inbox"}, "conv-linkwise-invitation", "Social"}));
    // 9: a mailing-list reply
    list.push_back(make({9, kNewsletters, "[quill-users] Re: Exporting notes with attachments",
        person("Tomás Ferreira", "tomas.ferreira@example.org"),
        {person("Quill users", "quill-users@lists.example.org")}, utc(2026, 6, 2, 17, 4),
        "Use the archive export instead of the plain-text one; it keeps every attachment.",
        "Hi all,\n"
        "the plain-text export drops attachments by design.\n"
        "Use File → Export → Archive instead; it keeps every attachment next to the note.\n"
        "Hope that helps,\n"
        "Tomás",
        {"Category Forums"}, "conv-quill-users-export", "Forums"}));
    // 10
    {
        EmailMessage m = make({10, kPersonal, "Your receipt from Trattoria Sole",
            person("Trattoria Sole", "receipts@trattoria-sole.example"), {kOwner}, utc(2026, 5, 30, 12, 56),
            "Thank you for dining with us. Your total was €48.50, paid by card ending in 4421.",
            "Thank you for dining with us!\n"
            "Table 7, 2 guests\n"
            "Total: €48.50, paid by card ending in 4421\n"
            "Your receipt is attached as a PDF.\n"
            "Trattoria Sole",
            {"Inbox", "Receipts"}, "conv-trattoria-receipt", "Personal"});
        m.attachments.push_back(attachment("trattoria-sole-receipt-0530.pdf", "application/pdf", 1400));
        list.push_back(std::move(m));
    }
    // 11
    {
        EmailMessage m = make({11, kWork, "Benefits enrollment closes June 30",
            person("Northwind People Team", "people@northwind.example"), {kOwner}, utc(2026, 5, 24, 15, 22),
            "Choose your health and pension options for 2026 before June 30. The guide is attached.",
            "Hello Alex,\n"
            "the yearly benefits enrollment is open until June 30.\n"
            "Please choose your health and pension options in the people portal.\n"
            "The attached guide explains every plan.\n"
            "Best regards,\n"
            "Northwind People Team",
            {"Inbox", "Important", "Starred"}, "conv-benefits-enrollment", "Work"});
        m.attachments.push_back(attachment("benefits-enrollment-guide-2026.pdf", "application/pdf", 18300));
        list.push_back(std::move(m));
    }
    // 12
    list.push_back(make({12, kPersonal, "Climbing on Saturday?", person("Sam Okonkwo", "sam.okonkwo@example.net"),
        {kOwner}, utc(2026, 5, 19, 19, 41),
        "Want to go climbing on Saturday morning? The new wall at the gym finally opened.",
        "Hey Alex,\n"
        "want to go climbing on Saturday morning?\n"
        "The new wall at the gym finally opened and I booked a slot at 9.\n"
        "Coffee afterwards is on me.\n"
        "Cheers,\n"
        "Sam",
        {"Inbox", "Friends"}, "conv-saturday-climbing", "Personal"}));
    // 13
    {
        EmailMessage m = make({13, kNewsletters, "Your April statement is ready",
            person("Harbor Bank", "statements@harborbank.example"), {kOwner}, utc(2026, 5, 12, 6, 0),
            "Your statement for April 2026 is ready. You can also find it in online banking.",
            "Dear customer,\n"
            "your account statement for April 2026 is attached.\n"
            "You can also find it in online banking under Documents.\n"
            "Never share your PIN or passwords with anyone.\n"
            "Harbor Bank",
            {"Category Updates", "Inbox"}, "conv-harbor-april-statement", "Notifications"});
        m.attachments.push_back(attachment("harbor-bank-statement-2026-04.pdf", "application/pdf", 22100));
        list.push_back(std::move(m));
    }
    // 14
    list.push_back(make({14, kWork, "Welcome to Northwind — your first week",
        person("Northwind Onboarding", "onboarding@northwind.example"), {kOwner}, utc(2025, 11, 4, 9, 15),
        "Welcome aboard! Here is what your first week looks like, from laptop pickup to team lunch.",
        "Welcome aboard, Alex!\n"
        "Your first week:\n"
        "• Monday: laptop pickup and accounts\n"
        "• Tuesday: product walkthrough\n"
        "• Friday: team lunch\n"
        "Ask us anything,\n"
        "Northwind Onboarding",
        {"Archived", "Work/Onboarding"}, "conv-northwind-welcome", "Work"}));
    // 15
    list.push_back(make({15, kPersonal, "Last chance: 2-for-1 on everything",
        person("Glowbox Deals", "deals@glowbox.example"), {kOwner}, utc(2026, 4, 2, 10, 0),
        "Only today: buy one, get one free on every candle, lamp and string light in the shop.",
        "Hi there,\n"
        "only today: buy one, get one free on every candle, lamp and string light.\n"
        "The offer ends at midnight.\n"
        "Unsubscribe at any time in your account settings.",
        {"Trash", "Category Promotions"}, "conv-glowbox-2-for-1", "Promotions"}));
    // Holds fifteen messages, numbered 1 to 15 in list order.
    return list;
}

// Each entry is brace-initialized positionally: id and name from a LibraryRef constant, then a
// file name, a moment from utc, and false.
std::vector<MBOXLibrary> makeLibraries()
{
    return {
        {std::string(kPersonal.id), std::string(kPersonal.name), "personal.mbox", utc(2026, 5, 14, 10, 0), false},
        {std::string(kWork.id), std::string(kWork.name), "work.mbox", utc(2026, 4, 28, 9, 30), false},
        {std::string(kNewsletters.id), std::string(kNewsletters.name), "newsletters.mbox", utc(2026, 4, 12, 8, 15),
            false},
    };
}

} // namespace

const std::vector<MBOXLibrary> &DemoData::libraries()
{
    // A function-local static is initialized once, on the first call, and C++ runs that
    // initialization exactly once even when first calls race; later calls return the same vector.
    static const std::vector<MBOXLibrary> value = makeLibraries();
    return value;
}

const std::vector<EmailMessage> &DemoData::messages()
{
    // The whole list, including the seven uuid::create calls for attachments, is built on the
    // first call only.
    static const std::vector<EmailMessage> value = makeMessages();
    return value;
}

std::string DemoData::htmlDocument(std::string_view title, std::string_view preheader, std::string_view body)
{
    std::string html;
    // The fixed markup is well under 600 characters, so this reserve fits the whole page and the
    // string needs one allocation.
    html.reserve(600 + title.size() + preheader.size() + body.size());
    html += "<!DOCTYPE html>\n";
    html += "<html>\n";
    html += "<head>\n";
    // Declares UTF-8 so that non-ASCII text in titles and bodies, such as arrows and euro signs,
    // is read correctly.
    html += "<meta charset=\"utf-8\">\n";
    html += "<title>";
    html += title;
    html += "</title>\n";
    // Lets a renderer show the page in either a light or a dark appearance.
    html += "<meta name=\"color-scheme\" content=\"light dark\">\n";
    html += "</head>\n";
    // Centers the content in a column at most 640px wide with 24px padding, using a system font
    // stack.
    html += "<body style=\"font-family:-apple-system,BlinkMacSystemFont,'SF Pro Text','Helvetica Neue',sans-serif;"
            "color:#1d1d1f;line-height:1.55;max-width:640px;margin:0 auto;padding:24px;\">\n";
    // The preheader comes first in the body but is hidden by display:none, so it is present as
    // text without being shown on the page.
    html += "<span style=\"display:none;\">";
    html += preheader;
    html += "</span>\n";
    // The body fragment goes in verbatim, followed by a newline so the closing tags start on their
    // own line.
    html += body;
    html += "\n</body>\n";
    html += "</html>";
    return html;
}

} // namespace tavrin
