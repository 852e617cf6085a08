#pragma once
// What the benchmark programs share: timing, readings of this process's memory, the figure lines
// they print, and a generated set of messages shaped like a mail archive. Header-only; a program
// includes it by its path ("../common/BenchSupport.h").

#include "core/EmailMessage.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tavrin::bench {

using Stopwatch = std::chrono::steady_clock;

inline double msSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

inline double secondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// A field of /proc/self/status in KiB, the field named with its colon: "VmRSS:" (resident now) or
// "VmHWM:" (the peak since the last resetPeakResident()). -1 when the field is missing.
inline long statusKiB(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0)
            return std::stol(line.substr(n + 1));
    }
    return -1;
}

inline double statusMiB(const char *field)
{
    return double(statusKiB(field)) / 1024.0;
}

// Starts the peak resident size ("VmHWM:") over from what is resident now.
inline void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Prints one `figure NAME VALUE UNIT` line.
inline void figure(const char *name, double value, const char *unit)
{
    std::printf("figure %s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// 0 for no values.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Messages made one batch at a time, the same on every run: subjects and bodies of common words
// in several scripts, one to four webmail labels each, conversations of three, and a 24 KB
// attachment on about half of them. Even messages belong to `evenLibrary` ("Archive"), odd ones
// to `oddLibrary` ("Takeout"). Batches let a large set be stored without holding all of it.
class MessageGenerator {
public:
    MessageGenerator(const char *evenLibrary, const char *oddLibrary)
        : m_even(evenLibrary)
        , m_odd(oddLibrary)
    {
    }

    int made() const { return m_next; }

    // The next `count` messages.
    std::vector<EmailMessage> next(int count)
    {
        static const char *words[] = {"the", "meeting", "agenda", "budget", "quarterly", "report", "invoice",
            "travel", "flight", "hotel", "order", "shipped", "delivery", "receipt", "newsletter", "update", "project",
            "deadline", "review", "draft", "proposal", "contract", "reunión", "presupuesto", "envío", "factura",
            "über", "straße", "café", "naïve", "русский", "текст", "日本語", "中文"};
        static const char *labels[] = {"Inbox", "Sent", "Important", "Starred", "Opened", "Category Personal",
            "Category Updates", "Work", "Work/Projects", "Travel", "Receipts"};
        auto pick = [&](int n) { return int(m_rng() % unsigned(n)); };
        auto sentence = [&](int n) {
            std::string s;
            for (int i = 0; i < n; ++i) {
                if (i)
                    s += ' ';
                s += words[pick(int(std::size(words)))];
            }
            return s + ".";
        };
        std::vector<EmailMessage> out;
        out.reserve(std::size_t(count));
        for (const int end = m_next + count; m_next < end; ++m_next) {
            const int i = m_next;
            EmailMessage m;
            m.id = "<msg" + std::to_string(i) + "@example.com>";
            m.sourceLibraryID = i % 2 ? m_odd : m_even;
            m.sourceLibraryName = i % 2 ? "Takeout" : "Archive";
            m.subject = sentence(4 + pick(6));
            m.from = EmailAddress {std::string("Ana García"), "ana" + std::to_string(pick(200)) + "@example.com"};
            m.to = {EmailAddress {std::nullopt, "me@example.com"}};
            if (pick(3) == 0)
                m.cc = {EmailAddress {std::string("Bob"), "bob@example.org"}};
            m.date = Date(std::chrono::seconds(1500000000 + std::int64_t(i) * 600));
            std::string body;
            for (int p = 0, n = 2 + pick(4); p < n; ++p)
                body += sentence(8 + pick(20)) + " " + sentence(8 + pick(20)) + "\n\n";
            m.plainBody = SharedString(body);
            if (pick(3) == 0)
                m.htmlBody = SharedString("<html><body><p>" + body + "</p></body></html>");
            m.snippet = body.substr(0, 180);
            for (int l = 0, n = 1 + pick(4); l < n; ++l)
                m.labels.push_back(labels[pick(int(std::size(labels)))]);
            m.conversationID = "thread-" + std::to_string(i / 3);
            if (i % 3)
                m.references = {"<msg" + std::to_string(i - 1) + "@example.com>"};
            if (pick(2) == 0) {
                EmailAttachment a;
                a.id = "00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
                a.fileName = "report-" + std::to_string(i) + ".pdf";
                a.mimeType = "application/pdf";
                a.data = SharedString(std::string(24 * 1024, char('a' + i % 26)));
                m.attachments.push_back(std::move(a));
            }
            out.push_back(std::move(m));
        }
        return out;
    }

private:
    const char *m_even;
    const char *m_odd;
    std::mt19937 m_rng {42};
    int m_next = 0;
};

// `count` messages of a MessageGenerator, all at once.
inline std::vector<EmailMessage> generatedMessages(int count, const char *evenLibrary, const char *oddLibrary)
{
    return MessageGenerator(evenLibrary, oddLibrary).next(count);
}

} // namespace tavrin::bench
