/*
 * Converts the model records to and from JSON. Each write() walks a FieldOrder table whose index
 * selects the matching switch case, so the same code gives declaration or sorted key order, and it
 * passes that order down to nested records. Each read function asks a FieldReader for every field
 * in turn and checks ok() once at the end; the reader keeps only the first failure and returns
 * defaults from then on. Whole address and text arrays are first tried by a scanner of the compact
 * stored form, and any text it declines goes through json::parse and the record readers.
 */
#include "core/ModelJson.h"

#include "foundation/Base64.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tavrin::modeljson {

namespace {

// --- writing ---

// The order in which a record's fields are written: their declaration order, or the byte order of
// their keys. The sorted order is worked out once per record type.
template <std::size_t N> struct FieldOrder {
    std::array<std::string_view, N> keys;
    // Field indices listed in key order. For kAddressFields, "address" sorts before "name", so
    // sorted is {1, 0} and Sorted writes the address first.
    std::array<std::size_t, N> sorted {};

    // Built at compile time for each table below. sorted starts as 0..N-1 and is ordered by the
    // keys the indices point at, compared byte by byte, so upper case sorts before lower case
    // ("sourceLibraryID" before "sourceLibraryName").
    constexpr explicit FieldOrder(std::array<std::string_view, N> k)
        : keys(k)
    {
        std::iota(sorted.begin(), sorted.end(), std::size_t(0));
        std::sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }

    // Calls field(i) for each field index in the chosen order.
    template <typename F> void forEach(KeyOrder order, F &&field) const
    {
        // Passes the declaration index even in sorted order, so callers switch on the index they
        // declared, not on the position written.
        for (std::size_t i = 0; i < N; ++i)
            field(order == KeyOrder::Sorted ? sorted[i] : i);
    }
};

// The key at index i of each table must be the key that case i of that record's write() emits; the
// switch writes its own literal, so a mismatch would sort a field by a key it does not write.
constexpr FieldOrder<2> kAddressFields({"name", "address"});
constexpr FieldOrder<6> kAttachmentFields({"id", "fileName", "mimeType", "data", "contentID", "isInline"});
constexpr FieldOrder<17> kMessageFields(
    {"id", "sourceLibraryID", "sourceLibraryName", "subject", "from", "to", "cc", "date", "snippet", "plainBody",
        "htmlBody", "attachments", "labels", "conversationID", "inReplyTo", "references", "category"});
constexpr FieldOrder<5> kLibraryFields({"id", "displayName", "fileName", "importedAt", "isCloudDerived"});

// The reader's optional() reads a missing key as absent, so leaving the key out round-trips.
void writeOptional(json::Writer &w, std::string_view key, const std::optional<std::string> &v)
{
    if (!v)
        return; // an absent value is left out, never written as null
    w.key(key);
    w.string(*v);
}

void writeOptional(json::Writer &w, std::string_view key, const std::optional<SharedString> &v)
{
    if (!v)
        return;
    w.key(key);
    w.string(v->view());
}

// Texts are written in list order; Sorted key order never reorders array items.
void writeStrings(json::Writer &w, const std::vector<std::string> &list)
{
    w.beginArray();
    for (const std::string &s : list)
        w.string(s);
    w.endArray();
}

// Each item is written with its parent's key order, so Sorted reaches every nested object.
template <typename T> void writeRecords(json::Writer &w, const std::vector<T> &list, KeyOrder order)
{
    w.beginArray();
    for (const T &item : list)
        write(w, item, order);
    w.endArray();
}

// --- reading ---

Unexpected<Error> missingKey(std::string_view record, std::string_view key)
{
    // The record name comes first, for example: EmailAddress: the key "address" is missing.
    return failure(std::string(record) + ": the key \"" + std::string(key) + "\" is missing");
}

// Also used when the JSON kind is right but the content is not, as for an invalid UUID, base64
// text or ISO-8601 date.
Unexpected<Error> wrongType(std::string_view record, std::string_view key)
{
    return failure(std::string(record) + ": the key \"" + std::string(key) + "\" has a value of the wrong kind");
}

// Checking first avoids normalising text that is already NFC; either way a copy is returned.
std::string nfcText(const std::string &s)
{
    return text::isNfc(s) ? s : text::nfc(s);
}

// Reads the fields of one JSON object; the first failure is kept and later reads do nothing.
class FieldReader {
public:
    // Holds a reference to the value and a view of the record name, so both must outlive the
    // reader. A non-object sets the error at once, and every later read then returns its default.
    FieldReader(const json::Value &v, std::string_view record)
        : m_value(v)
        , m_record(record)
    {
        if (!v.isObject())
            m_error = Error {std::string(record) + ": an object was expected"};
    }

