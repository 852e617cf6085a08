#include "platform/Translations.h"

#include "platform/BidiText.h"

#include "foundation/Date.h"
#include "foundation/Localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::Translations {

namespace {

struct Catalog {
    QLocale::Language language;
    const char *code;
    // The installed font that draws the language's script ("" : the desktop's default font does).
    const char *scriptFont;
};

constexpr std::array<Catalog, 11> kCatalogs {{
    {QLocale::English, "en", ""},
    {QLocale::Spanish, "es", ""},
    {QLocale::French, "fr", ""},
    {QLocale::German, "de", ""},
    {QLocale::Italian, "it", ""},
    {QLocale::Portuguese, "pt_BR", ""},
    {QLocale::Russian, "ru", ""},
    {QLocale::Arabic, "ar", "Noto Sans Arabic"},
    {QLocale::Hindi, "hi", "Noto Sans Devanagari"},
    {QLocale::Japanese, "ja", "Noto Sans CJK JP"},
    {QLocale::Chinese, "zh_Hans", "Noto Sans CJK SC"},
}};

const Catalog *catalogEntry(const QString &languageTag)
{
    QString tag = languageTag.trimmed();
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (tag.isEmpty())
        return nullptr;
    const QLocale locale(tag);
    // QLocale answers C for a tag it cannot read, and the language alone for an unknown region.
    if (locale.language() == QLocale::C)
        return nullptr;
    for (const Catalog &catalog : kCatalogs) {
        if (catalog.language != locale.language())
            continue;
        // Only simplified Chinese has a catalog; "zh" alone and mainland tags read as simplified.
        if (catalog.language == QLocale::Chinese && locale.script() != QLocale::SimplifiedHanScript)
            return nullptr;
        return &catalog;
    }
    return nullptr;
}

// The catalogs the last install put in; the next install takes them out first, so that a
// catalog of the language before cannot answer for one the new language lacks.
std::vector<QPointer<QTranslator>> &installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void installTranslator(QCoreApplication &app, QTranslator *translator)
{
    app.installTranslator(translator);
    installed().emplace_back(translator);
}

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
    installTranslator(app, translator);
    return true;
}

// Dates and numbers in the language's locale: the desktop's own region when the tag names one
// ("fr_CA"), else the language's usual one. Returns that locale.
QLocale applyLocale(const QString &languageTag, const Catalog &catalog)
{
    QString tag = languageTag.trimmed();
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    QLocale locale(tag);
    if (locale.language() != catalog.language)
        locale = QLocale(QString::fromLatin1(catalog.code));
    QLocale::setDefault(locale);
    date::setDefaultLocale(locale.name().toStdString());
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        gui->setLayoutDirection(locale.textDirection());
        if (*catalog.scriptFont && QFontDatabase::hasFamily(QString::fromLatin1(catalog.scriptFont))) {
            QFont font = QGuiApplication::font();
            // The script's font first; text it lacks falls back to the desktop's font.
            font.setFamilies({QString::fromLatin1(catalog.scriptFont), font.family()});
            QGuiApplication::setFont(font);
        }
    }
    return locale;
}

// Qt's own texts in the language, from the catalogs Qt ships: "qt" (the widgets, their dialogs
// and the Quick controls) and "qtwebengine" (the web view's menu), where there is one.
void loadQtCatalogs(QCoreApplication &app, const QLocale &locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qt", "qtwebengine"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), folder))
            installTranslator(app, translator);
        else
            delete translator;
    }
    // Ours where Qt ships none (Hindi): the file dialogs' and standard buttons' texts.
    auto *own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        installTranslator(app, own);
    else
        delete own;
}

// "fr_FR.UTF-8@euro" -> "fr_FR"; "C" and "POSIX" name no language.
QString languageOfLocaleName(const QString &name)
{
    const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return {};
    return language;
}

// The catalog that carries every default text, read on its own: the English of the log.
const QTranslator &baseCatalog()
{
    static const QTranslator *const catalog = [] {
        auto *translator = new QTranslator;
        (void)translator->load(QStringLiteral(":/i18n/tavrin_base.qm"));
        return translator;
    }();
    return *catalog;
}

// The system's name of the error number `code` ("EIO"), or the number.
QString errorName(int code)
{
    if (const char *name = code != 0 ? ::strerrorname_np(code) : nullptr)
        return QString::fromLatin1(name);
    return QString::number(code);
}

// The reason's catalog id; none for None.
const char *reasonId(SystemReason reason)
{
    switch (reason) {
    case SystemReason::None:
        return nullptr;
    case SystemReason::NoSpace:
        //% "there is no space left on the device"
        //: Why a file operation failed (the end of a sentence such as "The file … could not be written: …")
        return QT_TRID_NOOP("reason_no_space");
    case SystemReason::PermissionDenied:
        //% "permission was denied"
        //: Why a file operation failed (the end of a sentence such as "The file … could not be removed: …")
        return QT_TRID_NOOP("reason_permission_denied");
    case SystemReason::NotFound:
        //% "it does not exist"
        //: Why a file operation failed: the file or folder is not there (the end of a sentence)
        return QT_TRID_NOOP("reason_not_found");
    case SystemReason::ReadOnly:
        //% "the device is read-only"
        //: Why a file operation failed: the disk can only be read (the end of a sentence)
        return QT_TRID_NOOP("reason_read_only");
    case SystemReason::Busy:
        //% "it is in use"
        //: Why a file operation failed: another program holds the file or device (the end of a sentence)
        return QT_TRID_NOOP("reason_busy");
    case SystemReason::Other:
        //% "system error %@"
        //: Why a file operation failed, for a reason without words of its own (%@: the system's name of the error, such as EIO)
        return QT_TRID_NOOP("reason_other");
    }
    return nullptr;
}

