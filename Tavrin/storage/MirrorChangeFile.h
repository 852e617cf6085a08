#pragma once
// The change files through which devices share their stored messages in a sync folder. Each
// device writes only its own files, numbered in the order it wrote them:
//
//   <sync folder>/<device id>/<sequence, 10 digits>.change
//
// A file holds a batch of changes of that device. A change names a record by an identity of the
// mirror's own (message ids repeat, so they cannot name a record), carries a version (the last
// writer wins: the higher version, then the higher writer device id) and either the whole record
// or nothing, which says the record was deleted (a tombstone).
//
// The file is one header line followed by the payload:
//
//   TAVRIN-CHANGES 1 <payload size in bytes> <SHA-256 of the payload, lower-case hex>\n
//   {"device":"<id>","sequence":12,"changes":[
//       {"record":"<uuid>","version":1735732800000,"message":{...}},
//       {"record":"<uuid>","version":1735732800001,"deleted":true}]}
//
// A message holds every field of the stored record under the field's own name ("id",
// "sourceLibraryID", ... "category"): texts as strings (null for none), "date" as seconds since
// 1970 (null for none), the four list fields ("toData", "ccData", "labelsData", "referencesData")
// as base64 of their stored bytes, and "attachments" as an array of objects with "id", "fileName",
// "mimeType", "data" (base64), "contentID" and "isInline", in the message's order.
//
// Reading checks the header, the size, the digest and every field; a file that fails any check
// (half synced, damaged, from a newer version) is refused whole, never taken in part.

#include "foundation/Result.h"
#include "storage/PersistedEmailMessage.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The fields a partial change sets.
struct MirrorFields {
    std::string sourceLibraryName;
    std::optional<std::string> category;
    friend bool operator==(const MirrorFields &, const MirrorFields &) = default;
};

struct MirrorChange {
    std::string record; // the record's identity: a lower-case UUID
    std::int64_t version = 0;
    std::optional<PersistedEmailMessage> message; // the whole record
    std::optional<MirrorFields> fields; // a partial change; neither: the record was deleted

    bool isDeletion() const { return !message && !fields; }
};

struct MirrorChangeFile {
    std::string device; // the writing device's id: a lower-case UUID
    std::int64_t sequence = 0;
    std::vector<MirrorChange> changes;

    // The file's content. Bodies and attachment bytes that are read on first use are read here; one
    // that cannot be read fails it (another device would take an empty text for the record's).
    Result<QByteArray> encode() const;
    // The error code of decode() for a file of a later format.
    static constexpr int newerFormatCode = 2;
    // Reads a file's content, checking it whole.
    static Result<MirrorChangeFile> decode(const QByteArray &content);
    // The length of the whole file that the header at the start of `start` announces (the header
    // line and the payload); none when `start` begins with no change file header.
    static std::optional<qint64> announcedLength(QByteArrayView start);

    // "0000000012.change" for sequence 12.
    static QString fileName(std::int64_t sequence);
    // The sequence a change file's name gives; none for any other name.
    static std::optional<std::int64_t> sequenceOf(QStringView fileName);
    // A new device or record identity.
    static std::string newIdentity();
    // True for an identity as newIdentity() makes them (the name of a device folder, too).
    static bool isIdentity(QStringView text);
};

} // namespace tavrin
