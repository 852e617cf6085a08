/*
 * Reads mbox archives into EmailMessage values. parseFileInPieces maps the file and cuts it at
 * message boundaries. readMessages parses each piece with parseMessage and gives read pages back.
 * With several workers the pieces are parsed in parallel but handed to the consumer strictly in
 * archive order, with a bounded number read ahead. parseFile gathers all pieces into one vector,
 * and parseFiles does that for each file and sorts the result newest first. The remaining static
 * members forward to the mail:: parsing functions.
 */
#include "core/MBOXImporter.h"

#include "core/AddressList.h"
#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"
#include "core/LabelList.h"
#include "core/MailDate.h"
#include "core/MappedFile.h"
#include "core/MboxSplitter.h"
#include "core/MessageIds.h"
#include "core/Snippet.h"
#include "core/TextDecoding.h"
#include "core/TransferDecoding.h"
#include "foundation/Localization.h"
#include "foundation/Text.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace tavrin {

namespace {

using mail::toNfc;

// Brings the name, when present, and the address to NFC in place, so composed and decomposed
// spellings of the same text compare equal later.
void toNfc(EmailAddress &a)
{
    if (a.name)
        toNfc(*a.name);
    toNfc(a.address);
}

// Files below this size are read by one thread.
constexpr std::size_t kParallelThreshold = 16u << 20;
// The size of the pieces parseFileInPieces hands over: a hundred-and-twenty-eighth of the archive,
// between 1 and 4 MB; and how many of them may be read ahead of the consumer per worker: three of
// the largest, two of smaller ones (so that a small archive holds little read ahead).
constexpr std::size_t kLargestPieceBytes = 4u << 20;
// Examples: a 64 MB archive gives 512 KB, which is raised to 1 MB; a 256 MB archive gives 2 MB;
// from 512 MB up the 4 MB cap applies.
std::size_t pieceBytes(std::size_t archiveBytes)
{
    return std::clamp<std::size_t>(archiveBytes / 128, 1u << 20, kLargestPieceBytes);
}
// Three only when the size is clamped to the largest piece, that is, for archives of 512 MB and
// more.
std::size_t piecesAheadPerWorker(std::size_t archiveBytes)
{
    return pieceBytes(archiveBytes) == kLargestPieceBytes ? 3 : 2;
}
// Pages of the mapping that were read are given back after this many bytes.
constexpr std::size_t kReleaseStep = 8u << 20;

// An explicit request is used as it is, even for small files; otherwise the hardware thread count,
// which may be reported as 0, is kept between 1 and 8, and the caller further caps it at the
// number of pieces.
unsigned workerCount(unsigned requested, std::size_t size)
{
    if (requested > 0)
        return requested;
    if (size < kParallelThreshold)
        return 1;
    return std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

// unified may receive a copy of the message with uniform line ends, which text then views, so it
// must outlive every use of text.
EmailMessage MBOXImporter::parseMessage(std::string_view text, std::string_view libraryID, std::string_view libraryName)
{
    std::string unified;
    text = bytes::unifyLineEnds(text, unified);
    const mail::HeaderSplit split = mail::splitHeaderBlock(text);
    const mail::HeaderBlock headers = mail::HeaderBlock::parse(split.headers);
    mail::MimePart content = mail::parseMIMEPart(split.body, headers);

    EmailMessage m;
    m.id = mail::normalizeMessageID(headers.value("message-id"));
    toNfc(m.id);
    m.sourceLibraryID = std::string(libraryID);
    m.sourceLibraryName = std::string(libraryName);

    // The decoded subject, not the localised fallback, also keys the conversation below, so the
    // fallback text never groups messages.
    std::string decodedSubject = mail::decodeEncodedWords(bytes::trim(headers.value("subject").value_or("")));
    toNfc(decodedSubject);
    //% "(No Subject)"
    //: Fallback email subject
    m.subject = decodedSubject.empty() ? l10n::text(TAVRIN_TEXT_ID("no_subject"), "(No Subject)") : decodedSubject;

    if (auto from = mail::parseAddress(headers.value("from"))) {
        m.from = std::move(*from);
        toNfc(m.from);
    } else {
        //% "unknown@unknown.invalid"
        //: Fallback sender email
        m.from = EmailAddress {std::nullopt, l10n::text(TAVRIN_TEXT_ID("unknown_sender_email"), kUnknownSenderEmail)};
    }
    m.to = mail::parseAddressList(headers.value("to"));
    m.cc = mail::parseAddressList(headers.value("cc"));
    for (EmailAddress &a : m.to)
        toNfc(a);
    for (EmailAddress &a : m.cc)
        toNfc(a);
    m.date = mail::parseMailDate(headers.value("date"));
    m.inReplyTo = mail::optionalMessageID(headers.value("in-reply-to"));
    if (m.inReplyTo)
        toNfc(*m.inReplyTo);
    m.references = mail::parseReferences(headers.value("references"));
    for (std::string &r : m.references)
        toNfc(r);
    // Labels are brought to NFC too, so the label classification, which caches meanings by exact
    // raw text, sees composed and decomposed spellings as one label.
    m.labels = mail::parseLabels(headers.value("x-gmail-labels"));
    for (std::string &l : m.labels)
        toNfc(l);

    m.plainBody = std::move(content.plainBody);
    m.htmlBody = std::move(content.htmlBody);
    m.attachments = std::move(content.attachments);
    m.snippet = mail::makeSnippet(m.plainBody ? std::optional<std::string_view>(m.plainBody->view()) : std::nullopt,
        m.htmlBody ? std::optional<std::string_view>(m.htmlBody->view()) : std::nullopt);

    // Conversation key: the first reference, else the In-Reply-To id, else the normalised subject
    // with a "subject:" prefix, else the message's own id.
    if (!m.references.empty() && !m.references.front().empty()) {
        m.conversationID = m.references.front();
    } else if (m.inReplyTo && !m.inReplyTo->empty()) {
        m.conversationID = *m.inReplyTo;
    } else {
        const std::string key = mail::normalizedSubject(decodedSubject);
        m.conversationID = key.empty() ? m.id : "subject:" + key;
    }
    return m;
}

namespace {

// Appends the messages of the archive's bytes [begin, end) in order, giving the pages read back
// as it goes.
void readMessages(const MappedFile &file, std::size_t begin, std::size_t end, std::string_view libraryID,
    std::string_view libraryName, std::vector<EmailMessage> &out)
{
    // release takes archive offsets, and consumed() is used as one, so released starts at begin
    // rather than zero.
    mail::MboxSplitter splitter(file.bytes(), begin, end);
    std::size_t released = begin;
    while (auto text = splitter.next()) {
        out.push_back(MBOXImporter::parseMessage(*text, libraryID, libraryName));
        // Pages are given back in steps of at least 8 MB rather than per message; the last call
        // returns whatever remains up to end, including any bytes after the last message.
        if (splitter.consumed() - released >= kReleaseStep) {
            file.release(released, splitter.consumed());
            released = splitter.consumed();
        }
    }
    file.release(released, end);
}

} // namespace

Result<std::vector<EmailMessage>> MBOXImporter::parseFile(
    const std::filesystem::path &path, std::string_view libraryID, std::string_view libraryName, unsigned threads)
{
    // The first piece is moved in whole and later ones are appended. The consumer never stops the
    // read, so the only error that can come back is from opening the file.
    std::vector<EmailMessage> messages;
    auto read = parseFileInPieces(
        path, libraryID, libraryName,
        [&](Piece &&piece) {
            if (messages.empty())
                messages = std::move(piece.messages);
            else
                std::move(piece.messages.begin(), piece.messages.end(), std::back_inserter(messages));
            return true;
        },
        PieceIndex::None, threads);
    if (!read)
        return unexpected(read.error());
    return messages;
}

Result<void> MBOXImporter::parseFileInPieces(const std::filesystem::path &path, std::string_view libraryID,
    std::string_view libraryName, const std::function<bool(Piece &&)> &consume, PieceIndex indexing, unsigned threads)
{
    auto opened = MappedFile::open(path);
    if (!opened)
        return unexpected(opened.error());
    const MappedFile &file = *opened;
    file.adviseSequential();
    const std::string_view archive = file.bytes();
    // Pieces of about pieceBytes(); when a number of threads is asked for, at least four pieces
    // each, so that uneven pieces balance out.
    const std::vector<std::size_t> cuts = mail::MboxSplitter::segments(
        archive, std::max<std::size_t>({1, archive.size() / pieceBytes(archive.size()), std::size_t(threads) * 4}));
    // cuts holds the boundaries, both ends included. For the count asked for, a 100 MB archive has
    // pieceBytes of 1 MB and so asks for 100 pieces; with threads set to 40 it would ask for 160.
    const std::size_t pieces = cuts.size() - 1;

    // With PieceIndex::Build each piece also gets an index. When an id repeats within the piece,
    // the index is built from copies of the last message of each id, gathered back to front, while
    // piece.messages keeps every message in order.
    auto readPiece = [&](std::size_t i) {
        Piece piece;
        piece.bytes = cuts[i + 1] - cuts[i];
        readMessages(file, cuts[i], cuts[i + 1], libraryID, libraryName, piece.messages);
        if (indexing == PieceIndex::Build) {
            std::unordered_set<std::string_view> ids;
            bool repeated = false;
            for (const EmailMessage &m : piece.messages)
                repeated = !ids.insert(m.id).second || repeated;
            if (!repeated) {
                piece.index.build(piece.messages);
            } else {
                // The last message with an id stands for it, as in the store.
                std::unordered_set<std::string_view> seen;
                std::vector<EmailMessage> last;
                for (auto it = piece.messages.rbegin(); it != piece.messages.rend(); ++it) {
                    if (seen.insert(it->id).second)
                        last.push_back(*it);
                }
                piece.index.build(last);
            }
        }
        return piece;
    };

    // There are never more workers than pieces. With one worker or none, pieces are read and
    // consumed on this thread, and a false from consume ends the read at once.
    const unsigned workers = std::min<std::size_t>(workerCount(threads, archive.size()), pieces);
    if (workers <= 1) {
        for (std::size_t i = 0; i < pieces; ++i) {
            if (!consume(readPiece(i)))
                break;
        }
        return {};
    }

    // Workers take the pieces in order and leave them in `ready`; this thread hands them over in
    // order. A worker waits while its piece would be too far ahead of the one handed over.
    std::mutex mutex;
    std::condition_variable pieceReady, spaceFree;
    std::vector<std::optional<Piece>> ready(pieces);
    std::size_t nextToTake = 0, nextToConsume = 0;
    bool stopped = false;
    // ahead bounds the pieces taken but not yet handed over: with 4 workers and 2 each, pieces 0
    // to 7 may be taken while piece 0 is still awaited, and piece 8 waits until piece 0 is handed
    // over.
    const std::size_t ahead = std::size_t(workers) * piecesAheadPerWorker(archive.size());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            for (;;) {
                std::size_t i;
                {
                    std::unique_lock lock(mutex);
                    // A worker that finds no piece left may sleep here until the consumer advances
                    // or stopped is set; both of these notify spaceFree.
                    spaceFree.wait(lock, [&] { return stopped || nextToTake < nextToConsume + ahead; });
                    if (stopped || nextToTake == pieces)
                        return;
                    i = nextToTake++;
                }
                // Parsing runs outside the lock, so workers read in parallel; a piece is stored by
                // its index and may finish before earlier ones.
                Piece piece = readPiece(i);
                std::lock_guard lock(mutex);
                ready[i] = std::move(piece);
                pieceReady.notify_all();
            }
        });
    }
    // Hands pieces over strictly by index; consume runs outside the lock, so the workers keep
    // reading meanwhile, and resetting the slot frees the moved-from piece.
    for (std::size_t i = 0; i < pieces; ++i) {
        Piece piece;
        {
            std::unique_lock lock(mutex);
            pieceReady.wait(lock, [&] { return ready[i].has_value(); });
            piece = std::move(*ready[i]);
            ready[i].reset();
            nextToConsume = i + 1;
            spaceFree.notify_all();
        }
        // A false from consume ends the hand-over; pieces already read are dropped with ready when
        // the function returns.
        if (!consume(std::move(piece)))
            break;
    }
    {
        std::lock_guard lock(mutex);
        // Set under the lock and announced on spaceFree, so every waiting worker returns. A worker
        // busy with a piece finishes and stores it first, which is why the threads are joined
        // before ready goes out of scope.
        stopped = true;
        spaceFree.notify_all();
    }
    for (std::thread &t : pool)
        t.join();
    return {};
}

