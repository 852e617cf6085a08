/*
 * A search index held in memory, driven through its three operations. Each operation first asks
 * begin() whether this numbered call should fail, changes the held items only when it does not,
 * appends the call to the record when recording is on, and passes the completion to finish(),
 * which answers later on the event loop. Call counts, planned failures, the record and the items
 * are shared by all three operations.
 */
#include "platform/FakeSearchableIndex.h"

#include <QTimer>

#include "platform/Workers.h"

#include <algorithm>

namespace tavrin {

FakeSearchableIndex::FakeSearchableIndex(QObject *parent)
    : QObject(parent)
{
}

void FakeSearchableIndex::failCall(Operation operation, int n, Error error)
{
    m_failures.push_back({operation, n, std::move(error)});
}

int FakeSearchableIndex::callCount(Operation operation) const
{
    const auto it = m_counts.find(operation);
    return it == m_counts.end() ? 0 : it->second;
}

std::optional<Error> FakeSearchableIndex::begin(Operation operation)
{
    // Counts are kept per operation and start at 1, so failCall(DeleteItems, 2, e) makes the
    // second deleteItems answer e while the first answers none; calls are counted even when
    // recording is off.
    const int n = ++m_counts[operation];
    for (const Failure &f : m_failures) {
        if (f.operation == operation && f.n == n)
            return f.error;
    }
    return std::nullopt;
}

// The answer comes m_delay later through a timer tied to this object, so it never arrives once the
// fake is destroyed.
void FakeSearchableIndex::finish(Completion completion, std::optional<Error> error)
{
    // Pending work until the answer is given, as a real index's is.
    QTimer::singleShot(m_delay, this,
        [pending = std::make_shared<PendingWork>(), completion = std::move(completion),
            error = std::move(error)]() mutable {
            completion(error);
            pending.reset();
        });
}

void FakeSearchableIndex::indexItems(std::vector<SearchableItem> items, Completion completion)
{
    auto error = begin(Operation::IndexItems);
    // A repeated unique identifier keeps the last item, since insert_or_assign replaces it; a
    // failed call is still recorded below.
    if (!error && m_recording) {
        for (const SearchableItem &item : items)
            m_items.insert_or_assign(item.uniqueIdentifier, item);
    }
    if (m_recording)
        m_calls.push_back({Operation::IndexItems, std::move(items), {}});
    finish(std::move(completion), std::move(error));
}

void FakeSearchableIndex::deleteItems(std::vector<std::string> uniqueIdentifiers, Completion completion)
{
    auto error = begin(Operation::DeleteItems);
    if (!error) {
        for (const std::string &id : uniqueIdentifiers)
            m_items.erase(id);
    }
    if (m_recording)
        m_calls.push_back({Operation::DeleteItems, {}, std::move(uniqueIdentifiers)});
    finish(std::move(completion), std::move(error));
}

void FakeSearchableIndex::deleteDomains(std::vector<std::string> domainIdentifiers, Completion completion)
{
    auto error = begin(Operation::DeleteDomains);
    if (!error) {
        std::erase_if(m_items, [&](const auto &entry) {
            return std::find(domainIdentifiers.begin(), domainIdentifiers.end(), entry.second.domainIdentifier)
                != domainIdentifiers.end();
        });
    }
    if (m_recording)
        m_calls.push_back({Operation::DeleteDomains, {}, std::move(domainIdentifiers)});
    finish(std::move(completion), std::move(error));
}

} // namespace tavrin
