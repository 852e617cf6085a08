// Hostile input does not crash: every input the fuzzers found (tests/data/mbox/hostile/) is read
// as an archive, as one message, as a header block and as header text.
#include "core/MBOXImporter.h"
#include "core/MboxSplitter.h"

#include <QtTest>

#include <fstream>

using tavrin::MBOXImporter;

class TestMboxHostile : public QObject {
    Q_OBJECT
private slots:
    void hostileInputDoesNotCrash_data();
    void hostileInputDoesNotCrash();
};

// One row per file in the hostile directory, in name order. The QVERIFY fails the data step when
// the list is empty, so a missing or empty directory cannot pass with zero rows.
void TestMboxHostile::hostileInputDoesNotCrash_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(TAVRIN_TESTDATA "/mbox/hostile"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestMboxHostile::hostileInputDoesNotCrash()
{
    QFETCH(QString, path);
    const std::filesystem::path file = path.toStdString();
    std::ifstream in(file, std::ios::binary);
    // The whole file is read in binary mode, so CR and any other bytes reach the single-message
    // and header parsers unchanged.
    const std::string input((std::istreambuf_iterator<char>(in)), {});

    // The file is parsed with one thread and with three. Both reads must succeed and give the same
    // message count.
    auto read = MBOXImporter::parseFile(file, "l", "n", 1);
    QVERIFY(read.ok());
    auto parallel = MBOXImporter::parseFile(file, "l", "n", 3);
    QVERIFY(parallel.ok());
    QCOMPARE(parallel->size(), read->size());

    // The splitter walks the same bytes and must yield exactly as many message texts as parseFile
    // returned messages.
    std::size_t texts = 0;
    tavrin::mail::MboxSplitter splitter(input);
    while (splitter.next())
        ++texts;
    QCOMPARE(texts, read->size());

    const auto message = MBOXImporter::parseMessage(input, "l", "n");
    // Even garbage read as one message must come out with a non-empty id.
    QVERIFY(!message.id.empty());
    const auto headers = MBOXImporter::parseHeaders(input);
    // Every header value goes through each field parser, and every decoder runs on the raw input.
    // The results are dropped: these calls only have to return.
    for (const auto &[name, value] : headers.entries()) {
        (void)MBOXImporter::parseAddressList(value);
        (void)MBOXImporter::parseDate(value);
        (void)MBOXImporter::parseReferences(value);
        (void)MBOXImporter::parseLabels(value);
    }
    (void)MBOXImporter::decodeEncodedWords(input);
    (void)MBOXImporter::decodeTransferEncoding(input, "base64");
    (void)MBOXImporter::decodeTransferEncoding(input, "quoted-printable");
    (void)MBOXImporter::decodeTransferEncoding(input, "x-uuencode");
}

QTEST_APPLESS_MAIN(TestMboxHostile)
#include "tst_mboxhostile.moc"
