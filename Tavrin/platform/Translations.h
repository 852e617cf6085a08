#pragma once
// The interface catalog: id-based Qt translations. The base catalog carries every default text;
// a language catalog, when there is one for the chosen language, is searched first. Installing it
// also routes the core's text lookups to it.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tavrin::Translations {

// Installs the base catalog and the first catalog matching `uiLanguages` (e.g. "es", "pt-BR"),
// and sets the core's lookup hook. Returns the language whose catalog was found ("" for none).
QString install(QCoreApplication &app, const QStringList &uiLanguages);

// The languages to try: the stored "AppleLanguages" choice, else the system's.
QStringList preferredLanguages(const QStringList &storedChoice);

// The catalog text for `id`, or `defaultText` when no catalog has it.
QString text(const char *id, const QString &defaultText);

} // namespace tavrin::Translations
