#pragma once
// A search index in memory for tests and measurements: it records every call, can fail a chosen
// call and can hold each answer back for a while.

#include "platform/SearchableIndex.h"

#include <QObject>

#include <chrono>
#include <map>

namespace tavrin {

class FakeSearchableIndex : public QObject, public SearchableIndex {
    Q_OBJECT
public:
    enum class Operation { IndexItems, DeleteItems, DeleteDomains };

    struct Call {
        Operation operation;
        std::vector<SearchableItem> items; // IndexItems
        std::vector<std::string> identifiers; // DeleteItems: unique identifiers; DeleteDomains: domains
    };

    explicit FakeSearchableIndex(QObject *parent = nullptr);

    // The `n`-th call (from 1) of `operation` fails with `error` and changes nothing.
    void failCall(Operation operation, int n, Error error);
    // Every answer arrives this long after the call (0: at the next turn of the event loop).
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    // When false, the fake keeps neither the calls nor the items (measurements of many batches).
    void setRecording(bool on) { m_recording = on; }

    const std::vector<Call> &calls() const { return m_calls; }
    int callCount(Operation operation) const;
    // What the index holds now, by unique identifier.
    const std::map<std::string, SearchableItem> &items() const { return m_items; }

    void indexItems(std::vector<SearchableItem> items, Completion completion) override;
    void deleteItems(std::vector<std::string> uniqueIdentifiers, Completion completion) override;
    void deleteDomains(std::vector<std::string> domainIdentifiers, Completion completion) override;

private:
    std::optional<Error> begin(Operation operation);
    void finish(Completion completion, std::optional<Error> error);

    struct Failure {
        Operation operation;
        int n;
        Error error;
    };
    std::vector<Failure> m_failures;
    std::map<Operation, int> m_counts;
    std::vector<Call> m_calls;
    std::map<std::string, SearchableItem> m_items;
    std::chrono::milliseconds m_delay {0};
    bool m_recording = true;
};

} // namespace tavrin
