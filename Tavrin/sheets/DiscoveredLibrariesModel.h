#pragma once
// The cards of the discovered-libraries sheet: one row per library found among synced messages,
// in the order given, with what its card shows (name, id, metrics in their order, labels and
// categories as chips) and whether its adoption is running.

#include "core/DiscoveredLibrary.h"

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class DiscoveredLibrariesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        LibraryIDRole = Qt::UserRole + 1,
        DisplayNameRole,
        MetricsRole, // list of {symbol, title, value}, in the order the card shows them
        LabelsRole, // list of texts
        CategoriesRole, // list of texts
        IsAdoptingRole,
    };

    // One cell of a card's metrics grid.
    struct Metric {
        QString symbol;
        QString title;
        QString value;
        friend bool operator==(const Metric &, const Metric &) = default;
    };

    explicit DiscoveredLibrariesModel(QObject *parent = nullptr);

    // Messages, senders, threads and attachments, then the earliest and the latest date where
    // the library has them.
    static std::vector<Metric> metrics(const DiscoveredLibrary &library);
    // "1 message", "0 messages", "12345 messages": digits without grouping, then the count word.
    static QString messageCountText(int count);

    void setLibraries(std::vector<DiscoveredLibrary> libraries);
    // The ids of the libraries whose adoption runs.
    void setAdopting(const QSet<QString> &libraryIDs);
    const std::vector<DiscoveredLibrary> &libraries() const { return m_libraries; }

    // A card's Add button: tells whoever shows the sheet (adoptionRequested).
    Q_INVOKABLE void requestAdoption(const QString &libraryID) { emit adoptionRequested(libraryID); }

    int count() const { return int(m_libraries.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void adoptionRequested(const QString &libraryID);

private:
    std::vector<DiscoveredLibrary> m_libraries;
    QSet<QString> m_adopting;
};

} // namespace tavrin
