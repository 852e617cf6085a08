#include "core/ExportUtility.h"

#include "core/ByteScan_p.h"
#include "core/ModelJson.h"
#include "foundation/Base64.h"
#include "foundation/ByteCount.h"
#include "foundation/Json.h"
#include "foundation/Log.h"
#include "foundation/Text.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace tavrin {

namespace {

const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "Export");
    return instance;
}

void appendNumber(std::string &out, std::size_t n)
{
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, end);
}

void appendDisplay(std::string &out, const EmailAddress &a)
{
    if (a.name && !a.name->empty()) {
        out += *a.name;
        out += " <";
        out += a.address;
        out += '>';
    } else {
        out += a.address;
    }
}

// Appends the display strings joined by `separator`, each passed through `append`.
template <typename Append>
void appendJoined(std::string &out, const std::vector<EmailAddress> &list, std::string_view separator, Append append)
{
    std::string display;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i)
            append(out, separator);
        display.clear();
        appendDisplay(display, list[i]);
        append(out, display);
    }
}

// Appends the texts joined by `separator`.
void appendJoined(std::string &out, const std::vector<std::string> &list, std::string_view separator)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += separator;
        out += list[i];
    }
}

void appendPlain(std::string &out, std::string_view s)
{
    out += s;
}

// A rough size of a message's texts, to reserve the output once.
std::size_t addressesSize(const std::vector<EmailAddress> &list)
{
    std::size_t n = 0;
    for (const auto &a : list)
        n += a.address.size() + (a.name ? a.name->size() : 0) + 5;
    return n;
}

std::size_t headerSize(const EmailMessage &m)
{
    std::size_t n = m.id.size() + m.subject.size() + m.sourceLibraryName.size() + m.from.address.size()
        + (m.from.name ? m.from.name->size() : 0) + addressesSize(m.to) + addressesSize(m.cc);
    for (const auto &l : m.labels)
        n += l.size() + 2;
    return n;
}

std::size_t plainOrSnippetSize(const EmailMessage &m)
{
    return m.plainBody ? m.plainBody->size() : m.snippet.size();
}

// The model's texts are UTF-8; should a stray ill-formed sequence come through all the same, it is
// written as U+FFFD (as the reader and the JSON writer do), so the file is always well-formed UTF-8.
ExportUtility::Output finish(std::string &&out)
{
    if (!text::isValidUtf8(out))
        out = text::decodeUtf8Lossy(out);
    return std::move(out);
}

// The content of a message's body or attachment bytes, or the failure that names the message.
Result<std::string_view, ExportUtility::ExportError> readOf(const EmailMessage &m, const SharedString &payload)
{
    auto read = payload.read();
    if (!read)
        return unexpected(ExportUtility::ExportError::unreadable(m, read.error()));
    return *read;
}

// The plain body, or the snippet when the message has none.
Result<std::string_view, ExportUtility::ExportError> plainOrSnippet(const EmailMessage &m)
{
    if (m.plainBody)
        return readOf(m, *m.plainBody);
    return std::string_view(m.snippet);
}

// --- plain text ---

constexpr std::string_view kRule = "=======================================================================\n";
static_assert(kRule.size() == 72);

// --- HTML ---

void appendEscapedHTML(std::string &out, std::string_view s)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::string_view entity;
        switch (s[i]) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        case '\'':
            entity = "&#39;";
            break;
        default:
            continue;
        }
        out.append(s.data() + start, i - start);
        out += entity;
        start = i + 1;
    }
    out.append(s.data() + start, s.size() - start);
}

