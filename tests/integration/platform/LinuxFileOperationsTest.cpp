/*
 * Runs the picture actions of LinuxFileOperations on real files and checks the written copies as
 * well as the reported outcomes. Helpers draw a picture, encode it, add metadata with exiv2 and
 * turn it into HEIF with heif-enc; results are decoded again and their metadata listed by exiv2.
 * For good input the tests compare size, a few pixels and metadata. For bad input or targets they
 * look at the failure code, the absence of output and the bytes of the source. One temporary
 * folder serves the whole class, so names are shared between tests unless a test makes its own
 * folder.
 */
#include "platform/linux/ModuleFileOperations.h"
#include "platform/linux/imaging/HeifCodec.h"
#include "platform/linux/imaging/LinuxFileOperations.h"
#include "support/PngHeader.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelto;
using Failure = FileOperations::Failure;
using Format = FileOperations::ImageFormat;

// Needed to use the two enums as columns of test data and in QFETCH; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(FileOperations::Failure)
Q_DECLARE_METATYPE(FileOperations::ImageFormat)

namespace {

// Both colours have the same red and differ by 190 in green and 210 in blue, so near() can tell
// them apart even after lossy encoding.
const QColor backdrop(200, 220, 240);
const QColor subject(200, 30, 30);

// A plain backdrop with a red disc in the middle.
QImage discPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(backdrop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(subject);
    // A quarter of the shorter side: 96 × 64 gives a disc of radius 16 around (48, 32), which
    // leaves the corners plain for the pixel checks.
    const int radius = qMin(size.width(), size.height()) / 4;
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), radius, radius);
    return image;
}

