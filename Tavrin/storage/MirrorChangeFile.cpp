/*
 * Turns a MirrorChangeFile into the bytes of a change file and back. encode writes each change as
 * a JSON object holding either the whole message, the two partial fields or a deletion mark, then
 * puts a header line in front of the compact payload with the format, the payload's size and its
 * SHA-256. decode checks that header first, then the JSON, reading each member through a Reader
 * that only records failure so that one check at the end covers many reads. Any failed check
 * refuses the whole file. Small static helpers name files by sequence and make or check the
 * lower-case UUIDs that identify devices and records.
 */
#include "storage/MirrorChangeFile.h"

#include "foundation/Uuid.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cctype>
#include <cmath>

namespace tavrin {

namespace {

// The first of the four space-separated header fields; decode and announcedLength refuse any start
// that does not carry exactly this text.
constexpr QByteArrayView kMagic = "TAVRIN-CHANGES";
// Format 1 holds whole records and tombstones; format 2 partial changes as well.
constexpr int kWholeFormat = 1;
constexpr int kPartialFormat = 2;
// The largest number that fits in the ten digits fileName pads to, so a sequence above it could
// not be named by a change file.
constexpr std::int64_t kMaxSequence = 9'999'999'999;
// Versions and dates travel as JSON numbers, which hold integers exactly up to 2^53.
constexpr double kMaxExactInteger = 9007199254740992.0;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}
QJsonValue optionalText(const std::optional<std::string> &s)
{
    // A missing value becomes JSON null, which Reader::optionalText turns back into none.
    return s ? QJsonValue(text(*s)) : QJsonValue(QJsonValue::Null);
}
QJsonValue optionalBody(const std::optional<SharedString> &s)
{
    if (!s)
        return QJsonValue(QJsonValue::Null);
    const std::string_view v = s->view();
    // Bodies go out as text rather than base64, so a body that is not valid UTF-8 is not carried
    // byte for byte.
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}
QString base64(std::string_view bytes)
{
    // Raw bytes such as the stored list fields and attachment data travel as Latin-1 base64 text,
    // which Reader::bytes decodes strictly.
    return QString::fromLatin1(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64());
}

// Writes one member for each field of the stored record, under the names readMessage reads back;
// any field added to one must be added to the other.
QJsonObject messageObject(const PersistedEmailMessage &m)
{
    QJsonArray attachments;
    for (const PersistedEmailAttachment &a : m.attachments) {
        attachments.append(QJsonObject {
            {QStringLiteral("id"), text(a.id)},
            {QStringLiteral("fileName"), text(a.fileName)},
            {QStringLiteral("mimeType"), text(a.mimeType)},
            {QStringLiteral("data"), base64(a.data.view())},
            {QStringLiteral("contentID"), optionalText(a.contentID)},
            {QStringLiteral("isInline"), a.isInline},
        });
    }
    return QJsonObject {
        {QStringLiteral("id"), text(m.id)},
        {QStringLiteral("sourceLibraryID"), text(m.sourceLibraryID)},
        {QStringLiteral("sourceLibraryName"), text(m.sourceLibraryName)},
        {QStringLiteral("subject"), text(m.subject)},
        {QStringLiteral("fromName"), optionalText(m.fromName)},
        {QStringLiteral("fromAddress"), text(m.fromAddress)},
        {QStringLiteral("toData"), base64(m.toData)},
        {QStringLiteral("ccData"), base64(m.ccData)},
        {QStringLiteral("date"),
            m.date ? QJsonValue(double(m.date->time_since_epoch().count())) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("snippet"), text(m.snippet)},
        {QStringLiteral("plainBody"), optionalBody(m.plainBody)},
        {QStringLiteral("htmlBody"), optionalBody(m.htmlBody)},
        {QStringLiteral("labelsData"), base64(m.labelsData)},
        {QStringLiteral("conversationID"), text(m.conversationID)},
        {QStringLiteral("inReplyTo"), optionalText(m.inReplyTo)},
        {QStringLiteral("referencesData"), base64(m.referencesData)},
        {QStringLiteral("category"), optionalText(m.category)},
        {QStringLiteral("attachments"), attachments},
    };
}

// Reads the members of one object, remembering the first member that is missing or of the wrong
// type; the caller checks `ok` once at the end.
class Reader {
public:
    // Keeps only a reference, so the object must outlive the Reader; every caller here builds it
    // from a local QJsonObject.
    explicit Reader(const QJsonObject &object)
        : m_object(object)
    {
    }

