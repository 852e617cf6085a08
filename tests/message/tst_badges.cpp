// The badge row: label badges from a message's labels, the category and tone chips, their colours
// and symbols, the badge list model, and the chip flow layout's line breaking.

#include "message/AvatarStyle.h"
#include "message/ChipFlowLayout.h"
#include "message/MessageBadge.h"
#include "message/MessageBadgeModel.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

using namespace tavrin;
using Category = IntelligenceService::EmailCategory;
using Sentiment = IntelligenceService::Sentiment;

class TstBadges : public QObject {
    Q_OBJECT

private slots:
    // Translations are installed first so chip titles and tooltips compare as their untranslated
    // texts.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // The hue is a fraction of a full turn, degrees over 360, so every result lies in [0, 1).
    void avatarHue()
    {
        // The empty string still gives a hue, 341 degrees.
        QCOMPARE(tavrin::avatarHue(""), 341.0 / 360.0);
        QCOMPARE(tavrin::avatarHue("abc"), 3.0 / 360.0); // hash 193485963
        // Bytes as they are: no case folding, no trimming, and the hash wraps around.
        QVERIFY(tavrin::avatarHue("Abc") != tavrin::avatarHue("abc"));
        // 500 bytes overflow the hash; the check only requires the wrapped value to stay in range.
        const double long_ = tavrin::avatarHue(std::string(500, 'z'));
        QVERIFY(long_ >= 0 && long_ < 1);
    }