    bool ok() const { return !m_error; }
    // Call only once ok() is false: it dereferences the stored error without checking.
    Unexpected<Error> error() const { return {*m_error}; }

    // Returns an empty string on failure, so callers must check ok() before trusting any returned
    // value.
    std::string string(std::string_view key)
    {
        const json::Value *v = required(key, json::Value::Type::String);
        return v ? nfcText(v->asString()) : std::string();
    }

    std::optional<std::string> optionalString(std::string_view key)
    {
        const json::Value *v = optional(key, json::Value::Type::String);
        if (!v)
            return std::nullopt;
        return nfcText(v->asString());
    }

    bool boolean(std::string_view key)
    {
        const json::Value *v = required(key, json::Value::Type::Bool);
        return v && v->asBool();
    }

    std::optional<bool> optionalBoolean(std::string_view key)
    {
        const json::Value *v = optional(key, json::Value::Type::Bool);
        if (!v)
            return std::nullopt;
        return v->asBool();
    }

    // An earlier failure is left as it is. Text that is not a valid UUID fails as the wrong kind,
    // and a valid one is returned in canonical form.
    std::string uuid(std::string_view key)
    {
        const std::string s = string(key);
        if (ok() && !uuid::isValid(s)) {
            fail(wrongType(m_record, key));
            return {};
        }
        return uuid::canonical(s);
    }

    // The base64 text is decoded as it stands, without NFC, so the bytes come back exactly as
    // written; text that does not decode fails the key.
    std::string bytes(std::string_view key)
    {
        const json::Value *v = required(key, json::Value::Type::String);
        if (!v)
            return {};
        auto decoded = base64::decode(v->asString());
        if (!decoded) {
            fail(wrongType(m_record, key));
            return {};
        }
        return std::move(*decoded);
    }

    // A required ISO-8601 date. Text that fromIso8601 rejects fails the key, and a default Date is
    // returned.
    Date date(std::string_view key)
    {
        const json::Value *v = required(key, json::Value::Type::String);
        if (!v)
            return {};
        const auto d = date::fromIso8601(v->asString());
        if (!d) {
            fail(wrongType(m_record, key));
            return {};
        }
        return *d;
    }

    // A missing or null value reads as absent. A present text that is not a date fails the reader
    // and also reads as absent.
    std::optional<Date> optionalDate(std::string_view key)
    {
        const json::Value *v = optional(key, json::Value::Type::String);
        if (!v)
            return std::nullopt;
        const auto d = date::fromIso8601(v->asString());
        if (!d)
            fail(wrongType(m_record, key));
        return d;
    }

    // Any item that is not text fails the whole key and returns an empty list; each text is
    // normalised to NFC.
    std::vector<std::string> strings(std::string_view key)
    {
        std::vector<std::string> out;
        const json::Value *v = required(key, json::Value::Type::Array);
        if (!v)
            return out;
        out.reserve(v->asArray().size());
        for (const json::Value &item : v->asArray()) {
            if (!item.isString()) {
                fail(wrongType(m_record, key));
                return {};
            }
            out.push_back(nfcText(item.asString()));
        }
        return out;
    }

    // Reads each array item with readOne and stops at the first item that fails, nesting its
    // message under the key. A bad "to" entry reports: EmailMessage: "to": EmailAddress: the key
    // "address" is missing.
    template <typename T, typename ReadOne> std::vector<T> records(std::string_view key, ReadOne readOne)
    {
        std::vector<T> out;
        const json::Value *v = required(key, json::Value::Type::Array);
        if (!v)
            return out;
        out.reserve(v->asArray().size());
        for (const json::Value &item : v->asArray()) {
            Result<T> r = readOne(item);
            if (!r) {
                fail(failure(std::string(m_record) + ": \"" + std::string(key) + "\": " + r.error().message));
                return {};
            }
            out.push_back(std::move(r).value());
        }
        return out;
    }

    // The same for one nested object; T must be default-constructible, since a default is returned
    // on failure.
    template <typename T, typename ReadOne> T record(std::string_view key, ReadOne readOne)
    {
        const json::Value *v = required(key, json::Value::Type::Object);
        if (!v)
            return {};
        Result<T> r = readOne(*v);
        if (!r) {
            fail(failure(std::string(m_record) + ": \"" + std::string(key) + "\": " + r.error().message));
            return {};
        }
        return std::move(r).value();
    }

private:
    // Keeps only the first error, so the message names the first field that failed in read order.
    void fail(Unexpected<Error> e)
    {
        if (!m_error)
            m_error = std::move(e.error);
    }

