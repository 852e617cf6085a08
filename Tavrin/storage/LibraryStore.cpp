#include "storage/LibraryStore.h"

#include "core/NewestFirst.h"

#include "core/ModelJson.h"
#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "platform/FileErrors.h"
#include "platform/Paths.h"
#include "platform/Translations.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

// The file `from` (its name) could not be copied, for the system's reason `error`.
Unexpected<Error> notCopied(const QString &from, int error)
{
    //% "The file “%@” could not be copied: %@"
    //: Import error: the picked archive could not be copied into the library folder (the file's name, then the system's reason)
    return Translations::failed(
        Failure::of(QT_TRID_NOOP("file_not_copied"), {QFileInfo(from).fileName().toStdString()}, error));
}

// How much is copied between two looks at the stop flag.
constexpr std::size_t kCopyStep = 64u << 20;

// Copies a regular file to a new path (which must not exist), private to the user. Anything else
// (a FIFO, a device, a folder) is refused before a byte is read, so nothing blocks on it; a
// partial copy is removed. A copy told to stop ends with ECANCELED.
Result<void> copyRegularFile(const QString &from, const QString &to, const std::atomic<bool> *stop)
{
    auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(to);
    int in = ::open(source.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0)
        return notCopied(from, errno);
    struct stat info { };
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        //% "The file “%@” could not be copied: it is not a regular file."
        //: Import error: the picked path is a folder, a device or a pipe (the file's name)
        return Translations::failed(
            Failure::of(QT_TRID_NOOP("file_not_copied_not_regular"), {QFileInfo(from).fileName().toStdString()}));
    }
    ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
    int out = ::open(destination.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        int error = errno;
        ::close(in);
        return notCopied(from, error);
    }
    int error = 0;
    bool fallback = false;
    for (;;) {
        if (stopped()) {
            error = ECANCELED;
            break;
        }
        ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, kCopyStep, 0);
        if (n > 0)
            continue;
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) {
            fallback = true;
            break;
        }
        error = errno;
        break;
    }
    if (fallback) {
        std::vector<char> buffer(1 << 20);
        for (std::size_t copied = 0;; copied += buffer.size()) {
            if (copied % kCopyStep == 0 && stopped()) {
                error = ECANCELED;
                break;
            }
            ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                error = errno;
                break;
            }
            for (ssize_t written = 0; written < n;) {
                ssize_t w = ::write(out, buffer.data() + written, std::size_t(n - written));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    error = errno;
                    break;
                }
                written += w;
            }
            if (error)
                break;
        }
    }
    ::close(in);
    if (::close(out) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(destination.constData());
        return notCopied(from, error);
    }
    return {};
}

// The name without its extension: the part before the last ".", unless that dot starts the name.
std::string_view withoutExtension(std::string_view name)
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

