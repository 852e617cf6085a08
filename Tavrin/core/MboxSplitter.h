#pragma once
// Framing of an MBOX archive: separator lines and message texts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// Cuts archive bytes into message texts. A separator line is a line that starts with "From "
// (case-sensitive; ">From " is an ordinary line). Lines end at LF, CR, CR LF, NEL, LINE SEPARATOR
// or PARAGRAPH SEPARATOR (in their UTF-8 forms). A message text is everything between two
// separator lines (or the file's ends), with its line breaks turned into LF and white space
// trimmed from both ends; a text left empty is no message. When the line right after a separator
// line is empty, the message has no headers, and its text keeps one LF in front to say so. A UTF-8
// byte order mark at the start of the archive is skipped.
class MboxSplitter {
public:
    // Splits the whole archive.
    explicit MboxSplitter(std::string_view archive);
    // Splits [begin, end) of the archive, where begin is the archive's start or the start of a
    // separator line, and end is the archive's end or the start of a separator line.
    MboxSplitter(std::string_view archive, std::size_t begin, std::size_t end);

    // The next message text, or none after the last. The view is valid until the next call (it
    // points into the archive or into the splitter's own buffer).
    std::optional<std::string_view> next();

    // Offset in the archive up to which every byte has been handed out already.
    std::size_t consumed() const { return m_pos; }

    // Where the archive's content starts (after a byte order mark).
    static std::size_t contentStart(std::string_view archive);
    // The start of the first separator line at or after `from`, or archive.size().
    static std::size_t nextSeparator(std::string_view archive, std::size_t from, std::size_t end);
    // Up to `count` offsets that cut the archive into pieces of about equal size at separator
    // lines, suitable as [begin, end) ranges; the first is contentStart(), the last archive.size().
    static std::vector<std::size_t> segments(std::string_view archive, std::size_t count);

private:
    std::string_view m_archive;
    std::size_t m_origin = 0;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::string m_buffer;
};

} // namespace tavrin::mail
