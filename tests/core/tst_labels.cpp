/*
 * Table-driven Qt tests for LabelClassification: normalising raw mail labels, screening out
 * ignorable ones, mapping labels to GmailSystemMailbox and GmailCategoryFolder entries, and
 * building mailbox counts, category counts and a user-label tree from a list of messages. Helpers
 * in the anonymous namespace turn QString rows into EmailMessage values, render a tree as
 * "name(count/directCount){children}" and print a looked-up entry, or "-" when there is none, so
 * each expectation is a single string. initTestCase sets the date locale first, because
 * enumerations compares localized English names. The two alias tables yield one data row per alias
 * for aliases().
 */
#include "core/LabelClassification.h"
#include "foundation/Date.h"

#include <QtTest>

using namespace tavrin;

namespace {

std::string s(const QString &q)
{
    // Converts to UTF-8 bytes, the encoding that the std::string APIs under test receive here.
    return q.toStdString();
}

// Output format: siblings are separated by one space, and children go in braces after their
// parent. For example, a Work node with count 2, direct count 1 and two children prints
// "Work(2/1){A(2/2) B(1/1)}".
QString render(const std::vector<LabelClassification::UserLabelNode> &nodes)
{
    QStringList parts;
    for (const auto &n : nodes) {
        QString part = QString::fromStdString(n.name) + QStringLiteral("(%1/%2)").arg(n.count).arg(n.directCount);
        if (!n.children.empty())
            part += "{" + render(n.children) + "}";
        parts << part;
    }
    return parts.join(' ');
}

// Each row of messages is an id followed by its labels.
std::vector<EmailMessage> messagesFrom(const QList<QStringList> &rows)
{
    // row.value(0) yields an empty QString when the row is empty, so an empty row becomes a
    // message with an empty id and no labels.
    std::vector<EmailMessage> messages;
    for (const QStringList &row : rows) {
        EmailMessage m;
        // Labels are stored exactly as written; any trimming or folding is left to the code under
        // test.
        m.id = s(row.value(0));
        for (qsizetype i = 1; i < row.size(); ++i)
            m.labels.push_back(s(row[i]));
        messages.push_back(std::move(m));
    }
    return messages;
}

// The alias tables as the webmail writes them; entries with accents or "[gmail]/" are marked.
struct AliasRow {
    // UTF-8 label text, which also serves as the QtTest row name.
    const char *alias;
    // Must equal the rawValue of the GmailSystemMailbox or GmailCategoryFolder entry that the
    // alias should resolve to.
    const char *entry;
};

// aliases() expects "-" as the category for every row here, so no alias in this table may also
// resolve to a category.
const AliasRow kMailboxAliases[] = {
    {"inbox", "inbox"},
    {"recibidos", "inbox"},
    {"bandeja de entrada", "inbox"},
    {"posteingang", "inbox"},
    {"boite de reception", "inbox"},
    {"boîte de réception", "inbox"},
    {"posta in arrivo", "inbox"},
    {"caixa de entrada", "inbox"},
    {"caixa de entrada (gmail)", "inbox"},
    {"входящие", "inbox"},
    {"受信トレイ", "inbox"},
    {"收件箱", "inbox"},
    {"받은편지함", "inbox"},
    {"sent", "sent"},
    {"sent mail", "sent"},
    {"enviados", "sent"},
    {"mensajes enviados", "sent"},
    {"gesendet", "sent"},
    {"messages envoyes", "sent"},
    {"messages envoyés", "sent"},
    {"posta inviata", "sent"},
    {"enviadas", "sent"},
    {"отправленные", "sent"},
    {"送信済みメール", "sent"},
    {"已发送邮件", "sent"},
    {"보낸편지함", "sent"},
    {"drafts", "drafts"},
    {"draft", "drafts"},
    {"borradores", "drafts"},
    {"entwurfe", "drafts"},
    {"entwürfe", "drafts"},
    {"brouillons", "drafts"},
    {"bozze", "drafts"},
    {"rascunhos", "drafts"},
    {"черновики", "drafts"},
    {"下書き", "drafts"},
    {"草稿", "drafts"},
    {"임시보관함", "drafts"},
    {"important", "important"},
    {"importante", "important"},
    {"wichtig", "important"},
    {"important (gmail)", "important"},
    {"importante (gmail)", "important"},
    {"[gmail]/important", "important"},
    {"重要", "important"},
    {"중요", "important"},
    {"starred", "starred"},
    {"destacados", "starred"},
    {"destacado", "starred"},
    {"favorito", "starred"},
    {"favoritos", "starred"},
    {"markiert", "starred"},
    {"suivis", "starred"},
    {"speciali", "starred"},
    {"com estrela", "starred"},
    {"помеченные", "starred"},
    {"スター付き", "starred"},
    {"已加星标", "starred"},
    {"별표편지함", "starred"},
    {"scheduled", "scheduled"},
    {"programados", "scheduled"},
    {"programado", "scheduled"},
    {"geplant", "scheduled"},
    {"programmes", "scheduled"},
    {"programmés", "scheduled"},
    {"programmati", "scheduled"},
    {"agendados", "scheduled"},
    {"archived", "archived"},
    {"archivados", "archived"},
    {"archivado", "archived"},
    {"archiviert", "archived"},
    {"archivés", "archived"},
    {"archiviato", "archived"},
    {"arquivados", "archived"},
    {"arquivado", "archived"},
    {"spam", "spam"},
    {"junk", "spam"},
    {"junk e-mail", "spam"},
    {"junk email", "spam"},
    {"correo no deseado", "spam"},
    {"courrier indesirable", "spam"},
    {"courrier indésirable", "spam"},
    {"posta indesiderata", "spam"},
    {"lixo eletronico", "spam"},
    {"lixo eletrônico", "spam"},
    {"спам", "spam"},
    {"迷惑メール", "spam"},
    {"垃圾邮件", "spam"},
    {"스팸", "spam"},
    {"trash", "trash"},
    {"deleted items", "trash"},
    {"papelera", "trash"},
    {"papierkorb", "trash"},
    {"corbeille", "trash"},
    {"cestino", "trash"},
    {"lixeira", "trash"},
    {"корзина", "trash"},
    {"ゴミ箱", "trash"},
    {"已删除邮件", "trash"},
    {"휴지통", "trash"},
};

// Each alias here must resolve to no system mailbox, since aliases() expects "-" in the mailbox
// column for these rows.
const AliasRow kCategoryAliases[] = {
    {"category personal", "personal"},
    {"categoria personal", "personal"},
    {"personal", "personal"},
    {"category promotions", "promotions"},
    {"categoria promociones", "promotions"},
    {"categoria promocoes", "promotions"},
    {"categoria promoções", "promotions"},
    {"promotions", "promotions"},
    {"promociones", "promotions"},
    {"promoções", "promotions"},
    {"promocoes", "promotions"},
    {"category social", "social"},
    {"categoria social", "social"},
    {"categoria social (gmail)", "social"},
    {"social", "social"},
    {"redes sociales", "social"},
    {"soziale netzwerke", "social"},
    {"category updates", "updates"},
    {"categoria novedades", "updates"},
    {"categoria notificacoes", "updates"},
    {"categoria notificações", "updates"},
    {"updates", "updates"},
    {"novedades", "updates"},
    {"actualizaciones", "updates"},
    {"notifications", "updates"},
    {"category forums", "forums"},
    {"categoria foros", "forums"},
    {"categoria foruns", "forums"},
    {"categoria fóruns", "forums"},
    {"forums", "forums"},
    {"foros", "forums"},
};

// Aliases that a normalised label never equals: they keep accents or the prefix.
bool neverMatches(const QString &alias)
{
    // Kept in step with the tables by hand; an accented or prefixed alias added to a table but not
    // here makes aliases() expect it to normalise to itself, and that check then fails.
    static const QStringList accented = {"boîte de réception", "messages envoyés", "entwürfe", "[gmail]/important",
        "programmés", "archivés", "courrier indésirable", "lixo eletrônico", "categoria promoções", "promoções",
        "categoria notificações", "categoria fóruns"};
    return accented.contains(alias);
}

QString mailboxName(std::optional<GmailSystemMailbox> m)
{
    // "-" stands for no match, so that the expected columns can spell out absence as text.
    return m ? QString::fromUtf8(m->rawValue().data(), qsizetype(m->rawValue().size())) : QString("-");
}
QString categoryName(std::optional<GmailCategoryFolder> c)
{
    return c ? QString::fromUtf8(c->rawValue().data(), qsizetype(c->rawValue().size())) : QString("-");
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void enumerations();
    void normalizeLabel_data();
    void normalizeLabel();
    void aliases_data();
    void aliases();
    void isIgnorableLabel_data();
    void isIgnorableLabel();
    void lookup_data();
    void lookup();
    void build_data();
    void build();
    void userLabelPaths();
    void buildUserLabelTree();
};

void TestLabels::initTestCase()
{
    // TAVRIN_TEST_LOCALE lets the suite run under another locale; without it en_US is used, and
    // the English names in enumerations() assume that.
    const QByteArray locale = qgetenv("TAVRIN_TEST_LOCALE");
    date::setDefaultLocale(locale.isEmpty() ? "en_US" : locale.constData());
}

void TestLabels::enumerations()
{
    QStringList mailboxes, mailboxNames;
    for (auto m : GmailSystemMailbox::allCases()) {
        mailboxes << QString::fromUtf8(m.rawValue().data(), qsizetype(m.rawValue().size()));
        QCOMPARE(GmailSystemMailbox::fromRawValue(m.rawValue()), m);
    }
    // allCases order differs from display order; the sort by displayPosition below yields the menu
    // order, Inbox then Starred then Important.
    QCOMPARE(mailboxes.join(' '), "inbox sent drafts important starred scheduled archived spam trash");
    auto byPosition = GmailSystemMailbox::allCases();
    std::sort(
        byPosition.begin(), byPosition.end(), [](auto a, auto b) { return a.displayPosition() < b.displayPosition(); });
    for (auto m : byPosition)
        mailboxNames << QString::fromStdString(m.localizedName());
    QCOMPARE(mailboxNames.join(','), "Inbox,Starred,Important,Sent,Drafts,Scheduled,Archived,Spam,Trash");

    QStringList categoryNames;
    auto categories = GmailCategoryFolder::allCases();
    std::sort(
        categories.begin(), categories.end(), [](auto a, auto b) { return a.displayPosition() < b.displayPosition(); });
    for (auto c : categories)
        categoryNames << QString::fromStdString(c.localizedName());
    QCOMPARE(categoryNames.join(','), "Personal,Updates,Promotions,Social,Forums");

    // fromRawValue is exact, so letter case and a trailing space make it fail; forgiving matching
    // is left to systemMailbox and gmailCategory.
    QVERIFY(!GmailSystemMailbox::fromRawValue("Inbox"));
    QVERIFY(!GmailCategoryFolder::fromRawValue("social "));
    QCOMPARE(GmailCategoryFolder::fromRawValue("forums"), GmailCategoryFolder(GmailCategoryFolder::forums));
}

void TestLabels::normalizeLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // White space is trimmed before quotes are stripped, so in the next row the space inside the
    // quotes survives as " inbox".
    QTest::newRow("white space, then quotes") << "  \"Inbox\"  "
                                              << "inbox";
    QTest::newRow("space uncovered by quotes stays") << "\" Inbox\""
                                                     << " inbox";
    // Quotes and backslashes are stripped repeatedly from both ends, but the inner quotes in the
    // next row stay.
    QTest::newRow("quotes and backslashes, many") << "\\\"\\Starred\"\\\\"
                                                  << "starred";
    QTest::newRow("inner quotes stay") << "a \"b\" c"
                                       << "a \"b\" c";
    QTest::newRow("[Gmail]/ prefix") << "[Gmail]/Important"
                                     << "important";
    // The bracketed prefix is matched ignoring case, and only one is removed: in
    // "[Gmail]/[Imap]/Sent" the second prefix remains.
    QTest::newRow("[Google Mail]/ prefix") << "[GOOGLE MAIL]/Sent Mail"
                                           << "sent mail";
    QTest::newRow("[Imap]/ prefix") << "[Imap]/Sent"
                                    << "sent";
    QTest::newRow("only one prefix") << "[Gmail]/[Imap]/Sent"
                                     << "[imap]/sent";
    QTest::newRow("space after prefix stays") << "[Gmail]/ Sent Mail"
                                              << " sent mail";
    QTest::newRow("prefix needs its slash") << "[Gmail]Important"
                                            << "[gmail]important";
    QTest::newRow("accents folded") << "Boîte de Réception"
                                    << "boite de reception";
    QTest::newRow("tilde and acute") << "ÑANDÚ"
                                     << "nandu";
    // The combining acute after "e" is dropped, while the kana with voicing marks in the next row
    // come back unchanged.
    QTest::newRow("combining accent folded") << "Cafe\u0301"
                                             << "cafe";
    QTest::newRow("cyrillic lower-cased") << "ВХОДЯЩИЕ"
                                          << "входящие";
    QTest::newRow("kana voicing marks survive") << "ゴミ箱 ダウンロード"
                                                << "ゴミ箱 ダウンロード";
    QTest::newRow("blank") << " \t\n"
                           << "";
}

