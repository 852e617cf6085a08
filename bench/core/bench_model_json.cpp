// Measures the message model at archive scale: JSON export writing (pretty, sorted keys), parsing
// it back, reading the records, hashing, copying, and the lazy payload's first read.
//
// Usage: bench_model_json [MESSAGES] [ATTACHMENT_KB]     (defaults: 100000 messages, 8 KB)

#include "core/EmailMessage.h"
#include "core/ModelJson.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include "../common/BenchSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// Builds count messages whose fields vary with i: cc on every 4th, an HTML body on every 2nd, an
// attachment on every 10th, a category on every 3rd, and threads of five.
std::vector<EmailMessage> makeMessages(int count, int attachmentKb)
{
    // There are 14 words, and the % 14 indexes below depend on that count.
    static const char *words[] = {"reunión", "presupuesto", "the", "quarterly", "report", "invoice", "café", "日本語",
        "straße", "project", "deadline", "review", "Ελληνικά", "team"};
    std::vector<EmailMessage> out;
    out.reserve(std::size_t(count));
    std::string attachmentBytes;
    // The attachment bytes follow a fixed pattern, built once outside the loop and reused for
    // every tenth message.
    for (int i = 0; i < attachmentKb * 1024; ++i)
        attachmentBytes.push_back(char((i * 131 + 7) & 0xFF));
    const SharedString sharedAttachment(attachmentBytes);
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "msg" + std::to_string(i) + "@example.com";
        m.sourceLibraryID = "5B1E2C4A-0000-4000-8000-000000000001";
        m.sourceLibraryName = "Archivo de correo";
        m.subject = std::string("Re: ") + words[i % 14] + " " + words[(i / 3) % 14] + " " + std::to_string(i);
        m.from = {"Ana García", "ana.garcia@example.com"};
        m.to = {{std::nullopt, "bob@example.org"}, {"Zoë Müller", "zoe@example.de"}};
        if (i % 4 == 0)
            m.cc = {{"Иван Петров", "ivan@example.ru"}};
        // Dates are spaced 97 seconds apart, so no two messages share one.
        m.date = Date {std::chrono::seconds {1'600'000'000 + i * 97}};
        std::string body;
        // The body has 120 words with a line break after every 15th, so 8 lines; starting at word
        // i makes neighbouring bodies differ.
        for (int w = 0; w < 120; ++w) {
            body += words[(i + w) % 14];
            body += (w % 15 == 14) ? "\n" : " ";
        }
        m.snippet = std::string(text::graphemePrefix(body, 180));
        m.plainBody = SharedString(body);
        if (i % 2 == 0)
            m.htmlBody = SharedString("<html><body><p>" + body + "</p></body></html>");
        if (i % 10 == 0)
            m.attachments.push_back({uuid::create(), "informe.pdf", "application/pdf; name=\"informe.pdf\"",
                sharedAttachment, std::nullopt, false});
        m.labels = {"Inbox", "Important", "Category Updates", "Work/Projects"};
        m.conversationID = "thread-" + std::to_string(i / 5);
        // Messages in groups of five share conversationID "thread-(i/5)"; the first of a group
        // starts it, and each other replies to the previous id and references the group's first.
        // For example, i = 7 replies to msg6 and references msg5 and msg6.
        if (i % 5 != 0) {
            m.inReplyTo = "msg" + std::to_string(i - 1) + "@example.com";
            m.references = {"msg" + std::to_string(i - i % 5) + "@example.com", *m.inReplyTo};
        }
        if (i % 3 == 0)
            m.category = "Work";
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int attachmentKb = argc > 2 ? std::atoi(argv[2]) : 8;

    auto start = Stopwatch::now();
    const std::vector<EmailMessage> messages = makeMessages(count, attachmentKb);
    std::printf("built %d messages in %.3f s\n", count, secondsSince(start));

    // Export form: an array of messages, pretty-printed with sorted keys, streamed through a buffer
    // that is handed on (as to a file) whenever it passes 1 MB.
    start = Stopwatch::now();
    // written counts every byte handed on; clearing the buffer keeps its memory bounded while the
    // total is still counted.
    std::size_t written = 0;
    {
        std::string buffer;
        json::Writer w(buffer, json::Format::Pretty);
        w.beginArray();
        for (const EmailMessage &m : messages) {
            modeljson::write(w, m, modeljson::KeyOrder::Sorted);
            // The size is checked after each whole message, so a chunk can exceed 1 MB by up to
            // one message.
            if (buffer.size() > (1u << 20)) {
                written += buffer.size();
                buffer.clear();
            }
        }
        w.endArray();
        // The rest of the buffer, with the closing bracket, is counted after endArray.
        written += buffer.size();
    }
    double t = secondsSince(start);
    // The one-piece document below is written the same way, so its size is taken to be written,
    // and mb also serves for the parse rate.
    const double mb = double(written) / (1024.0 * 1024.0);
    std::printf("write   %8.1f MB in %.3f s  = %7.1f MB/s\n", mb, t, mb / t);

    // The same document in one piece, for the reader.
    std::string exported;
    // The one-piece document is written outside any timing.
    exported.reserve(written);
    {
        json::Writer w(exported, json::Format::Pretty);
        w.beginArray();
        for (const EmailMessage &m : messages)
            modeljson::write(w, m, modeljson::KeyOrder::Sorted);
        w.endArray();
    }

    start = Stopwatch::now();
    // Only the parse is timed here; on failure the program prints the error and exits with status
    // 1.
    auto parsed = json::parse(exported);
    t = secondsSince(start);
    if (!parsed) {
        std::printf("parse failed: %s\n", parsed.error().message.c_str());
        return 1;
    }
    std::printf("parse   %8.1f MB in %.3f s  = %7.1f MB/s\n", mb, t, mb / t);

    start = Stopwatch::now();
    std::vector<EmailMessage> back;
    back.reserve(messages.size());
    // Each array element is read back into a message; the first failure ends the program with
    // status 1.
    for (const json::Value &v : parsed->asArray()) {
        auto m = modeljson::readEmailMessage(v);
        if (!m) {
            std::printf("read failed: %s\n", m.error().message.c_str());
            return 1;
        }
        back.push_back(std::move(m).value());
    }
    t = secondsSince(start);
    std::printf("read    %8d records in %.3f s = %7.0f records/s\n", count, t, count / t);

    start = Stopwatch::now();
    std::size_t equal = 0;
    // equal counts the round trips that compare equal; the exit status at the end requires all of
    // them.
    for (std::size_t i = 0; i < messages.size(); ++i)
        equal += messages[i] == back[i];
    t = secondsSince(start);
    std::printf("compare %8d pairs in %.3f s, %zu equal\n", count, t, equal);

    start = Stopwatch::now();
    std::size_t sum = 0;
    for (const EmailMessage &m : messages)
        sum += hashValue(m);
    t = secondsSince(start);
    // The sum is printed, only its low 16 bits, so the hashes are used.
    std::printf("hash    %8d messages in %.3f s = %7.0f messages/s (%zx)\n", count, t, count / t, sum & 0xFFFF);

    start = Stopwatch::now();
    std::vector<EmailMessage> copies = messages;
    t = secondsSince(start);
    std::printf("copy    %8d messages in %.3f s (bodies and attachments shared)\n", count, t);

    // A lazy payload reads its source once, on first use.
    int loads = 0;
    // The lazy payload declares 1 MiB and a loader that counts its runs, so the printed load count
    // shows how often 1000 copies and reads ran it.
    const SharedString lazy = SharedString::lazy(1 << 20, [&] {
        ++loads;
        return std::string(1 << 20, 'x');
    });
    start = Stopwatch::now();
    std::size_t total = 0;
    for (int i = 0; i < 1000; ++i) {
        const SharedString copy = lazy;
        total += copy.view().size();
    }
    t = secondsSince(start);
    std::printf("lazy    1000 copies+reads of 1 MB in %.6f s, %d load(s), %zu bytes seen\n", t, loads, total);
    // The exit status is 0 only if every read-back message equals its source and the copy has
    // every message.
    return equal == messages.size() && copies.size() == messages.size() ? 0 : 1;
}
