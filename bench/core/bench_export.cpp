// Exports N generated messages in each format and prints time, output size and peak memory.
//
// Usage: bench_export [N=100000] [--attach-kb K=4] [--only EXT]
// The messages resemble a webmail export: 1-3 recipients, some cc, 1-4 labels, 1-8 paragraphs of
// text; a quarter plain only, a tenth HTML only, the rest both, and three in ten with 1-3
// attachments of about K kB. Each format runs in a process of its own (this program again, with
// --only), which generates the same messages, so its peak memory is its own; "extra" is what the
// export added to the resident size of the messages.

#include "core/ExportUtility.h"
#include "foundation/Log.h"
#include "foundation/Text.h"

#include "../common/BenchSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace tavrin;

namespace {

// A xorshift generator whose whole state is `s`; a zero state would stay zero forever, so the seed
// in generate() is nonzero, and every call both changes and returns the state.
struct Rng {
    std::uint64_t s;
    std::uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Both ends are included: range(1, 3) takes next() % 3, which is 0 to 2, and adds 1, giving 1
    // to 3. It needs hi >= lo.
    int range(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); }
    // Steps of one millionth in [0, 0.999999], so a test such as unit() < 0.2 is true for about a
    // fifth of the draws.
    double unit() { return double(next() % 1'000'000) / 1e6; }
};

const char *const kWords[] = {"the", "meeting", "agenda", "budget", "quarterly", "report", "invoice", "travel",
    "flight", "hotel", "order", "shipped", "delivery", "receipt", "newsletter", "update", "project", "deadline",
    "review", "draft", "reunión", "presupuesto", "envío", "factura", "über", "straße", "café", "niño", "Ελληνικά",
    "русский", "日本語", "中文", "한국어"};
// A null name gives an address with no display name: person() then leaves `name` unset.
const char *const kNames[][2] = {{"Ana García", "ana.garcia@example.com"}, {"Bob Smith", "bob@example.org"},
    {"Zoë Müller", "zoe.mueller@example.de"}, {"Иван Петров", "ivan@example.ru"}, {"山田太郎", "taro@example.jp"},
    {nullptr, "noreply@shop.example"}, {"Newsletter Weekly", "news@letters.example"},
    {"Support Team", "support@service.example"}};
const char *const kLabels[]
    = {"Inbox", "Sent", "Important", "Starred", "Opened", "Category Promotions", "Category Social", "Work",
        "Work/Projects", "Work/Projects/Alpha", "Travel", "Receipts", "Familia/Niños", "Bandeja de entrada"};

// Takes the count from the array's type, so no table needs a separate length.
template <typename T, std::size_t N> const T &pick(Rng &r, const T (&a)[N])
{
    return a[r.next() % N];
}

std::string sentence(Rng &r, int words)
{
    std::string s;
    for (int i = 0; i < words; ++i) {
        if (i)
            s += ' ';
        s += pick(r, kWords);
    }
    // Only a single-byte first letter can change here; a word that starts with a multi-byte
    // character keeps its bytes. Callers pass at least 2 words, so s is never empty here.
    s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    s += '.';
    return s;
}

EmailAddress person(Rng &r)
{
    const auto &n = pick(r, kNames);
    EmailAddress a;
    if (n[0])
        a.name = n[0];
    a.address = n[1];
    return a;
}

std::vector<EmailMessage> generate(int count, double attachKB)
{
    // The fixed seed is what lets the parent and every --only child build identical messages, so
    // each child exports exactly what the parent measured.
    Rng r {0x9E3779B97F4A7C15ull};
    std::vector<EmailMessage> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        // The index makes the id unique; the 24 random bits only vary its look.
        m.id = std::to_string(i) + "." + std::to_string(r.next() & 0xFFFFFF) + "@mail.example";
        m.sourceLibraryID = "8C1F6D0E-2A3B-4C5D-9E8F-0A1B2C3D4E5F";
        m.sourceLibraryName = "Archive";
        m.subject = sentence(r, r.range(2, 14));
        m.from = person(r);
        for (int k = r.range(1, 3); k > 0; --k)
            m.to.push_back(person(r));
        if (r.unit() < 0.2)
            m.cc = {person(r), person(r)};
        // About one message in a hundred keeps no date; the others fall within fifteen 365-day
        // years after the base second.
        if (r.unit() > 0.01)
            m.date = Date {std::chrono::seconds {1262304000 + std::int64_t(r.next() % (15ull * 365 * 86400))}};
        for (int k = r.range(1, 4); k > 0; --k)
            m.labels.push_back(pick(r, kLabels));
        std::string plain, html = "<html><body>";
        for (int p = r.range(1, 8); p > 0; --p) {
            std::string para;
            for (int s = r.range(2, 6); s > 0; --s) {
                if (!para.empty())
                    para += ' ';
                para += sentence(r, r.range(4, 16));
            }
            // About one paragraph in twenty gets a first line beginning with "From", so the
            // formats meet such lines in bodies.
            if (r.unit() < 0.05)
                para = "From the desk of the editor: this line starts with From.\n" + para;
            if (!plain.empty())
                plain += "\n\n";
            plain += para;
            html += "<p>" + para + "</p>";
        }
        html += "</body></html>";
        // One draw picks the body kind. Below 0.25 the message is plain only, 0.25 to 0.35 HTML
        // only, and 0.35 and above both. At 0.7 and above it also gets attachments. For example,
        // kind 0.3 stores only the HTML, while 0.8 stores both bodies and 1 to 3 attachments.
        const double kind = r.unit();
        if (kind >= 0.25)
            m.htmlBody = SharedString(std::move(html));
        if (kind < 0.25 || kind >= 0.35)
            m.plainBody = SharedString(plain);
        // The snippet comes from the plain text even when no plain body is stored.
        m.snippet = std::string(text::graphemePrefix(plain, 180));
        if (kind >= 0.7) {
            for (int a = r.range(1, 3); a > 0; --a) {
                // Each size is K KiB times 0.5 to 1.5. With K=4 that is 2048 to about 6143 bytes,
                // filled with random bytes.
                std::string data(std::size_t(attachKB * 1024 * (0.5 + r.unit())), '\0');
                for (auto &c : data)
                    c = char(r.next());
                m.attachments.push_back(
                    EmailAttachment {"6F1C0E3A-9B0D-4C4E-8E7B-2E5A4B1C9D01", "file" + std::to_string(a) + ".pdf",
                        "application/pdf", SharedString(std::move(data)), std::nullopt, false});
            }
        }
        // Each message is its own conversation.
        m.conversationID = m.id;
        out.push_back(std::move(m));
    }
    return out;
}

