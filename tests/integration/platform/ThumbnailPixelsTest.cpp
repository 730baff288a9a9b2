/*
 * Sends small pictures through a real pipe with ThumbnailPixels::send() and feeds the bytes to
 * received(). Untouched bytes must give back the same picture; the other test alters the bytes or
 * the box, mostly one thing at a time, and expects a null image.
 */
#include "platform/linux/imaging/ThumbnailPixels.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <unistd.h>

using namespace kelto;

namespace {

// What the thumbnailer writes for `picture`, read back from a pipe.
QByteArray sent(const QImage& picture) {
    // Writing and reading happen one after the other on the same thread, so the picture has to fit
    // into the pipe's buffer; a larger one would block send() for good. The write end is closed
    // before the read, which then returns 0 instead of waiting if nothing was sent.
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const bool written = ThumbnailPixels::send(picture, ends[1]);
    ::close(ends[1]);
    QByteArray bytes(64 * 1024, '\0');
    const ssize_t got = ::read(ends[0], bytes.data(), size_t(bytes.size()));
    ::close(ends[0]);
    return written && got > 0 ? bytes.left(got) : QByteArray();
}

QImage smallPicture(QImage::Format format) {
    QImage picture(3, 2, format);
    picture.fill(QColor(200, 30, 30, format == QImage::Format_RGB32 ? 255 : 128));
    // One odd pixel in the last column of the last row shows up swapped axes, mixed-up rows or a
    // lost end.
    picture.setPixelColor(2, 1, QColor(10, 20, 30));
    return picture;
}

}  // namespace

// The pixels on the thumbnailer's pipe: a picture comes through as it was; anything else, from a thumbnailer cut
// short or gone astray, is no picture.
class ThumbnailPixelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesComeThroughWhole_data() {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("opaque") << smallPicture(QImage::Format_RGB32);
        QTest::newRow("translucent") << smallPicture(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("another format") << smallPicture(QImage::Format_RGB888);
    }
    void picturesComeThroughWhole() {
        QFETCH(QImage, picture);
        // The box is exactly the picture's size, so the limit is inclusive.
        const QImage received = ThumbnailPixels::received(sent(picture), QSize(3, 2));
        QCOMPARE(received.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(received.pixelColor(x, y), picture.pixelColor(x, y));
    }

    void anythingElseIsNoPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("box");
        const QByteArray whole = sent(smallPicture(QImage::Format_RGB32));
        QByteArray otherMark = whole;
        otherMark[0] = 'X';
        QByteArray unknownFormat = whole;
        // Byte 12 belongs to the format in the 16 bytes ahead of the pixels; the width starts at
        // byte 4.
        unknownFormat[12] = char(QImage::Format_Mono);
        // Only those 16 bytes, with the width 3 turned into 0: no pixels are due and none follow,
        // so the length agrees and the width itself has to be refused.
        QByteArray noRows = whole.left(16);
        noRows[4] = 0;
        QTest::newRow("nothing") << QByteArray() << QSize(3, 2);
        QTest::newRow("cut short") << whole.chopped(1) << QSize(3, 2);
        QTest::newRow("a byte too many") << whole + 'x' << QSize(3, 2);
        // The picture is 3 by 2; this row and the next make the box one too small in one direction
        // each.
        QTest::newRow("wider than the box") << whole << QSize(2, 2);
        QTest::newRow("taller than the box") << whole << QSize(3, 1);
        QTest::newRow("another mark") << otherMark << QSize(3, 2);
        QTest::newRow("a format of other pixels") << unknownFormat << QSize(3, 2);
        QTest::newRow("no width") << noRows << QSize(3, 2);
        QTest::newRow("text") << QByteArray("pdf-page 280 290 /tmp/a.pdf\n") << QSize(280, 290);
    }
    void anythingElseIsNoPicture() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, box);
        QVERIFY(ThumbnailPixels::received(bytes, box).isNull());
    }
};

KELTO_TEST(ThumbnailPixelsTest)
#include "ThumbnailPixelsTest.moc"