constexpr std::string_view kHTMLHead
    = "<!DOCTYPE html>\n"
      "<html lang=\"es\">\n"
      "<head>\n"
      "    <meta charset=\"UTF-8\">\n"
      // The messages' own markup goes in as it is: this policy keeps any script in it from running
      // when the file is opened in a browser.
      "    <meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; object-src 'none'\">\n"
      "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
      "    <title>Mensajes Exportados - Tavrin</title>\n"
      "    <style>\n"
      "        body {\n"
      "            font-family: -apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto, sans-serif;\n"
      "            max-width: 900px;\n"
      "            margin: 0 auto;\n"
      "            padding: 20px;\n"
      "            background-color: #f5f5f7;\n"
      "        }\n"
      "        .message {\n"
      "            background: white;\n"
      "            border-radius: 12px;\n"
      "            padding: 20px;\n"
      "            margin-bottom: 20px;\n"
      "            box-shadow: 0 2px 8px rgba(0,0,0,0.1);\n"
      "        }\n"
      "        .message-header {\n"
      "            border-bottom: 1px solid #e5e5e5;\n"
      "            padding-bottom: 15px;\n"
      "            margin-bottom: 15px;\n"
      "        }\n"
      "        .subject {\n"
      "            font-size: 24px;\n"
      "            font-weight: 600;\n"
      "            margin-bottom: 10px;\n"
      "            color: #1d1d1f;\n"
      "        }\n"
      "        .metadata {\n"
      "            font-size: 14px;\n"
      "            color: #666;\n"
      "            line-height: 1.6;\n"
      "        }\n"
      "        .body {\n"
      "            line-height: 1.6;\n"
      "            color: #1d1d1f;\n"
      "        }\n"
      "        .labels {\n"
      "            margin-top: 10px;\n"
      "        }\n"
      "        .label {\n"
      "            display: inline-block;\n"
      "            background: #007aff;\n"
      "            color: white;\n"
      "            padding: 4px 12px;\n"
      "            border-radius: 12px;\n"
      "            font-size: 12px;\n"
      "            margin-right: 6px;\n"
      "        }\n"
      "        .attachments {\n"
      "            margin-top: 15px;\n"
      "            padding-top: 15px;\n"
      "            border-top: 1px solid #e5e5e5;\n"
      "        }\n"
      "        .attachment {\n"
      "            background: #f5f5f7;\n"
      "            padding: 8px 12px;\n"
      "            border-radius: 6px;\n"
      "            margin-top: 6px;\n"
      "            font-size: 14px;\n"
      "        }\n"
      "        h1 {\n"
      "            text-align: center;\n"
      "            color: #1d1d1f;\n"
      "        }\n"
      "        .summary {\n"
      "            text-align: center;\n"
      "            color: #666;\n"
      "            margin-bottom: 30px;\n"
      "        }\n"
      "    </style>\n"
      "</head>\n"
      "<body>\n"
      "    <h1>\U0001F4E7 Mensajes Exportados</h1>\n"
      "    <p class=\"summary\">Total de mensajes: ";

// --- CSV ---

// The numeric date with the whole year and the time with seconds, in the locale's order and hour
// cycle: "4/3/2025, 9:05:07 AM" in en_US.
constexpr std::string_view kCSVDateSkeleton = "yMdjms";

void appendCSVField(std::string &out, std::string_view s)
{
    // A field that a spreadsheet would run as a formula gets a leading single quote, which makes it
    // text.
    const bool formula = !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos;
    // A field with a comma, a double quote or a line break is quoted, its quotes doubled. A bare CR
    // counts as a line break: CSV readers end the record at it.
    if (s.find_first_of(",\"\n\r") == std::string_view::npos) {
        if (formula)
            out += '\'';
        out += s;
        return;
    }
    out += '"';
    if (formula)
        out += '\'';
    std::size_t start = 0;
    for (std::size_t q = s.find('"'); q != std::string_view::npos; q = s.find('"', start)) {
        out.append(s.data() + start, q + 1 - start);
        out += '"';
        start = q + 1;
    }
    out.append(s.data() + start, s.size() - start);
    out += '"';
}

// --- MBOX ---

// A header value on one line: every line break becomes one space, so a value can never start
// another header or a message.
void appendHeaderValue(std::string &out, std::string_view s)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!bytes::mayStartLineBreak(s[i]))
            continue;
        if (std::size_t n = bytes::lineBreakAt(s, i)) {
            out.append(s.data() + start, i - start);
            out += ' ';
            i += n - 1;
            start = i + 1;
        }
    }
    out.append(s.data() + start, s.size() - start);
}