// Drops every log record, so logging neither prints into the table nor adds to the timings.
class NullSink : public log::Sink {
public:
    void write(const log::Record &) override { }
};

} // namespace

int main(int argc, char **argv)
{
    int count = 100000;
    double attachKB = 4;
    std::string only;
    // Any argument that is not one of the two options is read as the count; a non-numeric one
    // gives 0 messages.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--attach-kb") && i + 1 < argc)
            attachKB = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else
            count = std::atoi(argv[i]);
    }
    log::setSink(std::make_shared<NullSink>());
    // A fixed locale and time zone keep date output the same from run to run.
    date::setDefaultLocale("en_US");
    date::setDefaultTimeZone("Europe/Madrid");
    using namespace tavrin::bench;

    // Parent mode: it generates the messages only to report their sizes, then runs one child per
    // format.
    if (only.empty()) {
        const auto t0 = Stopwatch::now();
        const auto messages = generate(count, attachKB);
        const double genSeconds = secondsSince(t0);
        std::size_t bodyBytes = 0, attachBytes = 0;
        for (const auto &m : messages) {
            bodyBytes += (m.plainBody ? m.plainBody->size() : 0) + (m.htmlBody ? m.htmlBody->size() : 0);
            for (const auto &a : m.attachments)
                attachBytes += a.data.size();
        }
        std::printf("%d messages generated in %.2f s: bodies %.1f MB, attachments %.1f MB; resident %.1f MB\n", count,
            genSeconds, bodyBytes / 1e6, attachBytes / 1e6, statusMiB("VmRSS:"));
        std::printf("%-6s %10s %12s %12s %12s\n", "format", "time (s)", "output (MB)", "peak (MB)", "extra (MB)");
        std::fflush(stdout);
        // to_string turns 4 into "4.000000", which the child reads back with atof.
        const std::string n = std::to_string(count), kb = std::to_string(attachKB);
        for (ExportUtility::ExportFormat f : ExportUtility::ExportFormat::allCases()) {
            const std::string ext(f.fileExtension());
            // The child execs this program afresh rather than exporting in the fork, so it does
            // not start with the parent's messages already resident. If exec fails, it exits with
            // 127.
            if (fork() == 0) {
                execl("/proc/self/exe", argv[0], n.c_str(), "--attach-kb", kb.c_str(), "--only", ext.c_str(),
                    static_cast<char *>(nullptr));
                _exit(127);
            }
            int status = 0;
            // Waiting for each child before starting the next keeps the runs one at a time and the
            // rows in format order; the exit status is not read.
            wait(&status);
        }
        return 0;
    }

    const auto messages = generate(count, attachKB);
    for (ExportUtility::ExportFormat f : ExportUtility::ExportFormat::allCases()) {
        if (f.fileExtension() != only)
            continue;
        // The base is taken after generation. VmHWM, the peak so far, already covers generation,
        // so peak minus base is at least what the export added on top of the messages.
        const double base = statusMiB("VmRSS:");
        const auto start = Stopwatch::now();
        const auto out = ExportUtility::exportMessages(messages, f);
        const double seconds = secondsSince(start);
        const double peak = statusMiB("VmHWM:");
        std::printf("%-6s %10.3f %12.1f %12.1f %12.1f%s\n", f.fileExtension().data(), seconds,
            out.ok() ? out->size() / 1e6 : 0.0, peak, peak - base, out.ok() ? "" : "  FAILED");
        // Only the first format whose extension matches runs; a failed export prints FAILED and
        // exits with 1.
        return out.ok() ? 0 : 1;
    }
    // Exit status 2 when --only names no known extension.
    std::fprintf(stderr, "unknown format %s\n", only.c_str());
    return 2;
}
