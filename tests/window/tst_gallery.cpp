// Every gallery scene renders: the gallery program draws each one offscreen, and no image may be
// missing or blank.

#include <QDir>
#include <QHash>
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

    // The most common lightness in `area` (the page), and the pixels clearly apart from it (the
    // text): how many, and their mean lightness. Lightness from 0 (black) to 1 (white).
    struct Contrast {
        double background = 0;
        int inkPixels = 0;
        double ink = 0;
    };
    static Contrast contrast(const QImage &image, const QRect &area)
    {
        QHash<int, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[qGray(image.pixel(x, y))];
        int page = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(page))
                page = it.key();
        Contrast c;
        c.background = page / 255.0;
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                if (std::abs(gray - page) > 100) {
                    ++c.inkPixels;
                    sum += gray / 255.0;
                }
            }
        c.ink = c.inkPixels ? sum / c.inkPixels : 0;
        return c;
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

        // A message shown with a forced background is inverted and its unstyled paragraphs stay
        // readable: light text on a dark page, dark text on a light one. The paragraphs fill the
        // lower part of the detail column.
        struct Inverted {
            const char *scene;
            bool dark;
        };
        for (const Inverted &check : {Inverted {"detail-forced-dark", true}, Inverted {"detail-forced-light", false}}) {
            const QImage image(QDir(out.path()).filePath(QLatin1String(check.scene) + QStringLiteral(".png")));
            QVERIFY2(!image.isNull(), check.scene);
            const Contrast c = contrast(image, QRect(640, 460, 540, 250));
            const QString what = QStringLiteral("%1: background %2, %3 text pixels of mean %4")
                                     .arg(QLatin1String(check.scene))
                                     .arg(c.background)
                                     .arg(c.inkPixels)
                                     .arg(c.ink);
            QVERIFY2(c.inkPixels > 2000, qPrintable(what));
            if (check.dark)
                QVERIFY2(c.background < 0.2 && c.ink > 0.6, qPrintable(what));
            else
                QVERIFY2(c.background > 0.8 && c.ink < 0.4, qPrintable(what));
        }
    }
};

QTEST_GUILESS_MAIN(TstGallery)
#include "tst_gallery.moc"