void TestLabels::normalizeLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(LabelClassification::normalizeLabel(s(label))), expected);
}

void TestLabels::aliases_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("mailbox");
    QTest::addColumn<QString>("category");
    for (const AliasRow &row : kMailboxAliases)
        QTest::newRow(row.alias) << QString::fromUtf8(row.alias) << QString(row.entry) << QString("-");
    for (const AliasRow &row : kCategoryAliases)
        QTest::newRow(row.alias) << QString::fromUtf8(row.alias) << QString("-") << QString(row.entry);
}

// Every plain alias normalises to itself and names its entry, also when written in capitals;
// an accented alias folds to a plain one of the same entry (but for one).
void TestLabels::aliases()
{
    QFETCH(QString, alias);
    QFETCH(QString, mailbox);
    QFETCH(QString, category);
    // Each alias must pass the ignorable screen as well, so no alias may equal an ignorable name
    // or start with an ignorable prefix.
    QVERIFY(!LabelClassification::isIgnorableLabel(s(alias)));
    const QString normalized = QString::fromStdString(LabelClassification::normalizeLabel(s(alias)));
    // For example, "entwürfe" normalises to "entwurfe", which is also a separate plain alias of
    // drafts, and "[gmail]/important" loses its prefix.
    if (neverMatches(alias))
        QVERIFY(normalized != alias);
    else
        QCOMPARE(normalized, alias);
    // "archivés" folds to "archives", which no table holds.
    if (alias == QStringLiteral("archivés"))
        mailbox = "-";
    // Each alias is tried as written, in capitals and padded with white space. In capitals
    // "[gmail]/important" becomes "[GMAIL]/IMPORTANT", which still resolves because the prefix is
    // matched ignoring case.
    for (const QString &form : {alias, alias.toUpper(), "  " + alias + "\n"}) {
        QCOMPARE(mailboxName(LabelClassification::systemMailbox(s(form))), mailbox);
        QCOMPARE(categoryName(LabelClassification::gmailCategory(s(form))), category);
    }
}