    void stripLabelPrefix_data()
    {
        // A bracketed prefix followed by a slash is removed once and matched without regard to
        // case. Quotes, backslashes and blanks around the label are trimmed first, so a prefix
        // inside quotes is still found.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("gmail prefix, any case") << "[GMAIL]/Receipts"
                                                << "Receipts";
        QTest::newRow("google mail prefix keeps the rest's case") << "[Google Mail]/Work/ACME"
                                                                  << "Work/ACME";
        QTest::newRow("imap prefix") << "[imap]/Archive"
                                     << "Archive";
        QTest::newRow("one prefix only") << "[gmail]/[imap]/x"
                                         << "[imap]/x";
        // Trace: the label is quote, backslash, blank, "Family", blank, backslash, quote; trimming
        // those characters from both ends leaves "Family".
        QTest::newRow("quotes and backslashes, then blanks") << "\"\\ Family \\\""
                                                             << "Family";
        // A label made only of trimmed characters becomes the empty string.
        QTest::newRow("only quotes, backslashes and blanks") << "\" \\ \""
                                                             << "";
        QTest::newRow("prefix after quotes") << "\"[Gmail]/Sent Stuff\""
                                             << "Sent Stuff";
    }
    void stripLabelPrefix()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(MessageBadge::stripLabelPrefix(label.toStdString())), name);
    }

    void labelBadges_data()
    {
        // Ids carry a kind prefix: "mailbox:" for system mailboxes, "category:" for category tabs
        // and "user:" for everything else.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none") << QStringList() << QStringList() << QStringList();
        // Mailbox names match after trimming and case folding, so "Inbox" and " INBOX " are one
        // badge, placed where the first one stood.
        QTest::newRow("two labels of one mailbox: the first")
            << QStringList {"Inbox", " INBOX ", "Sent"} << QStringList {"mailbox:inbox", "mailbox:sent"}
            << QStringList {"Inbox", "Sent"};
        // "Category Social" and the bare "SOCIAL" name the same tab, which appears once.
        QTest::newRow("a category tab once")
            << QStringList {"Category Social", "SOCIAL"} << QStringList {"category:social"} << QStringList {"Social"};
        // A user label's id keeps the whole name after the prefix strip, while its title is the
        // last non-empty path part. "///" has no such part, so its title is the name itself.
        QTest::newRow("user labels: last part as title")
            << QStringList {"[Gmail]/Travel/2025/Lisbon", "Projects/", "///"}
            << QStringList {"user:Travel/2025/Lisbon", "user:Projects/", "user:///"}
            << QStringList {"Lisbon", "Projects", "///"};
        // Duplicates are found after trimming but with case kept: the quoted "Family" joins the
        // first one, and "family" stands apart.
        QTest::newRow("same name once, other case twice")
            << QStringList {"Family", "\"Family\"", "family"} << QStringList {"user:Family", "user:family"}
            << QStringList {"Family", "family"};
        // System flags, keyword-like names and labels that trim to nothing yield no badge at all.
        QTest::newRow("ignorable and blank labels")
            << QStringList {"\\Seen", "Opened", " ", "$label1", "\"\\\""} << QStringList() << QStringList();
        // Badges follow the stored order; mailboxes and tabs are not moved ahead of user labels.
        QTest::newRow("stored order kept") << QStringList {"Work", "Starred", "Category Updates"}
                                           << QStringList {"user:Work", "mailbox:starred", "category:updates"}
                                           << QStringList {"Work", "Starred", "Updates"};
    }
    void labelBadges()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, titles);
        std::vector<std::string> raw;
        for (const QString &l : labels)
            raw.push_back(l.toStdString());
        QStringList gotIds, gotTitles;
        for (const MessageBadge &b : MessageBadge::labelBadges(raw)) {
            gotIds << b.id;
            gotTitles << b.title;
            // Every label badge has its title as its tooltip and is drawn on a single line.
            QCOMPARE(b.toolTip, b.title);
            QVERIFY(b.singleLine);
        }
        QCOMPARE(gotIds, ids);
        QCOMPARE(gotTitles, titles);
    }

    void chipLooks()
    {
        const auto badges = MessageBadge::labelBadges({"Trash", "Category Forums", "Ops/Alerts"});
        // System mailboxes and category tabs take fixed symbols and named tints; a user label gets
        // the generic tag symbol.
        QCOMPARE(badges[0].systemImage, QStringLiteral("trash.fill"));
        QCOMPARE(badges[0].color, BadgeTint::of(BadgeTint::Named::red));
        QCOMPARE(badges[1].systemImage, QStringLiteral("bubble.left.and.bubble.right.fill"));
        QCOMPARE(badges[1].color, BadgeTint::of(BadgeTint::Named::indigo));
        QCOMPARE(badges[2].systemImage, QStringLiteral("tag"));
        // A user label takes the hue of its whole name.
        QCOMPARE(badges[2].color, BadgeTint::ofHue(tavrin::avatarHue("Ops/Alerts")));
        // Resolved with false, the hue-based tint keeps 60 % saturation and 80 % value, whatever
        // the hue.
        const QColor c = badges[2].color.resolved(false);
        QCOMPARE(qRound(c.hsvSaturationF() * 100), 60);
        QCOMPARE(qRound(c.valueF() * 100), 80);

        const MessageBadge travel = MessageBadge::categoryChip(Category::travel);
        QCOMPARE(travel.title, QStringLiteral("Travel"));
        QCOMPARE(travel.systemImage, QStringLiteral("airplane"));
        // A category chip has no tooltip.
        QVERIFY(travel.toolTip.isEmpty());
        const MessageBadge tone = MessageBadge::toneChip(Sentiment::negative);
        QCOMPARE(tone.title, QStringLiteral("Negative"));
        // The tone's title sits between U+2068 and U+2069 (first-strong isolate and pop
        // directional isolate), so a right-to-left translation cannot reorder the surrounding
        // tooltip text.
        QCOMPARE(tone.toolTip, QStringLiteral(u"Tone: \u2068Negative\u2069"));
        QCOMPARE(tone.systemImage, QStringLiteral("face.frowning.fill"));

        // The row: category, tone, then the labels; empty without any.
        const auto row = MessageBadge::badgeRow({"Inbox"}, Category::work, Sentiment::positive);
        QCOMPARE(row.size(), size_t(3));
        QCOMPARE(row[0].title, QStringLiteral("Work"));
        QCOMPARE(row[1].title, QStringLiteral("Positive"));
        QCOMPARE(row[2].id, QStringLiteral("mailbox:inbox"));
        // A message whose only label is ignorable, and which has no category or tone, yields an
        // empty row.
        QVERIFY(MessageBadge::badgeRow({"\\Seen"}, std::nullopt, std::nullopt).empty());
    }

    // Every symbol any chip can name must exist in the symbol set: each system mailbox, each
    // category tab, one user label, and then every category and tone chip.
    void everyChipSymbolResolves()
    {
        std::vector<MessageBadge> all = MessageBadge::labelBadges({"Inbox", "Sent", "Drafts", "Important", "Starred",
            "Scheduled", "Archived", "Spam", "Trash", "Category Personal", "Category Promotions", "Category Social",
            "Category Updates", "Category Forums", "User"});
        // Fifteen labels give fifteen badges, so none of these names was merged or dropped.
        QCOMPARE(all.size(), size_t(15));
        for (Category c : IntelligenceService::allCategories)
            all.push_back(MessageBadge::categoryChip(c));
        for (Sentiment s : IntelligenceService::allSentiments)
            all.push_back(MessageBadge::toneChip(s));
        for (const MessageBadge &b : all)
            QVERIFY2(!Symbols::source(b.systemImage).isEmpty(), qPrintable(b.systemImage));
    }

    void badgeModel()
    {
        MessageBadgeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three rows: the spam category chip, then the Inbox and Friends labels; no tone chip is
        // added without a sentiment.
        model.setBadges(MessageBadge::badgeRow({"Inbox", "Friends"}, Category::spam, std::nullopt));
        QCOMPARE(model.rowCount(), 3);
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(MessageBadgeModel::TitleRole).toString(), QStringLiteral("Spam"));
        QCOMPARE(first.data(MessageBadgeModel::SymbolRole).toString(), QStringLiteral("exclamationmark.octagon.fill"));
        const QColor lightRed = first.data(MessageBadgeModel::ColorRole).value<QColor>();
        // setDark changes the colour the same index reports without rebuilding the rows, so the
        // earlier index still reads the new tint.
        model.setDark(true);
        QVERIFY(first.data(MessageBadgeModel::ColorRole).value<QColor>() != lightRed);
        // The user label "Friends" is the third row, and its tooltip is its title.
        QCOMPARE(model.index(2).data(MessageBadgeModel::ToolTipRole).toString(), QStringLiteral("Friends"));
    }

    void flowMeasure_data()
    {
        // Every row uses 6 for both spacings (the last two arguments in flowMeasure).
        QTest::addColumn<QList<QSizeF>>("chips");
        QTest::addColumn<qreal>("proposed"); // negative: none
        QTest::addColumn<QSizeF>("size");
        // 60 + 6 + 50 = 116 > 100, so the 50 chip breaks; the height is 20 + 6 + 22 = 48 and the
        // width is the proposed 100.
        QTest::newRow("60 and 50 in 100: two lines")
            << QList<QSizeF> {{60, 20}, {50, 22}} << qreal(100) << QSizeF(100, 48);
        // With no proposed width everything stays on one line: 60 + 6 + 50 + 6 + 10 = 132 wide,
        // and as tall as the tallest chip, 22.
        QTest::newRow("no width: one line")
            << QList<QSizeF> {{60, 20}, {50, 22}, {10, 5}} << qreal(-1) << QSizeF(132, 22);
        // 47 + 6 + 47 = 100 exactly, so the chips share one line; only a sum above the width
        // breaks.
        QTest::newRow("exactly fitting") << QList<QSizeF> {{47, 20}, {47, 20}} << qreal(100) << QSizeF(100, 20);
        // The 150 chip breaks after the first 30 and takes its own line, and the last 30 breaks
        // again: 20 + 6 + 20 + 6 + 20 = 72.
        QTest::newRow("a chip wider than the line stands alone")
            << QList<QSizeF> {{30, 20}, {150, 20}, {30, 20}} << qreal(100) << QSizeF(100, 72);
        QTest::newRow("no chips, no width") << QList<QSizeF> {} << qreal(-1) << QSizeF(0, 0);
        // With no chips the height is 0 and the width is the proposed one, or 0 when none is
        // proposed.
        QTest::newRow("no chips") << QList<QSizeF> {} << qreal(80) << QSizeF(80, 0);
        // An empty chip still has its spacing after it, as placement gives it.
        QTest::newRow("a chip without width before a full-width one: two lines")
            << QList<QSizeF> {{0, 20}, {100, 20}} << qreal(100) << QSizeF(100, 46);
    }
    void flowMeasure()
    {
        QFETCH(QList<QSizeF>, chips);
        QFETCH(qreal, proposed);
        QFETCH(QSizeF, size);
        QCOMPARE(
            ChipFlowLayout::sizeThatFits(chips, proposed < 0 ? std::nullopt : std::optional<qreal>(proposed), 6, 6),
            size);
    }

    void flowPlacement()
    {
        const QList<QSizeF> chips {{60, 20}, {30, 10}, {50, 22}, {200, 20}, {10, 10}};
        // Positions start at the rectangle's origin (5, 7). Each new line starts below the tallest
        // chip of the line before it plus 6: 7 + 20 + 6 = 33, then 33 + 22 + 6 = 61, then 61 + 20
        // + 6 = 87.
        const QList<QPointF> at = ChipFlowLayout::placeSubviews(QRectF(5, 7, 100, 200), chips, 6, 6);
        // 60+6+30 fits in 100; 50 breaks; the 200 chip breaks and stands alone; 10 follows it.
        const QList<QPointF> expected {{5, 7}, {71, 7}, {5, 33}, {5, 61}, {5, 87}};
        QCOMPARE(at, expected);
    }

    void flowItemPlacesItsChildren()
    {
        // The subclass only lifts the protected updatePolish into reach, so the layout can be run
        // at once without a window or scene graph.
        struct Flow : ChipFlowLayout {
            using ChipFlowLayout::updatePolish;
        } flow;
        flow.setWidth(100);
        QList<QQuickItem *> chips;
        // The third chip has no size; it neither adds to the width measured below nor moves the
        // second line.
        for (const QSizeF &s : {QSizeF(60, 20), QSizeF(50, 22), QSizeF(0, 0)}) {
            auto *chip = new QQuickItem(&flow);
            chip->setParentItem(&flow);
            chip->setImplicitWidth(s.width());
            chip->setImplicitHeight(s.height());
            chips << chip;
        }
        flow.updatePolish();
        // The 60 and 50 chips do not share the 100 width, giving 20 + 6 + 22 = 48 in height. The
        // implicit width is their one-line length, 60 + 6 + 50 = 116.
        QCOMPARE(flow.implicitHeight(), 48.0);
        QCOMPARE(flow.implicitWidth(), 116.0);
        // The second line starts at y = 20 + 6, and the chip keeps its implicit size.
        QCOMPARE(chips[1]->position(), QPointF(0, 26));
        QCOMPARE(chips[1]->size(), QSizeF(50, 22));
        // A hidden chip takes no room: the 50 chip moves to the origin and the height shrinks to
        // its 22.
        chips[0]->setVisible(false);
        flow.updatePolish();
        QCOMPARE(chips[1]->position(), QPointF(0, 0));
        QCOMPARE(flow.implicitHeight(), 22.0);
        // Mirrored (a right-to-left interface), the line fills from the right edge.
        chips[0]->setVisible(true);
        flow.setMirrored(true);
        flow.updatePolish();
        // Mirrored, each chip aligns to the right edge of its line: 100 − 60 = 40 on the first
        // line and 100 − 50 = 50 on the second.
        QCOMPARE(chips[0]->position(), QPointF(40, 0));
        QCOMPARE(chips[1]->position(), QPointF(50, 26));
    }
};

// A GUI application is needed here, since the flow layout test creates Qt Quick items.
QTEST_MAIN(TstBadges)
#include "tst_badges.moc"
