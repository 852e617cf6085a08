#include "platform/FileDialogs.h"

#include "platform/Paths.h"

#include "foundation/Date.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <QXmlStreamReader>

#include <chrono>

namespace tavrin {

namespace {
std::shared_ptr<FileDialogs> &sharedDialogs()
{
    static std::shared_ptr<FileDialogs> dialogs = std::make_shared<DesktopFileDialogs>();
    return dialogs;
}

// The file list's sizes, types and dates in the application's language: the file system model
// words them in the desktop's locale and the MIME database's English whatever the application
// chose.
class InterfaceLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        enum { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < SizeColumn || index.column() > DateColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        case TypeColumn: {
            if (files->isDir(source)) {
                // Qt's word for a folder, where Qt's catalog of the language has one.
                static const char *const folder = "Folder";
                const QString qtWords = QCoreApplication::translate("QAbstractFileIconProvider", folder);
                if (qtWords != QLatin1String(folder) || QLocale().language() == QLocale::English)
                    return qtWords;
                //% "Folder"
                //: Type of a folder in the file dialogs' list
                return qtTrId("file_type_folder");
            }
            // By its name (the model's fileName() is the text of the index's own column).
            const QString name = files->fileName(source.siblingAtColumn(0));
            const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
            return type.isDefault() ? QIdentityProxyModel::data(index, role) : QVariant(FileDialogs::typeName(type));
        }
        default: {
            // As the application writes a time: the language's own form ("1:58 pm" in Hindi, not
            // Qt's "1:58 PM").
            const QDateTime modified = files->lastModified(source);
            if (!modified.isValid())
                return QString();
            const Date when {std::chrono::seconds(modified.toSecsSinceEpoch())};
            return QString::fromStdString(date::format(when, date::Style::Short, date::Style::Short));
        }
        }
    }
};

// Right to left, Qt's style draws the label of a button that has an icon past the button's leading
// edge ("Open" and "Cancel" cut short): the buttons of such a dialog go without icons.
void withoutButtonIconsRightToLeft(QWidget &dialog)
{
    if (dialog.layoutDirection() != Qt::RightToLeft)
        return;
    for (auto *buttons : dialog.findChildren<QDialogButtonBox *>())
        for (QAbstractButton *button : buttons->buttons())
            button->setIcon(QIcon());
}

// A path reads left to right in every language. Right to left, Qt's folder box lays "/tmp/x" out in
// the sentence's direction and draws it as "tmp/x/", its leading "/" at the end: the box is drawn
// here as Qt draws it, left to right: icon, path, arrow (the widget's direction alone does not reach
// the painter, which lays text out in the application's direction).
class FolderBoxLeftToRight : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (!box || event->type() != QEvent::Paint)
            return false;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.direction = Qt::LeftToRight;
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        if (box->hasFocus() && !option.editable)
            option.state |= QStyle::State_Selected;
        if (box->view()->isVisible())
            option.state |= QStyle::State_On;
        option.subControls = QStyle::SC_All;
        option.currentText = box->currentText();
        option.currentIcon = box->itemIcon(box->currentIndex());
        option.iconSize = box->iconSize();
        QStylePainter painter(box);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(box->palette().color(QPalette::Text));
        // Long paths lose their middle, as in Qt's box.
        const QRect field
            = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        option.currentText = option.fontMetrics.elidedText(
            option.currentText, Qt::ElideMiddle, field.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

// The folder box's list draws its paths left to right, with the box's own item look.
class PathsLeftToRight : public QAbstractItemDelegate {
public:
    PathsLeftToRight(QAbstractItemDelegate *look, QObject *parent)
        : QAbstractItemDelegate(parent)
        , m_look(look)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!m_look)
            return;
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QStyleOptionViewItem leftToRight = option;
        leftToRight.direction = Qt::LeftToRight;
        m_look->paint(painter, leftToRight, index);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_look ? m_look->sizeHint(option, index) : QSize();
    }

private:
    QPointer<QAbstractItemDelegate> m_look;
};

void folderPathLeftToRight(QFileDialog &dialog)
{
    if (dialog.layoutDirection() != Qt::RightToLeft)
        return;
    if (auto *lookIn = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        // Its list of folders too, which opens in a window of its own.
        lookIn->setLayoutDirection(Qt::LeftToRight);
        if (QWidget *list = lookIn->view()->parentWidget())
            list->setLayoutDirection(Qt::LeftToRight);
        lookIn->view()->setItemDelegate(new PathsLeftToRight(lookIn->view()->itemDelegate(), lookIn));
        lookIn->installEventFilter(new FolderBoxLeftToRight(lookIn));
    }
}