    bool ok() const { return m_ok; }

    std::string text(const char *key) { return expectString(key).toStdString(); }
    // Null gives none; a missing member is not null, so it reaches expectString and fails the
    // reader.
    std::optional<std::string> optionalText(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isNull())
            return std::nullopt;
        return expectString(key).toStdString();
    }
    // Bodies come back as text and are wrapped into a SharedString only when present.
    std::optional<SharedString> optionalBody(const char *key)
    {
        std::optional<std::string> t = optionalText(key);
        if (!t)
            return std::nullopt;
        return SharedString(std::move(*t));
    }
    // Strict decoding: any character outside the base64 alphabet fails the reader instead of being
    // skipped.
    std::string bytes(const char *key)
    {
        const QByteArray encoded = expectString(key).toLatin1();
        auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            m_ok = false;
            return {};
        }
        return decoded.decoded.toStdString();
    }
    // Only a JSON true or false passes; the number 1 or the string "true" fails.
    bool boolean(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isBool())
            m_ok = false;
        return v.toBool();
    }
    // A whole number in [minimum, 2^53]; none when the member is null and `nullable`.
    std::optional<std::int64_t> integer(const char *key, double minimum, bool nullable = false)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (nullable && v.isNull())
            return std::nullopt;
        // A value that is not a number becomes NaN here, so the finite check below rejects it as
        // well.
        const double d = v.toDouble(std::nan(""));
        // For example 12.0 passes as 12, while 12.5, -3 with a minimum of 1, or 2^53 + 2 fail.
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < minimum || d > kMaxExactInteger) {
            m_ok = false;
            // On failure a value of 0 is still returned, so value_or at the call site never stands
            // in for a failed read; only ok() shows it.
            return std::int64_t(0);
        }
        return std::int64_t(d);
    }
    QJsonArray array(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isArray())
            m_ok = false;
        return v.toArray();
    }
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }
    void fail() { m_ok = false; }

private:
    // Every string read goes through here, so a wrong type anywhere marks the whole object failed
    // while reading continues with an empty string.
    QString expectString(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isString())
            m_ok = false;
        return v.toString();
    }

    const QJsonObject &m_object;
    bool m_ok = true;
};

// Gives none for any failed field; an attachment that fails returns at once, the message's own
// fields are judged together at the end.
std::optional<PersistedEmailMessage> readMessage(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Reader r(object);
    PersistedEmailMessage m;
    m.id = r.text("id");
    m.sourceLibraryID = r.text("sourceLibraryID");
    m.sourceLibraryName = r.text("sourceLibraryName");
    m.subject = r.text("subject");
    m.fromName = r.optionalText("fromName");
    m.fromAddress = r.text("fromAddress");
    m.toData = r.bytes("toData");
    m.ccData = r.bytes("ccData");
    // Dates may be negative down to -2^53 seconds, and null means the message has no date.
    if (auto seconds = r.integer("date", -kMaxExactInteger, true))
        m.date = Date(std::chrono::seconds(*seconds));
    m.snippet = r.text("snippet");
    m.plainBody = r.optionalBody("plainBody");
    m.htmlBody = r.optionalBody("htmlBody");
    m.labelsData = r.bytes("labelsData");
    m.conversationID = r.text("conversationID");
    m.inReplyTo = r.optionalText("inReplyTo");
    m.referencesData = r.bytes("referencesData");
    m.category = r.optionalText("category");
    // A non-array makes the loop run over an empty array while r records the failure, which the
    // final check turns into none.
    for (const QJsonValue &item : r.array("attachments")) {
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject a = item.toObject();
        Reader ar(a);
        PersistedEmailAttachment attachment(ar.text("id"), ar.text("fileName"), ar.text("mimeType"),
            SharedString(ar.bytes("data")), ar.optionalText("contentID"), ar.boolean("isInline"));
        // Each attachment has its own Reader, so its failures must be checked here; r.ok() below
        // does not see them.
        if (!ar.ok())
            return std::nullopt;
        m.attachments.push_back(std::move(attachment));
    }
    if (!r.ok())
        return std::nullopt;
    return m;
}

// Builds the error for a damaged file with code 0, e.g. "The change file is incomplete or damaged:
// no header line." alongside the translatable reason.
Unexpected<Error> refused(const char *why)
{
    //% "it is incomplete or damaged"
    //: Why a change file of another device was not read (after "The change file … cannot be read:")
    Failure said = Failure::of(QT_TRID_NOOP("sync_refused_damaged"));
    return {Error {std::string("The change file is incomplete or damaged: ") + why + ".", 0, std::move(said)}};
}

} // namespace