std::vector<EmailMessage> MBOXImporter::parseFiles(const std::vector<std::filesystem::path> &files,
    std::string_view libraryID, std::string_view libraryName, unsigned threads)
{
    std::vector<EmailMessage> all;
    for (const std::filesystem::path &path : files) {
        // A file that cannot be read is reported on standard output and skipped, so the result
        // holds the messages of the files that opened.
        auto read = parseFile(path, libraryID, libraryName, threads);
        if (!read) {
            const std::string line
                = "[MBOXImporter] Failed to parse " + path.filename().string() + ": " + read.error().message + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fflush(stdout);
            continue;
        }
        if (all.empty()) {
            all = std::move(*read);
        } else {
            all.reserve(all.size() + read->size());
            std::move(read->begin(), read->end(), std::back_inserter(all));
        }
    }
    // Undated messages sort as if dated at the start of year 1, after every dated one.
    const Date distantPast = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    // Newest first; stable_sort keeps messages with equal dates in file and archive order.
    std::stable_sort(all.begin(), all.end(), [&](const EmailMessage &a, const EmailMessage &b) {
        return a.date.value_or(distantPast) > b.date.value_or(distantPast);
    });
    return all;
}

// From here on each member forwards unchanged to the mail:: function it wraps, the same functions
// parseMessage calls, so callers get the results the importer itself uses.
mail::HeaderBlock MBOXImporter::parseHeaders(std::string_view block)
{
    return mail::HeaderBlock::parse(block);
}
std::optional<EmailAddress> MBOXImporter::parseAddress(std::optional<std::string_view> value)
{
    return mail::parseAddress(value);
}
std::vector<EmailAddress> MBOXImporter::parseAddressList(std::optional<std::string_view> value)
{
    return mail::parseAddressList(value);
}
std::optional<Date> MBOXImporter::parseDate(std::optional<std::string_view> value)
{
    return mail::parseMailDate(value);
}
std::string MBOXImporter::normalizeMessageID(std::optional<std::string_view> value)
{
    return mail::normalizeMessageID(value);
}
std::optional<std::string> MBOXImporter::optionalMessageID(std::optional<std::string_view> value)
{
    return mail::optionalMessageID(value);
}
std::vector<std::string> MBOXImporter::parseReferences(std::optional<std::string_view> value)
{
    return mail::parseReferences(value);
}
std::vector<std::string> MBOXImporter::parseLabels(std::optional<std::string_view> value)
{
    return mail::parseLabels(value);
}
std::string MBOXImporter::makeSnippet(std::optional<std::string_view> plain, std::optional<std::string_view> html)
{
    return mail::makeSnippet(plain, html);
}
std::string MBOXImporter::normalizedSubject(std::string_view subject)
{
    return mail::normalizedSubject(subject);
}
mail::MimePart MBOXImporter::parseMIMEPart(std::string_view body, const mail::HeaderBlock &headers)
{
    return mail::parseMIMEPart(body, headers);
}
std::optional<std::string> MBOXImporter::headerParameter(std::string_view name, std::string_view value)
{
    return mail::headerParameter(name, value);
}
std::vector<std::string> MBOXImporter::splitMultipart(std::string_view body, std::string_view boundary)
{
    return mail::splitMultipart(body, boundary);
}
std::string MBOXImporter::decodeTransferEncoding(std::string_view body, std::string_view encoding)
{
    return mail::decodeTransferEncoding(body, encoding);
}
std::string MBOXImporter::decodeQuotedPrintable(std::string_view text)
{
    return mail::decodeQuotedPrintable(text);
}
std::string MBOXImporter::decodeText(std::string_view bytes, std::optional<std::string_view> charset)
{
    return mail::decodeText(bytes, charset);
}
std::string MBOXImporter::decodeTextFallback(std::string_view bytes)
{
    return mail::decodeTextFallback(bytes);
}
std::string MBOXImporter::decodeEncodedWords(std::string_view text)
{
    return mail::decodeEncodedWords(text);
}
std::optional<std::string> MBOXImporter::attachmentFileName(const mail::HeaderBlock &headers)
{
    return mail::attachmentFileName(headers);
}

} // namespace tavrin
