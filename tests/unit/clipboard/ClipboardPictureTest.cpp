#include "core/WorkPool.h"
#include "model/clipboard/ClipboardPicture.h"
#include "model/clipboard/ClipboardThumbnails.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace kelto;

namespace {

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xffffffffu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return out + body + crc;
}

// A PNG file whose header claims `width` × `height` pixels, with a few bytes
// of image data: what a decompression bomb looks like before it is inflated.
QByteArray claimedPng(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 6;  // RGBA
    const QByteArray zeros = qCompress(QByteArray(64 * 1024, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zeros) + pngChunk("IEND", {});
}

QByteArray solidPng(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// Copied images are decoded in the background, scaled down, and refused
// before decoding when they claim more pixels than memory should hold.
class ClipboardPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");  // invalid: no picture
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("scaled to its longest side") << solidPng(2000, 1000) << QSize(640, 320) << false;
        QTest::newRow("small stays") << solidPng(30, 20) << QSize(30, 20) << false;
        QTest::newRow("30,000 × 30,000 pixels") << claimedPng(30000, 30000) << QSize() << true;
        QTest::newRow("a bomb of 20,000 × 20,000") << claimedPng(20000, 20000) << QSize() << true;
        QTest::newRow("not a picture") << QByteArray("plain words, no picture") << QSize() << false;
        QTest::newRow("nothing") << QByteArray() << QSize() << false;
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, tooLarge);
        const ClipboardPicture::Decoded decoded = ClipboardPicture::decodeData(bytes, 640);
        QCOMPARE(decoded.image.has_value(), size.isValid());
        if (decoded.image)
            QCOMPARE(decoded.image->size(), size);
        QCOMPARE(decoded.tooLarge, tooLarge);
    }

    // The table decodes off the main thread and tells when a picture came,
    // also when it was refused; a refused one is never kept.
    void thumbnailsComeInTheBackground() {
        WorkPool pool(QStringLiteral("test"), 2);
        ClipboardThumbnails thumbnails(pool);
        QSignalSpy ready(&thumbnails, &ClipboardThumbnails::ready);
        thumbnails.store(solidPng(1280, 640), QStringLiteral("a.png"));
        thumbnails.store(claimedPng(30000, 30000), QStringLiteral("bomb.png"));
        QVERIFY(thumbnails.isMaking(QStringLiteral("a.png")));
        QTRY_COMPARE(ready.size(), 2);
        QCOMPARE(thumbnails.cached(QStringLiteral("a.png"))->size(), QSize(640, 320));
        QVERIFY(!thumbnails.cached(QStringLiteral("bomb.png")));
        QVERIFY(thumbnails.isTooLarge(QStringLiteral("bomb.png")));
        QVERIFY(!thumbnails.isMaking(QStringLiteral("a.png")));

        // A kept name answers at once; a larger copy from the file is not kept.
        ready.clear();
        thumbnails.load(QStringLiteral("a.png"), QString(), 1600, true);
        QCOMPARE(ready.size(), 1);
        test::TestHome home;
        const QString path = home.home() + QStringLiteral("/big.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(solidPng(2000, 1000));
        file.close();
        thumbnails.load(QStringLiteral("full-big.png"), path, 1600, false);
        QTRY_COMPARE(ready.size(), 2);
        QCOMPARE(ready.last().at(1).value<QImage>().size(), QSize(1600, 800));
        QVERIFY(!thumbnails.cached(QStringLiteral("full-big.png")));
        // Without a file and not in the table, nothing comes.
        thumbnails.load(QStringLiteral("gone.png"), QString(), 640, true);
        test::finishWork(pool);
        QCOMPARE(ready.size(), 2);
    }
};

KELTO_TEST(ClipboardPictureTest)
#include "ClipboardPictureTest.moc"
