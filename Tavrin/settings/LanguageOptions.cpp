/*
 * Offers the same language choices through static calls: the names in allCases() order, the
 * position of a stored value (an unrecognised one falls back to System), and the stored value at a
 * position.
 */
#include "settings/LanguageOptions.h"

#include "core/AppLanguage.h"

#include <algorithm>

namespace tavrin {

int LanguageOptions::count()
{
    return int(AppLanguage::allCases().size());
}

QStringList LanguageOptions::displayNames()
{
    QStringList names;
    // The list is built anew on each call, so the names come from whatever catalog is loaded at
    // that moment.
    for (const AppLanguage language : AppLanguage::allCases())
        names << QString::fromStdString(language.displayName());
    return names;
}

int LanguageOptions::indexOf(const QString &rawValue)
{
    const AppLanguage language = AppLanguage::fromRawValue(rawValue.toStdString()).value_or(AppLanguage::System);
    const auto &cases = AppLanguage::allCases();
    return int(std::find(cases.begin(), cases.end(), language) - cases.begin());
}

QString LanguageOptions::rawValueAt(int index)
{
    if (index < 0 || index >= count())
        return {};
    return QString::fromUtf8(AppLanguage::allCases()[size_t(index)].rawValue());
}

} // namespace tavrin