void TestLabels::isIgnorableLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ignorable");
    // Empty and blank labels count as ignorable, and so do names matched after folding and quote
    // stripping, such as "Leído" and "\"Muted\"".
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank") << "  \t " << true;
    QTest::newRow("Unread") << "Unread" << true;
    QTest::newRow("Leído, folded") << "Leído" << true;
    QTest::newRow("Has Attachment") << "Has Attachment" << true;
    QTest::newRow("has:attachment") << "has:attachment" << true;
    QTest::newRow("quoted Muted") << "\"Muted\"" << true;
    // The prefix is removed before the name check, so "[Gmail]/Opened" is screened.
    QTest::newRow("[Gmail]/Opened") << "[Gmail]/Opened" << true;
    // Prefixes such as "$", "\\", "IMAP_" and "smartlabel_" are tested on the trimmed text,
    // ignoring case.
    QTest::newRow("$Junk") << "$Junk" << true;
    QTest::newRow("backslash Seen") << "\\Seen" << true;
    QTest::newRow("IMAP_foo") << " IMAP_foo" << true;
    QTest::newRow("smartlabel_receipt") << "SmartLabel_receipt" << true;
    // Prefixes are tested before quotes are stripped, so a quoted "$Junk" is kept.
    QTest::newRow("prefix tested before quotes go") << "\"$Junk\"" << false;
    // Names must match whole, so a longer label that starts with one is kept.
    QTest::newRow("Unread mail is a label") << "Unread mail" << false;
    QTest::newRow("Inbox") << "Inbox" << false;
    QTest::newRow("Work") << "Work" << false;
}

