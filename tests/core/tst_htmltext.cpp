/*
 * Table-driven Qt test for HTMLTextExtractor::plainText, which reduces an HTML fragment to one
 * line of readable text. plainText_data declares an input column and an expected column and adds
 * one named row per case, and QtTest then runs plainText once for each row. The rows fix the
 * behaviour: script and style blocks are dropped, other tags become spaces, &lt;, &gt;, &amp; and
 * &nbsp; are decoded after tags are gone, and white space is collapsed and trimmed.
 */
#include "core/HTMLTextExtractor.h"

#include <QtTest>

using tavrin::HTMLTextExtractor;

// A QObject subclass so that moc registers the private slots; QTEST_APPLESS_MAIN runs them without
// creating an application object.
class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
};

void TestHtmlText::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain text passes through") << "Hello, world"
                                               << "Hello, world";
    // Decoding runs after tag removal, so the decoded "<p>" is never taken for a tag and stays in
    // the text.
    QTest::newRow("entities decoded after tags") << "&lt;p&gt;Hi&nbsp;there &amp; you&lt;/p&gt;"
                                                 << "<p>Hi there & you</p>";
    QTest::newRow("encoded tag stays visible") << "<i>&lt;b&gt;bold&lt;/b&gt;</i>"
                                               << "<b>bold</b>";
    // "&nbsp;" is replaced before "&amp;" and "&lt;" after it, so "&amp;lt;" goes to "&lt;" and
    // then to "<", while "&amp;nbsp;" stops at "&nbsp;".
    QTest::newRow("amp before lt") << "&amp;lt;"
                                   << "<";
    QTest::newRow("amp after nbsp") << "&amp;nbsp;"
                                    << "&nbsp;";
    QTest::newRow("entities are case-sensitive") << "&AMP; &Lt;"
                                                 << "&AMP; &Lt;";
    QTest::newRow("no other entity") << "&quot;&#39;&#x41;&eacute;"
                                     << "&quot;&#39;&#x41;&eacute;";
    // Each &nbsp; becomes a space before the trim, so those at the ends vanish.
    QTest::newRow("nbsp at the ends trims") << "&nbsp;&nbsp;x&nbsp;"
                                            << "x";
    // The script block ends only at a "</script>" matched ignoring case, so the "<b" inside it is
    // never read as a tag.
    QTest::newRow("script ignores case, spans '<'") << "<SCRIPT type=\"x\">a<b</script>Text"
                                                    << "Text";
    QTest::newRow("script close ignores case") << "<script>a</SCRIPT>b"
                                               << "b";
    QTest::newRow("script spans lines") << "<script>\nif (a < b)\n{ x(); }\n</script>ok"
                                        << "ok";
    QTest::newRow("script ends at the nearest close") << "<script>a</script>mid<script>b</script>end"
                                                      << "mid end";
    // The inner "<script>" belongs to the first block, which ends at the first close; the later
    // "</script>" is then an ordinary tag turned into a space.
    QTest::newRow("nested open ends at the first close") << "<script><script>x</script>y</script>z"
                                                         << "y z";
    // Without a close, only the opening tag is removed and the script body stays as text.
    QTest::newRow("unclosed script: only its tag goes") << "<script>alert(1)"
                                                        << "alert(1)";
    // U+017F folds to "s" under case-insensitive matching, so "<ſcript>" opens a script block.
    QTest::newRow("long s folds to s") << "<\u017Fcript>x</script>y"
                                       << "y";
    QTest::newRow("style then paragraphs")
        << "<style type=\"text/css\">p > a { color: red }</style>\n\n   <p>One</p>\n\n  \n<p>Two</p>\n"
        << "One Two";
    QTest::newRow("tags become spaces") << "a<br>b<p class=\"x\">c</p>"
                                        << "a b c";
    QTest::newRow("lone '<' remains") << "a < b"
                                      << "a < b";
    QTest::newRow("'<' without '>' remains") << "a <b c"
                                             << "a <b c";
    QTest::newRow("'<>' is no tag") << "a<>b"
                                    << "a<>b";
    // A tag runs from a '<' to the next '>', so "< y <b>" is one tag and leaves "x z".
    QTest::newRow("tag runs from the first '<'") << "x < y <b>z"
                                                 << "x z";
    QTest::newRow("unicode white space collapses") << "\t a\u00A0\u2003b \r\n"
                                                   << "a b";
    QTest::newRow("non-ascii text kept") << "<p>Réunion — 東京</p>"
                                         << "Réunion — 東京";
}

void TestHtmlText::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // toStdString and fromStdString both use UTF-8, so the non-ASCII rows survive the trip through
    // std::string.
    const std::string result = HTMLTextExtractor::plainText(html.toStdString());
    QCOMPARE(QString::fromStdString(result), expected);
}

QTEST_APPLESS_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
