// The interface catalogs: every language's catalog is complete against the base one, and the
// interface language is chosen from the stored choice or the desktop's settings, with its locale,
// writing direction and script font.

#include "core/SearchFilters.h"
#include "foundation/Date.h"
#include "platform/FileDialogs.h"
#include "platform/FileErrors.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>

using namespace tavrin;

// Lets SystemReason and Failure be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(tavrin::SystemReason)
Q_DECLARE_METATYPE(tavrin::Failure)

namespace {

// One message of a .ts catalog as read() fills it: its source text, whether it is a plural
// (numerus) message, whether its translation carries a type attribute, and its translated forms.
struct Entry {
    QString source;
    bool numerus = false;
    // Set when the translation element has any non-empty type attribute, such as unfinished.
    // catalogIsComplete counts such an entry as untranslated.
    bool unfinished = false;
    QStringList forms; // the translation, or its plural forms
};

// The language attribute of the catalog's TS element, and its messages keyed by their id
// attribute.
struct Catalog {
    QString language;
    QMap<QString, Entry> entries;
};

// Walks the XML one token at a time. A message start element resets entry and takes its id and
// numerus flag. Source, translation and numerusform elements fill entry. The message's end element
// stores it under its id. A file that cannot be opened gives an empty catalog, so the caller's
// language comparison fails.
Catalog read(const QString &path)
{
    Catalog catalog;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalog;
    QXmlStreamReader xml(&file);
    QString id;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Only the end of a message commits entry. A later message with the same id replaces
            // the earlier one in the map.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                catalog.entries.insert(id, entry);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalog.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            // Reset here, so the source and forms of the previous message do not carry over into
            // this one.
            entry = Entry {};
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            // readElementText reads up to the element's own end tag, so the loop never sees the
            // end of source.
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            entry.unfinished = !type.isEmpty();
            // A plural translation holds numerusform children, which the branch below reads.
            // Calling readElementText here would raise an error on those child elements, so it is
            // skipped for plurals.
            if (!entry.numerus)
                entry.forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            // Forms are appended in file order, so forms.size() is the number of plural forms the
            // catalog gives.
            entry.forms << xml.readElementText();
        }
    }
    // On a parse error, language is replaced by the error text. The language QCOMPARE then fails
    // and shows why.
    if (xml.hasError())
        catalog.language = QStringLiteral("(unreadable: %1)").arg(xml.errorString());
    return catalog;
}