// The longest prefix of `text` of at most `bytes` bytes that ends at a code point boundary.
std::string_view utf8Prefix(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The library `name` has no stored file (its name is not one of ours).
Error noStoredFile(const std::string &name)
{
    //% "The library “%@” has no stored file."
    //: Error: a library's entry does not name a file in the library folder (the library's name)
    return Translations::failed(Failure::of(QT_TRID_NOOP("library_no_stored_file"), {name})).error;
}

// The list file at `path` (`name` names it in the log) could not be read or written (`id`), for
// the system's reason `error`.
Unexpected<Error> listFileFailed(const char *id, std::string_view name, const QString &path, int error)
{
    //% "The list file “%@” could not be read: %@"
    //: Error: one of the application's own list files (of the libraries, of unfinished work) could not be read (its path, then the system's reason)
    (void)QT_TRID_NOOP("list_file_not_read");
    //% "The list file “%@” could not be written: %@"
    //: Error: one of the application's own list files could not be saved (its path, then the system's reason)
    (void)QT_TRID_NOOP("list_file_not_written");
    //% "The list file “%@” could not be removed: %@"
    //: Error: one of the application's own list files could not be removed (its path, then the system's reason)
    (void)QT_TRID_NOOP("list_file_not_removed");
    auto out = Translations::failed(Failure::of(id, {path.toStdString()}, error));
    out.error.message = std::string(name) + ": " + out.error.message;
    return out;
}

// The list file at `path` (`name` names it in the log) is damaged; `detail` says how, in the log.
Unexpected<Error> listFileDamaged(std::string_view name, const QString &path, const std::string &detail = {})
{
    //% "The list file “%@” is damaged."
    //: Error: one of the application's own list files holds what it cannot hold (its path)
    auto out = Translations::failed(Failure::of(QT_TRID_NOOP("list_file_damaged"), {path.toStdString()}));
    out.error.message = std::string(name) + ": " + out.error.message + (detail.empty() ? "" : " " + detail);
    return out;
}

// The bytes of the list file at `path` (`name` names it in errors); none when there is no file.
Result<std::optional<QByteArray>> readListFile(const QString &path, std::string_view name)
{
    if (!QFile::exists(path))
        return std::optional<QByteArray>();
    QFile file(path);
    errno = 0;
    bool read = file.open(QIODevice::ReadOnly);
    QByteArray bytes = read ? file.readAll() : QByteArray();
    if (!read || file.error() != QFileDevice::NoError)
        return listFileFailed("list_file_not_read", name, path, fileErrorNumber(file.error(), errno));
    return std::optional<QByteArray>(std::move(bytes));
}

// The list in the list file at `path` (`name` names it in errors); none when there is no file.
Result<std::optional<json::Value>> readList(const QString &path, std::string_view name)
{
    auto read = readListFile(path, name);
    if (!read)
        return unexpected(read.error());
    if (!*read)
        return std::optional<json::Value>();
    const QByteArray &bytes = **read;
    auto value = json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!value || !value->isArray())
        return listFileDamaged(name, path);
    return std::optional<json::Value>(std::move(*value));
}

// Replaces the list file at `path` (`name` names it in errors) with a list of what `elements`
// writes, readable by its owner only.
template <typename Elements>
Result<void> writeListFile(const QString &path, std::string_view name, const Elements &elements)
{
    std::string text;
    {
        json::Writer writer(text, json::Format::Pretty);
        writer.beginArray();
        elements(writer);
        writer.endArray();
    }
    text += '\n';
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return listFileFailed("list_file_not_written", name, path, fileErrorNumber(file.error(), errno));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    file.write(text.data(), qint64(text.size()));
    if (!file.commit())
        return listFileFailed("list_file_not_written", name, path, fileErrorNumber(file.error(), errno));
    return {};
}

constexpr std::string_view kManifestName = "The library list";
constexpr std::string_view kImportsName = "The list of unfinished imports";
constexpr std::string_view kChangesName = "The list of unfinished library changes";

// What marks a temporary copy's name; the rest is the UUID of the stored name it becomes.
constexpr std::string_view kTemporaryPrefix = ".partial-";
constexpr std::size_t kUuidLength = 36;

std::string_view kindName(LibraryStore::Change::Kind kind)
{
    switch (kind) {
    case LibraryStore::Change::Kind::Copy:
        return "copy";
    case LibraryStore::Change::Kind::Rename:
        return "rename";
    case LibraryStore::Change::Kind::Delete:
        return "delete";
    }
    return {};
}

std::optional<LibraryStore::Change::Kind> kindNamed(std::string_view name)
{
    for (auto kind :
        {LibraryStore::Change::Kind::Copy, LibraryStore::Change::Kind::Rename, LibraryStore::Change::Kind::Delete})
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

const std::string *stringMember(const json::Value &object, std::string_view key)
{
    const json::Value *member = object.find(key);
    return member && member->isString() ? &member->asString() : nullptr;
}

// The manifest at `path`, newest import first; none when there is no file.
Result<std::vector<MBOXLibrary>> readManifest(const QString &path)
{
    auto read = readListFile(path, kManifestName);
    if (!read)
        return unexpected(read.error());
    if (!*read)
        return std::vector<MBOXLibrary>();
    const QByteArray &bytes = **read;
    auto value = json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!value)
        return listFileDamaged(kManifestName, path, value.error().message);
    if (!value->isArray())
        return listFileDamaged(kManifestName, path, "It is not a list.");
    std::vector<MBOXLibrary> libraries;
    libraries.reserve(value->asArray().size());
    for (const json::Value &element : value->asArray()) {
        auto library = modeljson::readMBOXLibrary(element);
        if (!library)
            return listFileDamaged(kManifestName, path, library.error().message);
        libraries.push_back(std::move(*library));
    }
    sortNewestFirst(libraries);
    return libraries;
}

