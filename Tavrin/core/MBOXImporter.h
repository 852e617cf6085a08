#pragma once
// Reads MBOX archives into messages.

#include "core/EmailAddress.h"
#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/HeaderBlock.h"
#include "core/MimeWalker.h"
#include "foundation/Date.h"
#include "foundation/Result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// Turns MBOX archives into EmailMessage values. Stateless: every operation depends only on its
// arguments (apart from the random UUIDs it makes), so it may run on any thread, several at once.
class MBOXImporter {
public:
    // Reads every file in order and returns all their messages, newest first; undated messages
    // come last; equal dates keep reading order. A file that cannot be read is reported with one
    // line on standard output and skipped. `threads` is the number of worker threads used inside one
    // file (0: one per processor, at most 8, for files of 16 MB and more); the result is the same
    // for every value.
    static std::vector<EmailMessage> parseFiles(const std::vector<std::filesystem::path> &files,
        std::string_view libraryID, std::string_view libraryName, unsigned threads = 0);

    // One file's messages in file order. Fails only when the file cannot be read.
    static Result<std::vector<EmailMessage>> parseFile(const std::filesystem::path &file, std::string_view libraryID,
        std::string_view libraryName, unsigned threads = 0);

    // A run of consecutive messages of one file, read by one thread.
    struct Piece {
        std::vector<EmailMessage> messages; // in file order
        std::size_t bytes = 0;              // of the archive
        FullTextSearchIndex index;          // of the messages, when asked for (the last of an id wins)
    };
    enum class PieceIndex { None, Build };
    // One file's messages in file order, handed to `consume` on the calling thread piece after
    // piece. The following pieces are read meanwhile by worker threads (`threads` as for
    // parseFile), at most a few of them ahead of `consume`, so that the memory held stays bounded
    // whatever the file's size. With PieceIndex::Build each piece's index is built by the thread
    // that read it. Stops after the piece for which `consume` returns false. Fails only when the
    // file cannot be read.
    static Result<void> parseFileInPieces(const std::filesystem::path &file, std::string_view libraryID,
        std::string_view libraryName, const std::function<bool(Piece &&)> &consume,
        PieceIndex indexing = PieceIndex::None, unsigned threads = 0);

    // One message text (headers, a blank line, the body) to a message. Always gives one. A text that
    // starts with an empty line has no headers (the splitter keeps that line when the message
    // starts with it).
    static EmailMessage parseMessage(std::string_view text, std::string_view libraryID, std::string_view libraryName);

    // Header fields.
    static mail::HeaderBlock parseHeaders(std::string_view block);
    static std::optional<EmailAddress> parseAddress(std::optional<std::string_view> value);
    static std::vector<EmailAddress> parseAddressList(std::optional<std::string_view> value);
    static std::optional<Date> parseDate(std::optional<std::string_view> value);
    static std::string normalizeMessageID(std::optional<std::string_view> value);
    static std::optional<std::string> optionalMessageID(std::optional<std::string_view> value);
    static std::vector<std::string> parseReferences(std::optional<std::string_view> value);
    static std::vector<std::string> parseLabels(std::optional<std::string_view> value);
    static std::string makeSnippet(std::optional<std::string_view> plain, std::optional<std::string_view> html);
    static std::string normalizedSubject(std::string_view subject);

    // MIME bodies and decoding.
    static mail::MimePart parseMIMEPart(std::string_view body, const mail::HeaderBlock &headers);
    static std::optional<std::string> headerParameter(std::string_view name, std::string_view value);
    static std::vector<std::string> splitMultipart(std::string_view body, std::string_view boundary);
    static std::string decodeTransferEncoding(std::string_view body, std::string_view encoding);
    static std::string decodeQuotedPrintable(std::string_view text);
    static std::string decodeText(std::string_view bytes, std::optional<std::string_view> charset);
    static std::string decodeTextFallback(std::string_view bytes);
    static std::string decodeEncodedWords(std::string_view text);
    static std::optional<std::string> attachmentFileName(const mail::HeaderBlock &headers);

    // The address used when a message names no sender (before translation).
    static constexpr std::string_view kUnknownSenderEmail = "unknown@unknown.invalid";
};

} // namespace tavrin
