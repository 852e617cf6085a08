/*
 * Presents the cases of AppLanguage to QML as a flat list, one row per case in allCases() order.
 * Each row has its stored raw value and its display name as roles, and indexOf and rawValueAt
 * translate between stored setting values and rows.
 */
#include "settings/LanguageListModel.h"

#include "core/AppLanguage.h"

#include <algorithm>

namespace tavrin {

namespace {
// The row count is fixed at compile time from the size of the array allCases() returns, so rows
// and cases line up by position.
constexpr int kRows = int(std::tuple_size_v<std::decay_t<decltype(AppLanguage::allCases())>>);
}

int LanguageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRows;
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= kRows)
        return {};
    const AppLanguage language = AppLanguage::allCases()[size_t(index.row())];
    switch (role) {
    case RawValueRole:
        return QString::fromUtf8(language.rawValue());
    case Qt::DisplayRole:
    case DisplayNameRole:
        // The system entry is looked up anew every time, in the current catalog.
        return QString::fromStdString(language.displayName());
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    // Overriding replaces Qt's default role names, so QML delegates see only rawValue and
    // displayName.
    return {{RawValueRole, "rawValue"}, {DisplayNameRole, "displayName"}};
}

int LanguageListModel::indexOf(const QString &rawValue) const
{
    const AppLanguage language = AppLanguage::fromRawValue(rawValue.toStdString()).value_or(AppLanguage::System);
    const auto &cases = AppLanguage::allCases();
    return int(std::find(cases.begin(), cases.end(), language) - cases.begin());
}

QString LanguageListModel::rawValueAt(int row) const
{
    if (row < 0 || row >= kRows)
        return {};
    return QString::fromUtf8(AppLanguage::allCases()[size_t(row)].rawValue());
}

} // namespace tavrin