// The manifest's entries and the position of the entry with `id` among them (none when no entry
// has it). Loading makes the folders first.
struct LoadedList {
    std::vector<MBOXLibrary> list;
    std::optional<std::size_t> position;
};

Result<LoadedList> loadWithEntry(const LibraryStore &store, std::string_view id)
{
    auto list = store.loadLibraries();
    if (!list)
        return unexpected(list.error());
    LoadedList loaded {std::move(*list), std::nullopt};
    auto it = std::find_if(loaded.list.begin(), loaded.list.end(), [&](const MBOXLibrary &l) { return l.id == id; });
    if (it != loaded.list.end())
        loaded.position = std::size_t(it - loaded.list.begin());
    return loaded;
}

} // namespace

LibraryStore::LibraryStore()
{
    if (!QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).isEmpty())
        m_base = Paths::dataRoot();
}

LibraryStore::LibraryStore(QString baseFolder)
    : m_base(std::move(baseFolder))
{
}

QString LibraryStore::librariesFolder() const
{
    return m_base + QStringLiteral("/Libraries");
}

QString LibraryStore::manifestPath() const
{
    return m_base + QStringLiteral("/libraries.json");
}

QString LibraryStore::importsPath() const
{
    return m_base + QStringLiteral("/imports.json");
}

QString LibraryStore::changesPath() const
{
    return m_base + QStringLiteral("/changes.json");
}

namespace {

// The entries of "changes.json": those this build reads, and those it cannot (a kind written by a
// later build, say), kept as they are so that writing the list back loses none of them.
struct ChangeList {
    std::vector<LibraryStore::Change> known;
    std::vector<json::Value> unknown;
};

Result<ChangeList> readChanges(const QString &path)
{
    ChangeList list;
    auto value = readList(path, kChangesName);
    if (!value)
        return unexpected(value.error());
    if (!*value)
        return list;
    for (const json::Value &element : (*value)->asArray()) {
        const std::string *kind = element.isObject() ? stringMember(element, "kind") : nullptr;
        const auto known = kind ? kindNamed(*kind) : std::nullopt;
        const json::Value *library = element.isObject() ? element.find("library") : nullptr;
        auto entry = known && library ? modeljson::readMBOXLibrary(*library) : Result<MBOXLibrary>(MBOXLibrary());
        if (!known || !library || !entry) {
            list.unknown.push_back(element);
            continue;
        }
        LibraryStore::Change change;
        change.kind = *known;
        change.library = std::move(*entry);
        if (const std::string *source = stringMember(element, "source"))
            change.source = *source;
        if (const std::string *reason = stringMember(element, "reason"))
            change.reason = *reason;
        if (const json::Value *ids = element.find("messageIDs"); ids && ids->isArray())
            for (const json::Value &id : ids->asArray())
                if (id.isString())
                    change.messageIDs.push_back(id.asString());
        list.known.push_back(std::move(change));
    }
    return list;
}

Result<void> writeChanges(const QString &path, const ChangeList &list)
{
    if (list.known.empty() && list.unknown.empty()) {
        errno = 0;
        if (QFile::exists(path) && !QFile::remove(path))
            return listFileFailed("list_file_not_removed", kChangesName, path, errno != 0 ? errno : EIO);
        return {};
    }
    return writeListFile(path, kChangesName, [&](json::Writer &writer) {
        for (const json::Value &entry : list.unknown)
            writer.value(entry, true);
        for (const LibraryStore::Change &change : list.known) {
            writer.beginObject();
            writer.key("kind");
            writer.string(kindName(change.kind));
            writer.key("library");
            modeljson::write(writer, change.library, modeljson::KeyOrder::Sorted);
            if (!change.messageIDs.empty()) {
                writer.key("messageIDs");
                writer.beginArray();
                for (const std::string &id : change.messageIDs)
                    writer.string(id);
                writer.endArray();
            }
            if (!change.reason.empty()) {
                writer.key("reason");
                writer.string(change.reason);
            }
            if (!change.source.empty()) {
                writer.key("source");
                writer.string(change.source);
            }
            writer.endObject();
        }
    });
}

} // namespace