// Changes are written in the order of `changes`, each as record, version and exactly one of
// message, fields or deleted.
Result<QByteArray> MirrorChangeFile::encode() const
{
    QJsonArray list;
    // Stays at format 1 unless some change is partial, so a batch of whole records and tombstones
    // remains readable by readers of format 1 only.
    int format = kWholeFormat;
    for (const MirrorChange &change : changes) {
        QJsonObject item {
            {QStringLiteral("record"), text(change.record)},
            {QStringLiteral("version"), double(change.version)},
        };
        if (change.message) {
            // A message part that unreadablePart reports fails the whole encode, carrying the
            // record's id and the reported error code, instead of writing the record without it.
            if (auto error = unreadablePart(*change.message))
                return failure(
                    "The record “" + change.message->id + "” cannot be read: " + error->message, error->code);
            item.insert(QStringLiteral("message"), messageObject(*change.message));
        } else if (change.fields) {
            format = kPartialFormat;
            item.insert(QStringLiteral("fields"),
                QJsonObject {{QStringLiteral("sourceLibraryName"), text(change.fields->sourceLibraryName)},
                    {QStringLiteral("category"), optionalText(change.fields->category)}});
        } else {
            // A change with neither message nor fields is a deletion and carries only the mark
            // true, which decode requires.
            item.insert(QStringLiteral("deleted"), true);
        }
        list.append(item);
    }
    const QJsonObject root {
        {QStringLiteral("device"), text(device)},
        {QStringLiteral("sequence"), double(sequence)},
        {QStringLiteral("changes"), list},
    };
    // The digest and size below are taken over exactly these compact bytes, so the payload must
    // not be reformatted after this point.
    const QByteArray payload = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // For example "TAVRIN-CHANGES 1 42 " followed by 64 lower-case hex digits and a newline for a
    // 42-byte payload; the payload follows directly.
    QByteArray out = kMagic.toByteArray() + ' ' + QByteArray::number(format) + ' '
        + QByteArray::number(payload.size()) + ' '
        + QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() + '\n';
    out += payload;
    return out;
}

// Checks run from cheap to costly: header shape, format, size, digest, JSON, then every change;
// the first failure refuses the whole file.
Result<MirrorChangeFile> MirrorChangeFile::decode(const QByteArray &content)
{
    const qsizetype newline = content.indexOf('\n');
    // The header must end within the first 201 bytes, so a file with no newline near its start is
    // refused without scanning further.
    if (newline < 0 || newline > 200)
        return refused("no header line");
    const QList<QByteArray> header = content.left(newline).split(' ');
    // Exactly four fields separated by single spaces; a doubled space yields an empty field and a
    // count other than four.
    if (header.size() != 4 || header[0] != kMagic)
        return refused("no change file header");
    bool numeric = false;
    const qlonglong format = header[1].toLongLong(&numeric);
    // The format must be written in its plain form: "01" or "+1" read as 1 but differ from
    // QByteArray::number(1) and are refused.
    if (!numeric || format < kWholeFormat || header[1] != QByteArray::number(format))
        return refused("a format this version does not read");
    // A newer format gets its own error code, newerFormatCode, so callers can tell an outdated
    // reader from a damaged file.
    if (format > kPartialFormat) {
        //% "it was made by a newer version of Tavrin"
        //: Why a change file of another device was not read: update the application on this device
        Failure said = Failure::of(QT_TRID_NOOP("sync_refused_newer"));
        return unexpected(Error {"The change file was made by a newer Tavrin.", newerFormatCode, std::move(said)});
    }
    bool sizeOk = false;
    const qlonglong size = header[2].toLongLong(&sizeOk);
    const QByteArray payload = content.mid(newline + 1);
    // The payload must be exactly the announced size; a file still being synced is shorter, and
    // extra trailing bytes fail too.
    if (!sizeOk || size != payload.size())
        return refused("its size does not match");
    // The hex text is compared as written, so a digest in upper-case hex does not match the
    // lower-case one computed here.
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() != header[3])
        return refused("its digest does not match");

    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    // Any parse error, or a top-level array instead of an object, is refused.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refused("its content is no JSON object");
    const QJsonObject root = document.object();
    Reader r(root);
    MirrorChangeFile file;
    file.device = r.text("device");
    // A sequence below 1 fails the reader, so the 0 from value_or never survives the check that
    // follows.
    file.sequence = r.integer("sequence", 1).value_or(0);
    const QJsonArray list = r.array("changes");
    // The writing device's id must be a lower-case UUID as newIdentity makes them, and the
    // sequence must fit the ten-digit file name.
    if (!r.ok() || !isIdentity(QString::fromStdString(file.device)) || file.sequence > kMaxSequence)
        return refused("its header fields are wrong");
    file.changes.reserve(std::size_t(list.size()));
    for (const QJsonValue &item : list) {
        if (!item.isObject())
            return refused("a change is no object");
        const QJsonObject object = item.toObject();
        Reader cr(object);
        MirrorChange change;
        change.record = cr.text("record");
        change.version = cr.integer("version", 1).value_or(0);
        // Presence decides the kind, whatever the member's value; the value of "deleted" is
        // checked separately below.
        const bool deleted = cr.has("deleted");
        const bool partial = cr.has("fields");
        // Exactly one of deleted, fields and message must be present, and partial changes are
        // refused in a file that declares format 1.
        if (int(deleted) + int(partial) + int(cr.has("message")) != 1 || !cr.ok()
            || !isIdentity(QString::fromStdString(change.record)) || (partial && format < kPartialFormat))
            return refused("a change is malformed");
        if (deleted) {
            // A deletion must carry true; "deleted": false or a non-boolean refuses the file.
            if (!cr.boolean("deleted") || !cr.ok())
                return refused("a change is malformed");
        } else if (partial) {
            const QJsonValue value = object.value(QStringLiteral("fields"));
            const QJsonObject fields = value.toObject();
            Reader fr(fields);
            MirrorFields read {fr.text("sourceLibraryName"), fr.optionalText("category")};
            // The fields object must hold both members; category may be null but must be present.
            if (!value.isObject() || !fr.has("category") || !fr.ok())
                return refused("a change is malformed");
            change.fields = std::move(read);
        } else {
            // A present "message" that is not an object also yields none here and refuses the
            // file.
            change.message = readMessage(object.value(QStringLiteral("message")));
            if (!change.message)
                return refused("a record is malformed");
        }
        file.changes.push_back(std::move(change));
    }
    return file;
}

