/*
 * Classifies webmail labels: each label is trimmed, normalised and checked against ignorable
 * prefixes and words, then against the mailbox and category alias tables, and otherwise becomes a
 * slash-separated user label path. build makes one pass over the messages. It caches the meaning
 * of each distinct raw label, gives each path a number, and collects per-path lists of message id
 * numbers for the exact path and for the path plus everything below it. It also counts mailboxes
 * and categories per message. fromCounts and buildUserLabelTree both end in treeFromCounts, which
 * adds missing ancestors, groups paths under their parents and builds sorted nodes recursively.
 * The hashValue overloads mix every field that equality compares.
 */
#include "core/LabelClassification.h"

#include "core/ByteScan_p.h"
#include "foundation/Text.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tavrin {
namespace {

using Aliases = std::initializer_list<std::string_view>;

// Alias tables, per case in declaration order. A label names the entry whose table holds its
// normalised form. Entries with accents or the "[gmail]/" prefix are kept as the webmail writes
// them, although a normalised label never matches them.
const Aliases kMailboxAliases[] = {
    /* inbox */ {"inbox", "recibidos", "bandeja de entrada", "posteingang", "boite de reception", "boîte de réception",
        "posta in arrivo", "caixa de entrada", "caixa de entrada (gmail)", "входящие", "受信トレイ", "收件箱",
        "받은편지함"},
    /* sent */
    {"sent", "sent mail", "enviados", "mensajes enviados", "gesendet", "messages envoyes", "messages envoyés",
        "posta inviata", "enviadas", "отправленные", "送信済みメール", "已发送邮件", "보낸편지함"},
    /* drafts */
    {"drafts", "draft", "borradores", "entwurfe", "entwürfe", "brouillons", "bozze", "rascunhos", "черновики", "下書き",
        "草稿", "임시보관함"},
    /* important */
    {"important", "importante", "wichtig", "important (gmail)", "importante (gmail)", "[gmail]/important", "重要",
        "중요"},
    /* starred */
    {"starred", "destacados", "destacado", "favorito", "favoritos", "markiert", "suivis", "speciali", "com estrela",
        "помеченные", "スター付き", "已加星标", "별표편지함"},
    /* scheduled */
    {"scheduled", "programados", "programado", "geplant", "programmes", "programmés", "programmati", "agendados"},
    /* archived */
    {"archived", "archivados", "archivado", "archiviert", "archivés", "archiviato", "arquivados", "arquivado"},
    /* spam */
    {"spam", "junk", "junk e-mail", "junk email", "correo no deseado", "courrier indesirable", "courrier indésirable",
        "posta indesiderata", "lixo eletronico", "lixo eletrônico", "спам", "迷惑メール", "垃圾邮件", "스팸"},
    /* trash */
    {"trash", "deleted items", "papelera", "papierkorb", "corbeille", "cestino", "lixeira", "корзина", "ゴミ箱",
        "已删除邮件", "휴지통"},
};

// As with the mailbox table, position i becomes the case whose value is i, so reordering a table
// changes which case its aliases name; the second table here, for instance, maps to the category
// whose value is 1.
const Aliases kCategoryAliases[] = {
    /* personal */ {"category personal", "categoria personal", "personal"},
    /* promotions */
    {"category promotions", "categoria promociones", "categoria promocoes", "categoria promoções", "promotions",
        "promociones", "promoções", "promocoes"},
    /* social */
    {"category social", "categoria social", "categoria social (gmail)", "social", "redes sociales",
        "soziale netzwerke"},
    /* updates */
    {"category updates", "categoria novedades", "categoria notificacoes", "categoria notificações", "updates",
        "novedades", "actualizaciones", "notifications"},
    /* forums */ {"category forums", "categoria foros", "categoria foruns", "categoria fóruns", "forums", "foros"},
};

// Tested in isIgnorableLabel against the trimmed label merely lower-cased, before quotes or folder
// prefixes are stripped, so $Junk and \Seen are ignored while [Gmail]/$x is not.
constexpr std::string_view kIgnorablePrefixes[] = {"imap_", "$", "\\", "smartlabel_"};

// Matched whole against the normalised label, so [Gmail]/Unread and a quoted Read are ignored too,
// but "unread mail" is not.
constexpr std::string_view kIgnorableWords[] = {"unread", "read", "opened", "abierto", "leido", "leído",
    "has attachment", "has:attachment", "has_attachment", "muted", "silenciado"};

// Only the first prefix that matches is dropped, and only once: [Gmail]/[IMAP]/Notes leaves
// [IMAP]/Notes.
constexpr std::string_view kDroppedPrefixes[] = {"[gmail]/", "[google mail]/", "[imap]/"};

// No alias stands in two entries, so one map per kind answers "the first entry whose table holds it".
template <typename Case, std::size_t N> std::unordered_map<std::string_view, Case> aliasMap(const Aliases (&tables)[N])
{
    // emplace keeps an entry already present, so if an alias were ever listed twice the earlier
    // table would win; the keys view the tables' string literals, which live for the whole
    // program.
    std::unordered_map<std::string_view, Case> map;
    for (std::size_t i = 0; i < N; ++i)
        for (std::string_view alias : tables[i])
            map.emplace(alias, static_cast<Case>(i));
    return map;
}

const std::unordered_map<std::string_view, GmailSystemMailbox::Case> &mailboxByAlias()
{
    // Built on the first call; a function-local static is initialised once even when threads reach
    // it together, and the map is only read afterwards.
    static const auto map = aliasMap<GmailSystemMailbox::Case>(kMailboxAliases);
    return map;
}

const std::unordered_map<std::string_view, GmailCategoryFolder::Case> &categoryByAlias()
{
    static const auto map = aliasMap<GmailCategoryFolder::Case>(kCategoryAliases);
    return map;
}

// Expects text already passed through normalizeLabel; raw text with capitals or a "[Gmail]/"
// prefix finds nothing.
std::optional<GmailSystemMailbox> mailboxForNormalized(std::string_view normalized)
{
    const auto &map = mailboxByAlias();
    const auto it = map.find(normalized);
    if (it == map.end())
        return std::nullopt;
    return GmailSystemMailbox(it->second);
}

std::optional<GmailCategoryFolder> categoryForNormalized(std::string_view normalized)
{
    const auto &map = categoryByAlias();
    const auto it = map.find(normalized);
    if (it == map.end())
        return std::nullopt;
    return GmailCategoryFolder(it->second);
}

// The loop runs while start is at most the size, so the piece after the last slash is visited even
// when it is empty, and stepping past the size ends it. Example: " Work / /Clients/ " gives the
// pieces "Work", "", "Clients" and "", and returns "Work/Clients"; an empty label returns an empty
// string.
std::string pathOfUserLabel(std::string_view label)
{
    std::string path;
    std::size_t start = 0;
    while (start <= label.size()) {
        std::size_t slash = label.find('/', start);
        if (slash == std::string_view::npos)
            slash = label.size();
        const std::string_view piece = text::trimmed(label.substr(start, slash - start));
        if (!piece.empty()) {
            if (!path.empty())
                path.push_back('/');
            path.append(piece);
        }
        start = slash + 1;
    }
    return path;
}

// --- the tree ---

using PathCounts = LabelClassification::PathCounts;
using CountsByPath = LabelClassification::CountsByPath;
using ChildrenByParent = std::unordered_map<std::string_view, std::vector<std::string_view>>;

void sortPaths(std::vector<std::string_view> &paths)
{
    std::sort(paths.begin(), paths.end(),
        [](std::string_view a, std::string_view b) { return text::localizedCaseInsensitiveCompare(a, b) < 0; });
}

// Builds the node for one path and, recursively, all nodes below it. The children list is moved
// out of the map; this works because each path has one parent and so is visited once. Children are
// sorted before they are built, so node.children comes out in order. The views in childrenByParent
// point into the keys of counts, which must not change while this runs.
LabelClassification::UserLabelNode makeNode(
    std::string_view path, ChildrenByParent &childrenByParent, const CountsByPath &counts)
{
    LabelClassification::UserLabelNode node;
    node.path = std::string(path);
    if (auto it = childrenByParent.find(path); it != childrenByParent.end()) {
        std::vector<std::string_view> children = std::move(it->second);
        sortPaths(children);
        node.children.reserve(children.size());
        for (std::string_view child : children)
            node.children.push_back(makeNode(child, childrenByParent, counts));
    }
    // The last non-empty piece, or the whole path when it has none.
    node.name = node.path;
    // For "a/b/" the first step finds the empty piece after the last slash and steps back, and the
    // second finds "b"; a path such as "/" ends the loop with its whole text as name.
    for (std::size_t end = path.size(); end > 0;) {
        const std::size_t slash = path.rfind('/', end - 1);
        const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
        if (begin < end) {
            node.name = std::string(path.substr(begin, end - begin));
            break;
        }
        if (slash == std::string_view::npos)
            break;
        end = slash;
    }
    // Every node treeFromCounts builds is a key of counts, so this lookup succeeds there; with
    // direct 2 and no total, count becomes 2.
    if (auto it = counts.find(node.path); it != counts.end()) {
        node.directCount = it->second.direct;
        node.count = it->second.total.value_or(it->second.direct);
    }
    return node;
}

// counts is taken by value because ancestors are added to it.
std::vector<LabelClassification::UserLabelNode> treeFromCounts(CountsByPath counts)
{
    // Every ancestor of a path is a node too: each text before a "/".
    std::vector<std::string> ancestors;
    // Ancestors go into a separate vector first and are inserted afterwards, because inserting
    // into counts while iterating it could rehash and break the iteration; for "a/b/c" this
    // collects "a" and "a/b".
    for (const auto &[path, unused] : counts)
        for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            ancestors.push_back(path.substr(0, slash));
    // try_emplace leaves paths that already have counts alone; new ancestors get direct 0 and no
    // total, so their nodes show 0.
    for (std::string &ancestor : ancestors)
        counts.try_emplace(std::move(ancestor));

    ChildrenByParent childrenByParent;
    // Each path is filed under the text before its last slash, and top-level paths go under the
    // empty view; the views point into the keys of counts, which is not changed again.
    for (const auto &[path, unused] : counts) {
        const std::size_t slash = path.rfind('/');
        const std::string_view parent
            = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
        childrenByParent[parent].push_back(path);
    }
    std::vector<LabelClassification::UserLabelNode> roots;
    auto rootsIt = childrenByParent.find(std::string_view());
    // Empty counts leave no group of top-level paths, and the tree is empty.
    if (rootsIt == childrenByParent.end())
        return roots;
    std::vector<std::string_view> rootPaths = std::move(rootsIt->second);
    sortPaths(rootPaths);
    roots.reserve(rootPaths.size());
    for (std::string_view root : rootPaths)
        roots.push_back(makeNode(root, childrenByParent, counts));
    return roots;
}

// Id numbers are handed out in first-seen order, so the lists are usually already ascending and
// the sort is skipped. A repeated message id later in the input appends a smaller number and
// forces the sort. Repeats that build's adjacent check let through are removed here, so size() is
// the number of distinct ids.
void sortUnique(std::vector<std::uint32_t> &ids)
{
    if (!std::is_sorted(ids.begin(), ids.end()))
        std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Mixes value into seed using shifts of seed, so the result depends on the order in which values
// are combined; the hashValue overloads fold their fields in a fixed order.
std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

} // namespace

// A default LabelClassification built once; every call returns a reference to that same object.
const LabelClassification &LabelClassification::empty()
{
    static const LabelClassification value;
    return value;
}

// Example: the label [Gmail]/Sent Mail, wrapped in double quotes and surrounding spaces, is
// trimmed, loses the quotes and then the prefix, and folds to "sent mail", which the sent table
// holds. Nothing is trimmed after the prefix is dropped, so "[Gmail]/ Sent" gives " sent".
std::string LabelClassification::normalizeLabel(std::string_view label)
{
    std::string_view s = text::trimmed(label);
    // Quotes and backslashes, as many as there are; white space they uncover stays.
    while (!s.empty() && (s.front() == '"' || s.front() == '\\'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == '"' || s.back() == '\\'))
        s.remove_suffix(1);
    return text::foldAndLower(withoutFolderPrefix(s));
}

// Returns a view into label, valid only as long as the label's text.
std::string_view LabelClassification::withoutFolderPrefix(std::string_view label)
{
    // The prefixes are ASCII and no other character lower-cases into their letters, so comparing
    // bytes ignoring ASCII case is the same as testing a lower-cased copy.
    for (std::string_view prefix : kDroppedPrefixes) {
        if (bytes::startsWithIgnoreAsciiCase(label, prefix))
            return label.substr(prefix.size());
    }
    return label;
}

// The prefix test sees quotes and folder prefixes still in place, while the word test sees the
// full normalisation; \Seen is caught by the "\" prefix, and [Gmail]/Unread by the words.
bool LabelClassification::isIgnorableLabel(std::string_view label)
{
    const std::string_view trimmedLabel = text::trimmed(label);
    if (trimmedLabel.empty())
        return true;
    const std::string lower = text::toLower(trimmedLabel);
    for (std::string_view prefix : kIgnorablePrefixes)
        if (lower.starts_with(prefix))
            return true;
    const std::string normalized = normalizeLabel(trimmedLabel);
    return std::find(std::begin(kIgnorableWords), std::end(kIgnorableWords), normalized) != std::end(kIgnorableWords);
}

std::optional<GmailSystemMailbox> LabelClassification::systemMailbox(std::string_view rawLabel)
{
    return mailboxForNormalized(normalizeLabel(rawLabel));
}

std::optional<GmailCategoryFolder> LabelClassification::gmailCategory(std::string_view rawLabel)
{
    return categoryForNormalized(normalizeLabel(rawLabel));
}

// User label counts are per distinct message id, because equal ids share one number in idNumbers,
// so two copies of a message add 1. Mailbox and category counts go up once per message in the
// input. The string_view keys of meanings and idNumbers point into messages, which outlives the
// pass.
LabelClassification LabelClassification::build(const std::vector<EmailMessage> &messages)
{
    // What one distinct raw label means; worked out once per pass.
    struct LabelMeaning {
        enum Kind { Ignored, Mailbox, Category, UserLabel } kind = Ignored;
        int mailboxOrCategory = 0;
        std::uint32_t path = 0; // user labels: the path's number
        std::vector<std::uint32_t> ancestors; // user labels: the numbers of its ancestors and itself
    };
    std::unordered_map<std::string_view, LabelMeaning> meanings;
    // pathNumbers gives each path a dense number, pathTexts points back at its keys, which an
    // unordered_map keeps in place across rehashing, and directIDs and totalIDs are indexed by the
    // same number.
    std::unordered_map<std::string, std::uint32_t> pathNumbers;
    std::vector<const std::string *> pathTexts;
    std::vector<std::vector<std::uint32_t>> directIDs; // by path number: message id numbers
    std::vector<std::vector<std::uint32_t>> totalIDs;
    std::unordered_map<std::string_view, std::uint32_t> idNumbers;
    idNumbers.reserve(messages.size());

    // Returns the path's number, adding the path with empty id lists when it is new, so the three
    // vectors keep one slot per number.
    auto internPath = [&](std::string path) {
        auto [it, inserted] = pathNumbers.try_emplace(std::move(path), std::uint32_t(pathTexts.size()));
        if (inserted) {
            pathTexts.push_back(&it->first);
            directIDs.emplace_back();
            totalIDs.emplace_back();
        }
        return it->second;
    };

    // The meaning is cached the first time a raw text is seen, Ignored ones included, and the
    // returned reference stays valid as more entries are added because unordered_map values do not
    // move. The tests run in order (ignorable, mailbox, category, user label), so a label found in
    // an alias table never becomes a user label.
    auto meaningOf = [&](std::string_view raw) -> const LabelMeaning & {
        auto [it, inserted] = meanings.try_emplace(raw);
        if (!inserted)
            return it->second;
        LabelMeaning &meaning = it->second;
        const std::string_view label = text::trimmed(raw);
        if (label.empty() || isIgnorableLabel(label))
            return meaning;
        const std::string normalized = normalizeLabel(label);
        if (auto mailbox = mailboxForNormalized(normalized)) {
            meaning.kind = LabelMeaning::Mailbox;
            meaning.mailboxOrCategory = mailbox->value();
        } else if (auto category = categoryForNormalized(normalized)) {
            meaning.kind = LabelMeaning::Category;
            meaning.mailboxOrCategory = category->value();
        } else {
            // The path comes from the trimmed raw label, not the normalised one, so it keeps case,
            // accents and any folder prefix: [Gmail]/Foo becomes a path under [Gmail].
            const std::string path = pathOfUserLabel(label);
            if (path.empty())
                return meaning;
            meaning.kind = LabelMeaning::UserLabel;
            // Ancestors are numbered first and the path itself is pushed last, so for "a/b/c" the
            // list holds the numbers of "a", "a/b" and "a/b/c", and every message also counts in
            // the total of its own path.
            for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
                meaning.ancestors.push_back(internPath(path.substr(0, slash)));
            meaning.path = internPath(path);
            meaning.ancestors.push_back(meaning.path);
        }
        return meaning;
    };

    MailboxCounts mailboxCounts {};
    CategoryCounts categoryCounts {};
    for (const EmailMessage &message : messages) {
        // try_emplace gives a new id the next number and a repeated id its first number.
        const std::uint32_t idNumber = idNumbers.try_emplace(message.id, std::uint32_t(idNumbers.size())).first->second;
        unsigned mailboxes = 0;
        unsigned categories = 0;
        for (const std::string &raw : message.labels) {
            const LabelMeaning &meaning = meaningOf(raw);
            switch (meaning.kind) {
            case LabelMeaning::Ignored:
                break;
            case LabelMeaning::Mailbox:
                // One bit per mailbox value, so a message carrying both Inbox and INBOX counts
                // once.
                mailboxes |= 1u << meaning.mailboxOrCategory;
                break;
            case LabelMeaning::Category:
                categories |= 1u << meaning.mailboxOrCategory;
                break;
            case LabelMeaning::UserLabel: {
                // Repeats within a message or from a run of equal ids are skipped here; the rest
                // go at the end.
                auto add = [idNumber](std::vector<std::uint32_t> &ids) {
                    // For a message labelled both "a" and "a/b", both add to the total of "a"; the
                    // second finds its own number last and is skipped.
                    if (ids.empty() || ids.back() != idNumber)
                        ids.push_back(idNumber);
                };
                add(directIDs[meaning.path]);
                for (std::uint32_t ancestor : meaning.ancestors)
                    add(totalIDs[ancestor]);
                break;
            }
            }
        }
        // Each set bit adds one message to the count of that value.
        for (std::size_t i = 0; i < mailboxCounts.size(); ++i)
            mailboxCounts[i] += (mailboxes >> i) & 1u;
        for (std::size_t i = 0; i < categoryCounts.size(); ++i)
            categoryCounts[i] += (categories >> i) & 1u;
    }

    // Every interned path is a key of the direct map, the total map or both.
    CountsByPath counts;
    counts.reserve(pathTexts.size());
    // Each path of this pass added its own message to totalIDs when it was first met, so total is
    // set for all of them; a total is absent only when fromCounts is given counts without one.
    for (std::uint32_t i = 0; i < pathTexts.size(); ++i) {
        sortUnique(directIDs[i]);
        sortUnique(totalIDs[i]);
        // A path whose messages all came through paths below it ends with direct 0.
        PathCounts &c = counts[*pathTexts[i]];
        c.direct = std::int64_t(directIDs[i].size());
        if (!totalIDs[i].empty())
            c.total = std::int64_t(totalIDs[i].size());
    }
    return fromCounts(mailboxCounts, categoryCounts, std::move(counts));
}

// Keeps the cases with a count above zero, then sorts by displayPosition, so the lists follow
// display order, not value order; the tree comes from the same routine buildUserLabelTree uses.
LabelClassification LabelClassification::fromCounts(
    const MailboxCounts &mailboxes, const CategoryCounts &categories, CountsByPath paths)
{
    LabelClassification result;
    for (GmailSystemMailbox mailbox : GmailSystemMailbox::allCases())
        if (mailboxes[mailbox.value()] > 0)
            result.systemMailboxes.push_back({mailbox, mailboxes[mailbox.value()]});
    std::sort(result.systemMailboxes.begin(), result.systemMailboxes.end(),
        [](const auto &a, const auto &b) { return a.mailbox.displayPosition() < b.mailbox.displayPosition(); });
    for (GmailCategoryFolder category : GmailCategoryFolder::allCases())
        if (categories[category.value()] > 0)
            result.gmailCategories.push_back({category, categories[category.value()]});
    std::sort(result.gmailCategories.begin(), result.gmailCategories.end(),
        [](const auto &a, const auto &b) { return a.category.displayPosition() < b.category.displayPosition(); });
    result.userLabelTree = treeFromCounts(std::move(paths));
    return result;
}

// A path held only by direct or total, which is neither in paths nor an ancestor of one, gets no
// node.
std::vector<LabelClassification::UserLabelNode> LabelClassification::buildUserLabelTree(
    const std::set<std::string> &paths, const PathIDs &direct, const PathIDs &total)
{
    // Ancestors join the paths before the counts are looked up, so an ancestor that only the
    // total map holds gets the size of its id set there.
    std::set<std::string> all = paths;
    for (const std::string &path : paths)
        for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            all.insert(path.substr(0, slash));
    CountsByPath counts;
    for (const std::string &path : all) {
        PathCounts &c = counts[path];
        if (auto it = direct.find(path); it != direct.end())
            c.direct = std::int64_t(it->second.size());
        if (auto it = total.find(path); it != total.end())
            c.total = std::int64_t(it->second.size());
    }
    return treeFromCounts(std::move(counts));
}

// The same routine build uses to make paths, so a caller's path keys match the tree's.
std::string LabelClassification::userLabelPath(std::string_view label)
{
    return pathOfUserLabel(label);
}

// The case's hash mixed with the count; equal buckets hash equally because == compares exactly
// these two fields.
std::size_t hashValue(const LabelClassification::SystemMailboxBucket &b)
{
    return combine(hashValue(b.mailbox), std::hash<std::int64_t>()(b.count));
}

std::size_t hashValue(const LabelClassification::GmailCategoryBucket &b)
{
    return combine(hashValue(b.category), std::hash<std::int64_t>()(b.count));
}

// Covers every field that operator== compares, with children taken recursively and in order, so
// equal trees hash equally.
std::size_t hashValue(const LabelClassification::UserLabelNode &n)
{
    std::size_t h = std::hash<std::string>()(n.path);
    h = combine(h, std::hash<std::string>()(n.name));
    h = combine(h, std::hash<std::int64_t>()(n.count));
    h = combine(h, std::hash<std::int64_t>()(n.directCount));
    for (const auto &child : n.children)
        h = combine(h, hashValue(child));
    return h;
}

} // namespace tavrin
