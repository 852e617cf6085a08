// Splitting archives into messages, reading files and ordering the result.
#include "core/MBOXImporter.h"
#include "core/MboxSplitter.h"

#include <QtTest>

#include <cstdio>
#include <fstream>
#include <unistd.h>

using tavrin::EmailMessage;
using tavrin::MBOXImporter;

namespace {

std::filesystem::path fixture(const char *name)
{
    // Every fixture path is TAVRIN_TESTDATA/mbox/<name>.
    return std::filesystem::path(TAVRIN_TESTDATA) / "mbox" / name;
}

std::string readAll(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// On failure a warning is printed and an empty vector comes back, so the caller's size comparison
// reports the failure.
std::vector<EmailMessage> parse(const std::filesystem::path &p)
{
    auto r = MBOXImporter::parseFile(p, "lib-1", "Library");
    if (!r) {
        qWarning("parse failed: %s", r.error().message.c_str());
        return {};
    }
    return std::move(*r);
}

// Collects the raw texts the splitter yields, in order. Tests use it to compare splitting apart
// from header and body parsing.
std::vector<std::string> messageTexts(std::string_view archive)
{
    std::vector<std::string> out;
    tavrin::mail::MboxSplitter splitter(archive);
    while (auto t = splitter.next())
        out.emplace_back(*t);
    return out;
}

QString q(std::string_view s)
{
    // Converts to QString so that QCOMPARE prints both sides readably.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Captures what a call writes to standard output.
class StdoutCapture {
public:
    // Buffered output is flushed first so nothing printed earlier lands in the capture. dup keeps
    // the real stdout descriptor, and dup2 points descriptor 1 at an unnamed temporary file.
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(fileno(stdout));
        m_file = std::tmpfile();
        dup2(fileno(m_file), fileno(stdout));
    }
    // Flushes again so everything printed since the constructor reaches the temporary file, then
    // puts the saved descriptor back on stdout and closes the copy. Only after that does it read
    // the file from the start, 4096 bytes at a time. fclose removes the temporary file.
    std::string finish()
    {
        std::fflush(stdout);
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        std::string out;
        std::rewind(m_file);
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, n);
        std::fclose(m_file);
        return out;
    }

private:
    // Copy of the original stdout descriptor, or -1 before the constructor runs.
    int m_saved = -1;
    std::FILE *m_file = nullptr;
};

} // namespace

class TestMboxReader : public QObject {
    Q_OBJECT
private slots:
    void separatorPlacement();
    void fileWithoutSeparator();
    void lineEnds_data();
    void lineEnds();
    void byteOrderMark();
    void emptyLineAfterSeparator_data();
    void emptyLineAfterSeparator();
    void emptyAndUnusualFiles();
    void unreadableFileAmongSeveral();
    void orderNewestFirstUndatedLast();
    void threadsGiveTheSameResult();
};

void TestMboxReader::separatorPlacement()
{
    // The fixture holds four messages once separator lines that yield nothing are left out.
    const auto messages = parse(fixture("separators.mbox"));
    QCOMPARE(messages.size(), std::size_t(4));
    // Text before the first separator is a message of its own.
    QCOMPARE(q(messages[0].subject), QStringLiteral("Before the first separator"));
    QCOMPARE(q(messages[0].plainBody->view()), QStringLiteral("Text that comes before any separator line."));
    // Consecutive separators and separators around blank lines give no message; ">From " stays.
    QCOMPARE(q(messages[1].subject), QStringLiteral("Quoted from"));
    QCOMPARE(q(messages[1].plainBody->view()),
        QStringLiteral("A body line follows.\n>From here on the line stays in the body."));
    // An unescaped "From " body line starts a message; its first line is no header field, so its
    // headers end at once and all of it is the body.
    QCOMPARE(q(messages[2].subject), QStringLiteral("(No Subject)"));
    QCOMPARE(q(messages[2].plainBody->view()), QStringLiteral("A line without colon.\nX-Note: kept"));
    QCOMPARE(q(messages[2].snippet), QStringLiteral("A line without colon. X-Note: kept"));
    QCOMPARE(q(messages[3].id), QStringLiteral("last@example.com"));
    QCOMPARE(q(messages[3].plainBody->view()), QStringLiteral("Last body."));
    // Every message carries the library id and name passed to parseFile.
    for (const auto &m : messages) {
        QCOMPARE(q(m.sourceLibraryID), QStringLiteral("lib-1"));
        QCOMPARE(q(m.sourceLibraryName), QStringLiteral("Library"));
    }
}

void TestMboxReader::fileWithoutSeparator()
{
    const auto messages = parse(fixture("no-separator.mbox"));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(q(messages[0].subject), QStringLiteral("Only message"));
    QCOMPARE(q(messages[0].from.address), QStringLiteral("solo@example.com"));
    QCOMPARE(q(messages[0].plainBody->view()), QStringLiteral("There is no separator line in this file."));
}