Result<std::vector<LibraryStore::Change>> LibraryStore::unfinishedChanges() const
{
    if (m_base.isEmpty())
        return std::vector<Change>();
    auto list = readChanges(changesPath());
    if (!list)
        return unexpected(list.error());
    return std::move(list->known);
}

Result<std::size_t> LibraryStore::unreadableChangeCount() const
{
    if (m_base.isEmpty())
        return std::size_t(0);
    auto list = readChanges(changesPath());
    if (!list)
        return unexpected(list.error());
    return list->unknown.size();
}

Result<void> LibraryStore::noteChange(const Change &change) const
{
    if (auto r = ensureDirectories(); !r)
        return r;
    auto changes = readChanges(changesPath());
    if (!changes)
        return unexpected(changes.error());
    std::erase_if(
        changes->known, [&](const Change &c) { return c.kind == change.kind && c.library.id == change.library.id; });
    changes->known.push_back(change);
    return writeChanges(changesPath(), *changes);
}

Result<void> LibraryStore::endChange(Change::Kind kind, std::string_view libraryID) const
{
    if (m_base.isEmpty())
        return {};
    auto changes = readChanges(changesPath());
    if (!changes)
        return unexpected(changes.error());
    const std::size_t before = changes->known.size();
    std::erase_if(changes->known, [&](const Change &c) { return c.kind == kind && c.library.id == libraryID; });
    if (changes->known.size() == before)
        return {};
    return writeChanges(changesPath(), *changes);
}

std::string LibraryStore::temporaryCopyName(std::string_view storedName)
{
    return std::string(kTemporaryPrefix) + std::string(storedName.substr(0, kUuidLength));
}

