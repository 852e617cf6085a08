/*
 * Builds the sidebar's rows from the window's state and hands them to the SidebarModel: a
 * libraries section with counts, then mailbox, Gmail category, smart category and label sections
 * that appear only when they have something to show. Signals from the window, its libraries and
 * the categorizer all lead to scheduleRefresh, which queues a single rebuild on the event loop
 * however many of them fire together; expanding or collapsing a label folder rebuilds at once.
 * Icons come from fixed tables, and a user label's tint is picked by hashing its path, so it stays
 * the same between rebuilds.
 */
#include "window/Sidebar.h"

#include "core/LabelClassification.h"
#include "platform/BidiText.h"
#include "platform/NameText.h"
#include "platform/Translations.h"
#include "services/CategorizationService.h"
#include "window/SidebarModel.h"
#include "window/WindowState.h"

#include <QLocale>
#include <QMetaObject>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrin {

namespace {

// The system colours the sidebar's icons use.
namespace colour {
const QColor blue(0x00, 0x7a, 0xff);
const QColor green(0x34, 0xc7, 0x59);
const QColor orange(0xff, 0x95, 0x00);
const QColor purple(0xaf, 0x52, 0xde);
const QColor pink(0xff, 0x2d, 0x55);
const QColor teal(0x30, 0xb0, 0xc7);
const QColor indigo(0x58, 0x56, 0xd6);
const QColor mint(0x00, 0xc7, 0xbe);
const QColor yellow(0xff, 0xcc, 0x00);
const QColor cyan(0x32, 0xad, 0xe6);
const QColor red(0xff, 0x3b, 0x30);
const QColor brown(0xa2, 0x84, 0x5e);
const QColor gray(0x8e, 0x8e, 0x93);
} // namespace colour

// The twelve tints that labelColor indexes with hash % 12; the array's size and that modulus must
// change together, and gray is not among them.
const QColor labelPalette[12] = {colour::blue, colour::green, colour::orange, colour::purple, colour::pink,
    colour::teal, colour::indigo, colour::mint, colour::yellow, colour::cyan, colour::red, colour::brown};

// Header keys take a "header:" prefix, keeping them apart from the items' own prefixed keys such
// as "library:".
SidebarRow header(const QString &key, const QString &title)
{
    SidebarRow row;
    row.kind = SidebarRow::Kind::Header;
    row.key = QStringLiteral("header:") + key;
    row.title = title;
    return row;
}

// The row keeps its default kind, so it is an item, not a header; the icon's symbol is read as a
// Latin-1 C string.
SidebarRow item(const QString &key, const QString &title, const SidebarIcon &icon, SidebarSelection tag)
{
    SidebarRow row;
    row.key = key;
    row.title = title;
    row.symbol = QLatin1String(icon.symbol);
    row.tint = icon.color;
    row.tag = std::move(tag);
    return row;
}

// Walks the label tree depth first, adding a node's children only when it is expanded, so a
// collapsed folder hides its whole subtree; with "Work" expanded, "Work" comes at depth 0 and
// "Work/Projects" right after it at depth 1.
void addLabelRows(std::vector<SidebarRow> &rows, const std::vector<LabelClassification::UserLabelNode> &nodes,
    int depth, const QSet<QString> &expanded)
{
    for (const auto &node : nodes) {
        const QString path = QString::fromStdString(node.path);
        const bool hasChildren = !node.children.empty();
        // The key and selection carry the full path while the title shows only the node's name,
        // isolated so that right-to-left text does not reorder the row around it.
        SidebarRow row = item(QStringLiteral("label:") + path, bidi::isolated(QString::fromStdString(node.name)),
            {hasChildren ? "folder.fill" : "tag.fill", Sidebar::labelColor(node.path)}, SidebarSelection::label(path));
        row.count = node.count;
        row.depth = depth;
        row.hasChildren = hasChildren;
        // Only a node with children can be expanded, so a remembered path that now names a leaf
        // has no effect.
        row.expanded = hasChildren && expanded.contains(path);
        rows.push_back(std::move(row));
        // The row was moved into the list, so its expansion is read back from rows.back().
        if (rows.back().expanded)
            addLabelRows(rows, node.children, depth + 1, expanded);
    }
}

} // namespace

Sidebar::Sidebar(WindowState &view)
    : QObject(&view)
    , m_view(view)
    , m_model(new SidebarModel(view, this))
{
    // The model asks for expansion changes, but the set of expanded paths is kept here and fed
    // back into every rebuild.
    connect(m_model, &SidebarModel::expansionRequested, this, &Sidebar::setExpanded);
    // Library additions and finished or unfinished imports change the library rows, so both lead
    // to a rebuild.
    for (auto signal : {&WindowLibraries::librariesChanged, &WindowLibraries::unfinishedImportsChanged})
        connect(&view.libraryState(), signal, this, &Sidebar::scheduleRefresh);
    for (auto signal : {&WindowState::messagesChanged, &WindowState::cachedLabelClassificationChanged,
             &WindowState::availableSmartCategoriesChanged, &WindowState::intelligenceEnabledChanged,
             &WindowState::enableCategoryDetectionChanged})
        connect(&view, signal, this, &Sidebar::scheduleRefresh);
    // The categorizer's state and progress feed the smart categories section and its progress row.
    CategorizationService *categorizer = view.categorizerObject();
    for (auto signal : {&CategorizationService::isCategorizingChanged, &CategorizationService::processedCountChanged,
             &CategorizationService::totalToProcessChanged, &CategorizationService::progressChanged})
        connect(categorizer, signal, this, &Sidebar::scheduleRefresh);
    // The first rows come once the window's state is complete.
    scheduleRefresh();
}

