// Classifies the labels of N generated messages, printing the time of one pass.
//
// Usage: bench_labels [messages (default 100000)] [distinct user labels (default 400)]

#include "core/EmailMessage.h"
#include "core/LabelClassification.h"

#include "../common/BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

int main(int argc, char **argv)
{
    // Each argument is read as a base-10 number; a default applies only when that argument is
    // absent.
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    const std::size_t userLabels = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 400;

    // Webmail labels as exports write them: system folders in several languages, categories,
    // read-state markers and nested user labels.
    std::vector<std::string> labels = {"Inbox", "Sent", "Important", "Starred", "Unread", "Opened", "Spam", "Trash",
        "Drafts", "Archived", "Category Personal", "Category Promotions", "Category Social", "Category Updates",
        "Category Forums", "[Imap]/Sent", "\\Important", "Bandeja de entrada", "Enviados", "Boîte de réception",
        "Posteingang", "受信トレイ", "IMAP_Seen", "Has Attachment", "Leído"};
    const std::size_t systemCount = labels.size();
    // Each user label is made from i % 40 and i / 40, so the default 400 give 40 projects times 10
    // areas, each pair once, and every third label gets a Sub level from i % 7; for example i = 3
    // gives "Project 3/Area 0/Sub 3".
    for (std::size_t i = 0; i < userLabels; ++i)
        labels.push_back("Project " + std::to_string(i % 40) + "/Area " + std::to_string(i / 40)
            + (i % 3 == 0 ? "/Sub " + std::to_string(i % 7) : std::string()));

    // A fixed seed gives every run the same messages, so timings compare across runs.
    std::mt19937_64 random(42);
    std::vector<EmailMessage> messages(count);
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < count; ++i) {
        EmailMessage &m = messages[i];
        m.id = "<" + std::to_string(i) + "@bench.example>";
        // Each message gets 2 to 5 labels, since n is 2 plus 0 to 3; a label can repeat within a
        // message.
        for (std::size_t l = 0, n = 2 + random() % 4; l < n; ++l) {
            // About one pick in three is a user label.
            const bool user = random() % 3 == 0;
            m.labels.push_back(user ? labels[systemCount + random() % userLabels] : labels[random() % systemCount]);
        }
        pairs += m.labels.size();
    }

    LabelClassification result;
    double best = 1e300;
    // Five builds over the same messages; best keeps the fastest, and result keeps the last build
    // for the summary.
    for (int run = 0; run < 5; ++run) {
        const auto start = Stopwatch::now();
        result = LabelClassification::build(messages);
        best = std::min(best, msSince(start));
    }
    std::printf("messages: %zu, (message, label) pairs: %zu, distinct labels: %zu\n", count, pairs, labels.size());
    std::printf(
        "LabelClassification::build: %.1f ms (best of 5), %.0f ns per pair\n", best, best * 1e6 / double(pairs));
    std::printf("result: %zu mailboxes, %zu categories, %zu user label roots\n", result.systemMailboxes.size(),
        result.gmailCategories.size(), result.userLabelTree.size());

    // A single timed pass calling systemMailbox on every pair, as the baseline for the build's
    // time.
    const auto start = Stopwatch::now();
    std::size_t named = 0;
    for (const EmailMessage &m : messages)
        for (const std::string &label : m.labels)
            named += LabelClassification::systemMailbox(label).has_value();
    std::printf("for comparison, systemMailbox(for:) on every pair without the memo: %.1f ms (%zu named)\n",
        msSince(start), named);
    return 0;
}