bool LibraryStore::isTemporaryCopyName(std::string_view name)
{
    if (name.size() != kTemporaryPrefix.size() + kUuidLength || !name.starts_with(kTemporaryPrefix))
        return false;
    const std::string_view uuid = name.substr(kTemporaryPrefix.size());
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        const char c = uuid[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

Result<std::vector<LibraryStore::Change>> LibraryStore::finishCopiesCutShort() const
{
    std::vector<Change> again;
    if (m_base.isEmpty())
        return again;
    if (!QFileInfo(librariesFolder()).isDir())
        return again; // no copy was ever made here
    // No copy runs at this point: every temporary copy is one cut short.
    const QStringList names = QDir(librariesFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isTemporaryCopyName(name.toStdString()))
            QFile::remove(librariesFolder() + '/' + name);
    }
    auto changes = unfinishedChanges();
    if (!changes)
        return unexpected(changes.error());
    for (const Change &change : *changes) {
        if (change.kind != Change::Kind::Copy)
            continue;
        auto loaded = loadWithEntry(*this, change.library.id);
        if (!loaded)
            return unexpected(loaded.error());
        const bool complete = isSinglePathComponent(change.library.fileName)
            && QFileInfo(librariesFolder() + '/' + QString::fromStdString(change.library.fileName)).isFile();
        if (loaded->position || complete) {
            // The copy was complete: its library is listed (once) and its import is to be finished.
            if (auto r = markImports({change.library.id}, true); !r)
                return unexpected(r.error());
            if (!loaded->position) {
                loaded->list.push_back(change.library);
                if (auto r = saveLibraries(loaded->list); !r)
                    return unexpected(r.error());
            }
            if (auto r = endChange(Change::Kind::Copy, change.library.id); !r)
                return unexpected(r.error());
            continue;
        }
        again.push_back(change);
    }
    return again;
}

Result<std::set<std::string>> LibraryStore::unfinishedImports() const
{
    const QString path = importsPath();
    std::set<std::string> ids;
    if (m_base.isEmpty())
        return ids;
    auto value = readList(path, kImportsName);
    if (!value)
        return unexpected(value.error());
    if (!*value)
        return ids;
    for (const json::Value &element : (*value)->asArray())
        if (element.isString())
            ids.insert(element.asString());
    return ids;
}

Result<void> LibraryStore::markImports(const std::vector<std::string> &ids, bool unfinished) const
{
    auto base = baseDirectory();
    if (!base)
        return unexpected(base.error());
    auto current = unfinishedImports();
    std::set<std::string> marked = current ? std::move(*current) : std::set<std::string>();
    const std::size_t before = marked.size();
    for (const std::string &id : ids) {
        if (unfinished)
            marked.insert(id);
        else
            marked.erase(id);
    }
    const QString path = importsPath();
    if (marked.size() == before && current)
        return {};
    if (marked.empty()) {
        errno = 0;
        if (QFile::exists(path) && !QFile::remove(path))
            return listFileFailed("list_file_not_removed", kImportsName, path, errno != 0 ? errno : EIO);
        return {};
    }
    return writeListFile(path, kImportsName, [&](json::Writer &writer) {
        for (const std::string &id : marked)
            writer.string(id);
    });
}

Result<QString> LibraryStore::baseDirectory() const
{
    if (m_base.isEmpty())
        //% "The application's data folder is not available."
        //: Error: the desktop names no folder for the application's data
        return Translations::failed(Failure::of(QT_TRID_NOOP("data_folder_unavailable")));
    return m_base;
}

Result<void> LibraryStore::ensureDirectories() const
{
    auto base = baseDirectory();
    if (!base)
        return unexpected(base.error());
    for (const QString &folder : {*base, librariesFolder()}) {
        errno = 0;
        if (!Paths::ensurePrivateFolder(folder)) {
            //% "The folder “%@” could not be created: %@"
            //: Error: a folder of the application's data could not be made (its path, then the system's reason)
            return Translations::failed(
                Failure::of(QT_TRID_NOOP("folder_not_created"), {folder.toStdString()}, errno != 0 ? errno : EIO));
        }
    }
    return {};
}

Result<std::vector<MBOXLibrary>> LibraryStore::loadLibraries() const
{
    if (auto r = ensureDirectories(); !r)
        return unexpected(r.error());
    return readManifest(manifestPath());
}

Result<void> LibraryStore::saveLibraries(const std::vector<MBOXLibrary> &libraries) const
{
    auto base = baseDirectory();
    if (!base)
        return unexpected(base.error());
    return writeListFile(manifestPath(), kManifestName, [&](json::Writer &writer) {
        for (const MBOXLibrary &library : libraries)
            modeljson::write(writer, library, modeljson::KeyOrder::Sorted);
    });
}

std::string LibraryStore::storedFileName(std::string_view fileName)
{
    // Composed form: the manifest reads names back composed, so the file must carry that form.
    const std::string name = text::nfc(fileName.empty() ? std::string_view("library.mbox") : fileName);
    std::string prefix = uuid::create();
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    prefix += '-';
    if (prefix.size() + name.size() <= kMaxNameBytes)
        return prefix + name;
    const std::string_view stem = withoutExtension(name);
    std::string_view extension = std::string_view(name).substr(stem.size());
    if (prefix.size() + extension.size() >= kMaxNameBytes)
        extension = {}; // an extension that leaves no room for the name is cut like the rest
    const std::string_view kept = extension.empty() ? std::string_view(name) : stem;
    std::size_t budget = kMaxNameBytes - prefix.size() - extension.size();
    for (;;) {
        std::string result = text::nfc(prefix + std::string(utf8Prefix(kept, budget)) + std::string(extension));
        if (result.size() <= kMaxNameBytes || budget == 0)
            return result;
        --budget;
    }
}

std::string LibraryStore::pickedFileName(const MBOXLibrary &library)
{
    const std::string_view stored = library.fileName;
    // "<uuid>-<picked name>", the UUID in lower case (see storedFileName()).
    if (stored.size() > kUuidLength + 1 && stored[kUuidLength] == '-'
        && isTemporaryCopyName(std::string(kTemporaryPrefix) + std::string(stored.substr(0, kUuidLength))))
        return std::string(stored.substr(kUuidLength + 1));
    return library.displayName;
}

bool LibraryStore::isSinglePathComponent(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

Result<std::vector<MBOXLibrary>> LibraryStore::importFiles(
    const QList<QUrl> &files, const std::atomic<bool> *stop) const
{
    if (files.isEmpty())
        return std::vector<MBOXLibrary>();
    if (auto r = ensureDirectories(); !r)
        return unexpected(r.error());
    auto list = loadLibraries();
    if (!list)
        return unexpected(list.error());

    // Copies made by this call, and the changes it noted; on a failure the copies are removed
    // again, so that no copy is left without its manifest entry, and the changes end. A copy told
    // to stop leaves its change noted: the next start makes it again.
    std::vector<QString> copies;
    std::vector<MBOXLibrary> added;
    auto fail = [&](Error error, bool stopped = false) -> Result<std::vector<MBOXLibrary>> {
        for (const QString &copy : copies)
            QFile::remove(copy);
        if (!stopped) {
            std::vector<std::string> ids;
            for (const MBOXLibrary &library : added) {
                (void)endChange(Change::Kind::Copy, library.id);
                ids.push_back(library.id);
            }
            (void)markImports(ids, false);
        }
        return unexpected(std::move(error));
    };

    // Each new entry is stamped later than every library imported here before it (a second later
    // when the clock has not moved on), so that the newest import comes first in every listing,
    // whatever the order of equal stamps in the manifest. Libraries adopted from the cloud carry
    // their messages' dates and are left out.
    std::optional<Date> latest;
    for (const MBOXLibrary &library : *list) {
        if (!library.isCloudDerived && (!latest || library.importedAt > *latest))
            latest = library.importedAt;
    }
    for (const QUrl &url : files) {
        if (!url.isLocalFile()) {
            //% "The file “%@” is not a local file."
            //: Import error: the picked address is not a file on this computer (the address)
            Failure notLocal = Failure::of(QT_TRID_NOOP("file_not_local"), {url.toString().toStdString()});
            return fail(Translations::failed(std::move(notLocal)).error);
        }
        const std::string lastComponent = url.fileName().toStdString();
        const std::string stored = storedFileName(lastComponent);
        const std::string_view baseName = withoutExtension(lastComponent);
        MBOXLibrary library;
        library.id = uuid::create();
        library.displayName = text::nfc(baseName.empty() ? std::string_view(lastComponent) : baseName);
        library.fileName = stored;
        library.importedAt = date::now();
        if (latest && library.importedAt <= *latest)
            library.importedAt = *latest + std::chrono::seconds(1);
        latest = library.importedAt;
        library.isCloudDerived = false;

        // The copy is noted before it begins, and written under a temporary name that takes its
        // stored name once complete: a copy cut short never passes for a whole one.
        Change change;
        change.kind = Change::Kind::Copy;
        change.library = library;
        change.source = QFile::encodeName(url.toLocalFile()).toStdString();
        if (auto r = noteChange(change); !r)
            return fail(r.error());
        added.push_back(library);
        if (auto r = copyIn(url.toLocalFile(), stored, stop); !r)
            return fail(r.error(), r.error().code == ECANCELED);
        copies.push_back(librariesFolder() + '/' + QString::fromStdString(stored));
        list->push_back(library);
    }
    // The new libraries' imports count as unfinished from before they are listed until their
    // messages are stored: an import cut short is finished at the next start.
    std::vector<std::string> ids;
    for (const MBOXLibrary &library : added)
        ids.push_back(library.id);
    if (auto r = markImports(ids, true); !r)
        return fail(r.error());
    if (auto r = saveLibraries(*list); !r)
        return fail(r.error());
    for (const MBOXLibrary &library : added)
        (void)endChange(Change::Kind::Copy, library.id); // listed: the next start finds the library
    // Each entry was stamped later than the one before: the last picked comes first.
    std::reverse(added.begin(), added.end());
    return added;
}

Result<void> LibraryStore::copyIn(const QString &source, const std::string &stored, const std::atomic<bool> *stop) const
{
    const QString temporary = librariesFolder() + '/' + QString::fromStdString(temporaryCopyName(stored));
    const QString destination = librariesFolder() + '/' + QString::fromStdString(stored);
    QFile::remove(temporary);
    if (auto r = copyRegularFile(source, temporary, stop); !r)
        return r;
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(destination).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporary);
        return notCopied(source, error);
    }
    return {};
}