// A filter's patterns read left to right in a right-to-left sentence: a left-to-right mark before
// "(*.mbox)" keeps it from being drawn "(mbox.*)". The mark stays outside the parentheses, where
// the dialog reads the patterns from.
QStringList filtersAsShown(QStringList filters, bool rightToLeft)
{
    if (!rightToLeft)
        return filters;
    for (QString &filter : filters) {
        const qsizetype patterns = filter.lastIndexOf(QLatin1Char('('));
        if (patterns > 0 && filter.endsWith(QLatin1Char(')')))
            filter.insert(patterns, QChar(0x200E));
    }
    return filters;
}

// Qt's dialog, which for opening files answers with every name typed into its name field. Qt
// itself answers with the rows its list selected while the names were typed, which for
// `"a.mbox" "c.mbox"` is the first alone; here each name of a typed list is one of the files, and a
// name that is not there keeps the dialog up and is named, as Qt names one such name.
class TypedNamesDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The files of the typed list the dialog was accepted with; empty when the name field held
    // no list (the dialog's own answer stands then).
    const QStringList &typedPaths() const { return m_typedPaths; }

    void accept() override
    {
        m_typedPaths.clear();
        const auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QStringList names = field && fileMode() == ExistingFiles ? typedNames(field->text()) : QStringList();
        if (names.size() > 1) {
            QStringList paths;
            QStringList missing;
            for (const QString &name : names) {
                const QString path = FileDialogs::localPath(name, directory().absolutePath());
                if (QFileInfo(path).isFile())
                    paths << path;
                else
                    missing << name;
            }
            if (!missing.isEmpty()) {
                // Qt's own words for a name that is not there, from Qt's catalogs.
                static const char *const notFound
                    = "%1\nFile not found.\nPlease verify the correct file name was given.";
                QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QCoreApplication::translate("QFileDialog", notFound).arg(missing.join(QLatin1Char('\n'))),
                    QMessageBox::Ok, this);
                withoutButtonIconsRightToLeft(box);
                box.exec();
                return;
            }
            m_typedPaths = paths;
        }
        QFileDialog::accept();
    }

private:
    // The names of a list typed as Qt's dialog writes one: each between double quotes
    // (`"a.mbox" "c.mbox"`); none for a field without quotes.
    static QStringList typedNames(const QString &field)
    {
        if (!field.contains(QLatin1Char('"')))
            return {};
        QStringList names;
        const QStringList tokens = field.split(QLatin1Char('"'));
        for (qsizetype i = 1; i < tokens.size(); i += 2)
            if (!tokens[i].isEmpty())
                names << tokens[i];
        return names;
    }

    QStringList m_typedPaths;
};

// The language codes a MIME comment of the interface language is filed under: "hi_IN" and "hi".
QStringList interfaceLanguageCodes()
{
    const QString name = QLocale().name();
    QStringList codes {name};
    if (const qsizetype cut = name.indexOf(QLatin1Char('_')); cut > 0)
        codes << name.left(cut);
    return codes;
}

// Whether the shared MIME database's file for `typeName` has a comment in one of `codes`; none
// when no such file can be read (a database built into Qt).
std::optional<bool> hasComment(const QString &typeName, const QStringList &codes)
{
    const QStringList files = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("mime/") + typeName + QStringLiteral(".xml"));
    bool read = false;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        read = true;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
            if (xml.isStartElement() && xml.name() == QLatin1String("comment")
                && codes.contains(xml.attributes().value(QLatin1String("xml:lang")).toString()))
                return true;
        }
    }
    return read ? std::optional(false) : std::nullopt;
}

// The catalog's names of the types the application reads and writes.
QString catalogTypeName(const QMimeType &type)
{
    const auto is = [&type](const char *name) { return type.inherits(QLatin1String(name)); };
    if (is("application/mbox")) {
        //% "MBOX file"
        //: Type of a file in the file dialogs' list: a mail archive in MBOX format
        return qtTrId("file_type_mbox");
    }
    if (is("text/html")) {
        //% "HTML document"
        //: Type of a file in the file dialogs' list and filter
        return qtTrId("file_type_html");
    }
    if (is("application/json")) {
        //% "JSON document"
        //: Type of a file in the file dialogs' list and filter
        return qtTrId("file_type_json");
    }
    if (is("text/csv")) {
        //% "CSV document"
        //: Type of a file in the file dialogs' list and filter: comma-separated values
        return qtTrId("file_type_csv");
    }
    if (type.name() == QLatin1String("text/plain")) {
        //% "Plain text document"
        //: Type of a file in the file dialogs' list and filter
        return qtTrId("file_type_text");
    }
    return {};
}
} // namespace

