/*
 * Pins down the fixed demo archive served by DemoData: three libraries, fifteen messages with
 * their ids, libraries, dates, labels, categories, bodies, attachments and threads, the lengths of
 * their texts, the label tree LabelClassification builds from them, and the HTML page wrapper used
 * for HTML bodies. Most checks compare against literal rows, so any change to the demo content
 * must update the matching rows here. messages() hands back one vector built once; the attachment
 * checks rely on that to see the same generated ids on every read.
 */
#include "core/DemoData.h"
#include "core/LabelClassification.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace tavrin;

namespace {

// UTF-8 bytes of a view as a QString, so rows can be assembled and compared as QStringLists.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

class TestDemoData : public QObject {
    Q_OBJECT
private slots:
    void libraries();
    void messageTable();
    void newestFirst();
    void attachments();
    void conversation();
    void texts();
    void labelTree();
    void htmlDocument();
};

void TestDemoData::libraries()
{
    // Each library as id|name|file|import time|origin, in the order libraries() returns them; all
    // three are local, none cloud derived.
    QStringList rows;
    for (const MBOXLibrary &l : DemoData::libraries())
        rows << q(l.id + "|" + l.displayName + "|" + l.fileName + "|" + date::toIso8601(l.importedAt) + "|"
            + (l.isCloudDerived ? "cloud" : "local"));
    QCOMPARE(rows,
        QStringList({
            "demo-library-personal|Personal Archive|personal.mbox|2026-05-14T10:00:00Z|local",
            "demo-library-work|Work Mail|work.mbox|2026-04-28T09:30:00Z|local",
            "demo-library-newsletters|Newsletters|newsletters.mbox|2026-04-12T08:15:00Z|local",
        }));
}

void TestDemoData::messageTable()
{
    const auto &messages = DemoData::messages();
    QCOMPARE(messages.size(), std::size_t(15));
    // Library id to display name, so each message's sourceLibraryName can be checked against the
    // library its sourceLibraryID points to.
    std::map<std::string, std::string> libraryNames;
    for (const MBOXLibrary &l : DemoData::libraries())
        libraryNames[l.id] = l.displayName;

    QStringList rows;
    std::set<std::string> ids;
    for (const EmailMessage &m : messages) {
        ids.insert(m.id);
        QCOMPARE(m.sourceLibraryName, libraryNames.at(m.sourceLibraryID));
        QString labels;
        for (const auto &l : m.labels)
            labels += (labels.isEmpty() ? "" : ",") + q(l);
        // Row format: the id without its 9-character "demo-msg-" prefix, the library id without
        // its 13-character "demo-library-" prefix, the date, "html" when there is an HTML body,
        // the attachment count, the comma-joined labels and the category. "demo-msg-001" in
        // "demo-library-personal" becomes "001 personal …". date and category are dereferenced, so
        // every demo message must carry both.
        rows << q(m.id.substr(9) + " " + m.sourceLibraryID.substr(13) + " " + date::toIso8601(*m.date) + " ")
                + (m.htmlBody ? "html " : "") + QString::number(m.attachments.size()) + " " + labels + " "
                + q(*m.category);
    }
    QCOMPARE(ids.size(), std::size_t(15));
    // Rows are in table order, not date order: 004 is newer than 003 yet comes after it.
    QCOMPARE(rows,
        QStringList({
            "001 personal 2026-06-18T09:12:00Z html 1 Inbox,Travel Travel",
            "002 work 2026-06-17T16:45:00Z 1 Inbox,Important,Work/Roadmap Work",
            "003 newsletters 2026-06-15T11:05:00Z html 0 Category Promotions,Inbox Promotions",
            "004 work 2026-06-17T18:10:00Z 0 Sent,Work/Roadmap Work",
            "005 personal 2026-06-14T20:32:00Z 2 Inbox,Family,Starred Personal",
            "006 personal 2026-06-12T07:00:00Z 0 Category Updates,Inbox Notifications",
            "007 work 2026-06-09T22:48:00Z 0 Drafts,Work/Engineering Work",
            "008 newsletters 2026-06-05T13:18:00Z 0 Category Social,Inbox Social",
            "009 newsletters 2026-06-02T17:04:00Z 0 Category Forums Forums",
            "010 personal 2026-05-30T12:56:00Z 1 Inbox,Receipts Personal",
            "011 work 2026-05-24T15:22:00Z 1 Inbox,Important,Starred Work",
            "012 personal 2026-05-19T19:41:00Z 0 Inbox,Friends Personal",
            "013 newsletters 2026-05-12T06:00:00Z 1 Category Updates,Inbox Notifications",
            "014 work 2025-11-04T09:15:00Z 0 Archived,Work/Onboarding Work",
            "015 personal 2026-04-02T10:00:00Z 0 Trash,Category Promotions Promotions",
        }));

    // The owner: sender of 4 and 7, first recipient of 2, the only recipient of eleven.
    const EmailAddress owner = messages[3].from;
    QCOMPARE(messages[6].from, owner);
    QCOMPARE(messages[1].to.front(), owner);
    QCOMPARE(messages[1].to.size(), std::size_t(2));
    QCOMPARE(messages[1].cc.size(), std::size_t(1));
    // Counts messages whose only recipient is the owner; the same pass checks every sender has a
    // non-empty name and that message 002 (index 1) is the only one with a cc.
    int onlyOwner = 0;
    for (const EmailMessage &m : messages) {
        onlyOwner += m.to.size() == 1 && m.to.front() == owner;
        QVERIFY(m.from.name && !m.from.name->empty());
        QVERIFY(&m == &messages[1] || m.cc.empty());
    }
    QCOMPARE(onlyOwner, 11);
}

void TestDemoData::newestFirst()
{
    std::vector<EmailMessage> sorted = DemoData::messages();
    // A stable sort on date, newest first: 001 leads, 004 comes second although it is fourth in
    // the table, and 014 ends up last, behind 015 which follows it in the table.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return *a.date > *b.date; });
    QCOMPARE(sorted.front().id, std::string("demo-msg-001"));
    QCOMPARE(sorted[1].id, std::string("demo-msg-004"));
    QCOMPARE(sorted.back().id, std::string("demo-msg-014"));
}

void TestDemoData::attachments()
{
    std::size_t total = 0;
    std::set<std::string> attachmentIDs;
    QStringList withImages, withTwo;
    for (const EmailMessage &m : DemoData::messages()) {
        // Every attachment has a valid UUID, is neither inline nor given a content id, holds only
        // spaces, and takes its extension from its type: ".jpg" for image/jpeg, ".pdf" for
        // anything else.
        for (const EmailAttachment &a : m.attachments) {
            total += a.data.size();
            attachmentIDs.insert(a.id);
            QVERIFY(uuid::isValid(a.id));
            QVERIFY(!a.isInline && !a.contentID);
            QVERIFY(std::all_of(a.data.view().begin(), a.data.view().end(), [](char c) { return c == ' '; }));
            const std::string extension = a.mimeType == "image/jpeg" ? ".jpg" : ".pdf";
            QVERIFY2(a.fileName.ends_with(extension), a.fileName.c_str());
            if (a.mimeType.starts_with("image/"))
                withImages << q(m.id);
        }
        if (m.attachments.size() == 2)
            withTwo << q(m.id);
    }
    // Seven attachments in all, over messages 001, 002, 005 (two), 010, 011 and 013, each with its
    // own id.
    QCOMPARE(total, std::size_t(64448));
    QCOMPARE(attachmentIDs.size(), std::size_t(7));
    withImages.removeDuplicates();
    QCOMPARE(withImages, QStringList({"demo-msg-005"}));
    QCOMPARE(withTwo, QStringList({"demo-msg-005"}));
    const auto &photos = DemoData::messages()[4].attachments;
    // The two photos of 005 differ only in the digit before ".jpg": 1 in the first, 2 in the
    // second.
    QCOMPARE(q(photos[0].fileName).replace("1.jpg", "2.jpg"), q(photos[1].fileName));
    // Built once: reading again gives the same ids.
    QCOMPARE(DemoData::messages()[0].attachments[0].id, DemoData::messages()[0].attachments[0].id);
    // Both calls give the same address, so the vector is stored once and never rebuilt.
    QCOMPARE(&DemoData::messages(), &DemoData::messages());
}

void TestDemoData::conversation()
{
    std::map<std::string, int> byConversation;
    // Conversation ids are "conv-" followed by lowercase ASCII letters, digits and hyphens only.
    for (const EmailMessage &m : DemoData::messages()) {
        ++byConversation[m.conversationID];
        QVERIFY(m.conversationID.starts_with("conv-"));
        for (char c : m.conversationID.substr(5))
            QVERIFY((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-');
        if (m.id != "demo-msg-004")
            QVERIFY(!m.inReplyTo && m.references.empty());
    }
    // Fourteen conversations for fifteen messages, because 004 answers 002 and shares its
    // conversation; 004 is the only message with inReplyTo or references set.
    QCOMPARE(byConversation.size(), std::size_t(14));
    const auto &messages = DemoData::messages();
    QCOMPARE(messages[1].conversationID, messages[3].conversationID);
    QCOMPARE(messages[3].inReplyTo, std::optional<std::string>("demo-msg-002"));
    QCOMPARE(messages[3].references, std::vector<std::string> {"demo-msg-002"});
    QVERIFY(messages[3].subject.starts_with("Re: "));
    QVERIFY(messages[6].subject.starts_with("Draft: "));
    QVERIFY(messages[5].subject.starts_with("Reminder: "));
    // Message 009's subject opens with a bracketed tag followed later by "] Re: ".
    QVERIFY(messages[8].subject.starts_with("[") && messages[8].subject.find("] Re: ") != std::string::npos);
}

void TestDemoData::texts()
{
    int typographic = 0;
    for (const EmailMessage &m : DemoData::messages()) {
        const std::size_t snippet = text::graphemeCount(m.snippet);
        // plainBody is dereferenced, so every demo message must have a plain body.
        const std::size_t body = text::graphemeCount(m.plainBody->view());
        // Snippets hold 60 to 100 grapheme clusters and bodies 100 to 320, counted as what a
        // reader sees, not as bytes.
        QVERIFY2(snippet >= 60 && snippet <= 100, m.id.c_str());
        QVERIFY2(body >= 100 && body <= 320, m.id.c_str());
        QVERIFY(m.plainBody->view().find('\n') != std::string_view::npos);
        QVERIFY(!m.subject.empty());
        // A message counts as typographic when its subject is not valid UTF-8 or any byte of its
        // subject or plain body has the high bit set, which is any character beyond ASCII.
        typographic += !text::isValidUtf8(m.subject)
            || std::any_of(m.subject.begin(), m.subject.end(), [](char c) { return c & 0x80; })
            || std::any_of(m.plainBody->view().begin(), m.plainBody->view().end(), [](char c) { return c & 0x80; });
    }
    QVERIFY(typographic >= 5 && typographic <= 10);
}

void TestDemoData::labelTree()
{
    // Five top-level user labels with Work last. Work holds no message itself but four through its
    // three children (002, 004, 007, 014), and Work/Roadmap, third of them, holds 002 and 004; the
    // positions checked match name order. Four category labels stand apart.
    const LabelClassification labels = LabelClassification::build(DemoData::messages());
    QCOMPARE(labels.userLabelTree.size(), std::size_t(5)); // Family, Friends, Receipts, Travel, Work
    const auto &work = labels.userLabelTree.back();
    QCOMPARE(work.path, std::string("Work"));
    QCOMPARE(work.directCount, 0);
    QCOMPARE(work.count, 4);
    QCOMPARE(work.children.size(), std::size_t(3));
    QCOMPARE(work.children[2].path, std::string("Work/Roadmap"));
    QCOMPARE(work.children[2].count, 2);
    QCOMPARE(labels.gmailCategories.size(), std::size_t(4));
}

void TestDemoData::htmlDocument()
{
    // With empty title, preheader and body the page is twelve lines: the preheader sits in a
    // hidden span, and the body takes a line of its own, blank here.
    const std::string empty = DemoData::htmlDocument("", "", "");
    const QStringList lines = q(empty).split('\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines,
        QStringList({
            "<!DOCTYPE html>",
            "<html>",
            "<head>",
            "<meta charset=\"utf-8\">",
            "<title></title>",
            "<meta name=\"color-scheme\" content=\"light dark\">",
            "</head>",
            "<body style=\"font-family:-apple-system,BlinkMacSystemFont,'SF Pro Text','Helvetica "
            "Neue',sans-serif;color:#1d1d1f;line-height:1.55;max-width:640px;margin:0 auto;padding:24px;\">",
            "<span style=\"display:none;\"></span>",
            "",
            "</body>",
            "</html>",
        }));
    // Title and preheader are inserted as given, without escaping "&" or "<"; a body holding one
    // line break adds one line, so the page grows to thirteen.
    const std::string filled = DemoData::htmlDocument("A & B", "<pre>", "<p>one</p>\n<p>two</p>");
    QVERIFY(filled.find("<title>A & B</title>\n") != std::string::npos);
    QVERIFY(filled.find("<span style=\"display:none;\"><pre></span>\n<p>one</p>\n<p>two</p>\n</body>")
        != std::string::npos);
    QCOMPARE(q(filled).split('\n').size(), 13);

    // HTML bodies of demo messages use the same wrapper, and message 003's carries inline-styled
    // code.
    QVERIFY(q(DemoData::messages()[0].htmlBody->view()).startsWith("<!DOCTYPE html>\n<html>\n<head>\n"));
    QVERIFY(q(DemoData::messages()[2].htmlBody->view()).contains("<code style="));
}

QTEST_APPLESS_MAIN(TestDemoData)
#include "tst_demodata.moc"
