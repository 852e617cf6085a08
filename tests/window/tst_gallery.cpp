// Every gallery scene renders: the gallery program draws each one offscreen, and no image may be
// missing or blank.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TstGallery : public QObject {
    Q_OBJECT
    static QString gallery()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/gallery/gallery");
    }

private slots:
    void everySceneRenders()
    {
        QVERIFY2(QFile::exists(gallery()), qPrintable(gallery()));
        QProcess list;
        list.start(gallery(), {QStringLiteral("--list")});
        QVERIFY(list.waitForFinished(30000) && list.exitCode() == 0);
        QStringList scenes;
        for (const QByteArray &line : list.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                scenes << QString::fromUtf8(line.split(' ').first());
        QVERIFY(scenes.contains(QStringLiteral("empty")) && scenes.contains(QStringLiteral("demo"))
            && scenes.contains(QStringLiteral("archive")));

        QTemporaryDir out;
        QProcess all;
        all.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        all.start(gallery(), {QStringLiteral("--all"), out.path()});
        QVERIFY(all.waitForFinished(600000));
        QCOMPARE(all.exitCode(), 0);
        for (const QString &scene : scenes) {
            QImage image(QDir(out.path()).filePath(scene + QStringLiteral(".png")));
            QVERIFY2(!image.isNull(), qPrintable(scene));
            // Not blank: a drawn window has many colours.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height() && colours.size() < 16; y += 7)
                for (int x = 0; x < image.width() && colours.size() < 16; x += 7)
                    colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() >= 16, qPrintable(scene + " is blank"));
        }
    }
};

QTEST_GUILESS_MAIN(TstGallery)
#include "tst_gallery.moc"
