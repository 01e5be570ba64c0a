/*
 * Writes small picture files once into a temporary directory, then paints each through
 * PanelPicture onto a transparent canvas. The rectangle around the opaque pixels is compared with
 * the expected one, so size and position are checked together. A null expected rectangle marks a
 * file that must load as null and paint nothing.
 */
#include "panel/PanelPicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The panel's pictures fitted into the room they are given: a drawing fills it with its
// proportions kept, a photo is shrunk but never enlarged, and an unreadable or missing file draws
// nothing.
class tst_PanelPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsTheRoom_data();
    void fitsTheRoom();

private:
    QTemporaryDir m_dir;
};

void tst_PanelPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile drawing(m_dir.filePath(QStringLiteral("wide.svg")));
    QVERIFY(drawing.open(QIODevice::WriteOnly));
    drawing.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                  "<rect width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>");
    drawing.close();
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QVERIFY(photo.save(m_dir.filePath(QStringLiteral("wide.png"))));
    // With the doubled extension, named.png stays missing while another file's name begins with
    // it, as the last row needs.
    QVERIFY(photo.save(m_dir.filePath(QStringLiteral("named.png.png")), "PNG"));
    QFile broken(m_dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
}

void tst_PanelPicture::fitsTheRoom_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("drawn");

    // The width limits the 40x20 drawing: scale 5 gives 200x100, and centring leaves (200 - 100) /
    // 2 = 50 rows above it.
    QTest::newRow("drawing, enlarged")
        << "wide.svg" << QRect(0, 0, 200, 200) << QRect(0, 50, 200, 100);
    QTest::newRow("drawing, shrunk")
        << "wide.svg" << QRect(10, 10, 20, 20) << QRect(10, 15, 20, 10);
    // The photo keeps its 40x20, so it starts at (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90.
    QTest::newRow("photo, never enlarged")
        << "wide.png" << QRect(0, 0, 200, 200) << QRect(80, 90, 40, 20);
    QTest::newRow("photo, shrunk") << "wide.png" << QRect(0, 0, 20, 100) << QRect(0, 45, 20, 10);
    QTest::newRow("not a picture") << "broken.png" << QRect(0, 0, 200, 200) << QRect();
    QTest::newRow("missing") << "missing.svg" << QRect(0, 0, 200, 200) << QRect();
    QTest::newRow("missing, another file's name begins with it")
        << "named.png" << QRect(0, 0, 200, 200) << QRect();
}

void tst_PanelPicture::fitsTheRoom()
{
    QFETCH(QString, file);
    QFETCH(QRect, room);
    QFETCH(QRect, drawn);
    const PanelPicture picture(m_dir.filePath(file));
    QCOMPARE(picture.isNull(), drawn.isNull());

    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    picture.paint(painter, room, Qt::AlignCenter);
    painter.end();
    QRect painted;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Only full opacity counts, so a half-transparent edge would not widen the result.
            // Uniting with the initial null rectangle yields the first pixel's own.
            if (qAlpha(canvas.pixel(x, y)) == 255)
                painted |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(painted, drawn);
}

QTEST_MAIN(tst_PanelPicture)
#include "tst_PanelPicture.moc"