// One label of the labels header, which the reader cuts at commas outside double quotes: a label
// with a comma is written between double quotes, without double quotes of its own, which would end
// the quoting early.
void appendListItem(std::string &out, std::string_view s)
{
    if (s.find(',') == std::string_view::npos) {
        appendHeaderValue(out, s);
        return;
    }
    std::string bare(s);
    std::erase(bare, '"');
    out += '"';
    appendHeaderValue(out, bare);
    out += '"';
}

// A display name as the header grammar wants it: as it is when it is ASCII without specials;
// between double quotes, with a backslash before each quote and backslash, when it holds a
// special (",", ";", "<", a quote, ...); as encoded words (UTF-8, base64) when it holds anything
// beyond ASCII. Line breaks become spaces.
void appendDisplayName(std::string &out, std::string_view name)
{
    std::string value;
    appendHeaderValue(value, name);
    if (!bytes::isAscii(value)) {
        // Words of at most 45 bytes (60 base64 characters), cut between characters.
        std::size_t start = 0;
        while (start < value.size()) {
            std::size_t end = std::min(start + 45, value.size());
            while (end < value.size() && end > start + 1 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
                --end;
            if (start)
                out += ' ';
            out += "=?UTF-8?B?";
            out += base64::encode(std::string_view(value).substr(start, end - start));
            out += "?=";
            start = end;
        }
        return;
    }
    if (value.find_first_of("()<>[]:;@\\,\"") == std::string::npos) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

// One address as "Name <address>", or the address alone when there is no name; an address alone
// that the reader would cut or take a name from goes between angle brackets.
void appendHeaderAddress(std::string &out, const EmailAddress &a)
{
    if (a.name && !a.name->empty()) {
        appendDisplayName(out, *a.name);
        out += " <";
        appendHeaderValue(out, a.address);
        out += '>';
    } else if (a.address.find_first_of(",(\"<") != std::string::npos) {
        out += '<';
        appendHeaderValue(out, a.address);
        out += '>';
    } else {
        appendHeaderValue(out, a.address);
    }
}

// Recipients joined with ", ", each written so that the reader reads it back as it was.
void appendHeaderAddresses(std::string &out, const std::vector<EmailAddress> &list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += ", ";
        appendHeaderAddress(out, list[i]);
    }
}

// The body with ">" before every line that begins with "From ", at whichever line break the
// reader recognises (the reader's own test for a line start); everything else is copied unchanged.
void appendMboxBody(std::string &out, std::string_view s)
{
    std::size_t start = 0;
    for (std::size_t p = bytes::find(s, "From "); p != std::string_view::npos; p = bytes::find(s, "From ", p + 1)) {
        if (!bytes::isLineStart(s, 0, p))
            continue;
        out.append(s.data() + start, p - start);
        out += '>';
        start = p;
    }
    out.append(s.data() + start, s.size() - start);
}

// The separator-line date and the "Date:" header value of one moment, from a single formatting
// call (both use English names and the local time zone).
void appendMboxDates(std::string &fromLine, std::string &header, Date d)
{
    // "Thu Apr 03 09:05:07 2025 3 +0200": the separator form, then the day without padding and the offset.
    const std::string all = date::formatPattern(d, "EEE MMM dd HH:mm:ss yyyy d Z");
    std::string_view parts[7];
    std::size_t start = 0;
    for (int i = 0; i < 7; ++i) {
        const std::size_t space = i < 6 ? all.find(' ', start) : all.size();
        parts[i] = std::string_view(all).substr(start, space - start);
        start = space + 1;
    }
    const std::string_view weekday = parts[0], month = parts[1], time = parts[3], year = parts[4], day = parts[5],
                           zone = parts[6];
    fromLine.append(all, 0, std::size_t(year.data() + year.size() - all.data()));
    header += weekday;
    header += ", ";
    header += day;
    header += ' ';
    header += month;
    header += ' ';
    header += year;
    header += ' ';
    header += time;
    header += ' ';
    header += zone;
}

// The labels joined with ",". The reader drops every double quote of a label, so none is written:
// an odd one would swallow the commas after it and merge the labels that follow.
void appendLabelsHeader(std::string &out, const std::vector<std::string> &labels)
{
    std::string bare;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i)
            out += ',';
        bare = labels[i];
        std::erase(bare, '"');
        appendListItem(out, bare);
    }
}

} // namespace