void TestLabels::isIgnorableLabel()
{
    QFETCH(QString, label);
    QFETCH(bool, ignorable);
    QCOMPARE(LabelClassification::isIgnorableLabel(s(label)), ignorable);
}

void TestLabels::lookup_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("mailbox");
    QTest::addColumn<QString>("category");
    QTest::newRow("[Gmail]/Important") << "[Gmail]/Important"
                                       << "important"
                                       << "-";
    QTest::newRow("IMPORTANT") << "IMPORTANT"
                               << "important"
                               << "-";
    QTest::newRow("Important (Gmail)") << "Important (Gmail)"
                                       << "important"
                                       << "-";
    QTest::newRow("quoted after trimming") << "  \"Inbox\"  "
                                           << "inbox"
                                           << "-";
    // Normalisation leaves " inbox" with its leading space, which equals no alias.
    QTest::newRow("space inside the quotes") << "\" Inbox\""
                                             << "-"
                                             << "-";
    QTest::newRow("space after the prefix") << "[Gmail]/ Sent Mail"
                                            << "-"
                                            << "-";
    QTest::newRow("[Gmail]/Sent Mail") << "[Gmail]/Sent Mail"
                                       << "sent"
                                       << "-";
    QTest::newRow("Boîte de réception") << "Boîte de réception"
                                        << "inbox"
                                        << "-";
    QTest::newRow("BOITE DE RECEPTION") << "BOITE DE RECEPTION"
                                        << "inbox"
                                        << "-";
    QTest::newRow("Archivés folds to no alias") << "Archivés"
                                                << "-"
                                                << "-";
    // Only the whole label is compared, so a path below Inbox is not a mailbox.
    QTest::newRow("Inbox/Receipts is no mailbox") << "Inbox/Receipts"
                                                  << "-"
                                                  << "-";
    QTest::newRow("[Gmail]/All Mail") << "[Gmail]/All Mail"
                                      << "-"
                                      << "-";
    QTest::newRow("Category Promotions") << "Category Promotions"
                                         << "-"
                                         << "promotions";
    // Folding turns this into "categoria notificacoes", a plain alias of updates.
    QTest::newRow("Categoría Notificações") << "Categoría Notificações"
                                            << "-"
                                            << "updates";
    QTest::newRow("[Imap]/Category Forums") << "[Imap]/Category Forums"
                                            << "-"
                                            << "forums";
    // The lookups do not screen labels; an ignorable name simply matches no alias.
    QTest::newRow("Unread is not screened") << "Unread"
                                            << "-"
                                            << "-";
}