    // Skips the lookup once an error is set. A missing key fails as missing, and a null or any
    // other kind fails as the wrong kind, so a required key never accepts null.
    const json::Value *required(std::string_view key, json::Value::Type type)
    {
        if (m_error)
            return nullptr;
        const json::Value *v = m_value.find(key);
        if (!v) {
            fail(missingKey(m_record, key));
            return nullptr;
        }
        if (v->type() != type) {
            fail(wrongType(m_record, key));
            return nullptr;
        }
        return v;
    }

    // A missing or null optional is absent; a value of another kind fails.
    const json::Value *optional(std::string_view key, json::Value::Type type)
    {
        if (m_error)
            return nullptr;
        const json::Value *v = m_value.find(key);
        if (!v || v->isNull())
            return nullptr;
        if (v->type() != type) {
            fail(wrongType(m_record, key));
            return nullptr;
        }
        return v;
    }

    const json::Value &m_value;
    std::string_view m_record;
    // Set once, by the constructor or by the first failed read; ok() means it is empty.
    std::optional<Error> m_error;
};

} // namespace

// The address is always written; the name is left out when absent, matching the optional read.
void write(json::Writer &w, const EmailAddress &a, KeyOrder order)
{
    w.beginObject();
    kAddressFields.forEach(order, [&](std::size_t i) {
        switch (i) {
        case 0:
            writeOptional(w, "name", a.name);
            break;
        case 1:
            w.key("address");
            w.string(a.address);
            break;
        }
    });
    w.endObject();
}

// data is written as base64 of the raw bytes, and contentID is left out when absent.
void write(json::Writer &w, const EmailAttachment &a, KeyOrder order)
{
    w.beginObject();
    kAttachmentFields.forEach(order, [&](std::size_t i) {
        switch (i) {
        case 0:
            w.key("id");
            w.string(a.id);
            break;
        case 1:
            w.key("fileName");
            w.string(a.fileName);
            break;
        case 2:
            w.key("mimeType");
            w.string(a.mimeType);
            break;
        case 3:
            w.key("data");
            w.string(base64::encode(a.data.view()));
            break;
        case 4:
            writeOptional(w, "contentID", a.contentID);
            break;
        case 5:
            w.key("isInline");
            w.boolean(a.isInline);
            break;
        }
    });
    w.endObject();
}

// from, to, cc and attachments go through their own write() with the same order, so Sorted also
// sorts their keys.
void write(json::Writer &w, const EmailMessage &m, KeyOrder order)
{
    w.beginObject();
    kMessageFields.forEach(order, [&](std::size_t i) {
        switch (i) {
        case 0:
            w.key("id");
            w.string(m.id);
            break;
        case 1:
            w.key("sourceLibraryID");
            w.string(m.sourceLibraryID);
            break;
        case 2:
            w.key("sourceLibraryName");
            w.string(m.sourceLibraryName);
            break;
        case 3:
            w.key("subject");
            w.string(m.subject);
            break;
        case 4:
            w.key("from");
            write(w, m.from, order);
            break;
        case 5:
            w.key("to");
            writeRecords(w, m.to, order);
            break;
        case 6:
            w.key("cc");
            writeRecords(w, m.cc, order);
            break;
        case 7:
            // A message without a date has no date key at all, and readEmailMessage reads that as
            // absent.
            if (m.date) {
                w.key("date");
                w.string(date::toIso8601(*m.date));
            }
            break;
        case 8:
            w.key("snippet");
            w.string(m.snippet);
            break;
        case 9:
            writeOptional(w, "plainBody", m.plainBody);
            break;
        case 10:
            writeOptional(w, "htmlBody", m.htmlBody);
            break;
        case 11:
            w.key("attachments");
            writeRecords(w, m.attachments, order);
            break;
        case 12:
            w.key("labels");
            writeStrings(w, m.labels);
            break;
        case 13:
            w.key("conversationID");
            w.string(m.conversationID);
            break;
        case 14:
            writeOptional(w, "inReplyTo", m.inReplyTo);
            break;
        case 15:
            w.key("references");
            writeStrings(w, m.references);
            break;
        case 16:
            writeOptional(w, "category", m.category);
            break;
        }
    });
    w.endObject();
}

