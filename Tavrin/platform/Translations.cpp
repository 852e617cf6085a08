#include "platform/Translations.h"

#include "foundation/Localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace tavrin::Translations {

namespace {

bool load(QCoreApplication &app, const QString &name)
{
    const QString path = QStringLiteral(":/i18n/%1.qm").arg(name);
    if (!QFile::exists(path))
        return false;
    auto *translator = new QTranslator(&app);
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

} // namespace

QString text(const char *id, const QString &defaultText)
{
    const QString found = qtTrId(id);
    // qtTrId hands back the id itself when no catalog carries it.
    return found == QLatin1String(id) ? defaultText : found;
}

QString install(QCoreApplication &app, const QStringList &uiLanguages)
{
    load(app, QStringLiteral("tavrin_base"));
    QString chosen;
    for (const QString &language : uiLanguages) {
        QString code = language;
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "pt_BR" first, then "pt".
        if (load(app, QStringLiteral("tavrin_") + code)) {
            chosen = language;
            break;
        }
        const QString base = code.section(QLatin1Char('_'), 0, 0);
        if (base != code && load(app, QStringLiteral("tavrin_") + base)) {
            chosen = base;
            break;
        }
    }
    l10n::setLookupHook([](std::string_view key, std::string_view defaultText) {
        const QByteArray id(key.data(), qsizetype(key.size()));
        const QString found = qtTrId(id.constData());
        if (found == QString::fromUtf8(id))
            return std::string(defaultText);
        return found.toStdString();
    });
    return chosen;
}

QStringList preferredLanguages(const QStringList &storedChoice)
{
    return storedChoice.isEmpty() ? QLocale::system().uiLanguages() : storedChoice;
}

} // namespace tavrin::Translations