void Sidebar::scheduleRefresh()
{
    // Coalesces requests: m_refreshPending stays true until refresh runs, so messagesChanged and
    // cachedLabelClassificationChanged firing in the same turn give one rebuild.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Queued so the rebuild runs after the signal that asked for it returns, by which time the
    // window's state has settled.
    QMetaObject::invokeMethod(this, &Sidebar::refresh, Qt::QueuedConnection);
}

void Sidebar::refresh()
{
    // The flag is cleared before the rows are built, so a signal arriving during or after the
    // rebuild queues another.
    m_refreshPending = false;
    m_model->setRows(sidebarSections());
}

void Sidebar::setExpanded(const QString &path, bool expanded)
{
    // A request that changes nothing leaves the rows untouched.
    if (expanded == m_expanded.contains(path))
        return;
    if (expanded)
        m_expanded.insert(path);
    else
        m_expanded.remove(path);
    // Rebuilt directly rather than queued, so the tree opens or closes right away.
    refresh();
}

std::vector<SidebarRow> Sidebar::sidebarSections() const
{
    std::vector<SidebarRow> rows;

    //% "Libraries"
    //: Libraries sidebar section
    rows.push_back(header(QStringLiteral("libraries"), qtTrId("libraries_title")));
    //% "All Libraries"
    //: All libraries filter
    SidebarRow all = item(QStringLiteral("allLibraries"), qtTrId("all_libraries"), {"tray.2.fill", colour::blue},
        SidebarSelection::allLibraries());
    // All Libraries counts every message in the window.
    all.count = m_view.messageCount();
    all.singleLine = false;
    all.identifier = QStringLiteral("sidebar.allLibraries");
    rows.push_back(std::move(all));
    for (const MBOXLibrary &library : m_view.libraryState().libraries()) {
        const QString id = QString::fromStdString(library.id);
        const QString name = NameText::library(library.displayName);
        // A library whose import was cut short says so until the import is finished.
        const bool unfinished = m_view.libraryState().unfinishedImports().count(library.id) != 0;
        //% "%@ (import not finished)"
        //: A library's row in the sidebar while its import, cut short, is not finished
        SidebarRow row = item(QStringLiteral("library:") + id,
            unfinished ? Translations::filled(qtTrId("library_import_unfinished"), {name}) : bidi::isolated(name),
            unfinished                   ? SidebarIcon {"exclamationmark.triangle.fill", colour::orange}
                : library.isCloudDerived ? SidebarIcon {"icloud.square.fill", colour::blue}
                                         : SidebarIcon {"archivebox.fill", colour::indigo},
            SidebarSelection::library(id));
        row.cloudDerived = library.isCloudDerived;
        row.singleLine = !unfinished; // the mark wraps rather than being cut off
        // Each library's own message count, asked of the window by its id.
        row.count = m_view.libraryMessageCount(id);
        row.identifier = QStringLiteral("sidebar.library.") + id;
        rows.push_back(std::move(row));
    }

    // The classification the window keeps; each section below is left out when its list is empty.
    const LabelClassification &classification = m_view.cachedLabelClassification();
    if (!classification.systemMailboxes.empty()) {
        //% "Mailboxes"
        //: System mailboxes sidebar section
        rows.push_back(header(QStringLiteral("mailboxes"), qtTrId("mailboxes_section_title")));
        for (const auto &bucket : classification.systemMailboxes) {
            const QString raw = QString::fromUtf8(bucket.mailbox.rawValue());
            SidebarRow row
                = item(QStringLiteral("mailbox:") + raw, QString::fromStdString(bucket.mailbox.localizedName()),
                    mailboxIcon(bucket.mailbox), SidebarSelection::mailbox(raw));
            row.count = bucket.count;
            rows.push_back(std::move(row));
        }
    }
    if (!classification.gmailCategories.empty()) {
        //% "Gmail Categories"
        //: Gmail categories sidebar section
        rows.push_back(header(QStringLiteral("gmailCategories"), qtTrId("gmail_categories_section_title")));
        for (const auto &bucket : classification.gmailCategories) {
            const QString raw = QString::fromUtf8(bucket.category.rawValue());
            SidebarRow row
                = item(QStringLiteral("gmailCategory:") + raw, QString::fromStdString(bucket.category.localizedName()),
                    gmailCategoryIcon(bucket.category), SidebarSelection::gmailCategory(raw));
            row.count = bucket.count;
            rows.push_back(std::move(row));
        }
    }

    // Smart categories need both settings on; the section appears while categorizing even before
    // any category exists, so the progress row has a place to show.
    if (m_view.intelligenceEnabled() && m_view.enableCategoryDetection()) {
        const auto categories = m_view.availableSmartCategories();
        const CategorizationService &categorizer = m_view.categorizer();
        if (!categories.empty() || categorizer.isCategorizing()) {
            //% "Smart Categories"
            //: Apple Intelligence categories sidebar section
            rows.push_back(header(QStringLiteral("smartCategories"), qtTrId("intelligence_categories_section_title")));
            for (const auto category : categories) {
                const QString raw = QString::fromUtf8(IntelligenceService::rawValue(category));
                // The row's title is the category's raw value, the same text its key and selection
                // carry.
                SidebarRow row = item(QStringLiteral("category:") + raw, raw, smartCategoryIcon(category),
                    SidebarSelection::category(raw));
                row.singleLine = false;
                rows.push_back(std::move(row));
            }
            // The progress row comes after the category rows and reports processed and total
            // counts with the categorizer's progress.
            if (categorizer.isCategorizing()) {
                SidebarRow row;
                row.kind = SidebarRow::Kind::Progress;
                row.key = QStringLiteral("progress");
                //% "Categorizing %1 of %2…"
                //: Categorization progress in sidebar
                row.title = qtTrId("categorizing_progress")
                                .arg(Translations::digits(categorizer.processedCount()),
                                    Translations::digits(categorizer.totalToProcess()));
                row.progress = categorizer.progress();
                rows.push_back(std::move(row));
            }
        }
    }

    if (!classification.userLabelTree.empty()) {
        //% "Labels"
        //: Sidebar title
        rows.push_back(header(QStringLiteral("labels"), qtTrId("labels_title")));
        // Top-level labels start at depth 0, their expansion read from m_expanded.
        addLabelRows(rows, classification.userLabelTree, 0, m_expanded);
    }
    return rows;
}

