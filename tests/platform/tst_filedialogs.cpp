// The desktop's file dialog as the application puts it up (Qt's own, where the desktop offers
// none): names typed into its name field, and its file list in the interface language.

#include "foundation/Date.h"
#include "platform/FileDialogs.h"
#include "platform/Translations.h"
#include "platform/WarningWatch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>

using namespace tavrin;

namespace {

QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The texts of column `column` of the dialog's file list, by file name.
QMap<QString, QString> column(QFileDialog &dialog, int column)
{
    QMap<QString, QString> out;
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    const QAbstractItemModel *model = files->model();
    for (int row = 0; row < model->rowCount(files->rootIndex()); ++row)
        out.insert(model->index(row, 0, files->rootIndex()).data().toString(),
            model->index(row, column, files->rootIndex()).data().toString());
    return out;
}

// The dialog's folder box as drawn, at a fixed size.
QImage lookInDrawn(QFileDialog &dialog)
{
    auto *lookIn = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    if (!lookIn || !lookIn->currentText().startsWith(QLatin1Char('/')))
        return {};
    lookIn->setFixedSize(420, lookIn->sizeHint().height());
    return lookIn->grab().toImage();
}

} // namespace

class TstFileDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    std::unique_ptr<WarningWatch> m_warnings;

    QString path(const char *name) const { return m_folder.filePath(QLatin1String(name)); }

    // Puts up the dialog for opening files in the test's folder; `answer` receives its answer.
    QFileDialog *open(DesktopFileDialogs &dialogs, QObject &owner, std::optional<QStringList> &answer,
        const QStringList &nameFilters = {})
    {
        dialogs.present({FileDialogs::Mode::OpenFiles, QString(), m_folder.path(), {}, nameFilters, {}}, &owner,
            [&answer](const QStringList &paths) { answer = paths; });
        QFileDialog *dialog = shownFileDialog();
        if (dialog) {
            dialog->setViewMode(QFileDialog::Detail);
            dialog->activateWindow();
            if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                field->setFocus();
        }
        return dialog;
    }

