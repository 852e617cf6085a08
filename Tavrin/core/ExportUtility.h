#pragma once
// Writes a list of messages as the bytes of an export file: plain text, HTML, JSON, CSV or MBOX.
// All formats are UTF-8 without byte-order mark, with LF line ends; the labels in the files are
// fixed Spanish texts. A body or attachment bytes that cannot be read (a message no longer in the
// store) fail the whole export with unreadableMessage: no file is made with a gap in it.

#include "core/EmailMessage.h"
#include "foundation/Date.h"
#include "foundation/Result.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct ExportUtility {
    // The export formats, in the order the export sheet lists them. The raw value is also the
    // label the sheet shows and the format's identity.
    class ExportFormat {
    public:
        enum Case { txt, html, json, csv, mbox };

        constexpr ExportFormat(Case c)
            : m_case(c)
        {
        }
        // Exact, case-sensitive match of a raw value; no value otherwise.
        static std::optional<ExportFormat> fromRawValue(std::string_view raw);
        static const std::array<ExportFormat, 5> &allCases();

        Case value() const { return m_case; }
        std::string_view rawValue() const;
        std::string_view id() const { return rawValue(); }
        // The file-name extension, without the dot.
        std::string_view fileExtension() const;

        friend bool operator==(ExportFormat a, ExportFormat b) { return a.m_case == b.m_case; }

    private:
        Case m_case;
    };

    class ExportError {
    public:
        enum Case { noMessages, encodingFailed, unreadableMessage };

        ExportError(Case c)
            : m_case(c)
        {
        }
        // A message whose body or attachment bytes could not be read (unreadableMessage), named by
        // its subject and id, with the reason.
        static ExportError unreadable(const EmailMessage &message, const Error &reason);

        Case value() const { return m_case; }
        const std::string &subject() const { return m_subject; }
        const std::string &messageID() const { return m_messageID; }
        const std::string &reason() const { return m_reason; }
        // The fixed text of the failure (the export sheet shows its own in the interface language).
        std::string description() const;

        friend bool operator==(const ExportError &a, const ExportError &b)
        {
            return a.m_case == b.m_case && a.m_subject == b.m_subject && a.m_messageID == b.m_messageID
                && a.m_reason == b.m_reason;
        }

    private:
        Case m_case;
        std::string m_subject;
        std::string m_messageID;
        std::string m_reason;
    };

    using Output = Result<std::string, ExportError>;

    // Logs the export, fails with noMessages for an empty list, else runs the format's writer.
    static Output exportMessages(const std::vector<EmailMessage> &messages, ExportFormat format);

    static Output exportAsPlainText(const std::vector<EmailMessage> &messages);
    static Output exportAsHTML(const std::vector<EmailMessage> &messages);
    static Output exportAsJSON(const std::vector<EmailMessage> &messages);
    static Output exportAsCSV(const std::vector<EmailMessage> &messages);
    // An undated message is written with `now` as its date.
    static Output exportAsMBOX(const std::vector<EmailMessage> &messages, Date now = date::now());

    // The date of an MBOX separator line: "Thu Apr 03 09:05:07 2025", English names, local time.
    static std::string mboxFromLineDate(Date d);
    // The pattern of the MBOX "Date:" header (Internet message format), English names, local time;
    // the first pattern the MBOX reader tries.
    static constexpr std::string_view mboxDateHeaderStyle = "EEE, d MMM yyyy HH:mm:ss Z";
};

std::size_t hashValue(ExportUtility::ExportFormat f);

} // namespace tavrin