SidebarIcon Sidebar::mailboxIcon(GmailSystemMailbox mailbox)
{
    // Each system mailbox has a fixed symbol and tint; a value outside the listed cases gets the
    // inbox's icon.
    switch (mailbox.value()) {
    case GmailSystemMailbox::inbox:
        return {"tray.fill", colour::blue};
    case GmailSystemMailbox::sent:
        return {"paperplane.fill", colour::indigo};
    case GmailSystemMailbox::drafts:
        return {"doc.text.fill", colour::gray};
    case GmailSystemMailbox::important:
        return {"exclamationmark.circle.fill", colour::yellow};
    case GmailSystemMailbox::starred:
        return {"star.fill", colour::yellow};
    case GmailSystemMailbox::scheduled:
        return {"clock.fill", colour::purple};
    case GmailSystemMailbox::archived:
        return {"archivebox.fill", colour::brown};
    case GmailSystemMailbox::spam:
        return {"exclamationmark.octagon.fill", colour::orange};
    case GmailSystemMailbox::trash:
        return {"trash.fill", colour::red};
    }
    return {"tray.fill", colour::blue};
}

SidebarIcon Sidebar::gmailCategoryIcon(GmailCategoryFolder category)
{
    // A category value outside the listed cases gets the personal category's icon.
    switch (category.value()) {
    case GmailCategoryFolder::personal:
        return {"person.crop.circle.fill", colour::teal};
    case GmailCategoryFolder::promotions:
        return {"tag.circle.fill", colour::pink};
    case GmailCategoryFolder::social:
        return {"person.2.circle.fill", colour::cyan};
    case GmailCategoryFolder::updates:
        return {"bell.circle.fill", colour::mint};
    case GmailCategoryFolder::forums:
        return {"bubble.left.and.bubble.right.fill", colour::indigo};
    }
    return {"person.crop.circle.fill", colour::teal};
}

SidebarIcon Sidebar::smartCategoryIcon(IntelligenceService::EmailCategory category)
{
    using C = IntelligenceService::EmailCategory;
    // A category outside the listed cases gets the same gray folder as other.
    switch (category) {
    case C::work:
        return {"briefcase.fill", colour::blue};
    case C::personal:
        return {"person.fill", colour::green};
    case C::finance:
        return {"dollarsign.circle.fill", colour::yellow};
    case C::shopping:
        return {"cart.fill", colour::orange};
    case C::travel:
        return {"airplane", colour::purple};
    case C::social:
        return {"bubble.left.and.bubble.right.fill", colour::pink};
    case C::newsletter:
        return {"envelope.fill", colour::cyan};
    case C::spam:
        return {"exclamationmark.octagon.fill", colour::red};
    case C::other:
        return {"folder.fill", colour::gray};
    }
    return {"folder.fill", colour::gray};
}

// The tint depends only on the path's bytes, never on std::hash, so a label keeps its colour from
// one rebuild and run to the next, and a child's colour is unrelated to its parent's.
QColor Sidebar::labelColor(std::string_view path)
{
    // FNV-1a over the path's bytes: unsigned arithmetic, so no path can overflow it.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : path) {
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    // The remainder of division by 12 is always 0 to 11, a valid index into labelPalette.
    return labelPalette[hash % 12];
}

} // namespace tavrin