// --- ExportFormat and ExportError ---

std::optional<ExportUtility::ExportFormat> ExportUtility::ExportFormat::fromRawValue(std::string_view raw)
{
    for (ExportFormat f : allCases())
        if (f.rawValue() == raw)
            return f;
    return std::nullopt;
}

const std::array<ExportUtility::ExportFormat, 5> &ExportUtility::ExportFormat::allCases()
{
    static const std::array<ExportFormat, 5> all {txt, html, json, csv, mbox};
    return all;
}

namespace {

struct FormatNames {
    std::string_view rawValue;
    std::string_view extension;
};

// Indexed by ExportFormat::Case.
constexpr FormatNames kFormatNames[] = {
    {"Texto Plano (.txt)", "txt"},
    {"HTML (.html)", "html"},
    {"JSON (.json)", "json"},
    {"CSV (.csv)", "csv"},
    {"MBOX (.mbox)", "mbox"},
};
static_assert(std::size(kFormatNames) == 5);

} // namespace

std::string_view ExportUtility::ExportFormat::rawValue() const
{
    return kFormatNames[m_case].rawValue;
}

std::string_view ExportUtility::ExportFormat::fileExtension() const
{
    return kFormatNames[m_case].extension;
}

ExportUtility::ExportError ExportUtility::ExportError::unreadable(const EmailMessage &message, const Error &reason)
{
    ExportError error(unreadableMessage);
    error.m_subject = message.subject;
    error.m_messageID = message.id;
    error.m_reason = reason.message;
    return error;
}

std::string ExportUtility::ExportError::description() const
{
    switch (m_case) {
    case noMessages:
        return "No hay mensajes para exportar";
    case encodingFailed:
        return "Error al codificar los datos";
    case unreadableMessage:
        return "No se pudo leer el mensaje “" + m_subject + "” (" + m_messageID + "): " + m_reason;
    }
    return {};
}

std::size_t hashValue(ExportUtility::ExportFormat f)
{
    return std::hash<std::string_view> {}(f.rawValue());
}

// --- dispatch ---

ExportUtility::Output ExportUtility::exportMessages(const std::vector<EmailMessage> &messages, ExportFormat format)
{
    logger().info("Exportando %ld mensajes en formato %s", {static_cast<long>(messages.size()), format.rawValue()});
    if (messages.empty())
        return unexpected(ExportError(ExportError::noMessages));
    switch (format.value()) {
    case ExportFormat::txt:
        return exportAsPlainText(messages);
    case ExportFormat::html:
        return exportAsHTML(messages);
    case ExportFormat::json:
        return exportAsJSON(messages);
    case ExportFormat::csv:
        return exportAsCSV(messages);
    case ExportFormat::mbox:
        return exportAsMBOX(messages);
    }
    return unexpected(ExportError(ExportError::encodingFailed));
}

// --- writers ---

ExportUtility::Output ExportUtility::exportAsPlainText(const std::vector<EmailMessage> &messages)
{
    std::size_t reserve = 0;
    for (const auto &m : messages) {
        reserve += 400 + headerSize(m) + plainOrSnippetSize(m);
        for (const auto &a : m.attachments)
            reserve += a.fileName.size() + a.mimeType.size() + 8;
    }
    std::string out;
    out.reserve(reserve);

    const std::size_t n = messages.size();
    for (std::size_t i = 0; i < n; ++i) {
        const EmailMessage &m = messages[i];
        out += kRule;
        out += "Mensaje ";
        appendNumber(out, i + 1);
        out += " de ";
        appendNumber(out, n);
        out += '\n';
        out += kRule;
        out += "\nAsunto: ";
        out += m.subject;
        out += "\nDe: ";
        appendDisplay(out, m.from);
        out += "\nPara: ";
        appendJoined(out, m.to, ", ", appendPlain);
        out += '\n';
        if (!m.cc.empty()) {
            out += "CC: ";
            appendJoined(out, m.cc, ", ", appendPlain);
            out += '\n';
        }
        if (m.date) {
            out += "Fecha: ";
            out += date::format(*m.date, date::Style::Long, date::Style::Medium);
            out += '\n';
        }
        if (!m.labels.empty()) {
            out += "Etiquetas: ";
            appendJoined(out, m.labels, ", ");
            out += '\n';
        }
        out += '\n';
        const auto body = plainOrSnippet(m);
        if (!body)
            return unexpected(body.error());
        out += *body;
        out += "\n\n";
        if (!m.attachments.empty()) {
            out += "Adjuntos (";
            appendNumber(out, m.attachments.size());
            out += "):\n";
            for (const auto &a : m.attachments) {
                out += "  - ";
                out += a.fileName;
                out += " (";
                out += a.mimeType;
                out += ")\n";
            }
            out += '\n';
        }
        out += "\n\n";
    }
    return finish(std::move(out));
}

