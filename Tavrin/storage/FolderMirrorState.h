#pragma once
// The folder mirror's bookkeeping beside the store: a cache that can be made again at any time.
// What sync needs to be right lives in the store itself (MirrorHistory); this file keeps only this
// device's id, so that a store made anew beside it (the old one removed or lost) goes on as the
// same device and reads back what it had written in the sync folder.
//
// Table (PRAGMA user_version 4): meta  key -> value: "device".
// A file of the previous build (versions 1 to 3) is moved to "folder-mirror-earlier.db", where the
// store takes over what it knew once (MirrorHistory::create), and a new one keeps its device id. A
// file that cannot be read as bookkeeping is set aside as "folder-mirror-damaged.db" and made anew:
// nothing is lost, and the user's sync setting stays as it is.
// The file is owner-only. Used by one thread at a time (the folder mirror's worker).

#include "foundation/Result.h"
#include "platform/Database.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace tavrin {

class FolderMirrorState {
public:
    // Opens the file at `path`, making it when missing, and making it anew (the old one set aside)
    // when it is damaged. Fails only when no bookkeeping can be made there.
    static Result<FolderMirrorState> open(const QString &path);

    sql::Database &database() { return m_db; }
    // The device id the bookkeeping names; none in a new one.
    const std::optional<std::string> &device() const { return m_device; }
    Result<void> setDevice(const std::string &device);
    // Where a damaged bookkeeping was set aside by open(); none when it was whole.
    const std::optional<QString> &setAside() const { return m_setAside; }

private:
    explicit FolderMirrorState(sql::Database db)
        : m_db(std::move(db))
    {
    }
    static Result<FolderMirrorState> openAt(const std::string &name);

    sql::Database m_db;
    std::optional<std::string> m_device;
    std::optional<QString> m_setAside;
};

} // namespace tavrin
