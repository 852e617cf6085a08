#pragma once
// The search index on this machine: its own SQLite file (mode 0600) with a full-text table over the
// items' text attributes. The database work runs on a thread of its own, one task after another;
// completions come back on the thread that made the index (the main thread).

#include "platform/SearchableIndex.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tavrin {

class LocalSearchableIndex : public QObject, public SearchableIndex {
    Q_OBJECT
public:
    using SearchCompletion = std::function<void(Result<std::vector<std::string>> identifiers)>;

    // The index file in the data root.
    static QString defaultPath();

    // Opens (or creates) the file at `path` on first use; a folder that does not exist yet is made
    // private (0700). When the file cannot be opened, each operation completes with that error.
    explicit LocalSearchableIndex(const QString &path, QObject *parent = nullptr);
    // Finishes the tasks already handed in; their completions are dropped.
    ~LocalSearchableIndex() override;

    QString path() const;

    void indexItems(std::vector<SearchableItem> items, Completion completion) override;
    void deleteItems(std::vector<std::string> uniqueIdentifiers, Completion completion) override;
    void deleteDomains(std::vector<std::string> domainIdentifiers, Completion completion) override;

    // The unique identifiers of the items that match every word of `query`, best match first, at
    // most `limit`. The words are matched as plain words (case and accents ignored); the query
    // language of the full-text engine is not available to the user. Expired items are left out.
    void search(const std::string &query, int limit, SearchCompletion completion);

private:
    struct Worker;
    std::unique_ptr<Worker> d;
};

} // namespace tavrin
