// The attachment section: the type symbol, the detail line, the count label, the list model, and
// the name a save is suggested under.

#include "message/AttachmentListModel.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace tavrin;

namespace {
// Builds a test attachment from a name, a MIME type and optional bytes; with no bytes given its
// data is empty, so the detail line reports a size of zero, as the second list-model row shows.
EmailAttachment attachment(std::string name, std::string type, std::string bytes = {})
{
    EmailAttachment a;
    // The id is formed while name still holds its text, before it is moved into fileName below;
    // for example "a.pdf" gets the id "ID-a.pdf".
    a.id = "ID-" + name;
    a.fileName = std::move(name);
    a.mimeType = std::move(type);
    a.data = SharedString(std::move(bytes));
    return a;
}
} // namespace

class TstAttachments : public QObject {
    Q_OBJECT

private slots:
    // Translations are installed before any row runs, so every label compared below comes out as
    // the plain text the rows expect.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // The rows pin the matching: an exact lowercase image or pdf type picks its own symbol, while
    // capitals or a parameter after the pdf type fall back to the paperclip. Text with a charset
    // parameter still gets the text symbol.
    void iconName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("image") << "image/png"
                               << "photo";
        QTest::newRow("image in capitals") << "IMAGE/PNG"
                                           << "paperclip";
        QTest::newRow("pdf") << "application/pdf"
                             << "doc.richtext";
        QTest::newRow("pdf with parameters") << "application/pdf; name=x.pdf"
                                             << "paperclip";
        QTest::newRow("text with charset") << "text/plain; charset=utf-8"
                                           << "doc.text";
        QTest::newRow("other") << "application/zip"
                               << "paperclip";
    }
    void iconName()
    {
        QFETCH(QString, type);
        QFETCH(QString, symbol);
        const QString got = AttachmentListModel::attachmentIconName(attachment("x", type.toStdString()));
        QCOMPARE(got, symbol);
        // Each expected symbol must also resolve in the symbol set, so a symbol name with no
        // artwork behind it fails here instead of drawing nothing.
        QVERIFY(!Symbols::source(got).isEmpty());
    }

    // The detail line: the size, then the type without the parameters the header gave it.
    void detailAndCount_data()
    {
        // The size column is a byte count. 1500000 bytes reads "1.5 MB", which is 1500000 divided
        // by one million with one decimal, while 0 and 30 stay in bytes.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("detail");
        QTest::newRow("bare type") << "text/plain" << 0 << "0 bytes - text/plain";
        QTest::newRow("a name") << "image/png; name=\"b.png\"" << 1500000 << "1.5 MB - image/png";
        QTest::newRow("an encoded name") << "application/octet-stream; name=\"=?UTF-8?B?QmVyaWNodCBNw6RyeiAucGRm?=\""
                                         << 30 << "30 bytes - application/octet-stream";
        QTest::newRow("a signature") << "application/pgp-signature; name=\"signature.asc\"" << 30
                                     << "30 bytes - application/pgp-signature";
        // The leading blank and everything from the semicolon on are cut: "
        // text/html;charset=utf-8" yields "text/html".
        QTest::newRow("no space, spaces around") << " text/html;charset=utf-8" << 2 << "2 bytes - text/html";
        // The type is not case-folded for the detail line, although the symbol choice in iconName
        // treats capitals differently.
        QTest::newRow("case kept") << "Application/PDF" << 2 << "2 bytes - Application/PDF";
    }
    void detailAndCount()
    {
        QFETCH(QString, type);
        QFETCH(int, size);
        QFETCH(QString, detail);
        QCOMPARE(AttachmentListModel::attachmentDetailText(
                     attachment("a", type.toStdString(), std::string(std::size_t(size), 'x'))),
            detail);
        // The count label is the same "(s)" text for one and for several, so no plural choice by
        // number is made here.
        QCOMPARE(AttachmentListModel::countText(1), QStringLiteral("1 attachment(s)"));
        QCOMPARE(AttachmentListModel::countText(3), QStringLiteral("3 attachment(s)"));
    }

    void suggestedName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("plain") << "report.pdf"
                               << "report.pdf";
        // Each slash becomes an underscore and then the leading dots go: "../../etc/passwd"
        // becomes ".._.._etc_passwd", and stripping the two leading dots leaves "_.._etc_passwd".
        QTest::newRow("path") << "../../etc/passwd"
                              << "_.._etc_passwd";
        QTest::newRow("absolute") << "/tmp/x"
                                  << "_tmp_x";
        // An embedded NUL is replaced by an underscore, not dropped.
        QTest::newRow("NUL") << QStringLiteral("a%1b").arg(QChar(0)) << "a_b";
        // Any name that comes to nothing after cleaning, including one made only of dots, gets
        // "attachment".
        QTest::newRow("dot") << "."
                             << "attachment";
        QTest::newRow("dot dot") << ".."
                                 << "attachment";
        QTest::newRow("empty") << ""
                               << "attachment";
        // Never a hidden file: ".bashrc" saved in the home folder would be the shell's own.
        QTest::newRow("hidden name shown") << ".profile"
                                           << "profile";
        QTest::newRow("shell start-up file") << ".bashrc"
                                             << "bashrc";
        // Dots and blanks are stripped together from the front, and blanks from the end: " .
        // .bashrc " gives "bashrc".
        QTest::newRow("dots and spaces before") << " . .bashrc "
                                                << "bashrc";
        // A backslash is treated like a slash: "..\evil.txt" becomes ".._evil.txt", and the
        // leading dots are then stripped, leaving "_evil.txt".
        QTest::newRow("backslash") << "..\\evil.txt"
                                   << "_evil.txt";
        QTest::newRow("only spaces") << "   "
                                     << "attachment";
        // Bidirectional controls would hide the real extension ("invoiceexe.pdf" on screen).
        QTest::newRow("right-to-left override") << QStringLiteral(u"invoice\u202Efdp.exe") << "invoicefdp.exe";
        QTest::newRow("every bidirectional control")
            << QStringLiteral(u"a\u200Eb\u200Fc\u202Ad\u202Be\u202Cf\u202Dg\u2066h\u2067i\u2068j\u2069k\u061Cl")
            << "abcdefghijkl";
        // C0 controls, DEL and the C1 control U+0085 are removed outright.
        QTest::newRow("control characters") << QStringLiteral(u"a\u0001b\u007Fc\u0085d\u001Be") << "abcde";
        // A tab, CR and LF each become one space rather than vanishing, so "a\tb\r\nc" gives "a b
        // c" with two spaces for the CR LF pair.
        QTest::newRow("line breaks") << QStringLiteral("a\tb\r\nc") << "a b  c";
        QTest::newRow("only controls") << QStringLiteral(u"\u202E\u200F") << "attachment";
        QTest::newRow("only spaces") << "   "
                                     << "attachment";
        // Longer than a file name may be (255 bytes): shortened, keeping the extension.
        QTest::newRow("long") << QString(300, QLatin1Char('x')) + ".pdf" << QString(251, QLatin1Char('x')) + ".pdf";
        // Each é takes two bytes, so 125 × 2 + 4 = 254 fits, and a 126th would make 256;
        // characters are never split.
        QTest::newRow("long, two-byte letters")
            << QString(200, QChar(0xE9)) + ".txt" << QString(125, QChar(0xE9)) + ".txt";
        // Each pictograph takes four bytes: 1 + 62 × 4 + 4 = 253 fits, and a 63rd would make 257,
        // so the cut falls on a whole code point.
        QTest::newRow("long, pictographs kept whole")
            << QString(1, QLatin1Char('a')) + QString(100, QLatin1Char('x')).replace(QLatin1String("x"), QStringLiteral(u"\U0001F600")) + ".png"
            << QString(1, QLatin1Char('a')) + QString(62, QLatin1Char('x')).replace(QLatin1String("x"), QStringLiteral(u"\U0001F600")) + ".png";
        // Without an extension the name is simply cut to 255 bytes.
        QTest::newRow("long, no extension") << QString(260, QLatin1Char('y')) << QString(255, QLatin1Char('y'));
        // An extension too long to keep is cut like the rest of the name: "a." plus 253 letters is
        // the 255 bytes.
        QTest::newRow("long extension is not kept")
            << "a." + QString(300, QLatin1Char('z')) << "a." + QString(253, QLatin1Char('z'));
    }
    void suggestedName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, suggested);
        EmailAttachment a = attachment("", "x/y");
        const QByteArray utf8 = stored.toUtf8();
        // The pointer-and-length constructor keeps an embedded NUL, which building from a C string
        // would stop at.
        a.fileName = std::string(utf8.constData(), size_t(utf8.size()));
        QCOMPARE(AttachmentListModel::suggestedFileName(a), suggested);
    }

    void listModel()
    {
        AttachmentListModel model;
        // The tester checks the model's invariants on every change, including each setAttachments
        // call, and reports breaks as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setAttachments({attachment("a.pdf", "application/pdf", "pdf"), attachment("b.png", "image/png")});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(AttachmentListModel::FileNameRole).toString(), QStringLiteral("a.pdf"));
        QCOMPARE(model.index(0).data(AttachmentListModel::SymbolRole).toString(), QStringLiteral("doc.richtext"));
        // The second attachment was built without bytes, hence "0 bytes".
        QCOMPARE(
            model.index(1).data(AttachmentListModel::DetailTextRole).toString(), QStringLiteral("0 bytes - image/png"));
        // The shown name has no controls to turn it around, is on one line, and never blank.
        model.setAttachments({attachment("invoice\u202Efdp.exe", "application/pdf"),
            attachment("Bericht\r\nMärz.pdf", "application/pdf"), attachment("   ", "application/pdf"),
            attachment("\u202E \u200B", "application/pdf")});
        // The shown name is cleaned differently from the suggested one: the control is removed,
        // but slashes and dots are left alone.
        QCOMPARE(model.index(0).data(AttachmentListModel::FileNameRole).toString(), QStringLiteral("invoicefdp.exe"));
        // For display, CR LF together collapse into one space, unlike suggestedFileName, which
        // gives two.
        QCOMPARE(model.index(1).data(AttachmentListModel::FileNameRole).toString(), QStringLiteral("Bericht März.pdf"));
        // A blank name, or one made only of controls and a zero-width space, shows the translated
        // placeholder instead of "attachment".
        QCOMPARE(model.index(2).data(AttachmentListModel::FileNameRole).toString(), QStringLiteral("(Unnamed attachment)"));
        QCOMPARE(model.index(3).data(AttachmentListModel::FileNameRole).toString(), QStringLiteral("(Unnamed attachment)"));
        // An empty list leaves no rows.
        model.setAttachments({});
        QCOMPARE(model.rowCount(), 0);
    }
};

// The test runs with a core application and no GUI; initTestCase relies on that instance existing.
QTEST_GUILESS_MAIN(TstAttachments)
#include "tst_attachments.moc"