Result<MBOXLibrary> LibraryStore::copyAgain(const Change &change, const std::atomic<bool> *stop) const
{
    auto loaded = loadWithEntry(*this, change.library.id);
    if (!loaded)
        return unexpected(loaded.error());
    const MBOXLibrary &library = change.library;
    auto ended = [&](Error error) -> Result<MBOXLibrary> {
        (void)endChange(Change::Kind::Copy, library.id);
        return unexpected(std::move(error));
    };
    if (!loaded->position) {
        if (!isSinglePathComponent(library.fileName))
            return ended(noStoredFile(library.displayName));
        if (auto r = copyIn(QFile::decodeName(change.source.c_str()), library.fileName, stop); !r) {
            if (r.error().code == ECANCELED)
                return unexpected(r.error());
            return ended(r.error());
        }
        // A copy that cannot be listed is not kept.
        const QString copy = librariesFolder() + '/' + QString::fromStdString(library.fileName);
        if (auto r = markImports({library.id}, true); !r) {
            QFile::remove(copy);
            return ended(r.error());
        }
        loaded->list.push_back(library);
        if (auto r = saveLibraries(loaded->list); !r) {
            QFile::remove(copy);
            (void)markImports({library.id}, false);
            return ended(r.error());
        }
    }
    (void)endChange(Change::Kind::Copy, library.id);
    return library;
}