void TestLabels::lookup()
{
    QFETCH(QString, label);
    QFETCH(QString, mailbox);
    QFETCH(QString, category);
    QCOMPARE(mailboxName(LabelClassification::systemMailbox(s(label))), mailbox);
    QCOMPARE(categoryName(LabelClassification::gmailCategory(s(label))), category);
}

void TestLabels::build_data()
{
    QTest::addColumn<QList<QStringList>>("messages");
    QTest::addColumn<QString>("mailboxes");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("tree");

    QTest::newRow("nothing") << QList<QStringList> {} << ""
                             << ""
                             << "";
    // Three aliases of inbox on m1 still count once. Work counts m1 through its children and m2
    // directly, giving 2 in total and 1 direct.
    QTest::newRow("a message counts once per mailbox and parent")
        << QList<QStringList> {{"m1", "Inbox", "Recibidos", "[Gmail]/Inbox", "Work/A", "Work/B"},
               {"m2", "Work/A", "Work"}}
        << "inbox=1"
        << ""
        << "Work(2/1){A(2/2) B(1/1)}";
    // Mailbox counts go up once per message entry, so the repeated m1 makes inbox=2, while tree
    // counts use distinct ids and give Travel 2.
    QTest::newRow("mailboxes count entries, labels count distinct ids")
        << QList<QStringList> {{"m1", "Inbox", "Travel"}, {"m2", "Travel"}, {"m1", "Inbox", "Travel"}} << "inbox=2"
        << ""
        << "Travel(2/2)";
    // Only entries with messages appear, listed in display position; "Category Social" becomes a
    // category, not a user label.
    QTest::newRow("display order") << QList<QStringList> {{"a", "Trash"}, {"b", "Inbox"},
        {"c", "Starred", "Category Social"}, {"d", "Category Updates"}}
                                   << "inbox=1 starred=1 trash=1"
                                   << "updates=1 social=1"
                                   << "";
    QTest::newRow("ignorable labels count nowhere") << QList<QStringList> {{"a", "Unread", "Leído", "Has Attachment",
        "$Junk", "\\Seen", "IMAP_foo", "smartlabel_receipt", "", "  "}}
                                                    << ""
                                                    << ""
                                                    << "";
    QTest::newRow("roots sorted ignoring case")
        << QList<QStringList> {{"a", "beta"}, {"b", "Alpha"}, {"c", "gamma"}} << ""
        << ""
        << "Alpha(1/1) beta(1/1) gamma(1/1)";
    QTest::newRow("children sorted ignoring case")
        << QList<QStringList> {{"a", "Work/zeta", "Work/Beta", "Work/alpha"}} << ""
        << ""
        << "Work(1/0){alpha(1/1) Beta(1/1) zeta(1/1)}";
    // Labels that no lookup accepts fall into the tree and are split at '/'; the piece " Sent
    // Mail" is trimmed to "Sent Mail".
    QTest::newRow("webmail folders that are user labels")
        << QList<QStringList> {{"a", "[Gmail]/All Mail"}, {"b", "Inbox/Receipts"}, {"c", "[Gmail]/ Sent Mail"}} << ""
        << ""
        << "[Gmail](2/0){All Mail(1/1) Sent Mail(1/1)} Inbox(1/0){Receipts(1/1)}";
    // Pieces are trimmed and empty ones dropped, so both spellings become Work/Projects, and " / "
    // and "//" add nothing.
    QTest::newRow("empty pieces dropped")
        << QList<QStringList> {{"a", "Work//Projects/ ", " / ", "//"}, {"b", " Work / Projects"}} << ""
        << ""
        << "Work(2/0){Projects(2/2)}";
    // Letter case separates labels, and sorting ignores it only for order.
    QTest::newRow("letter case makes another label")
        << QList<QStringList> {{"a", "Travel"}, {"b", "travel"}, {"c", "Travel"}} << ""
        << ""
        << "Travel(2/2) travel(1/1)";
    // A counts a, b and c once each, so its total is 3 and its direct count 0.
    QTest::newRow("deep paths count every ancestor once")
        << QList<QStringList> {{"a", "A/B/C", "A/B/D"}, {"b", "A/B"}, {"c", "A/E/F"}} << ""
        << ""
        << "A(3/0){B(2/1){C(1/1) D(1/1)} E(1/0){F(1/1)}}";
}

