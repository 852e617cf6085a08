#pragma once
// The library folder: a private copy of every imported MBOX file in "Libraries" and the manifest
// "libraries.json" listing one MBOXLibrary per library. Every access to them goes through here.
// Stateless: every operation reads the manifest again. The manifest is replaced whole and
// atomically, pretty-printed with sorted keys and ISO-8601 dates; libraries come back newest
// import first (a stable sort).

#include "core/DiscoveredLibrary.h"
#include "core/MBOXLibrary.h"
#include "foundation/Result.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class LibraryStore {
public:
    // The base folder is the data root.
    LibraryStore();
    // Another base folder (tests).
    explicit LibraryStore(QString baseFolder);

    // The base folder; fails when the data folder cannot be had. Does not create it.
    Result<QString> baseDirectory() const;
    // Creates the base folder and its "Libraries" folder (private to the user).
    Result<void> ensureDirectories() const;
    // The manifest's entries, newest first; none when there is no manifest.
    Result<std::vector<MBOXLibrary>> loadLibraries() const;
    // Writes the manifest with the entries in the given order.
    Result<void> saveLibraries(const std::vector<MBOXLibrary> &libraries) const;

    // Copies each picked file into "Libraries" and lists it; returns the new entries, newest first.
    // A picked path that is not a regular file is refused. When the call fails, the copies it made
    // are removed again and the manifest is as before. A new entry is stamped later than every
    // library imported before it (not those adopted from the cloud), a second later when the clock
    // has not moved on, so the newest import is listed first now and after every reload.
    Result<std::vector<MBOXLibrary>> importFiles(const QList<QUrl> &files) const;
    // The stored file of a library. Fails for a library without a stored file and for a stored
    // name that is not a single path component.
    Result<QUrl> fileURL(const MBOXLibrary &library) const;
    // Lists a library found among the stored messages (no local file); an id already listed
    // returns its entry unchanged.
    Result<MBOXLibrary> adoptDiscoveredLibrary(const DiscoveredLibrary &discovered) const;
    // Renames a library to the trimmed name; a blank name or an unknown id changes nothing.
    Result<std::vector<MBOXLibrary>> renameLibrary(std::string_view id, std::string_view newName) const;
    // Removes a library's entry and its stored file (and its unfinished import); an unknown id
    // changes nothing.
    Result<std::vector<MBOXLibrary>> deleteLibrary(std::string_view id) const;

    // The libraries whose import began and did not end: the application ended, or storing failed,
    // before all of a library's messages were stored. Kept in "imports.json" beside the manifest,
    // so that the next start can finish them; none when there is no such file.
    Result<std::set<std::string>> unfinishedImports() const;
    // Notes the import of these libraries as begun (`unfinished`), or as ended.
    Result<void> markImports(const std::vector<std::string> &ids, bool unfinished) const;

    // A fresh lower-case UUID, "-" and the file name ("library.mbox" when empty), cut to at most
    // 255 bytes at a UTF-8 boundary, keeping the extension.
    static std::string storedFileName(std::string_view fileName);
    // True for a name that can only mean one entry of a folder: not empty, no "/", no NUL,
    // not "." or "..".
    static bool isSinglePathComponent(std::string_view name);

private:
    QString librariesFolder() const;
    QString manifestPath() const;
    QString importsPath() const;
    QString m_base;
};

} // namespace tavrin