void TestMboxReader::lineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("NEL") << QByteArray("\xC2\x85");
    QTest::newRow("LINE SEPARATOR") << QByteArray("\xE2\x80\xA8");
    QTest::newRow("PARAGRAPH SEPARATOR") << QByteArray("\xE2\x80\xA9");
    // "mixed" is a marker rather than a line end: the conversion loop alternates LF and CR LF for
    // it.
    QTest::newRow("mixed LF and CR LF") << QByteArray("mixed");
}

// Every kind of line end reads like LF: the same messages, bodies with LF breaks.
void TestMboxReader::lineEnds()
{
    QFETCH(QByteArray, lineEnd);
    const std::string lf = readAll(fixture("separators.mbox"));
    std::string converted;
    int line = 0;
    for (char c : lf) {
        if (c != '\n') {
            converted.push_back(c);
            continue;
        }
        if (lineEnd == "mixed")
            converted += (line++ % 2) ? "\r\n" : "\n";
        else
            converted += lineEnd.toStdString();
    }
    // The splitter must return the very texts of the LF file, so it hands out every message with
    // LF line ends whatever the input used.
    QCOMPARE(messageTexts(converted), messageTexts(lf));

    // parseFile needs a path, so the converted archive is written to a temporary file. The file is
    // removed before the comparisons so that a failing QCOMPARE does not leave it behind.
    const auto path = std::filesystem::path(QDir::tempPath().toStdString()) / "tavrin-line-ends.mbox";
    std::ofstream(path, std::ios::binary) << converted;
    const auto messages = parse(path);
    std::filesystem::remove(path);
    const auto expected = parse(fixture("separators.mbox"));
    QCOMPARE(messages.size(), expected.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Each message is compared by subject and body with the same message read from the
        // unconverted file.
        QCOMPARE(q(messages[i].subject), q(expected[i].subject));
        QCOMPARE(q(messages[i].plainBody->view()), q(expected[i].plainBody->view()));
    }
}

void TestMboxReader::byteOrderMark()
{
    const auto messages = parse(fixture("bom.mbox"));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(q(messages[0].subject), QStringLiteral("After a byte order mark"));
    QCOMPARE(q(messages[0].plainBody->view()), QStringLiteral("Body."));
}

void TestMboxReader::emptyLineAfterSeparator_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("NEL") << QByteArray("\xC2\x85");
}

// A message whose first line after the separator line is empty has no headers; at the start of a
// file, blank lines before the first message are only skipped.
void TestMboxReader::emptyLineAfterSeparator()
{
    QFETCH(QByteArray, lineEnd);
    const std::string nl = lineEnd.toStdString();
    // The leading empty line is skipped. "Subject: first" starts the first message. After the
    // second separator an empty line comes first, so that message has no headers. The last
    // separator is followed only by a line of two spaces and an empty line, which makes no
    // message, so there are two in all.
    const std::string archive = nl + "Subject: first" + nl + nl + "One." + nl + "From a@x Mon Jan  6 09:00:00 2025" + nl
        + nl + nl + "Subject: not a header" + nl + nl + "Two." + nl + "From b@x Mon Jan  6 09:00:00 2025" + nl + "  "
        + nl + nl;
    const auto texts = messageTexts(archive);
    QCOMPARE(texts.size(), std::size_t(2));
    // The raw text keeps the empty first line as a single "\n", with LF line ends for every kind
    // of input line end.
    QCOMPARE(q(texts[1]), QStringLiteral("\nSubject: not a header\n\nTwo."));

    QTemporaryDir dir;
    const auto path = std::filesystem::path(dir.path().toStdString()) / "blank.mbox";
    std::ofstream(path, std::ios::binary) << archive;
    const auto messages = parse(path);
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(q(messages[0].subject), QStringLiteral("first"));
    // With no headers the message gets the default subject. The parsed body drops the leading
    // empty line and starts at the text that looks like a header.
    QCOMPARE(q(messages[1].subject), QStringLiteral("(No Subject)"));
    QCOMPARE(q(messages[1].plainBody->view()), QStringLiteral("Subject: not a header\n\nTwo."));
}

void TestMboxReader::emptyAndUnusualFiles()
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    // A zero-byte file is a successful read with no messages, not an error.
    std::ofstream(root / "empty.mbox").close();
    auto empty = MBOXImporter::parseFile(root / "empty.mbox", "l", "n");
    QVERIFY(empty.ok());
    QVERIFY(empty->empty());

    // A file of only empty and white-space lines, including a CR LF one, also gives no messages.
    std::ofstream(root / "blank.mbox") << "\n\n  \r\n\t\n";
    auto blank = MBOXImporter::parseFile(root / "blank.mbox", "l", "n");
    QVERIFY(blank.ok());
    QVERIFY(blank->empty());

    // A file the system reports without size is read rather than mapped.
    if (std::filesystem::exists("/proc/self/status")) {
        auto proc = MBOXImporter::parseFile("/proc/self/status", "l", "n");
        QVERIFY(proc.ok());
        QCOMPARE(proc->size(), std::size_t(1));
    }

    // A directory path fails. A missing file fails with the system's error text as the message.
    auto directory = MBOXImporter::parseFile(root, "l", "n");
    QVERIFY(!directory.ok());
    auto missing = MBOXImporter::parseFile(root / "missing.mbox", "l", "n");
    QVERIFY(!missing.ok());
    QCOMPARE(q(missing.error().message), QStringLiteral("No such file or directory"));
}

