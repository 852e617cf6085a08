/*
 * These tests check the persisted record types on their own, with no store involved. They cover
 * the defaults of a new message and attachment record, how a search token builds its id, and how a
 * message record is built from an EmailMessage and later updated from another one.
 */
#include "StoreTestSupport.h"

#include "foundation/Uuid.h"
#include "storage/PersistedEmailMessage.h"
#include "storage/PersistedSearchToken.h"

#include <QTest>

using namespace tavrin;
using namespace tavrin::testsupport;

class tst_PersistedRecords : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        const PersistedEmailMessage m;
        QVERIFY(m.id.empty() && m.subject.empty() && m.fromAddress.empty() && m.snippet.empty());
        QVERIFY(!m.fromName && !m.date && !m.plainBody && !m.htmlBody && !m.inReplyTo && !m.category);
        // Zero bytes: no valid list until a writer has stored one.
        QVERIFY(m.toData.empty() && m.ccData.empty() && m.labelsData.empty() && m.referencesData.empty());
        QVERIFY(m.attachments.empty());

        // Each default-built attachment gets its own valid uuid, so two fresh records never share
        // an id.
        const PersistedEmailAttachment a, b;
        QVERIFY(uuid::isValid(a.id));
        QVERIFY(a.id != b.id);
        QVERIFY(a.fileName.empty() && a.data.empty() && !a.contentID && !a.isInline);
    }

    void tokenIdIsComposed_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("messageID");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "budget" << "<m@x>" << "budget|<m@x>";
        // The id is the token, a bar, then the message id. Empty parts still leave the bar, so the
        // id is never empty.
        QTest::newRow("both empty") << "" << "" << "|";
        // The bar is not escaped, so a bar inside the message id passes straight into the composed
        // id.
        QTest::newRow("bar in the message id") << "budget" << "a|b" << "budget|a|b";
    }
    void tokenIdIsComposed()
    {
        QFETCH(QString, token);
        QFETCH(QString, messageID);
        QFETCH(QString, id);
        const PersistedSearchToken t(token.toStdString(), messageID.toStdString());
        QCOMPARE(QString::fromStdString(t.id), id);
        QCOMPARE(QString::fromStdString(t.token), token);
        QCOMPARE(QString::fromStdString(t.messageID), messageID);
    }

    void fromAndUpdate()
    {
        EmailMessage first = message("<m@x>", "L", "first");
        first.category = "work";
        first.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A01", "a", "aa")};
        PersistedEmailMessage record = PersistedEmailMessage::from(first);
        // List fields stored through from() hold text even when the list is empty. Here that text
        // is "[]", unlike the zero bytes of a default record.
        QCOMPARE(record.toData, std::string("[]"));
        QCOMPARE(record.labelsData, std::string("[]"));
        QCOMPARE(record.category, std::optional<std::string>("work"));
        QCOMPARE(record.attachments.size(), std::size_t(1));
        QCOMPARE(record.attachments[0].id, first.attachments[0].id);

        EmailMessage second = message("<other@x>", "L2", "second");
        second.labels = {"Inbox"};
        // update() copies fields from a message with a different id, so the check after it shows
        // that the id stays fixed.
        record.update(second);
        QCOMPARE(record.id, std::string("<m@x>"));  // the id is never overwritten
        QCOMPARE(record.subject, std::string("second"));
        QCOMPARE(record.sourceLibraryID, std::string("L2"));
        QCOMPARE(record.labelsData, std::string("[\"Inbox\"]"));
        QCOMPARE(record.category, std::optional<std::string>("work"));  // kept: the message has none
        // The attachments are replaced by those of the second message, and it has none.
        QVERIFY(record.attachments.empty());
        // A category that is set does overwrite the stored one; only an absent category leaves it
        // as it was.
        second.category = "travel";
        record.update(second);
        QCOMPARE(record.category, std::optional<std::string>("travel"));
    }
};

QTEST_APPLESS_MAIN(tst_PersistedRecords)
#include "tst_persistedrecords.moc"