void TestLabels::build()
{
    QFETCH(QList<QStringList>, messages);
    QFETCH(QString, mailboxes);
    QFETCH(QString, categories);
    QFETCH(QString, tree);
    const LabelClassification result = LabelClassification::build(messagesFrom(messages));
    QStringList m, c;
    for (const auto &b : result.systemMailboxes)
        m << mailboxName(b.mailbox) + "=" + QString::number(b.count);
    for (const auto &b : result.gmailCategories)
        c << categoryName(b.category) + "=" + QString::number(b.count);
    QCOMPARE(m.join(' '), mailboxes);
    QCOMPARE(c.join(' '), categories);
    QCOMPARE(render(result.userLabelTree), tree);
}

void TestLabels::userLabelPaths()
{
    // Paths keep the label's own text; the quote case becomes a user label with its quotes.
    const auto result
        = LabelClassification::build(messagesFrom({{"a", "\" Inbox\"", "Work/ Ideas ", "Familia/Niños"}}));
    QStringList paths;
    // A std::function is needed because a lambda cannot call itself by name; capturing it by
    // reference lets the walk recurse in pre-order.
    std::function<void(const std::vector<LabelClassification::UserLabelNode> &)> walk = [&](const auto &nodes) {
        for (const auto &n : nodes) {
            paths << QString::fromStdString(n.path) + "|" + QString::fromStdString(n.name);
            walk(n.children);
        }
    };
    walk(result.userLabelTree);
    // Each path joins the trimmed pieces with '/', and each name is the last piece. The quoted
    // label matches no mailbox and keeps its quotes as a user label, sorting before Familia and
    // Work.
    QCOMPARE(
        paths.join(", "), "\" Inbox\"|\" Inbox\", Familia|Familia, Familia/Niños|Niños, Work|Work, Work/Ideas|Ideas");
    QVERIFY(result.systemMailboxes.empty());
    // empty() equals a default-built value, and a non-empty build result compares unequal to it.
    QCOMPARE(LabelClassification::empty(), LabelClassification {});
    QVERIFY(!(result == LabelClassification::empty()));
}

