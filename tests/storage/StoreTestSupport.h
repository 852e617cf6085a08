#pragma once
// Shared helpers of the storage tests: messages made to order and a store in a temporary folder.

#include "core/EmailMessage.h"
#include "platform/Database.h"
#include "storage/ModelContainer.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace tavrin::testsupport {

inline Date at(std::int64_t secondsSince1970)
{
    return Date(std::chrono::seconds(secondsSince1970));
}

inline EmailMessage message(std::string id, std::string library, std::string subject = {},
                            std::optional<Date> date = std::nullopt)
{
    EmailMessage m;
    m.id = std::move(id);
    m.sourceLibraryID = library;
    m.sourceLibraryName = "Library " + library;
    m.subject = std::move(subject);
    m.from = EmailAddress{std::string("Ana"), "ana@example.com"};
    m.date = date;
    m.snippet = "snippet";
    m.conversationID = "conv-" + m.id;
    return m;
}

inline EmailAttachment attachment(std::string id, std::string fileName, std::string bytes)
{
    EmailAttachment a;
    a.id = std::move(id);
    a.fileName = std::move(fileName);
    a.mimeType = "application/octet-stream";
    a.data = SharedString(std::move(bytes));
    return a;
}

// One integer from a query of fixed text.
inline std::int64_t scalar(ModelContainer &store, const char *sql)
{
    auto st = store.database().prepare(sql);
    if (!st || !st->step())
        return -1;
    return st->columnInt64(0);
}

// A store file in its own temporary folder.
struct TemporaryStore {
    QTemporaryDir dir;
    std::optional<ModelContainer> store;

    TemporaryStore()
    {
        auto opened = ModelContainer::open(dir.path() + "/default.store");
        if (!opened)
            qFatal("cannot open a store: %s", opened.error().message.c_str());
        store.emplace(std::move(*opened));
    }
    ModelContainer &operator*() { return *store; }
    ModelContainer *operator->() { return &*store; }
};

} // namespace tavrin::testsupport
