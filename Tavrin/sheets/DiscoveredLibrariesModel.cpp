/*
 * Serves the discovered libraries to the sheet as a flat list model. setLibraries either refreshes
 * the rows in place, when the new list has the same ids in the same order, or resets the model.
 * setAdopting swaps in the set of adopting ids and signals only the rows whose flag flipped. data
 * builds each role's value on demand from the stored library, shown names bidi-isolated.
 */
#include "sheets/DiscoveredLibrariesModel.h"

#include "core/LabelClassification.h"
#include "foundation/Date.h"
#include "foundation/Text.h"
#include "platform/BidiText.h"
#include "platform/NameText.h"
#include "platform/Translations.h"

#include <QSet>
#include <QVariantMap>

namespace tavrin {

namespace {

QString abbreviatedDate(Date date)
{
    // Medium date style with no time part.
    return QString::fromStdString(date::format(date, date::Style::Medium, date::Style::None));
}

// Names from another device's records, shown isolated and without the overrides they may carry.
QStringList texts(const std::vector<std::string> &items)
{
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const std::string &item : items)
        out << bidi::isolated(QString::fromStdString(item));
    return out;
}

// The labels as the sidebar words them: a system mailbox or a category tab by its name in the
// interface language, a user label by its path; labels the sidebar leaves out are left out here
// too, and each name comes once, where it first appears.
QStringList shownLabels(const std::vector<std::string> &labels)
{
    QStringList out;
    QSet<QString> seen;
    for (const std::string &raw : labels) {
        // Labels are trimmed before classification; empty and ignorable ones yield no chip.
        const std::string_view label = text::trimmed(raw);
        if (label.empty() || LabelClassification::isIgnorableLabel(label))
            continue;
        QString name;
        // A system mailbox is tried first, then a Gmail category, then the user label path; the
        // first match names the chip.
        if (const auto mailbox = LabelClassification::systemMailbox(label))
            name = QString::fromStdString(mailbox->localizedName());
        else if (const auto category = LabelClassification::gmailCategory(label))
            name = QString::fromStdString(category->localizedName());
        else
            name = QString::fromStdString(LabelClassification::userLabelPath(label));
        // Two raw labels that come out as the same shown name give one chip, at the first one's
        // place.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        out << bidi::isolated(name);
    }
    return out;
}

} // namespace

DiscoveredLibrariesModel::DiscoveredLibrariesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

std::vector<DiscoveredLibrariesModel::Metric> DiscoveredLibrariesModel::metrics(const DiscoveredLibrary &library)
{
    // These four cells are present on every card, in this order.
    std::vector<Metric> out {
        //% "Messages"
        //: Messages metric
        {QStringLiteral("envelope.fill"), qtTrId("discovered_library_messages"),
            messageCountText(library.messageCount)},
        //% "Senders"
        //: Senders metric
        {QStringLiteral("person.2.fill"), qtTrId("discovered_library_senders"),
            Translations::digits(library.uniqueSendersCount)},
        //% "Threads"
        //: Threads metric
        {QStringLiteral("bubble.left.and.bubble.right.fill"), qtTrId("discovered_library_threads"),
            Translations::digits(library.uniqueConversationsCount)},
        //% "Attachments"
        //: Attachments metric
        {QStringLiteral("paperclip"), qtTrId("discovered_library_attachments"),
            Translations::digits(library.attachmentCount)},
    };
    // The date cells follow only where the library has the date, so a card shows four to six
    // metrics.
    if (library.earliestDate) {
        //% "Earliest"
        //: Earliest date metric
        out.push_back({QStringLiteral("calendar"), qtTrId("discovered_library_earliest"),
            abbreviatedDate(*library.earliestDate)});
    }
    if (library.latestDate) {
        //% "Latest"
        //: Latest date metric
        out.push_back({QStringLiteral("calendar.badge.clock"), qtTrId("discovered_library_latest"),
            abbreviatedDate(*library.latestDate)});
    }
    return out;
}

QString DiscoveredLibrariesModel::messageCountText(int count)
{
    //% "message"
    //: Singular message count
    const QString singular = qtTrId("message_singular");
    // Only exactly 1 takes the singular word; the plural id gets the count so the catalog can
    // choose its form, as in "0 messages".
    if (count == 1)
        return Translations::digits(count) + QLatin1Char(' ') + singular;
    //% "messages"
    //: Plural message count: the word after a count other than 1 (its forms follow the count)
    return Translations::digits(count) + QLatin1Char(' ') + qtTrId("message_plural", count);
}

void DiscoveredLibrariesModel::setLibraries(std::vector<DiscoveredLibrary> libraries)
{
    // Same cards means the same length and the same ids in the same order; the other fields may
    // differ.
    const bool sameCards = libraries.size() == m_libraries.size()
        && std::equal(libraries.begin(), libraries.end(), m_libraries.begin(),
            [](const DiscoveredLibrary &a, const DiscoveredLibrary &b) { return a.id == b.id; });
    if (sameCards) {
        // The rows stay and their contents are refreshed with no role list, so every role is
        // re-read; an empty list emits nothing.
        m_libraries = std::move(libraries);
        if (!m_libraries.empty())
            emit dataChanged(index(0), index(count() - 1));
        return;
    }
    // Otherwise the model resets and countChanged fires, even when only the ids differed and the
    // count stayed the same.
    beginResetModel();
    m_libraries = std::move(libraries);
    endResetModel();
    emit countChanged();
}

void DiscoveredLibrariesModel::setAdopting(const QSet<QString> &libraryIDs)
{
    // std::exchange hands back the previous set to compare each row against.
    const QSet<QString> before = std::exchange(m_adopting, libraryIDs);
    for (int row = 0; row < count(); ++row) {
        const QString id = QString::fromStdString(m_libraries[std::size_t(row)].id);
        // Only rows whose adopting state flipped are signalled, and only for IsAdoptingRole.
        if (before.contains(id) != m_adopting.contains(id))
            emit dataChanged(index(row), index(row), {IsAdoptingRole});
    }
}

int DiscoveredLibrariesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant DiscoveredLibrariesModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and child indexes before the row is used to index the vector.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DiscoveredLibrary &library = m_libraries[std::size_t(index.row())];
    switch (role) {
    case LibraryIDRole:
        return QString::fromStdString(library.id);
    case DisplayNameRole:
        return bidi::isolated(NameText::library(library.displayName));
    case MetricsRole: {
        QVariantList cells;
        // Each metric becomes a map keyed symbol, title and value for the card's grid.
        for (const Metric &metric : metrics(library)) {
            cells << QVariantMap {{QStringLiteral("symbol"), metric.symbol}, {QStringLiteral("title"), metric.title},
                {QStringLiteral("value"), metric.value}};
        }
        return cells;
    }
    case LabelsRole:
        return shownLabels(library.labels);
    case CategoriesRole:
        return texts(library.categories);
    case IsAdoptingRole:
        // Ids in the adopting set that match no listed library are never looked at.
        return m_adopting.contains(QString::fromStdString(library.id));
    }
    // Roles not listed, Qt::DisplayRole among them, give an invalid value.
    return {};
}

QHash<int, QByteArray> DiscoveredLibrariesModel::roleNames() const
{
    return {
        {LibraryIDRole, "libraryID"},
        {DisplayNameRole, "displayName"},
        {MetricsRole, "metrics"},
        {LabelsRole, "labels"},
        {CategoriesRole, "categories"},
        {IsAdoptingRole, "isAdopting"},
    };
}

} // namespace tavrin