// The sentence of `failure` with each catalog text looked up by `lookup`.
QString sentence(const Failure &failure, const std::function<QString(const char *)> &lookup,
    const std::function<QString(const QString &, std::initializer_list<QString>)> &fill)
{
    if (failure.id.empty())
        return failure.values.empty() ? QString() : QString::fromStdString(failure.values.front());
    QStringList values;
    for (const std::string &value : failure.values)
        values << QString::fromStdString(value);
    for (const Failure &cause : failure.causes)
        values << sentence(cause, lookup, fill);
    if (const char *id = reasonId(failure.reason))
        values << fill(lookup(id), {errorName(failure.code)});
    const QString format = lookup(failure.id.c_str());
    // The catalog's sentences name at most four values (the reason included).
    while (values.size() < 4)
        values << QString();
    return fill(format, {values[0], values[1], values[2], values[3]});
}

} // namespace

QString said(const Failure &failure)
{
    return sentence(
        failure, [](const char *id) { return qtTrId(id); }, &filled);
}

QString said(const Error &error)
{
    return error.failure ? said(*error.failure) : QString::fromStdString(error.message);
}

QString reasonText(SystemReason reason, int code)
{
    const char *id = reasonId(reason);
    return id ? filled(qtTrId(id), {errorName(code)}) : QString();
}

std::string english(const Failure &failure)
{
    const QString text = sentence(
        failure,
        [](const char *id) {
            const QString found = baseCatalog().translate(nullptr, id);
            return found.isEmpty() ? QString::fromLatin1(id) : found;
        },
        [](const QString &format, std::initializer_list<QString> args) {
            std::vector<std::string> utf8;
            for (const QString &arg : args)
                utf8.push_back(arg.toStdString());
            const std::vector<std::string_view> views(utf8.begin(), utf8.end());
            return QString::fromStdString(l10n::substitute(format.toStdString(), views));
        });
    return text.toStdString();
}

Unexpected<Error> failed(Failure failure)
{
    std::string message = english(failure);
    const int code = failure.code;
    return {Error {std::move(message), code, std::move(failure)}};
}

QString text(const char *id, const QString &defaultText)
{
    const QString found = qtTrId(id);
    // qtTrId hands back the id itself when no catalog carries it.
    return found == QLatin1String(id) ? defaultText : found;
}

QString filled(const QString &format, std::initializer_list<QString> args)
{
    std::vector<std::string> utf8;
    utf8.reserve(args.size());
    for (const QString &arg : args)
        utf8.push_back(bidi::isolatedValue(arg).toStdString());
    const std::vector<std::string_view> views(utf8.begin(), utf8.end());
    return QString::fromStdString(l10n::substitute(format.toStdString(), views));
}

QString number(qint64 value)
{
    return QLocale().toString(value);
}

QString digits(qint64 value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QStringList catalogLanguages()
{
    QStringList codes;
    for (const Catalog &catalog : kCatalogs)
        codes << QString::fromLatin1(catalog.code);
    return codes;
}

QString catalogFor(const QString &languageTag)
{
    const Catalog *catalog = catalogEntry(languageTag);
    return catalog ? QString::fromLatin1(catalog->code) : QString();
}

QString install(QCoreApplication &app, const QStringList &uiLanguages)
{
    for (const QPointer<QTranslator> &translator : std::exchange(installed(), {})) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    load(app, QStringLiteral("tavrin_base"));
    QString chosen;
    for (const QString &language : uiLanguages) {
        const Catalog *catalog = catalogEntry(language);
        if (catalog && load(app, QStringLiteral("tavrin_") + QString::fromLatin1(catalog->code))) {
            chosen = QString::fromLatin1(catalog->code);
            loadQtCatalogs(app, applyLocale(language, *catalog));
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

QStringList desktopLanguages(const std::function<QString(const char *)> &variable)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    QStringList languages;
    const QString localeLanguage = languageOfLocaleName(locale);
    // As the system's message catalogs do, LANGUAGE counts only under a locale other than "C".
    if (!localeLanguage.isEmpty()) {
        for (const QString &entry : variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString language = languageOfLocaleName(entry);
            if (!language.isEmpty())
                languages << language;
        }
        languages << localeLanguage;
    }
    return languages;
}

QStringList preferredLanguages(const QStringList &storedChoice)
{
    if (!storedChoice.isEmpty())
        return storedChoice;
    QStringList languages = desktopLanguages([](const char *name) { return qEnvironmentVariable(name); });
    languages << QStringLiteral("en");
    return languages;
}

} // namespace tavrin::Translations