void TestLabels::buildUserLabelTree()
{
    // Paths missing their ancestors get them; an absent total falls back to the direct count.
    const std::set<std::string> paths = {"b/c", "a", "B"};
    const LabelClassification::PathIDs direct = {{"b/c", {"1", "2"}}, {"a", {"1"}}};
    const LabelClassification::PathIDs total = {{"b/c", {"1", "2", "3"}}};
    // b is added as an ancestor of b/c at 0/0 because neither map holds it; c takes 3 from the
    // total map and 2 from the direct map; B and b stay two roots.
    QCOMPARE(render(LabelClassification::buildUserLabelTree(paths, direct, total)), "a(1/1) B(0/0) b(0/0){c(3/2)}");
    // With no paths there is no tree, whatever the maps hold.
    QVERIFY(LabelClassification::buildUserLabelTree({}, {}, {}).empty());
    // An ancestor that only the total map holds counts its id set there, as build() counts it.
    const LabelClassification::PathIDs totalWithAncestor = {{"b", {"1", "2", "3", "4"}}, {"b/c", {"1", "2", "3"}}};
    // Here b reports 4 even though its only child has 3 ids, because its own entry in the total
    // map is used.
    QCOMPARE(render(LabelClassification::buildUserLabelTree({"b/c"}, direct, totalWithAncestor)), "b(4/0){c(3/2)}");
}

QTEST_APPLESS_MAIN(TestLabels)
#include "tst_labels.moc"
