// Measures the main window over N stored messages: the start-up load (time and memory), one
// keystroke in the search field and one change of the sidebar selection.
//
//   bench_window [N] [--mbox ARCHIVE] [--folder DIR]
//
// Without --mbox the messages are generated as bench_store generates them (with an estimate of
// the size their archive would have); with --mbox they come from the MBOX reader (a make-mbox.py
// archive, whose size is measured). They are saved to a store in a temporary folder, with their
// search tokens and a library manifest, and the window then loads them as at start.
//
// Figures, one per line: figure NAME VALUE UNIT.

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "platform/SettingsStore.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace tavrin;
using Stopwatch = std::chrono::steady_clock;

namespace {

double msSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

long residentKiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stol(line.substr(7));
    return -1;
}

void figure(const char *name, double value, const char *unit)
{
    std::printf("figure %s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const char *const kLibraries[] = {"6F1C2E04-0000-4000-8000-000000000001", "6F1C2E04-0000-4000-8000-000000000002"};

// The messages of bench_store: the same words, labels, threads and attachments.
std::vector<EmailMessage> synthesize(int count)
{
    static const char *words[] = {"the", "meeting", "agenda", "budget", "quarterly", "report", "invoice", "travel",
        "flight", "hotel", "order", "shipped", "delivery", "receipt", "newsletter", "update", "project", "deadline",
        "review", "draft", "proposal", "contract", "reunión", "presupuesto", "envío", "factura", "über", "straße",
        "café", "naïve", "русский", "текст", "日本語", "中文"};
    static const char *labels[] = {"Inbox", "Sent", "Important", "Starred", "Opened", "Category Personal",
        "Category Updates", "Work", "Work/Projects", "Travel", "Receipts"};
    std::mt19937 rng(42);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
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
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "<msg" + std::to_string(i) + "@example.com>";
        m.sourceLibraryID = kLibraries[i % 2];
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

// What the messages would take as an MBOX archive: headers, bodies, and attachments in base64.
double estimatedArchiveBytes(const std::vector<EmailMessage> &messages)
{
    double bytes = 0;
    for (const EmailMessage &m : messages) {
        bytes += 400 + m.id.size() + m.subject.size() + m.from.address.size() + 40 * (m.to.size() + m.cc.size());
        for (const std::string &label : m.labels)
            bytes += label.size() + 1;
        bytes += m.plainBody ? m.plainBody->size() : 0;
        bytes += m.htmlBody ? m.htmlBody->size() + 200 : 0;
        for (const EmailAttachment &a : m.attachments)
            bytes += 200 + double(a.data.size()) * 4.0 / 3.0 * 77.0 / 76.0;
    }
    return bytes;
}

void runTasks()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int count = 100000;
    std::string mbox;
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mbox" && i + 1 < argc)
            mbox = argv[++i];
        else if (arg == "--folder" && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else
            count = std::atoi(argv[i]);
    }
    QTemporaryDir temporary((folder.isEmpty() ? QDir::tempPath() : folder) + "/bench_window-XXXXXX");
    const QString storePath = temporary.filePath(QStringLiteral("default.store"));

    // ---- the stored data ----
    auto start = Stopwatch::now();
    std::vector<EmailMessage> messages;
    double archiveBytes = 0;
    if (!mbox.empty()) {
        auto read = MBOXImporter::parseFile(mbox, kLibraries[0], "Takeout");
        if (!read) {
            std::fprintf(stderr, "cannot read %s: %s\n", mbox.c_str(), read.error().message.c_str());
            return 1;
        }
        messages = std::move(*read);
        if (count > 0 && messages.size() > std::size_t(count))
            messages.resize(std::size_t(count));
        // Half the messages go to a second library, as in a generated set.
        for (std::size_t i = 1; i < messages.size(); i += 2)
            messages[i].sourceLibraryID = kLibraries[1];
        archiveBytes = double(QFileInfo(QString::fromStdString(mbox)).size());
    } else {
        messages = synthesize(count);
        archiveBytes = estimatedArchiveBytes(messages);
    }
    std::fprintf(stderr, "%zu messages (%s) in %.1f s\n", messages.size(), mbox.empty() ? "generated" : "MBOX reader",
        msSince(start) / 1000);
    {
        auto container = ModelContainer::open(storePath);
        if (!container) {
            std::fprintf(stderr, "cannot open the store: %s\n", container.error().message.c_str());
            return 1;
        }
        MessageStore store(*container);
        if (!store.saveMessages(messages) || !store.rebuildSearchIndex(messages)) {
            std::fprintf(stderr, "cannot store the messages\n");
            return 1;
        }
        LibraryStore libraries(temporary.filePath(QStringLiteral("data")));
        MBOXLibrary a {kLibraries[0], "Archive", "a.mbox", date::now(), false};
        MBOXLibrary b {kLibraries[1], "Takeout", "b.mbox", date::now(), false};
        if (!libraries.ensureDirectories() || !libraries.saveLibraries({a, b})) {
            std::fprintf(stderr, "cannot write the manifest\n");
            return 1;
        }
    }
    messages.clear();
    messages.shrink_to_fit();
    malloc_trim(0);
    std::fprintf(stderr, "stored in %.1f s\n", msSince(start) / 1000);

    // ---- the start-up load ----
    SettingsStore settings(temporary.filePath(QStringLiteral("settings.conf")));
    WindowEnvironment env;
    auto opened = ModelContainer::open(storePath);
    if (!opened)
        return 1;
    env.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
    env.libraryFolder = temporary.filePath(QStringLiteral("data"));
    env.arguments = {QStringLiteral("bench_window")};
    env.settings = &settings;
    ContentView view(env);
    runTasks();
    malloc_trim(0);
    const long rssBefore = residentKiB();

    start = Stopwatch::now();
    view.runStartupTask();
    while (view.isImporting() || view.filteredMessageCount() == 0 || view.searchIndex().isEmpty())
        runTasks();
    const double startup = msSince(start);
    const long rssLoaded = residentKiB();
    // The in-memory index is then built again from the messages in the background (asked for by
    // the change of the message list).
    view.runChangeHandlers();
    while (view.searchIndexBuilds().isBuilding() || view.searchIndexBuilds().hasWaitingBuild())
        runTasks();
    const double settled = msSince(start);
    runTasks();
    malloc_trim(0);
    const long rssSettled = residentKiB();
    if (view.importErrorMessage()) {
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(*view.importErrorMessage()));
        return 1;
    }
    std::fprintf(stderr, "loaded %d messages, %zu tokens\n", view.messageCount(), view.searchIndex().tokenCount());

    // ---- one keystroke: the last character of a two-token search ----
    std::vector<double> keystrokes;
    int hits = 0;
    for (int i = 0; keystrokes.size() < 31 && i < view.messageCount(); i += std::max(1, view.messageCount() / 97)) {
        std::vector<std::string> tokens;
        for (std::string &t : FullTextSearchIndex::tokenize(view.messages()[std::size_t(i)].subject))
            if (t.size() >= 3 && std::find(tokens.begin(), tokens.end(), t) == tokens.end())
                tokens.push_back(std::move(t));
        if (tokens.size() < 2)
            continue;
        const QString full = QString::fromStdString(tokens[0] + " " + tokens[1]);
        view.setSearchText(full.chopped(1));
        view.runChangeHandlers();
        const auto t = Stopwatch::now();
        view.setSearchText(full);
        view.runChangeHandlers();
        keystrokes.push_back(msSince(t));
        hits += view.filteredMessageCount() > 0;
    }
    view.setSearchText(QString());
    view.runChangeHandlers();

    // ---- one sidebar change ----
    const LabelClassification classification = view.cachedLabelClassification();
    std::vector<SidebarSelection> selections = {SidebarSelection::library(kLibraries[0]),
        SidebarSelection::allLibraries(), SidebarSelection::mailbox(QStringLiteral("inbox")),
        SidebarSelection::gmailCategory(QStringLiteral("updates")), SidebarSelection::library(kLibraries[1])};
    if (!classification.userLabelTree.empty()) {
        const auto &root = classification.userLabelTree.front();
        selections.push_back(SidebarSelection::label(QString::fromStdString(root.path)));
        if (!root.children.empty())
            selections.push_back(SidebarSelection::label(QString::fromStdString(root.children.front().path)));
    }
    std::vector<double> changes, libraryChanges, rows;
    for (int round = 0; round < 5; ++round) {
        for (const SidebarSelection &selection : selections) {
            const auto t = Stopwatch::now();
            view.setSidebarSelection(selection);
            view.runChangeHandlers();
            const double ms = msSince(t);
            changes.push_back(ms);
            if (selection.kind() == SidebarSelection::Library || selection.kind() == SidebarSelection::AllLibraries)
                libraryChanges.push_back(ms);
            const auto r = Stopwatch::now();
            view.sidebar().refresh();
            rows.push_back(msSince(r));
        }
    }

    figure("messages", view.messageCount(), "count");
    figure("archive_mb", archiveBytes / 1e6, mbox.empty() ? "MB_estimated" : "MB");
    figure("startup_load_s", startup / 1000, "s");
    figure("startup_rss_mb", (rssLoaded - rssBefore) / 1024.0, "MB");
    figure("startup_rss_ratio", (rssLoaded - rssBefore) * 1024.0 / archiveBytes, "of_archive");
    figure("index_rebuilt_s", settled / 1000, "s");
    figure("settled_rss_mb", (rssSettled - rssBefore) / 1024.0, "MB");
    figure("keystroke_ms", median(keystrokes), "ms");
    figure("keystroke_max_ms", keystrokes.empty() ? 0 : *std::max_element(keystrokes.begin(), keystrokes.end()), "ms");
    figure("keystroke_searches_with_hits", hits, "count");
    figure("sidebar_ms", median(changes), "ms");
    figure("sidebar_library_ms", median(libraryChanges), "ms");
    figure("sidebar_max_ms", *std::max_element(changes.begin(), changes.end()), "ms");
    figure("sidebar_rows_ms", median(rows), "ms");
    return 0;
}