QImage textPicture(const QStringList& lines) {
    // Two lines give a height of 260 with baselines at 90 and 200. An empty list gives a white
    // strip 40 pixels high, which the test for blank pictures uses.
    QImage image(900, 110 * int(lines.size()) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(40, 90 + 110 * i, lines.at(i));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Arguments are passed as a list without a shell, so file names need no quoting. Only standard
// output comes back, after a wait of at most a minute; a program that cannot start gives an empty
// text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Metadata as exiv2's own tool writes and reads it, independent of the code under test.
const QStringList privateEntries = {
    QStringLiteral("set Exif.Image.Make Kelto"),
    QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef N"),
    QStringLiteral("set Exif.GPSInfo.GPSLatitude 52/1 30/1 0/1"),
    QStringLiteral("set Exif.GPSInfo.GPSLongitude 13/1 24/1 0/1"),
    QStringLiteral("set Xmp.photoshop.City Berlin"),
    QStringLiteral("set Xmp.exif.GPSAltitude 34/1"),
    QStringLiteral("set Xmp.dc.title Hof"),
    QStringLiteral("set Iptc.Application2.City Berlin"),
    QStringLiteral("set Iptc.Application2.Headline Hof"),
};

void addMetadata(const QString& path, const QStringList& entries) {
    QStringList arguments;
    for (const QString& entry : entries)
        arguments << QStringLiteral("-M") + entry;
    run(QStringLiteral("exiv2"), arguments << QStringLiteral("mo") << path);
}

// The letters select Exif, IPTC and XMP and print key and value, so a search in the text finds a
// place by its field name as well as by its content.
QString metadataOf(const QString& path) {
    return run(QStringLiteral("exiv2"), {QStringLiteral("-PEIXkv"), QStringLiteral("pr"), path});
}

QImage decoded(const QString& path) {
    const QByteArray bytes = readAll(path);
    // Goes by the content, because some targets have no extension. HEIF takes the project's own
    // decoder, everything else Qt's; a picture that Qt cannot read comes back null, with a size of
    // 0 × 0.
    if (HeifCodec::looksLikeHeif(bytes)) {
        QImage image;
        QString error;
        HeifCodec(bytes).decode(image, error);
        return image;
    }
    return QImage::fromData(bytes);
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// A HEIF file whose stated size (its "ispe" boxes) is `side` × `side`; the coded pixels stay as they are.
QByteArray withStatedHeifSide(QByteArray bytes, quint16 side) {
    // The four bytes of a big-endian number below 65,536: a side of 40,000 is 9C40 in hexadecimal
    // and becomes 00 00 9C 40.
    const QByteArray value = QByteArray(2, '\0').append(char(side >> 8)).append(char(side & 0xFF));
    // Goes through every size box, since a file can have several. After the four letters come four
    // bytes of version and flags, then the width at offset 8 and the height at offset 12. The
    // replacements keep the length, so offsets stored elsewhere in the file stay valid.
    for (qsizetype box = bytes.indexOf("ispe"); box >= 0; box = bytes.indexOf("ispe", box + 4)) {
        bytes.replace(box + 8, 4, value);
        bytes.replace(box + 12, 4, value);
    }
    return bytes;
}

// Rewrites the frame header of a JPEG (or the size boxes of a HEIF file) to declare 40,000 × 40,000 pixels.
QByteArray declaredHuge(QByteArray bytes) {
    const QByteArray big("\x9C\x40", 2);
    // FF C0 opens the frame header of a baseline JPEG. Two bytes of length and one of precision
    // follow, so the height is at offset 5 and the width at offset 7, each in two bytes: 9C 40 is
    // 40,000.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // The same two bytes can turn up by chance in the coded data of a HEIF file, so finding them
    // is not enough.
    if (frame >= 0 && !HeifCodec::looksLikeHeif(bytes)) {
        bytes.replace(frame + 5, 2, big);
        bytes.replace(frame + 7, 2, big);
        return bytes;
    }
    return withStatedHeifSide(bytes, 40000);
}

// Hidden files count too, so a leftover temporary file with a leading dot is noticed. Subfolders
// are not listed.
QStringList entriesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class LinuxFileOperationsTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files of one test are still there in the next. That is
    // why some tests remove their target before they start.
    QTemporaryDir m_dir;
    LinuxFileOperations m_operations{ModuleFileOperations::thumbnailer()};

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A JPEG photo with location, place names and other metadata, stored on its side (orientation 6: the
    // pixels are turned a quarter to the left of upright).
    QString photo(const QString& name, QSize stored, int orientation = 1) {
        const QString file = path(name);
        writeAll(file, encoded(discPicture(stored), "jpeg"));
        // The shared list is copied before the orientation is added, since << changes the list it
        // is used on. Orientation 6 asks viewers for a quarter turn, so a photo stored as 96 × 64
        // stands upright as 64 × 96.
        addMetadata(file, QStringList(privateEntries)
                              << QStringLiteral("set Exif.Image.Orientation %1").arg(orientation));
        return file;
    }

    QString heicPhoto(const QString& name, QSize size = QSize(96, 64)) {
        // The metadata is first written to a JPEG, which heif-enc then takes as its input; that
        // file stays beside the result, as photo.heic.jpg for photo.heic.
        const QString jpeg = photo(name + QStringLiteral(".jpg"), size);
        const QString file = path(name);
        run(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("90"), jpeg, QStringLiteral("-o"), file});
        return file;
    }

    // The photo with the place names of the IPTC and XMP schemas as well, written by ExifTool's own program.
    QString heicWithPlaces(const QString& name) {
        const QString file = heicPhoto(name);
        // All of these name places except the label, which has to survive. Without
        // -overwrite_original ExifTool would leave a backup of the file beside it.
        run(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                         QStringLiteral("-XMP-iptcCore:Location=Hof"),
                                         QStringLiteral("-XMP-iptcCore:CountryCode=DE"),
                                         QStringLiteral("-XMP-iptcExt:LocationCreatedCity=Berlin"),
                                         QStringLiteral("-XMP-iptcExt:LocationShownSublocation=Mitte"),
                                         QStringLiteral("-XMP-photoshop:State=Berlin"),
                                         QStringLiteral("-XMP-photoshop:Country=Deutschland"),
                                         QStringLiteral("-XMP-xmp:Label=Kelto"), file});
        return file;
    }

    // Each call of the file actions on one source, all writing into `folder`.
    QList<std::pair<QString, FileOperations::Outcome>> everyOperation(const QString& source, const QString& folder) {
        // The entries of a braced list are evaluated from left to right, so all five actions have
        // run by the time the list is returned. The names let callers treat "text" apart, as it
        // writes no file. The limit of 16 is below the 64 × 48 of the good pictures passed in, so
        // shrink has work to do.
        return {
            {QStringLiteral("convert"), m_operations.convert(source, Format::Png, folder + QStringLiteral("/a.png"))},
            {QStringLiteral("shrink"), m_operations.shrink(source, 16, folder + QStringLiteral("/b.jpeg"))},
            {QStringLiteral("strip"), m_operations.stripLocation(source, folder + QStringLiteral("/c.jpeg"))},
            {QStringLiteral("cutout"), m_operations.cutout(source, folder + QStringLiteral("/d.png"))},
            {QStringLiteral("text"), m_operations.recognizeText(source, {QStringLiteral("en")})},
        };
    }

private Q_SLOTS:
    // A failure here stops the class before its first test. A missing exiv2 or heif-enc is thus
    // reported once and by name, instead of as wrong metadata in many tests.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("exiv2")).isEmpty(), "exiv2 is not installed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("heif-enc")).isEmpty(), "heif-enc is not installed");
        QVERIFY(m_operations.canWrite(Format::Jpeg));
        QVERIFY(m_operations.canWrite(Format::Png));
        QVERIFY(m_operations.canWrite(Format::Heic));
    }

    void convert_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QSize>("size");

        // The size column holds the upright size: stored as 96 × 64, turned to 64 × 96.
        QTest::newRow("JPEG on its side to PNG") << QStringLiteral("side.jpg") << Format::Png << QSize(64, 96);
        QTest::newRow("JPEG to HEIC") << QStringLiteral("plain.jpg") << Format::Heic << QSize(96, 64);
        QTest::newRow("HEIC to JPEG") << QStringLiteral("photo.heic") << Format::Jpeg << QSize(96, 64);
        // Its coded frame is padded up to whole coding blocks, beyond the size the file states.
        QTest::newRow("small HEIC to JPEG") << QStringLiteral("small.heic") << Format::Jpeg << QSize(40, 30);
        QTest::newRow("JPEG to JPEG, encoded again") << QStringLiteral("plain.jpg") << Format::Jpeg << QSize(96, 64);
    }

    // The picture stands upright and keeps its metadata, location included; orientation is no longer needed.
    void convert() {
        QFETCH(QString, source);
        QFETCH(Format, format);
        QFETCH(QSize, size);
        photo(QStringLiteral("side.jpg"), QSize(96, 64), 6);
        photo(QStringLiteral("plain.jpg"), QSize(96, 64));
        heicPhoto(QStringLiteral("photo.heic"));
        heicPhoto(QStringLiteral("small.heic"), QSize(40, 30));
        const QString target = path(QStringLiteral("converted"));
        // Otherwise the result of the row before could pass for this one's.
        QFile::remove(target);

        const FileOperations::Outcome outcome = m_operations.convert(path(source), format, target);
        QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
        const QImage result = decoded(target);
        QCOMPARE(result.size(), size);
        // The middle lies in the disc and (2, 2) far outside it. Together they show that the
        // content came through and not just the size.
        QVERIFY(near(result.pixelColor(size.width() / 2, size.height() / 2), subject));
        QVERIFY(near(result.pixelColor(2, 2), backdrop));
        const QString metadata = metadataOf(target);
        QVERIFY2(metadata.contains(QLatin1String("Kelto")), qPrintable(metadata));
        QVERIFY2(metadata.contains(QLatin1String("GPSLatitude")), qPrintable(metadata));
        // An orientation of 1 or none at all is fine. Any of 2 to 8 would make viewers turn the
        // upright pixels a second time.
        QVERIFY2(!metadata.contains(QRegularExpression(QStringLiteral("Orientation\\s+[2-8]"))), qPrintable(metadata));
    }

    void shrink_data() {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("size");  // invalid: already small

        // The limit itself is still allowed: a longest side of 1600 counts as already small.
        QTest::newRow("exactly the limit") << QSize(1600, 1200) << 1 << "a.jpeg" << QSize();
        // 1200 × 1600 / 1601 is 1199.25, so the height comes out as 1199.
        QTest::newRow("one pixel over") << QSize(1601, 1200) << 1 << "b.jpeg" << QSize(1600, 1199);
        // Turned upright first, 2400 × 1800 is 1800 × 2400; scaling the longer side to 1600 then
        // gives 1200 × 1600.
        QTest::newRow("portrait on its side stands up") << QSize(2400, 1800) << 6 << "c.jpeg" << QSize(1200, 1600);
        QTest::newRow("written as PNG") << QSize(3200, 1000) << 1 << "d.png" << QSize(1600, 500);
    }

    void shrink() {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QString, target);
        QFETCH(QSize, size);
        const QString source = photo(QStringLiteral("large.jpg"), stored, orientation);

        const FileOperations::Outcome outcome = m_operations.shrink(source, 1600, path(target));
        if (!size.isValid()) {
            QCOMPARE(outcome.failure, Failure::AlreadySmall);
            QVERIFY(!QFile::exists(path(target)));
            return;
        }
        QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
        QImageReader reader(path(target));
        // shrink() is given no format, so the target's suffix decides: d.png has to hold a PNG,
        // the others a JPEG.
        QCOMPARE(reader.format(), QFileInfo(target).suffix().toLatin1());
        // The reader does not apply an orientation unless told to, so the size shows that the
        // pixels themselves were turned.
        const QImage result = reader.read();
        QCOMPARE(result.size(), size);
        QVERIFY(near(result.pixelColor(size.width() / 2, size.height() / 2), subject));
        // Nothing of the source's metadata goes along, its orientation neither.
        const QString metadata = metadataOf(path(target));
        QVERIFY2(!metadata.contains(QLatin1String("GPS")) && !metadata.contains(QLatin1String("Orientation")),
                 qPrintable(metadata));
    }

    void stripLocation_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("JPEG") << "jpeg";
        QTest::newRow("PNG") << "png";
        QTest::newRow("HEIC") << "heic";
    }

    // Every place is gone from Exif, XMP and IPTC; the rest of the metadata and the picture stay.
    // A JPEG whose Exif sits in an odd marker: what the metadata writer gives back for it no longer reads as a
    // picture, so the action refuses it instead of writing a broken copy.
    void stripLocation_neverWritesABrokenPicture() {
        const QString source = path(QStringLiteral("odd marker.jpg"));
        writeAll(source, QByteArray::fromHex(
        "ffd8ffe000104a46494600010101006000600000ffdc006445786966000049492a000800000002001201f568100080600000"
        "ffffffffffffffffffffffffffffffffffffff000025880400010000002600000027000000f3ffffff0200020d0000060000"
        "00000005010b000000440000000000000035000000010000001f000000010000000000000001010000ffdb0043000d090a0b"
        "0a080d0b0a0b0e0e0d0f13201513121213271c1e17202e2931302e292d2c333a4a3e333646372c2d405741464c4e52535232"
        "3e5a615a50604a51524fffdb0043010e0e0e131113261515264f352d354f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f4f"
        "4f4f4f4f0000000200266772690000000000000000e000104a46494600010101006000600000ffe100644578696600004949"
        "2a000800000002001201f568100080600000000025880400000000000000000000000000004e354578697632313042617369"
        "6345727200000000000000000000000000000000000000000000d86970000003008000001b804f4fffc00011080010001803"
        "0122000211010311011b802a3435363738393a434445464748494a535455565758595a63646566e9eaf2f3f4f5f6f7f8f9fa"
        "ffda000c03010002110311003f00e0aafe99ff002d7f0feb57a8aeccc3887eb987950f67ffd9"));
        const QString target = path(QStringLiteral("odd marker unlocated.jpg"));
        const FileOperations::Outcome outcome = m_operations.stripLocation(source, target);
        // Both ends are accepted, a refusal or a copy, because the rule is about the output: after
        // a refusal there is no file, and a file that is written has to decode.
        if (!outcome.ok()) {
            QVERIFY(!QFile::exists(target));
            return;
        }
        QImage written;
        QVERIFY2(QImageReader(target).read(&written), "the written copy reads as a picture");
    }

    void stripLocation() {
        QFETCH(QString, format);
        QString source = path(QStringLiteral("located.") + format);
        if (format == QLatin1String("heic")) {
            source = heicPhoto(QStringLiteral("located.heic"));
        } else {
            writeAll(source, encoded(discPicture(QSize(96, 64)), qPrintable(format)));
            addMetadata(source, privateEntries);
        }
        const QByteArray original = readAll(source);
        const QString target = path(QStringLiteral("unlocated.") + format);

        const FileOperations::Outcome outcome = m_operations.stripLocation(source, target);
        QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
        QCOMPARE(readAll(source), original);
        const QString metadata = metadataOf(target);
        QVERIFY2(metadata.contains(QLatin1String("Kelto")), qPrintable(metadata));
        // GPS and City match field names and Berlin matches values, so a place left under an
        // unexpected key is found too.
        for (const char* place : {"GPS", "City", "Berlin"})
            QVERIFY2(!metadata.contains(QLatin1String(place)), qPrintable(metadata));
        // Hof is the title and the headline, neither of them a place, so it has to stay.
        if (format != QLatin1String("heic"))
            QVERIFY(metadata.contains(QLatin1String("Hof")));
        // Nothing is encoded again: the picture is the source's, pixel for pixel.
        QCOMPARE(decoded(target), decoded(source));
    }

    // ExifTool reads format codes in the name it writes, options in names that start with a dash, and a file's
    // type from its extension: it sees names of the action's own, so a HEIF photo of any name loses its places of
    // every schema and nothing else; the copy is the user's alone, and nothing of the work stays beside it.
    void stripLocation_heifOfAnyName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Foto.heic";
        QTest::newRow("format codes") << "50%d %f%%.heic";
        QTest::newRow("like an option") << "-o.heic";
        QTest::newRow("no extension") << "Foto";
        // The content is still HEIF, so the action must not go by the extension.
        QTest::newRow("named like a JPEG") << "Foto.jpg";
    }
    void stripLocation_heifOfAnyName() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString source = folder.filePath(name);
        QVERIFY(QFile::copy(heicWithPlaces(QStringLiteral("places.heic")), source));
        // The output gets a folder without the source in it, so the listing at the end shows
        // nothing but what the action left.
        QDir().mkpath(folder.filePath(QStringLiteral("work")));
        const QString target = folder.filePath(QStringLiteral("work/Foto (ohne Ort).heic"));

        const FileOperations::Outcome outcome = m_operations.stripLocation(source, target);

        QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
        const QString metadata = metadataOf(target);
        for (const char* kept : {"Kelto", "Label"})
            QVERIFY2(metadata.contains(QLatin1String(kept)), qPrintable(metadata));
        for (const char* place : {"GPS", "City", "State", "Country", "Location", "Berlin", "Mitte", "Deutschland"})
            QVERIFY2(!metadata.contains(QLatin1String(place)), qPrintable(metadata));
        QCOMPARE(decoded(target), decoded(source));
        struct stat written {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &written), 0);
        // Read and write for the owner and nothing for group and others; the mask drops the file
        // type from the mode.
        QCOMPARE(written.st_mode & 0777, 0600u);
        QCOMPARE(entriesIn(folder.filePath(QStringLiteral("work"))),
                 QStringList{QStringLiteral("Foto (ohne Ort).heic")});
    }

    // Without ExifTool a HEIF photo's location cannot be removed: the action says it cannot write the copy.
    void stripLocation_heifWithoutExifTool() {
        // Made while PATH is still intact, since exiv2 and heif-enc are found through it.
        const QString source = heicPhoto(QStringLiteral("unstripped.heic"));
        QTemporaryDir output;
        // From here on no program is found by name. The guard's name also hides the path() method,
        // so the rest of the test uses output instead.
        const test::VariableGuard path("PATH", QByteArray("/nonexistent"));

        const FileOperations::Outcome outcome =
            m_operations.stripLocation(source, output.filePath(QStringLiteral("unstripped (ohne Ort).heic")));

        QCOMPARE(outcome.failure, Failure::CannotWrite);
        QCOMPARE(entriesIn(output.path()), QStringList());
    }

    void cutout_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<Failure>("failure");
        QImage plain(120, 90, QImage::Format_RGB32);
        plain.fill(backdrop);
        QTest::newRow("disc on a plain backdrop") << discPicture(QSize(1200, 900)) << Failure::None;
        QTest::newRow("plain wall") << plain << Failure::NoSubject;
    }

    // A full-size PNG whose backdrop is transparent and whose subject is opaque.
    void cutout() {
        QFETCH(QImage, picture);
        QFETCH(Failure, failure);
        const QString source = path(QStringLiteral("cut.jpg"));
        writeAll(source, encoded(picture, "jpeg"));
        const QString target = path(QStringLiteral("cut (freigestellt).png"));
        QFile::remove(target);

        const FileOperations::Outcome outcome = m_operations.cutout(source, target);
        QCOMPARE(outcome.failure, failure);
        if (failure != Failure::None) {
            QVERIFY(!QFile::exists(target));
            return;
        }
        const QImage result(target);
        QCOMPARE(result.size(), picture.size());
        QVERIFY(result.hasAlphaChannel());
        // For 1200 × 900 the disc has a radius of 225 around (600, 450). The corner and (1140,
        // 450) lie on the backdrop; the centre and (780, 450), 180 pixels to its right, lie
        // inside, so the subject has to be opaque up to near its edge.
        QCOMPARE(qAlpha(result.pixel(5, 5)), 0);
        QCOMPARE(qAlpha(result.pixel(result.width() - 60, result.height() / 2)), 0);
        QCOMPARE(qAlpha(result.pixel(result.width() / 2, result.height() / 2)), 255);
        QCOMPARE(qAlpha(result.pixel(result.width() / 2 + result.height() / 5, result.height() / 2)), 255);
    }

    void recognizeText_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("German first") << QStringList{"de", "en"};
        QTest::newRow("English only") << QStringList{"en-GB"};
        // A language without a model is no failure; the text still has to be read.
        QTest::newRow("no model for the language") << QStringList{"xx"};
    }

    void recognizeText() {
        QFETCH(QStringList, languages);
        const QString source = path(QStringLiteral("text.png"));
        const QStringList lines = {QStringLiteral("Grüße aus Köln"), QStringLiteral("Hello world")};
        writeAll(source, encoded(textPicture(lines), "png"));

        const FileOperations::Outcome outcome = m_operations.recognizeText(source, languages);
        QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
        const QStringList read = outcome.text.split(u'\n');
        QCOMPARE(read.size(), 2);
        // Looks only for the part without umlauts or ß, which a model for English cannot be
        // expected to read.
        QVERIFY2(read.at(0).contains(QLatin1String("aus K")), qPrintable(outcome.text));
        QVERIFY2(read.at(1).contains(QLatin1String("Hello world")), qPrintable(outcome.text));
    }

    void recognizeText_blank() {
        const QString source = path(QStringLiteral("blank.png"));
        writeAll(source, encoded(textPicture({}), "png"));
        QCOMPARE(m_operations.recognizeText(source, {QStringLiteral("de")}).failure, Failure::NoText);
    }

    // The shelf's picture of a HEIF photo: fitted into the box, never
    // enlarged; nothing for what is not a readable HEIF picture or would be
    // too large to decode.
    void heifPictureForTheShelf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");

        // One photo of 96 × 64 serves most rows below. An expected size of 0 × 0 stands for a null
        // image, which is what a refusal returns.
        const QByteArray heic = readAll(heicPhoto(QStringLiteral("shelved.heic")));
        QTest::newRow("fits as it is") << heic << QSize(280, 290) << QSize(96, 64);
        // The tighter side decides: 48 / 96 is one half, so 64 becomes 32.
        QTest::newRow("made smaller") << heic << QSize(48, 48) << QSize(48, 32);
        QTest::newRow("narrow box") << heic << QSize(24, 290) << QSize(24, 16);
        QTest::newRow("empty box") << heic << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("JPEG") << encoded(discPicture(QSize(64, 48)), "jpeg") << QSize(280, 290) << QSize(0, 0);
        QTest::newRow("truncated HEIC") << heic.left(heic.size() * 2 / 3) << QSize(280, 290) << QSize(0, 0);
        QTest::newRow("HEIC of 40000 x 40000") << declaredHuge(heic) << QSize(280, 290) << QSize(0, 0);
        QTest::newRow("HEIC grid with a canvas beyond its stated size")
            << readAll(qEnvironmentVariable("KELTO_SOURCE_DIR") + "/tests/fixtures/heif-grid-canvas-beyond-stated-size.heic")
            << QSize(280, 290) << QSize(0, 0);
    }
    void heifPictureForTheShelf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        const QString source = path(QStringLiteral("thumbnail.heic"));
        writeAll(source, bytes);

        const QImage picture = m_operations.heifPicture(source, box);

        QCOMPARE(picture.size(), expected);
        // Centre and corner differ only if the disc came through; an evenly filled picture of the
        // right size would fail here.
        if (!picture.isNull())
            QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != picture.pixelColor(0, 0));
    }

    void badInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Failure>("failure");

        const QByteArray jpeg = encoded(discPicture(QSize(64, 48)), "jpeg");
        const QByteArray png = encoded(discPicture(QSize(64, 48)), "png");
        const QByteArray heic = readAll(heicPhoto(QStringLiteral("source.heic")));
        QByteArray brokenJpeg = jpeg;
        // The first two bytes, which mark a JPEG, stay. The file is thus recognised as a picture
        // and fails later, in decoding.
        brokenJpeg.replace(2, 60, QByteArray(60, '\x7F'));
        QByteArray brokenPng = png;
        // Byte 20 is the first byte of the height in the PNG header. Changing it also breaks the
        // header's checksum, so the file counts as unreadable and not as too large.
        brokenPng[20] = char(brokenPng[20] ^ 0x55);
        QByteArray brokenHeic = heic;
        // The match is on the box's type, and its size field sits four bytes before; both are
        // overwritten along with the start of the content. The box before it, which marks the file
        // as HEIF, stays.
        brokenHeic.replace(heic.indexOf("meta") - 4, 16, QByteArray(16, '\xEE'));

        QTest::newRow("text file") << QByteArray("just words\n") << Failure::NotAPicture;
        QTest::newRow("empty file") << QByteArray() << Failure::NotAPicture;
        QTest::newRow("corrupt JPEG") << brokenJpeg << Failure::Unreadable;
        // Two thirds keep the header with its valid size but not all of the pixels. A picture with
        // a missing part must not be accepted.
        QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() * 2 / 3) << Failure::Unreadable;
        QTest::newRow("corrupt PNG") << brokenPng << Failure::Unreadable;
        QTest::newRow("truncated PNG") << png.left(png.size() * 2 / 3) << Failure::Unreadable;
        QTest::newRow("corrupt HEIC") << brokenHeic << Failure::Unreadable;
        QTest::newRow("truncated HEIC") << heic.left(heic.size() * 2 / 3) << Failure::Unreadable;
        // The size is refused as declared: 40,000 × 40,000 pixels at four bytes each would need
        // 6.4 GB.
        QTest::newRow("JPEG of 40000 x 40000") << declaredHuge(jpeg) << Failure::TooLarge;
        QTest::newRow("PNG of 40000 x 40000") << test::withDeclaredPngSize(png, 40000, 40000) << Failure::TooLarge;
        QTest::newRow("HEIC of 40000 x 40000") << declaredHuge(heic) << Failure::TooLarge;
        // 2000 is not too large in itself, but the coded pixels are 96 × 64, so the contradiction
        // is what has to be noticed.
        QTest::newRow("HEIC stating another size than its pixels") << withStatedHeifSide(heic, 2000) << Failure::Unreadable;
        // A 24 x 16 grid whose record, read past the end of its data, asks for a 14441 x 27759 canvas.
        QTest::newRow("HEIC grid with a canvas beyond its stated size")
            << readAll(qEnvironmentVariable("KELTO_SOURCE_DIR") + "/tests/fixtures/heif-grid-canvas-beyond-stated-size.heic")
            << Failure::Unreadable;
    }

    // Every operation refuses the file with the same clear failure, writes nothing and leaves the source as it was.
    void badInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(Failure, failure);
        const QString source = path(QStringLiteral("bad"));
        writeAll(source, bytes);
        QTemporaryDir output;

        // All five have already run before the first check, so the listing and the source
        // comparison below cover every one of them, even recognizeText().
        for (const auto& [operation, outcome] : everyOperation(source, output.path()))
            QVERIFY2(outcome.failure == failure, qPrintable(operation + QStringLiteral(": ") + outcome.detail));
        QCOMPARE(entriesIn(output.path()), QStringList());
        QCOMPARE(readAll(source), bytes);
    }

    // A target that cannot be written fails as such, leaves nothing behind and never touches the source.
    void unusableTargets() {
        const QString source = photo(QStringLiteral("kept.jpg"), QSize(64, 48));
        const QByteArray original = readAll(source);
        // A path below a plain file cannot be created by any user, so this works even where folder
        // permissions are not enforced.
        const QString notAFolder = path(QStringLiteral("plain file"));
        writeAll(notAFolder, "x");

        for (const auto& [operation, outcome] : everyOperation(source, notAFolder)) {
            if (operation != QLatin1String("text"))
                QVERIFY2(outcome.failure == Failure::CannotWrite, qPrintable(operation));
        }
        // Writing over the source is refused, also when the same file is spelled differently, as
        // with ./ in the next line.
        QCOMPARE(m_operations.convert(source, Format::Jpeg, source).failure, Failure::CannotWrite);
        QCOMPARE(m_operations.stripLocation(source, path(QStringLiteral("./kept.jpg"))).failure, Failure::CannotWrite);
        QCOMPARE(readAll(source), original);
        const QString missing = path(QStringLiteral("missing.jpg"));
        const QString unwritten = path(QStringLiteral("m.png"));
        // A source that cannot be read is reported as such and not as a problem of the target.
        QCOMPARE(m_operations.convert(missing, Format::Png, unwritten).failure, Failure::Unreadable);
        QVERIFY(!QFile::exists(unwritten));
    }

    void readOnlyFolder() {
        const QString source = photo(QStringLiteral("kept.jpg"), QSize(64, 48));
        QTemporaryDir readOnly;
        QVERIFY(QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Declared after the folder and so run before the folder's destructor, which gives the
        // write permission back before the cleaning up. It also runs when the test is skipped or
        // fails.
        const auto writable = qScopeGuard([&readOnly] {
            QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Root, for one, may write regardless of the permission bits, and then nothing could fail
        // as expected.
        if (::access(QFile::encodeName(readOnly.path()).constData(), W_OK) == 0)
            QSKIP("this user may write into read-only folders");

        for (const auto& [operation, outcome] : everyOperation(source, readOnly.path())) {
            if (operation != QLatin1String("text"))
                QVERIFY2(outcome.failure == Failure::CannotWrite && !outcome.detail.isEmpty(), qPrintable(operation));
        }
        QCOMPARE(entriesIn(readOnly.path()), QStringList());
    }

    // Names are handed to no shell and no library: quotes, line breaks and bytes that are no UTF-8 are just names.
    void oddNames() {
        const QString folder = path(QStringLiteral("odd \"names\" $(true)\n'folder'"));
        QVERIFY(QDir().mkpath(folder));
        const QString source = folder + QStringLiteral("/photo \"1\";\nrm -rf ~.jpg");
        writeAll(source, encoded(discPicture(QSize(64, 48)), "jpeg"));
        const QString target = folder + QStringLiteral("/'out' `x`\n.png");

        QVERIFY(m_operations.convert(source, Format::Png, target).ok());
        QCOMPARE(decoded(target).size(), QSize(64, 48));

        // A name whose bytes are no UTF-8 cannot be named in a QString at all: it fails cleanly.
        const QByteArray raw = QFile::encodeName(folder) + "/bad\xFF\xFE.jpg";
        // Opened through the system call with the raw bytes, since Qt's file classes take names as
        // QString.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray jpeg = encoded(discPicture(QSize(64, 48)), "jpeg");
        QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
        ::close(fd);
        // Decoding replaces the two invalid bytes, so this text no longer leads back to the file.
        const QString undecodable = QFile::decodeName(raw);
        QCOMPARE(m_operations.shrink(undecodable, 16, folder + QStringLiteral("/small.jpeg")).failure,
                 Failure::Unreadable);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/small.jpeg")));
        QCOMPARE(::unlink(raw.constData()), 0);
    }

    // The source is read once: removing it while the work goes on changes neither the output nor the folder.
    void sourceRemovedWhileWorking() {
        const QString source = path(QStringLiteral("vanishing.jpg"));
        writeAll(source, encoded(discPicture(QSize(1600, 1200)), "jpeg"));
        QTemporaryDir output;
        const QString target = output.filePath(QStringLiteral("vanishing.png"));

        // Nothing orders the removal against the first read, so either may come first. result()
        // below waits for the work, which uses this object and writes into output; both have to
        // outlive it.
        QFuture<FileOperations::Outcome> work =
            QtConcurrent::run([this, source, target] { return m_operations.cutout(source, target); });
        QVERIFY(QFile::remove(source));
        const FileOperations::Outcome outcome = work.result();
        // If the file was read before it vanished, the work has to finish; if not, it is
        // unreadable. Any other failure is wrong.
        QVERIFY(outcome.ok() || outcome.failure == Failure::Unreadable);
        QCOMPARE(entriesIn(output.path()), outcome.ok() ? QStringList{QStringLiteral("vanishing.png")} : QStringList());
        if (outcome.ok())
            QCOMPARE(decoded(target).size(), QSize(1600, 1200));
    }
};

KELTO_TEST(LinuxFileOperationsTest)
#include "LinuxFileOperationsTest.moc"
