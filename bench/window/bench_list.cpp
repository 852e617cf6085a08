// Cost of showing a new filtered list in the message list: after a keystroke the window hands the
// list a new filtered list of 100,000 messages, the model resets once (finding the selected
// message's row again) and the list view lays out and draws its visible rows.
//
// Usage: bench_list [messages]   (default 100000)

#include "app/StaticQmlPlugins.h"
#include "message/MessageListModel.h"
#include "platform/QmlViews.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace tavrin;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Two filtered lists to switch between, as typing narrows and widens a search.
class Lists : public MessageListSource {
public:
    std::vector<EmailMessage> all;
    std::vector<EmailMessage> narrowed;
    bool showsAll = true;
    QHash<QString, int> counts;

    int messageCount() const override { return int(current().size()); }
    const EmailMessage &message(int row) const override { return current()[size_t(row)]; }
    std::optional<int> conversationCount(const std::string &conversationID) const override
    {
        const auto found = counts.constFind(QString::fromStdString(conversationID));
        return found == counts.constEnd() ? std::nullopt : std::optional<int>(*found);
    }

private:
    const std::vector<EmailMessage> &current() const { return showsAll ? all : narrowed; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    Lists lists;
    lists.all.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        EmailMessage m;
        m.id = "<message-" + std::to_string(i) + "@example.com>";
        m.subject = "Subject number " + std::to_string(i);
        m.from = EmailAddress {
            std::string("Sender ") + std::to_string(i % 5000), "sender" + std::to_string(i % 5000) + "@example.com"};
        m.date = Date(std::chrono::seconds(1'750'000'000 - i * 60));
        m.snippet = "A snippet of the message body, long enough to wrap onto a second line of the row.";
        m.conversationID = "conversation-" + std::to_string(i / 3);
        if (i % 7 == 0)
            m.attachments.resize(1);
        lists.all.push_back(std::move(m));
    }
    for (int i = 0; i < count; i += 2)
        lists.narrowed.push_back(lists.all[size_t(i)]);
    for (const EmailMessage &m : lists.all)
        ++lists.counts[QString::fromStdString(m.conversationID)];

    MessageListModel model(lists);
    QQmlEngine engine;
    QQmlComponent component(&engine, qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("MessagesListView")));
    QObject *view = component.createWithInitialProperties({{"messages", QVariant::fromValue(&model)},
        {"searchText", QStringLiteral("invoice")}, {"activeLibraryTitle", QStringLiteral("All Libraries")}});
    if (!view) {
        std::fprintf(stderr, "bench_list: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(420, 800);
    auto *item = qobject_cast<QQuickItem *>(view);
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    // A message near the middle of both lists is selected.
    model.setSelectedMessageID(QString::fromStdString(lists.all[size_t(count / 2)].id));
    window.grabWindow();

    std::vector<double> resets, frames;
    for (int round = 0; round < 21; ++round) {
        lists.showsAll = !lists.showsAll;
        const auto start = Clock::now();
        model.sourceReset();
        resets.push_back(msSince(start));
        window.grabWindow(); // lays out and draws the rows now visible
        frames.push_back(msSince(start));
    }
    // The same without a selection: only the reset and the view's own work.
    model.setSelectedMessageID(QString());
    std::vector<double> bare;
    for (int round = 0; round < 21; ++round) {
        lists.showsAll = !lists.showsAll;
        const auto start = Clock::now();
        model.sourceReset();
        bare.push_back(msSince(start));
        window.grabWindow();
    }
    std::printf("figure list_rows %d rows\n", count);
    std::printf("figure list_model_reset_unselected_ms %.2f ms\n", median(bare));
    std::printf("figure list_model_reset_ms %.2f ms\n", median(resets));
    std::printf("figure list_reset_ms %.2f ms\n", median(frames));
    delete view;
    return 0;
}