bool FileDialogs::wordsInInterfaceLanguage(const QMimeType &type)
{
    if (!type.isValid())
        return true;
    const QStringList codes = interfaceLanguageCodes();
    if (codes.constLast() == QLatin1String("en") || codes.constLast() == QLatin1String("C"))
        return true;
    // Asked on the GUI thread only, again and again for the rows of a file list.
    static QHash<QString, bool> known;
    const QString key = codes.constFirst() + QLatin1Char(' ') + type.name();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const bool words = hasComment(type.name(), codes).value_or(true);
    known.insert(key, words);
    return words;
}

QString FileDialogs::typeName(const QMimeType &type)
{
    if (!wordsInInterfaceLanguage(type)) {
        if (QString name = catalogTypeName(type); !name.isEmpty())
            return name;
    }
    return type.comment();
}

QString FileDialogs::nameFilter(const QMimeType &type)
{
    if (type.isValid() && !type.globPatterns().isEmpty())
        return typeName(type) + QStringLiteral(" (") + type.globPatterns().join(QLatin1Char(' ')) + QLatin1Char(')');
    return (type.isValid() ? typeName(type) : QString()) + QStringLiteral(" (*)");
}

void FileDialogs::followInterfaceLanguage(QFileDialog &dialog)
{
    dialog.setLocale(QLocale());
    auto *columns = new InterfaceLocaleColumns(&dialog);
    dialog.setProxyModel(columns);
    withoutButtonIconsRightToLeft(dialog);
    folderPathLeftToRight(dialog);
    // The size, type and date columns as wide as the language's words and digits need, once the
    // folder's files are there (the widths the dialog starts with fit English).
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = qobject_cast<QFileSystemModel *>(columns->sourceModel());
    if (files && model) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
            for (int column : {1, 2, 3})
                files->resizeColumnToContents(column);
        });
    }
}

FileDialogs::~FileDialogs() = default;

FileDialogs &FileDialogs::shared()
{
    return *sharedDialogs();
}

void FileDialogs::setShared(std::shared_ptr<FileDialogs> dialogs)
{
    sharedDialogs() = dialogs ? std::move(dialogs) : std::make_shared<DesktopFileDialogs>();
}

namespace {
// The folder the last answered dialog's files are in (the main thread's alone).
QString &lastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void FileDialogs::rememberFolderOf(const QStringList &paths)
{
    if (!paths.isEmpty())
        lastFolder() = QFileInfo(paths.constFirst()).absolutePath();
}

QString FileDialogs::startFolder(QStandardPaths::StandardLocation location)
{
    if (const QString last = lastFolder(); !last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && folder != QDir::currentPath())
        return folder;
    return QDir::homePath();
}

QString FileDialogs::localPath(const QString &answer, const QString &folder)
{
    if (answer.isEmpty())
        return {};
    QString path = answer.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(answer).toLocalFile() : answer;
    if (path.isEmpty())
        return {};
    if (QDir::isRelativePath(path))
        path = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(path);
    return QDir::cleanPath(path);
}

void DesktopFileDialogs::present(const Request &request, QObject *owner, Answer done)
{
    dismiss(owner);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return; // no dialogs without the widgets application
    Paths::keepFileDialogStatePrivate();
    auto *dialog = new TypedNamesDialog(nullptr, request.title, request.folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    followInterfaceLanguage(*dialog);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(filtersAsShown(request.nameFilters, dialog->isRightToLeft()));
    if (request.mode == Mode::SaveFile) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(request.defaultSuffix);
        if (!request.suggestedName.isEmpty())
            dialog->selectFile(QDir(request.folder).filePath(request.suggestedName));
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFiles);
    }
    // The mode made the buttons anew.
    withoutButtonIconsRightToLeft(*dialog);
    // Over the window the user is working in.
    dialog->winId();
    if (QWindow *parent = QGuiApplication::focusWindow(); parent && dialog->windowHandle())
        dialog->windowHandle()->setTransientParent(parent);

    QPointer<QObject> guard(owner);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, guard, done, answered](int result) {
        if (std::exchange(*answered, true) || !guard)
            return;
        QStringList paths;
        if (result == QDialog::Accepted && !dialog->typedPaths().isEmpty()) {
            paths = dialog->typedPaths();
        } else if (result == QDialog::Accepted) {
            for (const QString &file : dialog->selectedFiles())
                if (const QString path = localPath(file, dialog->directory().absolutePath()); !path.isEmpty())
                    paths << path;
        }
        rememberFolderOf(paths);
        done(paths);
    });
    m_open.push_back({owner, dialog});
    dialog->open();
}

void DesktopFileDialogs::dismiss(QObject *owner)
{
    std::erase_if(m_open, [owner](const Open &open) {
        if (!open.dialog || !open.owner)
            return true;
        if (open.owner != owner)
            return false;
        auto *dialog = static_cast<QFileDialog *>(open.dialog.data());
        // Taken away without an answer.
        QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
        dialog->close();
        return true;
    });
}

} // namespace tavrin
