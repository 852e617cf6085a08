// A generated archive shaped like a webmail export: labels, threads, plain and HTML bodies,
// attachments, a few languages. The same seed always gives the same bytes.

#include "Gallery.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <string>

namespace tavrin::gallery {

namespace {

// A linear congruential generator: each call advances the 64-bit state, wrapping on overflow, and
// returns the bits from 33 up reduced modulo bound. Results lie in [0, bound), so bound must not
// be zero.
struct Random {
    std::uint64_t state;
    unsigned next(unsigned bound)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned((state >> 33) % bound);
    }
};

constexpr std::array<std::pair<const char *, const char *>, 10> kPeople {{
    {"Ana García", "ana.garcia@example.com"},
    {"Bob Smith", "bob@example.org"},
    {"Zoë Müller", "zoe.mueller@example.de"},
    {"Иван Петров", "ivan@example.ru"},
    {"山田太郎", "taro@example.jp"},
    {"", "noreply@shop.example"},
    {"Newsletter Weekly", "news@letters.example"},
    {"Chloé Dubois", "chloe@example.fr"},
    {"Support Team", "support@service.example"},
    {"Me Myself", "me@example.com"},
}};
constexpr std::array<const char *, 12> kSubjects {
    "Quarterly report draft",
    "Flight to Lisbon confirmed",
    "Your order has shipped",
    "Lunch on Friday?",
    "Invoice #4471",
    "Project Alpha: next steps",
    "Weekly digest",
    "Photos from the weekend",
    "Reunión de presupuesto",
    "Contract review",
    "Password reset",
    "Team schedule for March",
};
// The first four entries are the base labels, one per message; the remaining ones are only drawn
// as extras.
constexpr std::array<const char *, 14> kLabels {
    "Inbox",
    "Sent",
    "Important",
    "Starred",
    "Category Personal",
    "Category Promotions",
    "Category Social",
    "Category Updates",
    "Work",
    "Work/Projects",
    "Work/Projects/Alpha",
    "Travel",
    "Receipts",
    "Familia/Niños",
};
constexpr std::array<const char *, 16> kWords {
    "meeting",
    "agenda",
    "budget",
    "report",
    "invoice",
    "travel",
    "hotel",
    "delivery",
    "proposal",
    "deadline",
    "review",
    "photo",
    "family",
    "weekend",
    "café",
    "niño",
};
constexpr std::array<const char *, 12> kMonths {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Joins the given number of random words with spaces, ends them with a full stop and upper-cases
// the first byte; with zero words the result is only the full stop.
std::string sentence(Random &r, int words)
{
    std::string out;
    for (int i = 0; i < words; ++i) {
        out += i ? " " : "";
        out += kWords[r.next(kWords.size())];
    }
    out += '.';
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

} // namespace

bool writeSampleArchive(const QString &path, int count, unsigned seed)
{
    // The seed is spread into the starting state, so one seed always gives one stream of draws and
    // therefore one file.
    Random r {seed * 2654435761ULL + 1};
    std::string out;
    for (int i = 0; i < count; ++i) {
        const auto &[name, address] = kPeople[r.next(kPeople.size())];
        const int thread = i / 3; // three messages to a conversation
        // Draws happen in a fixed order for each message; moving or adding any call to next shifts
        // every later value and so changes the whole file.
        const int day = 1 + int(r.next(28)), month = int(r.next(12)), hour = int(r.next(24)), minute = int(r.next(60));
        std::string labels = kLabels[r.next(4)];
        // Adds zero to two extra labels taken from index 4 onward, joined by commas; an extra can
        // repeat.
        for (unsigned extra = r.next(3); extra > 0; --extra)
            labels += std::string(",") + kLabels[4 + r.next(kLabels.size() - 4)];
        // Worked example: i = 4 lies in thread 1 and is not the first of its three (4 % 3 = 1), so
        // its subject gets Re: and it replies to message 3.
        const std::string subject = std::string(i % 3 ? "Re: " : "") + kSubjects[thread % kSubjects.size()];
        // A sender without a display name is written as the bare address, the others as Name
        // <address>.
        const std::string from = *name ? std::string(name) + " <" + address + ">" : std::string(address);
        out += "From 1" + std::to_string(1000 + thread) + "@xxx Mon Jan 1 00:00:00 +0000 2024\n";
        // The seed is part of the thread id, so archives with different seeds keep separate
        // conversations while a seed has fewer than 100000 threads.
        out += "X-GM-THRID: " + std::to_string(1700000000000 + std::uint64_t(seed) * 100000 + thread) + "\n";
        out += "X-Gmail-Labels: " + labels + "\n";
        // Ids of their own per archive (seed), as two exports of different accounts have.
        const std::string prefix = "<m" + std::to_string(seed) + "-";
        out += "Message-ID: " + prefix + std::to_string(i) + "@gallery.example>\n";
        if (i % 3)
            out += "In-Reply-To: " + prefix + std::to_string(i - 1) + "@gallery.example>\n";
        // Hours and minutes get a leading zero: hour 7 and minute 5 give 07:05:00.
        out += "Date: " + std::to_string(day) + " " + kMonths[month] + " 2024 " + (hour < 10 ? "0" : "")
            + std::to_string(hour) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + ":00 +0000\n";
        out += "From: " + from + "\nTo: Me Myself <me@example.com>\nSubject: " + subject + "\nMIME-Version: 1.0\n";
        const std::string text = sentence(r, 12) + " " + sentence(r, 9) + "\n\n" + sentence(r, 15) + "\n";
        // Shape 0 is plain text, 1 adds an HTML alternative, and 2 or 3 add a text attachment, so
        // about half the messages carry one.
        const unsigned shape = r.next(4);
        if (shape == 0) {
            out += "Content-Type: text/plain; charset=utf-8\n\n" + text;
        } else if (shape == 1) {
            out += "Content-Type: multipart/alternative; boundary=\"alt\"\n\n--alt\nContent-Type: text/plain; "
                   "charset=utf-8\n\n"
                + text + "--alt\nContent-Type: text/html; charset=utf-8\n\n<html><body><h2>" + subject + "</h2><p>"
                + text + "</p></body></html>\n--alt--\n";
        } else {
            out += "Content-Type: multipart/mixed; boundary=\"mix\"\n\n--mix\nContent-Type: text/plain; "
                   "charset=utf-8\n\n"
                + text
                + "--mix\nContent-Type: text/plain; name=\"notes.txt\"\nContent-Disposition: attachment; "
                  "filename=\"notes.txt\"\nContent-Transfer-Encoding: "
                  "base64\n\nTm90ZXMgZm9yIHRoZSBtZWV0aW5nLgo=\n--mix--\n";
        }
        // A blank line ends each message before the next From separator line.
        out += "\n";
    }
    QFile file(path);
    // Returns true only when the file opened and every byte was written; a count of zero or less
    // writes an empty file.
    return file.open(QIODevice::WriteOnly) && file.write(out.data(), qint64(out.size())) == qint64(out.size());
}

} // namespace tavrin::gallery
