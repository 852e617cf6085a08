#pragma once
// The interface catalog: id-based Qt translations. The base catalog carries every default text;
// a language catalog, when there is one for the chosen language, is searched first. Installing it
// also routes the core's text lookups to it and makes the language the application's: its locale
// for dates and numbers, its writing direction and a font for its script.

#include "foundation/Failure.h"
#include "foundation/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QCoreApplication;

namespace tavrin::Translations {

// Installs the base catalog and the catalog of the first of `uiLanguages` (e.g. "es", "pt-BR",
// "fr_CA") that has one, with Qt's own catalogs of that language where Qt ships them (the file
// dialogs, standard buttons and the web view's menu), and sets the core's lookup hook. Returns
// that catalog's language code ("fr", "pt_BR", "zh_Hans"), or "" when none of them has a catalog
// (the base one answers alone and the locale, direction and font stay as they were).
QString install(QCoreApplication &app, const QStringList &uiLanguages);

// The interface languages with a catalog, by their catalog codes.
QStringList catalogLanguages();

// The catalog code for a language tag ("pt-PT" -> "pt_BR", "zh_CN" -> "zh_Hans"), or "" for a
// language without one.
QString catalogFor(const QString &languageTag);

// The desktop's languages, read as the system's message catalogs read them: LANGUAGE (a colon
// list, unless the locale is "C"), then the first of LC_ALL, LC_MESSAGES and LANG that is set.
// `variable` reads one environment variable.
QStringList desktopLanguages(const std::function<QString(const char *)> &variable);

// The languages to try: the stored "AppleLanguages" choice, else the desktop's followed by
// English, the language of a desktop that has no catalog.
QStringList preferredLanguages(const QStringList &storedChoice);

// The catalog text for `id`, or `defaultText` when no catalog has it.
QString text(const char *id, const QString &defaultText);

// `format` with its printf-style placeholders (%@, %d, %lld, %1$@ ...) filled in one pass with
// `args`, so that an argument holding a placeholder is kept as it is. Each argument is isolated
// (first strong isolate ... pop directional isolate) in every language, without the embeddings
// and overrides it carries and without an isolate it leaves open (bidi::isolatedValue): a name, a
// path or a reason in another script keeps its own direction and its punctuation, and an override
// in a file name can neither disguise the name nor reorder the sentence around it.
QString filled(const QString &format, std::initializer_list<QString> args);

// What failed, in the interface language: the sentence of `failure`'s kind filled with its values
// (as `filled` fills them) and, when it has one, the system's reason in last place.
QString said(const Failure &failure);
// What `error` tells the user: its failure's sentence, else its message as it is.
QString said(const Error &error);
// The system's reason in the interface language ("there is no space left on the device"); `code`
// is the error number, named for a reason without words of its own.
QString reasonText(SystemReason reason, int code);
// The sentence of `failure` in English, for the log.
std::string english(const Failure &failure);
// An error for `failure`: its English sentence for the log, its error number, and the failure.
Unexpected<Error> failed(Failure failure);

// A count in the interface language's digits, grouped as it groups them ("1.234" in German,
// "١٬٢٣٤" in Arabic).
QString number(qint64 value);
// The same digits without grouping ("1234", "١٢٣٤"), for a number that reads as a plain value.
QString digits(qint64 value);

} // namespace tavrin::Translations