void TestMboxReader::unreadableFileAmongSeveral()
{
    // parseFiles reports a file that cannot be read on standard output, so the call runs inside
    // the capture.
    StdoutCapture capture;
    const auto messages = MBOXImporter::parseFiles(
        {fixture("no-separator.mbox"), fixture("does-not-exist.mbox"), fixture("bom.mbox")}, "l", "n");
    const std::string out = capture.finish();
    // The report names only the file name, not its full path. The unreadable file is skipped and
    // the messages of the other two files are still returned.
    QCOMPARE(q(out), QStringLiteral("[MBOXImporter] Failed to parse does-not-exist.mbox: No such file or directory\n"));
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(q(messages[0].subject), QStringLiteral("Only message"));
    QCOMPARE(q(messages[1].subject), QStringLiteral("After a byte order mark"));

    // An empty list of files gives an empty result.
    QVERIFY(MBOXImporter::parseFiles({}, "l", "n").empty());
}

void TestMboxReader::orderNewestFirstUndatedLast()
{
    // Messages of both files are merged into one list. The expected subjects follow the fixtures'
    // dates, newest first, with undated messages last.
    const auto messages = MBOXImporter::parseFiles({fixture("threads.mbox"), fixture("bom.mbox")}, "l", "n");
    QStringList subjects;
    for (const auto &m : messages)
        subjects << q(m.subject);
    QCOMPARE(subjects,
        (QStringList {"Duplicate two", "Re: FWD: fw: Café Plans", "Re: Plans", "Empty id", "Duplicate one", "Re: Plans",
            "RE:", "After a byte order mark"}));
    // Two messages with one Message-ID are both kept, with equal ids.
    QCOMPARE(q(messages[0].id), QStringLiteral("dup@example.com"));
    QCOMPARE(q(messages[4].id), QStringLiteral("dup@example.com"));
}

// Large archives are read by several threads; the messages and their order do not change.
void TestMboxReader::threadsGiveTheSameResult()
{
    // 600 messages. When i is a multiple of 7 (0, 7, 14, ...) the message has no Date. Otherwise
    // the day is 1 + i % 28, so i = 29 gives 2 Feb. Multiples of 3 are multipart with a base64
    // PDF. The others have a single body, and multiples of 5 among them end their headers with CR
    // LF.
    std::string archive;
    for (int i = 0; i < 600; ++i) {
        archive += "From x@example.com Mon Jan  6 09:00:00 2025\n";
        archive += "Message-ID: <" + std::to_string(i) + "@example.com>\n";
        if (i % 7)
            archive += "Date: " + std::to_string(1 + i % 28) + " Feb 2024 10:00:00 +0000\n";
        archive += "Subject: Message " + std::to_string(i) + "\n";
        if (i % 3 == 0)
            archive += "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\nPart.\n"
                       "--b\nContent-Type: application/pdf; name=a.pdf\nContent-Transfer-Encoding: "
                       "base64\n\nJVBERi0=\n--b--\n";
        else
            archive += (i % 5 ? "\n" : "\r\n") + std::string("Body ") + std::to_string(i) + "\n";
        archive += "From the desk\n"; // an unescaped line: a message of its own without body
    }
    QTemporaryDir dir;
    const auto path = std::filesystem::path(dir.path().toStdString()) / "many.mbox";
    std::ofstream(path, std::ios::binary) << archive;

    // 600 messages for 600 loop turns. Each "From the desk" line is followed at once by the next
    // separator or by the end of the file, and adds none.
    const auto single = MBOXImporter::parseFiles({path}, "l", "n", 1);
    QCOMPARE(single.size(), std::size_t(600));
    // Each thread count must reproduce the single-threaded list message for message, in the same
    // order.
    for (unsigned threads : {2u, 3u, 8u}) {
        auto several = MBOXImporter::parseFiles({path}, "l", "n", threads);
        QCOMPARE(several.size(), single.size());
        for (std::size_t i = 0; i < single.size(); ++i) {
            EmailMessage a = single[i];
            EmailMessage b = several[i];
            // Ids are copied only up to the shorter attachment list, so lists of different lengths
            // still reach the comparison and fail there.
            for (std::size_t k = 0; k < a.attachments.size() && k < b.attachments.size(); ++k)
                b.attachments[k].id = a.attachments[k].id; // random per read
            // The subject is the failure text, so a failure names the message that differs.
            QVERIFY2(a == b, a.subject.c_str());
        }
    }
}

QTEST_APPLESS_MAIN(TestMboxReader)
#include "tst_mboxreader.moc"