// Applies the same header checks as decode but needs only the header, so a caller can learn the
// full file length before holding the whole file.
std::optional<qint64> MirrorChangeFile::announcedLength(QByteArrayView start)
{
    const qsizetype newline = start.indexOf('\n');
    if (newline < 0 || newline > 200)
        return std::nullopt;
    const QList<QByteArray> header = start.first(newline).toByteArray().split(' ');
    if (header.size() != 4 || header[0] != kMagic)
        return std::nullopt;
    bool numeric = false;
    const qlonglong size = header[2].toLongLong(&numeric);
    // The size must be written plainly, with no sign or leading zeros, and not be negative.
    if (!numeric || size < 0 || header[2] != QByteArray::number(size))
        return std::nullopt;
    // For a newline at index 85 and size 42 the whole file is 85 + 1 + 42 = 128 bytes.
    return qint64(newline) + 1 + size;
}

// Pads to ten digits with zeros, so names sort in sequence order; larger numbers would be longer.
QString MirrorChangeFile::fileName(std::int64_t sequence)
{
    return QStringLiteral("%1.change").arg(sequence, 10, 10, QLatin1Char('0'));
}

std::optional<std::int64_t> MirrorChangeFile::sequenceOf(QStringView name)
{
    constexpr QStringView suffix = u".change";
    // Only names of exactly ten characters plus ".change" qualify, so "12.change" gives none.
    if (name.size() != 10 + suffix.size() || !name.endsWith(suffix))
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : name.first(10)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    // "0000000000.change" gives none, since sequences start at 1 as decode requires.
    if (value < 1)
        return std::nullopt;
    return value;
}

// Lower-cases whatever uuid::create returns, so identities compare equal as plain text and pass
// isIdentity.
std::string MirrorChangeFile::newIdentity()
{
    std::string id = uuid::create();
    for (char &c : id)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

// Accepts only 36-character UUIDs that uuid::isValid accepts and that are already lower-case, so
// an upper-case form of a valid identity is refused.
bool MirrorChangeFile::isIdentity(QStringView text)
{
    const QByteArray latin = text.toLatin1();
    return text.size() == 36 && uuid::isValid(std::string_view(latin.constData(), std::size_t(latin.size())))
        && text.toString().toLower() == text;
}

} // namespace tavrin
