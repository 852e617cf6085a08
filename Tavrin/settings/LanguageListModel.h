#pragma once
// The options of the language picker: one row per interface language, the system's own choice
// first, each shown by its own name in its own script.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class LanguageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { RawValueRole = Qt::UserRole + 1, DisplayNameRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the language a stored value names; the system row for a value that names none.
    Q_INVOKABLE int indexOf(const QString &rawValue) const;
    // The stored value of a row ("system", "en", ... "zh-Hans"); empty for no row.
    Q_INVOKABLE QString rawValueAt(int row) const;
};

} // namespace tavrin