private slots:
    void initTestCase()
    {
        // What the off-screen platform says of any window: this test's set-up.
        m_warnings = std::make_unique<WarningWatch>(QStringList {QStringLiteral("This plugin does not support")});
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Archive")));
        for (const char *name : {"a.mbox", "b.mbox", "c.mbox"}) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("From a@example.com Mon Mar 10 13:58:00 2025\n\nbody\n");
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(QDateTime(QDate(2025, 3, 14), QTime(13, 58)), QFileDevice::FileModificationTime));
        }
    }
    void cleanup()
    {
        // A dialog a failed test left up goes, unanswered.
        while (QFileDialog *dialog = shownFileDialog()) {
            QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
            dialog->close();
        }
        QVERIFY2(m_warnings->warnings().isEmpty(), qPrintable(m_warnings->warnings().join(QLatin1Char('\n'))));
        m_warnings->clear();
    }

    // Several names typed into the name field, each between double quotes, are each one of the
    // files the dialog answers with; Qt's own answer would be the one row its list selected while
    // the names were typed.
    void typedNamesAreEachAnswered_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answered");
        QTest::newRow("two names") << "\"a.mbox\" \"c.mbox\"" << QStringList {"a.mbox", "c.mbox"};
        QTest::newRow("three, the first last")
            << "\"c.mbox\" \"b.mbox\" \"a.mbox\"" << QStringList {"c.mbox", "b.mbox", "a.mbox"};
        QTest::newRow("one name alone") << "b.mbox" << QStringList {"b.mbox"};
    }
    void typedNamesAreEachAnswered()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answered);
        DesktopFileDialogs dialogs;
        QObject owner;
        std::optional<QStringList> answer;
        QFileDialog *dialog = open(dialogs, owner, answer);
        QVERIFY(dialog);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(answer.has_value());
        QStringList expected;
        for (const QString &name : answered)
            expected << m_folder.filePath(name);
        QCOMPARE(*answer, expected);
    }

    // A typed name that is not there keeps the dialog up and is named, as Qt names one such name;
    // the names corrected, the dialog answers with them.
    void aTypedNameNotThereIsNamed()
    {
        DesktopFileDialogs dialogs;
        QObject owner;
        std::optional<QStringList> answer;
        QFileDialog *dialog = open(dialogs, owner, answer);
        QVERIFY(dialog);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QString said;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&said] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        closer.start(20);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("\"a.mbox\" \"gone.mbox\" \"c.mbox\""));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.startsWith(QStringLiteral("gone.mbox\n")), qPrintable(said));
        QVERIFY(!said.contains(QStringLiteral("a.mbox")));
        QVERIFY(dialog->isVisible() && !answer);

        closer.stop();
        field->setText(QStringLiteral("\"a.mbox\" \"c.mbox\""));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, (QStringList {path("a.mbox"), path("c.mbox")}));
    }

    // In Hindi, which the MIME database has no words in, the list calls an archive what the
    // catalog calls it, and writes its time as the rest of the application writes one.
    void listInTheInterfaceLanguage()
    {
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("hi")}), QStringLiteral("hi"));
        const auto english = qScopeGuard([] { Translations::install(*QCoreApplication::instance(), {}); });
        date::setDefaultTimeZone("UTC");
        DesktopFileDialogs dialogs;
        QObject owner;
        std::optional<QStringList> answer;
        QFileDialog *dialog = open(dialogs, owner, answer);
        QVERIFY(dialog);
        QTRY_COMPARE(column(*dialog, 2).size(), 4);
        QCOMPARE(column(*dialog, 2).value(QStringLiteral("a.mbox")), QStringLiteral(u"MBOX फ़ाइल"));
        const QDateTime changed = QFileInfo(path("a.mbox")).lastModified();
        const QString time = QString::fromStdString(date::format(
            Date(std::chrono::seconds(changed.toSecsSinceEpoch())), date::Style::Short, date::Style::Short));
        QCOMPARE(column(*dialog, 3).value(QStringLiteral("a.mbox")), time);
        QVERIFY2(!time.contains(QStringLiteral("PM")), qPrintable(time));
        dialogs.dismiss(&owner);
    }

    // In Arabic: a folder is called what the catalog calls it (Qt's Arabic catalog has no word for
    // it), the buttons' labels are whole (no icon for Qt's style to push them past the edge; the
    // off-screen style draws none anyway), and the folder's path reads left to right ("/tmp/x", not
    // "tmp/x/" with its leading "/" drawn at the end).
    void rightToLeft()
    {
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("ar")}), QStringLiteral("ar"));
        const auto english = qScopeGuard([] { Translations::install(*QCoreApplication::instance(), {}); });
        DesktopFileDialogs dialogs;
        QObject owner;
        std::optional<QStringList> answer;
        const QString filter = QStringLiteral(u"ملف صندوق بريد (*.mbox)");
        QFileDialog *dialog = open(dialogs, owner, answer, {filter});
        QVERIFY(dialog && dialog->isRightToLeft());
        // The filter still picks the archives out (the folder and the three files listed), and its
        // pattern reads "(*.mbox)" in the Arabic sentence, not "(mbox.*)".
        QTRY_COMPARE(column(*dialog, 2).size(), 4);
        const QString shownFilter = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
        QTextLayout layout(shownFilter, dialog->font());
        QTextOption rightToLeft;
        rightToLeft.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(rightToLeft);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const int star = int(shownFilter.indexOf(QLatin1Char('*')));
        const int suffix = int(shownFilter.indexOf(QStringLiteral("mbox")));
        QVERIFY(line.isValid() && star >= 0 && suffix > star);
        QVERIFY2(line.cursorToX(star) < line.cursorToX(suffix), qPrintable(shownFilter));
        QCOMPARE(column(*dialog, 2).value(QStringLiteral("Archive")), QStringLiteral(u"مجلد"));
        const QList<QAbstractButton *> buttons = dialog->findChild<QDialogButtonBox *>()->buttons();
        QCOMPARE(buttons.size(), 2);
        for (QAbstractButton *button : buttons)
            QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
        const QImage folderBox = lookInDrawn(*dialog);
        QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"))->view()->isLeftToRight());
        dialogs.dismiss(&owner);

        // The folder box draws the path exactly as it does in English.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}), QStringLiteral("en"));
        DesktopFileDialogs englishDialogs;
        QFileDialog *inEnglish = open(englishDialogs, owner, answer);
        QVERIFY(inEnglish && !inEnglish->isRightToLeft());
        QTRY_COMPARE(column(*inEnglish, 2).size(), 4);
        QVERIFY(!folderBox.isNull());
        QVERIFY(folderBox == lookInDrawn(*inEnglish));
        englishDialogs.dismiss(&owner);
    }
};

QTEST_MAIN(TstFileDialogs)
#include "tst_filedialogs.moc"
