#include "window/StartupLoad.h"

#include "window/ContentView.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace tavrin {

StartupLoad::StartupLoad(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void StartupLoad::run()
{
}

void StartupLoad::handleSpotlightActivity(const Activation &)
{
}

void StartupLoad::handleSpotlightSearchContinuation(const Activation &)
{
}

void StartupLoad::mergeMessages(const std::vector<EmailMessage> &messages)
{
    std::vector<EmailMessage> merged;
    std::unordered_map<std::string, std::size_t> place; // id -> position in `merged`
    auto put = [&](const EmailMessage &message) {
        if (auto found = place.find(message.id); found != place.end()) {
            merged[found->second] = message;
        } else {
            place.emplace(message.id, merged.size());
            merged.push_back(message);
        }
    };
    for (const EmailMessage &message : m_view.messages())
        put(message);
    for (const EmailMessage &message : messages)
        put(message);
    std::stable_sort(merged.begin(), merged.end(),
        [](const EmailMessage &a, const EmailMessage &b) { return a.date && (!b.date || *a.date > *b.date); });
    m_view.setMessages(std::move(merged));
}

} // namespace tavrin
