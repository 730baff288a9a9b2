/*
 * Checks which image CopiedImage::fromMimeData takes from a clipboard, what name it derives from
 * an address beside the image, and how untitledName writes a date. Small images are encoded once
 * as constants, put into a QMimeData in the order a row lists them, and the result is compared by
 * extension and bytes. Qt Test runs a slot ending in _data first, then the slot of the same name
 * once per row. An empty expected text in a row means that there is no image or no name.
 */
#include "core/Localization.h"
#include "model/shelf/CopiedImage.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QTest>

#include <utility>

using namespace kelto;

using Formats = QList<std::pair<QString, QByteArray>>;

namespace {

QByteArray encoded(const char* format, QColor colour) {
    QImage image(4, 3, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill has to come before the save.
    // storesAPlainBitmapAsPng relies on the 4 by 3 size and on the plain colour.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QByteArray png = encoded("PNG", Qt::red);
const QByteArray jpeg = encoded("JPEG", Qt::blue);
const QByteArray bmp = encoded("BMP", Qt::green);
// One transparent pixel; Qt writes no GIF.
const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
// The start of a HEIF photo: its "ftyp" box.
const QByteArray heic("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24);

}  // namespace

class CopiedImageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The formats of a row are a list, not a map, because their order matters: plain text ahead of
    // the image keeps it out, the same text behind it does not.
    void takesTheBestImageUnlessTextComesFirst_data() {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("extension");  // empty: no image is taken
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray text = "hello";
        // Both addresses travel as text/uri-list. A local file keeps the image out, a web address
        // does not.
        const QByteArray localFile = "file:///tmp/picture.png\r\n";
        const QByteArray webAddress = "https://example.org/picture.png\r\n";
        QTest::newRow("png alone") << Formats{{"image/png", png}} << "png" << png;
        QTest::newRow("jpeg alone") << Formats{{"image/jpeg", jpeg}} << "jpg" << jpeg;
        QTest::newRow("png wins whatever the order")
            << Formats{{"image/jpeg", jpeg}, {"image/png", png}} << "png" << png;
        QTest::newRow("text before the image") << Formats{{"text/plain", text}, {"image/png", png}} << "" << QByteArray();
        QTest::newRow("text after the image") << Formats{{"image/png", png}, {"text/plain", text}} << "png" << png;
        QTest::newRow("pdf before the image")
            << Formats{{"application/pdf", "%PDF"}, {"image/png", png}} << "" << QByteArray();
        QTest::newRow("markup before the image") << Formats{{"text/html", "<img>"}, {"image/png", png}} << "png" << png;
        QTest::newRow("copied files before the image")
            << Formats{{"text/uri-list", localFile}, {"image/png", png}} << "" << QByteArray();
        QTest::newRow("web address before the image")
            << Formats{{"text/uri-list", webAddress}, {"image/png", png}} << "png" << png;
        // The marker formats shut the image out wherever they stand: here behind it, in the next
        // row ahead of it, both times with no data of their own.
        QTest::newRow("transient copy") << Formats{{"image/png", png}, {"org.nspasteboard.TransientType", ""}}
                                        << "" << QByteArray();
        QTest::newRow("concealed copy") << Formats{{"org.nspasteboard.ConcealedType", ""}, {"image/png", png}}
                                        << "" << QByteArray();
        QTest::newRow("password manager copy")
            << Formats{{"image/png", png}, {"x-kde-passwordManagerHint", "secret"}} << "" << QByteArray();
        QTest::newRow("only an image kind outside the table") << Formats{{"image/webp", "RIFF"}} << "" << QByteArray();
        QTest::newRow("empty png") << Formats{{"image/png", ""}} << "" << QByteArray();
        // What is offered as an image must read as one of that type.
        QTest::newRow("text offered as png") << Formats{{"image/png", "a text that came in between"}} << ""
                                             << QByteArray();
        QTest::newRow("jpeg offered as png") << Formats{{"image/png", jpeg}} << "" << QByteArray();
        // Twenty bytes hold the 8-byte PNG signature, the first chunk's length and type (4 + 4)
        // and the width (4). The start looks right, yet nothing can be decoded, so the choice
        // moves on to the JPEG.
        QTest::newRow("a broken png leaves the jpeg")
            << Formats{{"image/png", png.left(20)}, {"image/jpeg", jpeg}} << "jpg" << jpeg;
        QTest::newRow("gif") << Formats{{"image/gif", gif}} << "gif" << gif;
        // The sample is a single 24-byte box without any picture data, so a HEIC has to be
        // accepted by its head and not by decoding it.
        QTest::newRow("heic") << Formats{{"image/heic", heic}} << "heic" << heic;
        // The letters "ftyp" stand at offset 0 here; in a real box they follow the four length
        // bytes.
        QTest::newRow("text offered as heic") << Formats{{"image/heic", "ftyp of nothing"}} << "" << QByteArray();
        QTest::newRow("nothing") << Formats{} << "" << QByteArray();
    }

    void takesTheBestImageUnlessTextComesFirst() {
        QFETCH(Formats, formats);
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        QMimeData mime;
        for (const auto& [format, data] : formats)
            mime.setData(format, data);

        const std::optional<CopiedImage> image = CopiedImage::fromMimeData(&mime);

        if (extension.isEmpty()) {
            QVERIFY(!image);
            return;
        }
        // QVERIFY leaves the function when it fails, so the lines below never read an empty
        // optional.
        QVERIFY(image);
        QCOMPARE(image->fileExtension, extension);
        QCOMPARE(image->data, bytes);
    }

    // A BMP is converted, not passed on: decoding with the format fixed to PNG fails if the bytes
    // were still a bitmap. PNG loses nothing, so size and colour can be compared exactly.
    void storesAPlainBitmapAsPng() {
        QMimeData mime;
        mime.setData("image/bmp", bmp);

        const std::optional<CopiedImage> image = CopiedImage::fromMimeData(&mime);

        QVERIFY(image);
        QCOMPARE(image->fileExtension, "png");
        const QImage decoded = QImage::fromData(image->data, "PNG");
        QCOMPARE(decoded.size(), QSize(4, 3));
        QCOMPARE(decoded.pixelColor(0, 0), QColor(Qt::green));
    }

    void namesTheImageAfterItsAddressOnlyWhenThatIsASafeImageName_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");  // empty: none

        QTest::newRow("escaped blank, upper-case extension")
            << "https://example.org/pics/Sunset%20Beach.JPG" << "Sunset Beach";
        QTest::newRow("query after the name") << "https://example.org/a/img.webp?size=2" << "img";
        QTest::newRow("not an image") << "https://example.org/photo.html" << "";
        QTest::newRow("empty path") << "https://example.org/" << "";
        QTest::newRow("extension only") << "https://example.org/.png" << "";
        // Decoded, the last part of the address would read a/../../evil.png, which is a path and
        // not a name. It has to be refused, or a file could land outside its folder.
        QTest::newRow("escaped separators") << "https://example.org/a%2F..%2F..%2Fevil.png" << "";
        QTest::newRow("escaped NUL") << "https://example.org/evil%00.png" << "";
        // Only the last dot begins the extension: "...png" without ".png" leaves "..", which is
        // harmless once an extension follows it again.
        QTest::newRow("dots stay a name") << "https://example.org/...png" << "..";
    }

    void namesTheImageAfterItsAddressOnlyWhenThatIsASafeImageName() {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QMimeData mime;
        mime.setData("image/png", png);
        mime.setUrls({QUrl(address)});

        const std::optional<CopiedImage> image = CopiedImage::fromMimeData(&mime);

        QVERIFY(image);
        QCOMPARE(image->sourceName.value_or(QString()), name);
    }

    void untitledNameKeepsItsDigitsInEveryLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Arabic") << "ar_EG";
        QTest::newRow("US English") << "en_US";
    }

    void untitledNameKeepsItsDigitsInEveryLocale() {
        QFETCH(QString, locale);
        // A QLocale made without arguments copies the current default, so it has to be taken
        // before the default is changed.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));

        const QString name = CopiedImage::untitledName(QDateTime(QDate(2025, 3, 14), QTime(9, 41, 7)));

        // The default locale belongs to the whole process. It is put back before the comparison,
        // because a failing QCOMPARE returns at once and later tests would run in the row's
        // locale.
        QLocale::setDefault(before);
        QCOMPARE(name, L("Bild %@ um %@", "2025-03-14", "09.41.07"));
    }
};

KELTO_TEST(CopiedImageTest)
#include "CopiedImageTest.moc"