// importedAt is always written because readMBOXLibrary requires it; isCloudDerived is written even
// when false.
void write(json::Writer &w, const MBOXLibrary &l, KeyOrder order)
{
    w.beginObject();
    kLibraryFields.forEach(order, [&](std::size_t i) {
        switch (i) {
        case 0:
            w.key("id");
            w.string(l.id);
            break;
        case 1:
            w.key("displayName");
            w.string(l.displayName);
            break;
        case 2:
            w.key("fileName");
            w.string(l.fileName);
            break;
        case 3:
            w.key("importedAt");
            w.string(date::toIso8601(l.importedAt));
            break;
        case 4:
            w.key("isCloudDerived");
            w.boolean(l.isCloudDerived);
            break;
        }
    });
    w.endObject();
}

// Every field is read even after a failure, because the reader turns later reads into no-ops; the
// first failure is reported, and keys the record does not name are never looked at.
Result<EmailAddress> readEmailAddress(const json::Value &v)
{
    FieldReader r(v, "EmailAddress");
    EmailAddress a;
    a.name = r.optionalString("name");
    a.address = r.string("address");
    if (!r.ok())
        return r.error();
    return a;
}

Result<EmailAttachment> readEmailAttachment(const json::Value &v)
{
    FieldReader r(v, "EmailAttachment");
    EmailAttachment a;
    a.id = r.uuid("id");
    a.fileName = r.string("fileName");
    a.mimeType = r.string("mimeType");
    a.data = SharedString(r.bytes("data"));
    a.contentID = r.optionalString("contentID");
    a.isInline = r.boolean("isInline");
    if (!r.ok())
        return r.error();
    return a;
}

Result<EmailMessage> readEmailMessage(const json::Value &v)
{
    FieldReader r(v, "EmailMessage");
    EmailMessage m;
    m.id = r.string("id");
    m.sourceLibraryID = r.string("sourceLibraryID");
    m.sourceLibraryName = r.string("sourceLibraryName");
    m.subject = r.string("subject");
    m.from = r.record<EmailAddress>("from", readEmailAddress);
    m.to = r.records<EmailAddress>("to", readEmailAddress);
    m.cc = r.records<EmailAddress>("cc", readEmailAddress);
    m.date = r.optionalDate("date");
    m.snippet = r.string("snippet");
    if (auto body = r.optionalString("plainBody"))
        m.plainBody = SharedString(std::move(*body));
    if (auto body = r.optionalString("htmlBody"))
        m.htmlBody = SharedString(std::move(*body));
    m.attachments = r.records<EmailAttachment>("attachments", readEmailAttachment);
    m.labels = r.strings("labels");
    m.conversationID = r.string("conversationID");
    m.inReplyTo = r.optionalString("inReplyTo");
    m.references = r.strings("references");
    m.category = r.optionalString("category");
    if (!r.ok())
        return r.error();
    return m;
}

Result<MBOXLibrary> readMBOXLibrary(const json::Value &v)
{
    FieldReader r(v, "MBOXLibrary");
    MBOXLibrary l;
    l.id = r.string("id");
    l.displayName = r.string("displayName");
    l.fileName = r.string("fileName");
    l.importedAt = r.date("importedAt");
    // Entries written before this flag existed carry no value for it.
    l.isCloudDerived = r.optionalBoolean("isCloudDerived").value_or(false);
    if (!r.ok())
        return r.error();
    return l;
}

namespace {

// Reads the compact lists the store writes without building a document: texts of printable ASCII
// without escapes, no spaces between the parts. Any other text is left to the full parser, so
// both give the same values.
class CompactList {
public:
    // Keeps a view of the text, which must outlive the scanner; m_pos only moves forward.
    explicit CompactList(std::string_view text)
        : m_text(text)
    {
    }