// The placeholders of a text, sorted: printf-style (%@, %d, %lld, %1$@), Qt's numbered (%1) and
// counted (%n, %Ln) ones.
QStringList placeholders(const QString &text)
{
    // The alternatives, in order, are: positional printf (%1$@), Qt counted (%n, %Ln), Qt numbered
    // (%1), then plain printf with flags, width and length (%@, %lld). The positional form comes
    // before the numbered one, so %1$@ is one match, not %1 plus text. Example: "%Ln of %1 %@"
    // gives, after sorting, %1, %@, %Ln.
    static const QRegularExpression pattern(QStringLiteral(
        R"(%(?:\d+\$[-+ #0-9.]*(?:ll|l|h|q|z)?[@sdiuxXfFeEgGc]|L?n|\d+|[-+ #0-9.]*(?:ll|l|h|q|z)?[@sdiuxXfFeEgGc]))"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation put placeholders in another order. Only the set of placeholders,
    // with repeats, must equal the source's.
    found.sort();
    return found;
}

QString catalogPath(const QString &name)
{
    // TAVRIN_SOURCE_DIR is joined to the literal at compile time, so the test reads the .ts files
    // in the source tree. The name "base" gives the catalog every language is checked against.
    return QStringLiteral(TAVRIN_SOURCE_DIR "/Tavrin/resources/translations/tavrin_%1.ts").arg(name);
}

// How many plural forms Qt's rules give each language.
int pluralForms(const QString &code)
{
    // Languages not listed here get 2 forms. For example, ru must give 3 numerusform elements, ar
    // 6 and ja 1.
    static const QMap<QString, int> forms {{QStringLiteral("ru"), 3}, {QStringLiteral("ar"), 6},
        {QStringLiteral("ja"), 1}, {QStringLiteral("zh_Hans"), 1}};
    return forms.value(code, 2);
}

QString list(const QStringList &items)
{
    // Puts each item on its own indented line under the failure's heading.
    return QStringLiteral("\n    ") + items.join(QStringLiteral("\n    "));
}

} // namespace

class TstTranslations : public QObject {
    Q_OBJECT

private slots:
    // One row per language that catalogLanguages reports, so a language added there is checked
    // here with no change to the test.
    void catalogIsComplete_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : Translations::catalogLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }
    // Every text of the base translated, none left unfinished or empty, with the source's
    // placeholders and the language's number of plural forms; the failure lists every id at fault.
    void catalogIsComplete()
    {
        QFETCH(QString, code);
        const Catalog base = read(catalogPath(QStringLiteral("base")));
        // Guards against an empty or unreadable base catalog, which would leave the loop below
        // with nothing to check.
        QVERIFY(base.entries.size() > 300);
        const Catalog catalog = read(catalogPath(code));
        // Also fails when read() could not parse the file, since language then holds the parse
        // error.
        QCOMPARE(catalog.language, code);

        QStringList missing, untranslated, wrongForms, wrongPlaceholders;
        // Only ids of the base catalog are checked. Ids found only in the language's catalog are
        // not reported.
        for (auto it = base.entries.cbegin(); it != base.entries.cend(); ++it) {
            const auto found = catalog.entries.constFind(it.key());
            if (found == catalog.entries.cend()) {
                missing << it.key();
                continue;
            }
            const Entry &entry = *found;
            // A missing translation, an unfinished mark or any blank form counts as untranslated.
            // The form and placeholder checks are skipped for that id.
            if (entry.unfinished || entry.forms.isEmpty()
                || std::any_of(entry.forms.cbegin(), entry.forms.cend(),
                    [](const QString &form) { return form.trimmed().isEmpty(); })) {
                untranslated << it.key();
                continue;
            }
            // The plural flag must match the base. A plain message has exactly one form; a plural
            // has as many as pluralForms gives, for example 3 for ru.
            if (entry.numerus != it->numerus || entry.forms.size() != (it->numerus ? pluralForms(code) : 1))
                wrongForms << QStringLiteral("%1 (%2 forms)").arg(it.key()).arg(entry.forms.size());
            // Each form is compared on its own, so in a plural every form must carry all of the
            // source's placeholders.
            const QStringList expected = placeholders(it->source);
            for (const QString &form : entry.forms) {
                if (placeholders(form) != expected)
                    wrongPlaceholders << QStringLiteral("%1: \"%2\" has %3, the source %4")
                                             .arg(it.key(), form, placeholders(form).join(QLatin1Char(' ')),
                                                 expected.join(QLatin1Char(' ')));
            }
        }
        // Faults are gathered over every id first and reported together, so one run lists all of
        // them rather than stopping at the first.
        QVERIFY2(
            missing.isEmpty(), qPrintable(QStringLiteral("ids missing from tavrin_%1.ts:").arg(code) + list(missing)));
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("ids not translated:") + list(untranslated)));
        QVERIFY2(wrongForms.isEmpty(), qPrintable(QStringLiteral("wrong plural forms:") + list(wrongForms)));
        QVERIFY2(
            wrongPlaceholders.isEmpty(), qPrintable(QStringLiteral("placeholders differ:") + list(wrongPlaceholders)));
    }

    void countedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 1") << "en" << 1 << "1 attachment";
        QTest::newRow("en 2") << "en" << 2 << "2 attachments";
        // The count 1200 must show with the locale's grouping inside the counted text, not as bare
        // digits.
        QTest::newRow("en 1200, grouped") << "en" << 1200 << "1,200 attachments";
        QTest::newRow("es 1") << "es" << 1 << "1 adjunto";
        QTest::newRow("es 3") << "es" << 3 << "3 adjuntos";
        // Russian picks the form by the count's last digits: 21 takes the singular-like form, 3
        // the few form and 5 the many form.
        QTest::newRow("ru 21") << "ru" << 21 << "21 вложение";
        QTest::newRow("ru 3") << "ru" << 3 << "3 вложения";
        QTest::newRow("ru 5") << "ru" << 5 << "5 вложений";
    }
    // A count chooses its language's plural form and is written in the locale's digits.
    void countedTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        // install returns the catalog it chose. Comparing it to the row's language makes sure the
        // row really runs in that language.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        QCOMPARE(qtTrId("attachments_count_format", count), text);
    }

    // Every number the interface shows goes through the interface language's locale: its digits
    // (Arabic-Indic in Arabic) and, for counts, its grouping; a plain value is not grouped.
    void numbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("plain");
        // Each row gives the grouped and ungrouped writing of one value. The small row checks that
        // a value below a thousand gets no separator in either.
        QTest::newRow("en") << "en" << qint64(1234567) << "1,234,567"
                            << "1234567";
        QTest::newRow("de") << "de" << qint64(1234567) << "1.234.567"
                            << "1234567";
        QTest::newRow("fr") << "fr" << qint64(12345) << QStringLiteral(u"12\u202F345") << "12345";
        QTest::newRow("ar: Arabic-Indic digits")
            << "ar" << qint64(12345) << QStringLiteral(u"\u0661\u0662\u066C\u0663\u0664\u0665")
            << QStringLiteral(u"\u0661\u0662\u0663\u0664\u0665");
        QTest::newRow("ja") << "ja" << qint64(1234) << "1,234"
                            << "1234";
        QTest::newRow("small") << "de" << qint64(7) << "7"
                               << "7";
    }
    void numbersFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(qint64, value);
        QFETCH(QString, grouped);
        QFETCH(QString, plain);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // number groups and digits does not. Both use the installed language's digit shapes.
        QCOMPARE(Translations::number(value), grouped);
        QCOMPARE(Translations::digits(value), plain);
        // A counted text of the catalog writes its count the same way.
        QVERIFY(qtTrId("attachments_count_format", int(value)).contains(grouped));
        // Restores English, so later tests and rows start from it.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
    }

    // Values filled into a text keep their own direction in every language: each is isolated,
    // without the embeddings, overrides and isolates it carries, so that a name cannot disguise
    // itself ("Rechnung<RLO>fdp.exe" shown as "Rechnungexe.pdf") nor reverse the sentence after
    // it. One pass: a value that holds a placeholder is kept as it is.
    void filledValuesAreIsolated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filled");
        // Each value is paired with the text expected between the isolates: the value without its
        // own direction controls. The row whose isolates close within the value keeps them. The
        // plain row's %@ stays, which shows filling is one pass.
        const struct {
            const char *name;
            QString value;
            QString shown;
        } values[] = {
            {"plain", QStringLiteral("/home/ana/Sync %@"), QStringLiteral("/home/ana/Sync %@")},
            {"override", QStringLiteral(u"Rechnung\u202Efdp.exe.mbox"), QStringLiteral("Rechnungfdp.exe.mbox")},
            {"embedding", QStringLiteral(u"\u202BAnna\u202C Archiv"), QStringLiteral("Anna Archiv")},
            {"isolate left open", QStringLiteral(u"Archiv\u2067 2026"), QStringLiteral("Archiv 2026")},
            {"isolates it closes itself", QStringLiteral(u"\u2068Ann\u2069 <\u2066a@x\u2069>"),
                QStringLiteral(u"\u2068Ann\u2069 <\u2066a@x\u2069>")},
            {"right-to-left", QStringLiteral(u"\u0623\u0631\u0634\u064A\u0641 1"),
                QStringLiteral(u"\u0623\u0631\u0634\u064A\u0641 1")},
        };
        // Every value is tried under left-to-right and right-to-left interface languages, so the
        // isolation cannot depend on the interface's direction.
        for (const char *language : {"en", "de", "ar"}) {
            for (const auto &v : values) {
                QTest::addRow("%s, %s", language, v.name) << QString::fromLatin1(
                    language) << v.value << QStringLiteral(u"Error: \u2068") + v.shown + QStringLiteral(u"\u2069.");
            }
        }
    }
    void filledValuesAreIsolated()
    {
        QFETCH(QString, language);
        QFETCH(QString, value);
        QFETCH(QString, filled);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // filled substitutes the list's values for the %@ placeholders of the text.
        QCOMPARE(Translations::filled(QStringLiteral("Error: %@."), {value}), filled);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
    }

    // Qt's own texts (the file dialog here) come in the interface language where Qt has them.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("de") << "de"
                            << "Suchen in:";
        QTest::newRow("ja") << "ja" << QStringLiteral(u"\u30A2\u30C9\u30EC\u30B9:");
        QTest::newRow("en") << "en"
                            << "Look in:";
        QTest::newRow("hi, the application's own") << "hi" << QStringLiteral(u"यहाँ देखें:");
    }
    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lookIn);
        // Only the German Qt catalog is checked, as a sign that Qt's catalogs are installed; the
        // other rows assume the same set is there.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's catalogs are not installed (qt6-translations-l10n)");
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // The lookup in the QFileDialog context is answered by Qt's catalog that install loaded.
        // For the hi row it is answered by the application's own catalog.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
    }

    // Qt ships no Hindi catalog: the application's own gives the file dialog's labels, buttons,
    // columns and menu in Hindi, and leaves other languages to Qt's.
    void hindiFileDialogTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("hindi");
        QTest::newRow("file name") << "QFileDialog"
                                   << "File &name:" << QStringLiteral(u"फ़ाइल का &नाम:");
        QTest::newRow("files of type") << "QFileDialog"
                                       << "Files of type:" << QStringLiteral(u"फ़ाइल का प्रकार:");
        QTest::newRow("open button") << "QFileDialog"
                                     << "&Open" << QStringLiteral(u"&खोलें");
        QTest::newRow("context menu") << "QFileDialog"
                                      << "Show &hidden files" << QStringLiteral(u"&छिपी फ़ाइलें दिखाएँ");
        QTest::newRow("column") << "QFileSystemModel"
                                << "Date Modified" << QStringLiteral(u"बदलने की तिथि");
        QTest::newRow("file type") << "QAbstractFileIconProvider"
                                   << "Folder" << QStringLiteral(u"फ़ोल्डर");
        QTest::newRow("cancel") << "QPlatformTheme"
                                << "Cancel" << QStringLiteral(u"रद्द करें");
        QTest::newRow("name field's menu") << "QLineEdit"
                                           << "&Paste" << QStringLiteral(u"&चिपकाएँ");
    }
    void hindiFileDialogTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, hindi);
        // translate takes const char pointers. The UTF-8 copies are held in locals, so the
        // pointers stay valid through both lookups.
        const QByteArray contextName = context.toUtf8();
        const QByteArray sourceText = source.toUtf8();
        // The regional tag hi-IN is reduced to the hi catalog, and install reports that catalog as
        // the one it chose.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("hi-IN")}), QStringLiteral("hi"));
        QCOMPARE(QCoreApplication::translate(contextName.constData(), sourceText.constData()), hindi);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")}), QStringLiteral("de"));
        // After switching to German, the same lookup must no longer give Hindi. This shows the
        // Hindi texts are unloaded with their language and not left over Qt's.
        QVERIFY(QCoreApplication::translate(contextName.constData(), sourceText.constData()) != hindi);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
    }

    // The file dialogs name a file type in the interface language: the MIME database's words where
    // it has them in that language, the catalog's for the types the application reads and writes
    // where it has none (Hindi), in the list's type column and in the filters.
    void fileTypesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name"); // "" for the database's own words
        QTest::addColumn<QString>("filter");
        // The Hindi rows expect the catalog's words. The German and English rows expect the
        // database's words, and only the filter's shape is checked for them.
        QTest::newRow("Hindi archive") << "hi"
                                       << "application/mbox" << QStringLiteral(u"MBOX फ़ाइल")
                                       << QStringLiteral(u"MBOX फ़ाइल (*.mbox)");
        QTest::newRow("Hindi web page") << "hi"
                                        << "text/html" << QStringLiteral(u"HTML दस्तावेज़")
                                        << QStringLiteral(u"HTML दस्तावेज़ (*.html *.htm)");
        QTest::newRow("Hindi plain text") << "hi"
                                          << "text/plain" << QStringLiteral(u"सादा टेक्स्ट दस्तावेज़") << "";
        QTest::newRow("Hindi CSV") << "hi"
                                   << "text/csv" << QStringLiteral(u"CSV दस्तावेज़") << QStringLiteral(u"CSV दस्तावेज़ (*.csv)");
        QTest::newRow("German archive, the database's words") << "de"
                                                              << "application/mbox"
                                                              << ""
                                                              << "";
        QTest::newRow("English web page, the database's words") << "en"
                                                                << "text/html"
                                                                << ""
                                                                << "";
    }
    void fileTypesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // The guard reinstalls English on every exit, including an early return from a failed
        // check below, so later rows do not run in this row's language.
        const auto english = qScopeGuard(
            [] { QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en")); });
        const QMimeType mime = QMimeDatabase().mimeTypeForName(type);
        QVERIFY(mime.isValid());
        // True where the MIME database has the type's description in the interface language. The
        // rows with an empty name expect that; the Hindi rows expect false.
        QCOMPARE(FileDialogs::wordsInInterfaceLanguage(mime), name.isEmpty());
        // With the database's words, the name is the type's own comment. Otherwise it is the
        // catalog's text.
        QCOMPARE(FileDialogs::typeName(mime), name.isEmpty() ? mime.comment() : name);
        // Where a row gives no filter, only its shape is checked: the type name, a space, then a
        // glob list beginning with "(*.".
        if (!filter.isEmpty())
            QCOMPARE(FileDialogs::nameFilter(mime), filter);
        else
            QVERIFY(FileDialogs::nameFilter(mime).startsWith(FileDialogs::typeName(mime) + QStringLiteral(" (*.")));
    }

    // What a failed file operation hands up: the system's error number (or, after a QFile
    // failure, the number read right after it, else the one its error kind stands for) and the
    // kind of reason the interface says for it.
    void systemReasons_data()
    {
        QTest::addColumn<int>("fileError");
        QTest::addColumn<int>("errnoAfter");
        QTest::addColumn<int>("number");
        QTest::addColumn<SystemReason>("reason");
        const int none = QFileDevice::NoError;
        const int open = QFileDevice::OpenError;
        // Rows with errno set expect that number unchanged. The rows with errno 0 expect the
        // number their error kind stands for: ResourceError gives ENOSPC, PermissionsError gives
        // EACCES, WriteError gives EIO. NoError gives 0 whatever errno holds.
        QTest::newRow("ENOSPC") << open << ENOSPC << ENOSPC << SystemReason::NoSpace;
        QTest::newRow("EDQUOT") << open << EDQUOT << EDQUOT << SystemReason::NoSpace;
        QTest::newRow("EACCES") << open << EACCES << EACCES << SystemReason::PermissionDenied;
        QTest::newRow("EPERM") << open << EPERM << EPERM << SystemReason::PermissionDenied;
        QTest::newRow("ENOENT") << open << ENOENT << ENOENT << SystemReason::NotFound;
        QTest::newRow("ENOTDIR") << open << ENOTDIR << ENOTDIR << SystemReason::NotFound;
        QTest::newRow("EROFS") << open << EROFS << EROFS << SystemReason::ReadOnly;
        QTest::newRow("EBUSY") << open << EBUSY << EBUSY << SystemReason::Busy;
        QTest::newRow("ETXTBSY") << open << ETXTBSY << ETXTBSY << SystemReason::Busy;
        QTest::newRow("EIO") << open << EIO << EIO << SystemReason::Other;
        QTest::newRow("EISDIR") << open << EISDIR << EISDIR << SystemReason::Other;
        QTest::newRow("resource error without errno")
            << int(QFileDevice::ResourceError) << 0 << ENOSPC << SystemReason::NoSpace;
        QTest::newRow("permissions error without errno")
            << int(QFileDevice::PermissionsError) << 0 << EACCES << SystemReason::PermissionDenied;
        QTest::newRow("write error without errno") << int(QFileDevice::WriteError) << 0 << EIO << SystemReason::Other;
        QTest::newRow("no error, a stale errno") << none << EACCES << 0 << SystemReason::None;
    }
    void systemReasons()
    {
        QFETCH(int, fileError);
        QFETCH(int, errnoAfter);
        QFETCH(int, number);
        QFETCH(SystemReason, reason);
        // Example: ResourceError with errno 0 gives ENOSPC, which systemReason maps to NoSpace.
        QCOMPARE(fileErrorNumber(QFileDevice::FileError(fileError), errnoAfter), number);
        QCOMPARE(systemReason(number), reason);
    }

    // The common system reasons have words of their own in every language.
    void reasonsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // English is left out, because its reason text would equal the English text it is compared
        // against below.
        for (const QString &code : Translations::catalogLanguages())
            if (code != QLatin1String("en"))
                QTest::newRow(qPrintable(code)) << code;
    }
    void reasonsInEveryLanguage()
    {
        QFETCH(QString, code);
        // A default-constructed QLocale copies the current default locale, so it can be put back
        // at the end. install changes the default locale.
        const QLocale before;
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {code}), code);
        for (SystemReason reason : {SystemReason::NoSpace, SystemReason::PermissionDenied, SystemReason::NotFound,
                 SystemReason::ReadOnly, SystemReason::Busy, SystemReason::Other}) {
            // EIO goes with every reason, so Other must also have words in the language and not
            // fall back to English.
            const QString said = Translations::reasonText(reason, EIO);
            // The English text of the same failure is the baseline the language's text must differ
            // from.
            const QString english
                = QString::fromStdString(Translations::english(Failure {"sync_refused_system", {}, {}, reason, EIO}));
            QVERIFY2(!said.isEmpty() && said != english, qPrintable(said));
        }
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
        QLocale::setDefault(before);
    }

    // A failure is said from the catalog of the language chosen when it is shown, its values,
    // causes and reason in their places; the log's English stays English.
    void failuresAreSaidInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("english");
        // The reason is derived from the error number: EACCES gives the permission wording in both
        // languages.
        const Failure removed = Failure::of("library_file_not_removed", {"Rechnungen"}, EACCES);
        QTest::newRow("de: a delete refused")
            << "de" << removed
            << QStringLiteral(u"Die Datei der Bibliothek „Rechnungen“ konnte nicht entfernt werden: "
                              u"Zugriff verweigert")
            << QStringLiteral(u"The file of the library “Rechnungen” could not be removed: "
                              u"permission was denied");
        // because attaches a cause. The cause's system reason is said after the outer text and a
        // colon, in both languages.
        const Failure refused = Failure::of("sync_change_file_unreadable", {"/s/a/0000000001.change"})
                                    .because(Failure::of("sync_refused_system", {}, ENOSPC));
        QTest::newRow("de: a change file unreadable for a system reason")
            << "de" << refused
            << QStringLiteral(u"Die Änderungsdatei „/s/a/0000000001.change“ kann nicht gelesen werden: kein "
                              u"Speicherplatz mehr auf "
                              u"dem Gerät")
            << QStringLiteral(
                   u"The change file “/s/a/0000000001.change” cannot be read: there is no space left on the device");
        QTest::newRow("ar: the sync folder missing") << "ar" << Failure::of("sync_folder_missing", {"/home/u/Sync"})
                                                     << QStringLiteral(u"مجلد المزامنة «/home/u/Sync» مفقود.")
                                                     << QStringLiteral(u"The sync folder “/home/u/Sync” is missing.");
        // EIO maps to Other, which is said by the error number's name and not by a description.
        QTest::newRow("de: another reason, by its name")
            << "de" << Failure::of("file_not_copied", {"a.mbox"}, EIO)
            << QStringLiteral(u"Die Datei „a.mbox“ konnte nicht kopiert werden: Systemfehler EIO")
            << QStringLiteral(u"The file “a.mbox” could not be copied: system error EIO");
        // Failure::text carries a text with no catalog key, so both the shown and the English
        // forms are that text unchanged.
        QTest::newRow("de: a text from elsewhere, as it is")
            << "de" << Failure::text("quota exceeded") << "quota exceeded"
            << "quota exceeded";
    }
    void failuresAreSaidInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(Failure, failure);
        QFETCH(QString, said);
        QFETCH(QString, english);
        const QLocale before;
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {code}), code);
        QString shown = Translations::said(failure);
        shown.remove(QChar(0x2068)).remove(QChar(0x2069)); // the values' isolates
        QCOMPARE(shown, said);
        // english returns a std::string and stays in English whatever language is installed.
        QCOMPARE(QString::fromStdString(Translations::english(failure)), english);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
        QLocale::setDefault(before);
        // The Arabic row switches the direction to right-to-left. The direction is reset
        // explicitly so later rows start left-to-right.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The core's texts reach the catalog too: the advanced-search summary in English, the user's
    // text (even one that looks like a placeholder) kept as typed.
    void searchSummaryFollowsTheLanguage()
    {
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
        SearchFilters filters;
        QCOMPARE(filters.summary(), std::string("No filters"));
        // The %@ typed by the user must come out literally, not be treated as a placeholder to
        // fill.
        filters.subjectQuery = "50%@ off";
        filters.fromQuery = "Ana";
        filters.attachmentFilter = AttachmentFilter::withoutAttachments;
        // The parts appear in the order subject, sender, then attachments, joined by ", ", with
        // the typed texts in single quotes.
        QCOMPARE(filters.summary(), std::string("subject contains '50%@ off', from 'Ana', without attachments"));
    }

    // Tags may use '-' or '_' and may carry a region. The result is a catalog name, or an empty
    // string when none fits. pt_PT maps to pt_BR, zh_CN to zh_Hans, and zh_TW to nothing.
    void catalogFor_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("catalog");
        QTest::newRow("stored choice pt-BR") << "pt-BR"
                                             << "pt_BR";
        QTest::newRow("stored choice zh-Hans") << "zh-Hans"
                                               << "zh_Hans";
        QTest::newRow("desktop fr_CA") << "fr_CA"
                                       << "fr";
        QTest::newRow("Portuguese of Portugal") << "pt_PT"
                                                << "pt_BR";
        QTest::newRow("mainland Chinese") << "zh_CN"
                                          << "zh_Hans";
        QTest::newRow("traditional Chinese has none") << "zh_TW"
                                                      << "";
        QTest::newRow("Dutch has none") << "nl_NL"
                                        << "";
        QTest::newRow("unknown tag") << "xx-YY"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void catalogFor()
    {
        QFETCH(QString, tag);
        QFETCH(QString, catalog);
        QCOMPARE(Translations::catalogFor(tag), catalog);
    }

    void desktopLanguages_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("LANG") << QStringList {"LANG=fr_FR.UTF-8"} << QStringList {"fr_FR"};
        // Only the first of LC_ALL, LC_MESSAGES and LANG that is set is taken. LANGUAGE's list,
        // when present, goes before it.
        QTest::newRow("LC_ALL before LC_MESSAGES and LANG") << QStringList {"LC_ALL=de_DE.UTF-8",
            "LC_MESSAGES=ja_JP.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList {"de_DE"};
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList {"LC_MESSAGES=ja_JP.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList {"ja_JP"};
        QTest::newRow("LANGUAGE list first")
            << QStringList {"LANGUAGE=ar:hi_IN", "LANG=en_GB.UTF-8"} << QStringList {"ar", "hi_IN", "en_GB"};
        // Under the C locale even LANGUAGE is ignored, so the list is empty.
        QTest::newRow("LANGUAGE ignored under the C locale")
            << QStringList {"LANGUAGE=ar", "LANG=C.UTF-8"} << QStringList {};
        // The codeset and the @ modifier are both removed, leaving only language and region.
        QTest::newRow("modifier dropped") << QStringList {"LANG=ca_ES.UTF-8@valencia"} << QStringList {"ca_ES"};
        QTest::newRow("nothing set") << QStringList {} << QStringList {};
    }
    void desktopLanguages()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, languages);
        // Stands in for the process environment. It returns the text after the first '=' of the
        // matching pair, or an empty string for an unset name, so rows do not depend on the real
        // environment.
        const auto lookup = [&](const char *name) {
            for (const QString &pair : variables)
                if (pair.section(QLatin1Char('='), 0, 0) == QLatin1String(name))
                    return pair.section(QLatin1Char('='), 1);
            return QString();
        };
        QCOMPARE(Translations::desktopLanguages(lookup), languages);
    }

    // "System" follows the desktop; a desktop language without a catalog gets English.
    void systemChoiceFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("catalog");
        QTest::newRow("Japanese desktop") << "ja_JP.UTF-8"
                                          << "ja";
        QTest::newRow("Dutch desktop") << "nl_NL.UTF-8"
                                       << "en";
        QTest::newRow("C locale") << "C.UTF-8"
                                  << "en";
    }
    void systemChoiceFollowsTheDesktop()
    {
        QFETCH(QString, lang);
        QFETCH(QString, catalog);
        // LC_ALL is set only around preferredLanguages, which reads the real environment. It is
        // put back at once.
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", lang.toUtf8());
        // An empty stored choice means the system choice, so the desktop's languages are used.
        const QStringList languages = Translations::preferredLanguages({});
        qputenv("LC_ALL", saved);
        // install falls back to en when no preferred language has a catalog, as the Dutch and C
        // locale rows show.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), languages), catalog);
        // A stored choice is taken as it is.
        QCOMPARE(Translations::preferredLanguages({QStringLiteral("pt-BR")}), QStringList {QStringLiteral("pt-BR")});
    }

    // Each row pairs a choice with the locale, direction and script font that install must set. An
    // empty date skips the date check; an empty font skips the font check.
    void languageSetsLocaleDirectionAndFont_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("dateText"); // in the short date of 3 February 2025
        QTest::newRow("fr") << "fr"
                            << "fr_FR" << false << ""
                            << "03/02/2025";
        QTest::newRow("desktop fr_CA") << "fr_CA"
                                       << "fr_CA" << false << ""
                                       << "2025-02-03";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR" << false << ""
                               << "03/02/2025";
        QTest::newRow("ar") << "ar"
                            << "ar_EG" << true << "Noto Sans Arabic"
                            << "";
        QTest::newRow("hi") << "hi"
                            << "hi_IN" << false << "Noto Sans Devanagari"
                            << "";
        QTest::newRow("ja") << "ja"
                            << "ja_JP" << false << "Noto Sans CJK JP"
                            << "2025/02/03";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "zh_CN" << false << "Noto Sans CJK SC"
                                 << "2025/2/3";
        // English comes last, so the run ends with the English locale and left-to-right direction
        // in place.
        QTest::newRow("en last") << "en"
                                 << "en_US" << false << ""
                                 << "2/3/25";
    }
    void languageSetsLocaleDirectionAndFont()
    {
        QFETCH(QString, choice);
        QFETCH(QString, locale);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, font);
        QFETCH(QString, dateText);
        // Only checks that a catalog was chosen. The fr_CA row keeps its region in the locale,
        // although its catalog is fr.
        QVERIFY(!Translations::install(*QCoreApplication::instance(), {choice}).isEmpty());
        QCOMPARE(QLocale().name(), locale);
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The font is compared only where that family is installed, so rows with a script font
        // pass on machines that lack it.
        if (!font.isEmpty() && QFontDatabase::hasFamily(font))
            QCOMPARE(QGuiApplication::font().families().constFirst(), font);
        // The core's dates follow the same locale.
        if (!dateText.isEmpty()) {
            const Date d = Date(std::chrono::seconds(1738584000)); // 2025-02-03 12:00 UTC
            // date::format is given the UTC zone, so the day shown does not shift with the
            // machine's time zone.
            QCOMPARE(
                QString::fromStdString(date::format(d, date::Style::Short, date::Style::None, {}, "UTC")), dateText);
        }
    }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
