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

#include <atomic>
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
    // Each copy is noted as an unfinished change before it begins and is written under a temporary
    // name that takes the stored name once complete; a new library's import is noted as unfinished
    // before it is listed. A copy cut short (the application ended, or `stop` was set) leaves its
    // change noted, for the next start to finish (see finishCopiesCutShort()).
    Result<std::vector<MBOXLibrary>> importFiles(
        const QList<QUrl> &files, const std::atomic<bool> *stop = nullptr) const;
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

    // A change of the library folder that was begun and has not ended, noted before its first
    // step in "changes.json" beside the manifest, so that the next start can finish it.
    struct Change {
        enum class Kind { Copy, Rename, Delete };
        Kind kind = Kind::Copy;
        // Copy: the entry the copy makes. Rename: the library's id and its new name. Delete: the
        // library's id and name.
        MBOXLibrary library;
        std::string source; // copy: the picked file's path
        std::vector<std::string> messageIDs; // delete: its messages' ids (for the system search)
        // Why its last try failed (said in the interface's language when it was noted); empty
        // while none has failed.
        std::string reason;
        friend bool operator==(const Change &, const Change &) = default;
    };
    // The changes begun and not ended, in the order they were noted; none when there is no file.
    // Entries this build cannot read (a kind written by a later build) are skipped here and kept
    // in the file by every change of it.
    Result<std::vector<Change>> unfinishedChanges() const;
    // How many entries of "changes.json" this build cannot read.
    Result<std::size_t> unreadableChangeCount() const;
    // Notes a change as begun (replacing one of its kind for the same library), or as ended.
    Result<void> noteChange(const Change &change) const;
    Result<void> endChange(Change::Kind kind, std::string_view libraryID) const;

    // What the next start does with the copies cut short: removes every temporary copy left in
    // "Libraries" (a name only a copy in progress has); lists the library of a copy that was
    // complete (its import noted as unfinished); and returns the copies that must be made again
    // from the picked file (still noted). Runs before any copy of this run starts.
    Result<std::vector<Change>> finishCopiesCutShort() const;
    // Makes a copy cut short again from its picked file, under the library it was to make, and
    // lists that library (its import noted as unfinished); the change ends. One told to stop stays
    // noted; one that fails otherwise ends.
    Result<MBOXLibrary> copyAgain(const Change &change, const std::atomic<bool> *stop = nullptr) const;
    // The temporary name of the copy that becomes `storedName`; true for such a name.
    static std::string temporaryCopyName(std::string_view storedName);
    static bool isTemporaryCopyName(std::string_view name);

    // A fresh lower-case UUID, "-" and the file name ("library.mbox" when empty), cut to at most
    // 255 bytes at a UTF-8 boundary, keeping the extension.
    static std::string storedFileName(std::string_view fileName);
    // The name of the file the user picked, as the library's stored file carries it after the
    // UUID that keeps it apart (cut as that name was); the library's name when it has no such file.
    static std::string pickedFileName(const MBOXLibrary &library);
    // True for a name that can only mean one entry of a folder: not empty, no "/", no NUL,
    // not "." or "..".
    static bool isSinglePathComponent(std::string_view name);

private:
    QString librariesFolder() const;
    QString manifestPath() const;
    QString importsPath() const;
    QString changesPath() const;
    // Copies `source` into "Libraries" under a temporary name, which becomes `stored` once the
    // copy is complete.
    Result<void> copyIn(const QString &source, const std::string &stored, const std::atomic<bool> *stop) const;
    QString m_base;
};

} // namespace tavrin