    bool take(char c)
    {
        // Consumes c only when it is the next byte. Nothing is skipped, so any white space makes
        // the compact read fail.
        if (m_pos == m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    bool atEnd() const { return m_pos == m_text.size(); }
    // An upper bound of the items of the list, each of which holds `mark` at least once.
    std::size_t items(char mark) const { return std::size_t(std::count(m_text.begin(), m_text.end(), mark)); }

    // Returns the bytes between the quotes as a view into the input. Only printable ASCII other
    // than the backslash is accepted, so no escape needs decoding and the result is already NFC,
    // the value the full parser would also give. Anything else returns none and sends the whole
    // text to the full parser.
    std::optional<std::string_view> text()
    {
        if (!take('"'))
            return std::nullopt;
        const std::size_t start = m_pos;
        for (; m_pos < m_text.size(); ++m_pos) {
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"')
                return m_text.substr(start, m_pos++ - start);
            if (c < 0x20 || c >= 0x7F || c == '\\')
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Reads "[" item ("," item)* "]" up to the end of the text; false when the text has another form.
    template <typename Item> bool list(Item &&item)
    {
        // An empty list must be exactly "[]" at the end of the text; any byte after the closing
        // bracket fails.
        if (!take('['))
            return false;
        if (take(']'))
            return atEnd();
        // ["a","b"] calls item twice, once per comma-separated entry, and then needs "]" as the
        // last byte.
        do {
            if (!item())
                return false;
        } while (take(','));
        return take(']') && atEnd();
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// When the read fails, the partly filled out is dropped and nullopt is returned.
std::optional<std::vector<EmailAddress>> compactAddresses(std::string_view text)
{
    CompactList in(text);
    std::vector<EmailAddress> out;
    out.reserve(in.items('{'));
    const bool read = in.list([&] {
        // {"name":"…","address":"…"}, either key first, the name optional.
        if (!in.take('{'))
            return false;
        std::optional<std::string_view> name, address;
        do {
            const auto key = in.text();
            if (!key || !in.take(':'))
                return false;
            // An unknown key binds to address here but is rejected on the next line before the
            // binding is used. A repeated key also fails and is left to the full parser.
            std::optional<std::string_view> &value = *key == "name" ? name : address;
            if ((*key != "name" && *key != "address") || value)
                return false;
            // A null or non-text value fails here, so "name":null goes to the full parser, which
            // reads it as an absent name.
            value = in.text();
            if (!value)
                return false;
        } while (in.take(','));
        // An object without an address fails here, and the full parser then reports the missing
        // key.
        if (!address || !in.take('}'))
            return false;
        out.push_back(EmailAddress {name ? std::optional<std::string>(*name) : std::nullopt, std::string(*address)});
        return true;
    });
    return read ? std::optional(std::move(out)) : std::nullopt;
}

// Reserves one slot per pair of quotes. In a list this scanner accepts, each text holds exactly
// two quotes, because a quote ends a text and cannot be escaped.
std::optional<std::vector<std::string>> compactStrings(std::string_view text)
{
    CompactList in(text);
    std::vector<std::string> out;
    out.reserve(in.items('"') / 2);
    const bool read = in.list([&] {
        const auto item = in.text();
        if (item)
            out.emplace_back(*item);
        return item.has_value();
    });
    return read ? std::optional(std::move(out)) : std::nullopt;
}

} // namespace

// Declaration order puts name before address; compactAddresses accepts either order.
std::string addressesToJson(const std::vector<EmailAddress> &list)
{
    std::string out;
    json::Writer w(out);
    writeRecords(w, list, KeyOrder::Declaration);
    return out;
}

Result<std::vector<EmailAddress>> addressesFromJson(std::string_view text)
{
    // The fast path returns only on a complete compact read; otherwise the whole text is parsed
    // again from the start.
    if (auto compact = compactAddresses(text))
        return std::move(*compact);
    auto parsed = json::parse(text);
    // A parse failure is passed on unchanged; a top level that is not an array, or any bad item,
    // fails the whole list.
    if (!parsed)
        return unexpected(parsed.error());
    if (!parsed->isArray())
        return failure("An array of addresses was expected");
    std::vector<EmailAddress> out;
    out.reserve(parsed->asArray().size());
    for (const json::Value &item : parsed->asArray()) {
        auto a = readEmailAddress(item);
        if (!a)
            return unexpected(a.error());
        out.push_back(std::move(a).value());
    }
    return out;
}

std::string stringsToJson(const std::vector<std::string> &list)
{
    std::string out;
    json::Writer w(out);
    writeStrings(w, list);
    return out;
}

Result<std::vector<std::string>> stringsFromJson(std::string_view text)
{
    // Same fallback as addressesFromJson; an item that is not text fails with the same message as
    // a top level that is not an array.
    if (auto compact = compactStrings(text))
        return std::move(*compact);
    auto parsed = json::parse(text);
    if (!parsed)
        return unexpected(parsed.error());
    if (!parsed->isArray())
        return failure("An array of texts was expected");
    std::vector<std::string> out;
    out.reserve(parsed->asArray().size());
    for (const json::Value &item : parsed->asArray()) {
        if (!item.isString())
            return failure("An array of texts was expected");
        out.push_back(item.asString()); // the reader already gave NFC
    }
    return out;
}

} // namespace tavrin::modeljson