Result<QUrl> LibraryStore::fileURL(const MBOXLibrary &library) const
{
    if (auto r = ensureDirectories(); !r)
        return unexpected(r.error());
    if (!isSinglePathComponent(library.fileName))
        return unexpected(noStoredFile(library.displayName));
    return QUrl::fromLocalFile(librariesFolder() + '/' + QString::fromStdString(library.fileName));
}

Result<MBOXLibrary> LibraryStore::adoptDiscoveredLibrary(const DiscoveredLibrary &discovered) const
{
    auto loaded = loadWithEntry(*this, discovered.id);
    if (!loaded)
        return unexpected(loaded.error());
    if (loaded->position)
        return loaded->list[*loaded->position];
    std::vector<MBOXLibrary> &list = loaded->list;
    MBOXLibrary library;
    library.id = discovered.id;
    library.displayName = discovered.displayName;
    library.fileName.clear();
    library.importedAt = discovered.latestDate.value_or(date::now());
    library.isCloudDerived = true;
    list.push_back(library);
    if (auto r = saveLibraries(list); !r)
        return unexpected(r.error());
    return library;
}

Result<std::vector<MBOXLibrary>> LibraryStore::renameLibrary(std::string_view id, std::string_view newName) const
{
    const std::string_view name = text::trimmed(newName);
    if (name.empty())
        return loadLibraries();
    auto loaded = loadWithEntry(*this, id);
    if (!loaded)
        return unexpected(loaded.error());
    std::vector<MBOXLibrary> &list = loaded->list;
    if (!loaded->position)
        return std::move(list);
    list[*loaded->position].displayName = std::string(name);
    if (auto r = saveLibraries(list); !r)
        return unexpected(r.error());
    sortNewestFirst(list);
    return std::move(list);
}

Result<std::vector<MBOXLibrary>> LibraryStore::deleteLibrary(std::string_view id) const
{
    // The library folder is left as it is: gone, it holds no file; one that cannot be made private
    // still holds the file, whose removal is what succeeds or fails. The data folder must be there
    // (else its manifest would read as empty).
    auto base = baseDirectory();
    if (!base)
        return unexpected(base.error());
    if (!QFileInfo(*base).isDir()) {
        if (auto r = ensureDirectories(); !r)
            return unexpected(r.error());
    }
    auto read = readManifest(manifestPath());
    if (!read)
        return unexpected(read.error());
    std::vector<MBOXLibrary> &list = *read;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const MBOXLibrary &l) { return l.id == id; });
    if (entry == list.end())
        return std::move(list);
    const MBOXLibrary removed = *entry;
    list.erase(entry);
    // A name that is not a single path component cannot be ours: the library counts as having no
    // stored file, and nothing outside the folder is touched.
    if (isSinglePathComponent(removed.fileName)) {
        const QByteArray path = QFile::encodeName(librariesFolder() + '/' + QString::fromStdString(removed.fileName));
        if (::unlink(path.constData()) != 0) {
            const int error = errno;
            if (error != ENOENT && error != ENOTDIR) {
                //% "The file of the library “%@” could not be removed: %@"
                //: Delete error: the library's stored copy of its archive stays; the system's reason
                return Translations::failed(
                    Failure::of(QT_TRID_NOOP("library_file_not_removed"), {removed.displayName}, error));
            }
        }
    }
    if (auto r = saveLibraries(list); !r)
        return unexpected(r.error());
    (void)markImports({removed.id}, false); // nothing is left to finish
    return std::move(list);
}

} // namespace tavrin