ExportUtility::Output ExportUtility::exportAsHTML(const std::vector<EmailMessage> &messages)
{
    std::size_t reserve = kHTMLHead.size() + 64;
    for (const auto &m : messages) {
        reserve += 600 + headerSize(m) * 11 / 10 + (m.htmlBody ? m.htmlBody->size() : plainOrSnippetSize(m) * 11 / 10);
        for (const auto &a : m.attachments)
            reserve += a.fileName.size() + 64;
    }
    std::string out;
    out.reserve(reserve);

    out += kHTMLHead;
    appendNumber(out, messages.size());
    out += "</p>\n";
    std::string joined;
    for (const EmailMessage &m : messages) {
        out += "<div class=\"message\">\n"
               "    <div class=\"message-header\">\n"
               "        <div class=\"subject\">";
        appendEscapedHTML(out, m.subject);
        out += "</div>\n"
               "        <div class=\"metadata\">\n"
               "            <div><strong>De:</strong> ";
        joined.clear();
        appendDisplay(joined, m.from);
        appendEscapedHTML(out, joined);
        out += "</div>\n"
               "            <div><strong>Para:</strong> ";
        appendJoined(out, m.to, ", ", appendEscapedHTML);
        out += "</div>";
        if (!m.cc.empty()) {
            out += "        <div><strong>CC:</strong> ";
            appendJoined(out, m.cc, ", ", appendEscapedHTML);
            out += "</div>";
        }
        if (m.date) {
            out += "        <div><strong>Fecha:</strong> ";
            appendEscapedHTML(out, date::format(*m.date, date::Style::Long, date::Style::Medium));
            out += "</div>";
        }
        out += "        </div>";
        if (!m.labels.empty()) {
            out += "    <div class=\"labels\">";
            for (const auto &label : m.labels) {
                out += "        <span class=\"label\">";
                appendEscapedHTML(out, label);
                out += "</span>";
            }
            out += "    </div>";
        }
        out += "    </div>\n"
               "    <div class=\"body\">";
        if (m.htmlBody) {
            const auto body = readOf(m, *m.htmlBody);
            if (!body)
                return unexpected(body.error());
            out += *body;
        } else if (m.plainBody) {
            const auto body = readOf(m, *m.plainBody);
            if (!body)
                return unexpected(body.error());
            out += "<pre>";
            appendEscapedHTML(out, *body);
            out += "</pre>";
        } else {
            out += "<p>";
            appendEscapedHTML(out, m.snippet);
            out += "</p>";
        }
        out += "    </div>";
        if (!m.attachments.empty()) {
            out += "<div class=\"attachments\">\n"
                   "    <strong>\U0001F4CE Adjuntos (";
            appendNumber(out, m.attachments.size());
            out += "):</strong>";
            for (const auto &a : m.attachments) {
                out += "<div class=\"attachment\">";
                appendEscapedHTML(out, a.fileName);
                out += " - ";
                out += bytecount::formatFile(a.data.size());
                out += "</div>";
            }
            out += "</div>";
        }
        out += "</div>";
    }
    out += "</body>\n</html>";
    return finish(std::move(out));
}

ExportUtility::Output ExportUtility::exportAsJSON(const std::vector<EmailMessage> &messages)
{
    std::size_t reserve = 16;
    for (const auto &m : messages) {
        reserve += 700 + headerSize(m) + m.snippet.size() + m.conversationID.size()
            + (m.plainBody ? m.plainBody->size() : 0) + (m.htmlBody ? m.htmlBody->size() : 0);
        for (const auto &r : m.references)
            reserve += r.size() + 8;
        for (const auto &a : m.attachments)
            reserve += 200 + a.fileName.size() + a.mimeType.size() + (a.data.size() + 2) / 3 * 4;
    }
    std::string out;
    out.reserve(reserve);

    json::Writer w(out, json::Format::Pretty);
    w.beginArray();
    for (const EmailMessage &m : messages) {
        if (auto error = unreadablePart(m))
            return unexpected(ExportError::unreadable(m, *error));
        modeljson::write(w, m, modeljson::KeyOrder::Sorted);
    }
    w.endArray();
    return out;
}

ExportUtility::Output ExportUtility::exportAsCSV(const std::vector<EmailMessage> &messages)
{
    std::size_t reserve = 64;
    for (const auto &m : messages)
        reserve += 80 + headerSize(m) + m.sourceLibraryName.size();
    std::string out;
    out.reserve(reserve);

    out += "ID,Asunto,De,Para,CC,Fecha,Etiquetas,Adjuntos,Biblioteca\n";
    std::string field;
    auto joinAddresses = [&field](const std::vector<EmailAddress> &list) {
        field.clear();
        appendJoined(field, list, "; ", appendPlain);
        return std::string_view(field);
    };
    for (const EmailMessage &m : messages) {
        appendCSVField(out, m.id);
        out += ',';
        appendCSVField(out, m.subject);
        out += ',';
        field.clear();
        appendDisplay(field, m.from);
        appendCSVField(out, field);
        out += ',';
        appendCSVField(out, joinAddresses(m.to));
        out += ',';
        appendCSVField(out, joinAddresses(m.cc));
        out += ',';
        if (m.date)
            appendCSVField(out, date::formatSkeleton(*m.date, kCSVDateSkeleton));
        out += ',';
        field.clear();
        appendJoined(field, m.labels, "; ");
        appendCSVField(out, field);
        out += ',';
        appendNumber(out, m.attachments.size());
        out += ',';
        appendCSVField(out, m.sourceLibraryName);
        out += '\n';
    }
    return finish(std::move(out));
}

ExportUtility::Output ExportUtility::exportAsMBOX(const std::vector<EmailMessage> &messages, Date now)
{
    std::size_t reserve = 0;
    for (const auto &m : messages)
        reserve += 200 + headerSize(m) + plainOrSnippetSize(m) * 101 / 100;
    std::string out;
    out.reserve(reserve);

    std::string dateHeader;
    for (const EmailMessage &m : messages) {
        dateHeader.clear();
        out += "From ";
        appendHeaderValue(out, m.from.address);
        out += ' ';
        appendMboxDates(out, dateHeader, m.date.value_or(now));
        out += "\nFrom: ";
        appendHeaderAddress(out, m.from);
        out += "\nTo: ";
        appendHeaderAddresses(out, m.to);
        out += '\n';
        if (!m.cc.empty()) {
            out += "Cc: ";
            appendHeaderAddresses(out, m.cc);
            out += '\n';
        }
        out += "Subject: ";
        appendHeaderValue(out, m.subject);
        out += "\nDate: ";
        out += dateHeader;
        out += "\nMessage-ID: <";
        appendHeaderValue(out, m.id);
        out += ">\n";
        if (!m.labels.empty()) {
            out += "X-Gmail-Labels: ";
            appendLabelsHeader(out, m.labels);
            out += '\n';
        }
        out += '\n';
        const auto body = plainOrSnippet(m);
        if (!body)
            return unexpected(body.error());
        appendMboxBody(out, *body);
        out += "\n\n";
    }
    return finish(std::move(out));
}

std::string ExportUtility::mboxFromLineDate(Date d)
{
    return date::formatPattern(d, "EEE MMM dd HH:mm:ss yyyy");
}

} // namespace tavrin
