#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/linux/ModuleFileOperations.h"
#include "platform/linux/imaging/LinuxFileOperations.h"
#include "platform/linux/imaging/PdfPageDrawing.h"
#include "platform/linux/imaging/ThumbnailChild.h"
#include "support/HandWrittenPdf.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/resource.h>
#include <zlib.h>

using namespace kelto;

namespace pdfthumbnail {

using test::pdfOf;
using test::pdfOfPages;

// One A4 page, as Qt's PDF writer makes it.
QByteArray a4Page() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 400, 400), Qt::black);
    }
    return bytes;
}

// The A4 page, opened only with a password.
QByteArray lockedPage() {
    QTemporaryDir dir;
    const QString open = dir.filePath("open.pdf");
    const QString locked = dir.filePath("locked.pdf");
    QFile file(open);
    if (!file.open(QIODevice::WriteOnly) || file.write(a4Page()) < 0)
        return {};
    file.close();
    if (QProcess::execute("qpdf", {"--encrypt", "secret", "owner", "256", "--", open, locked}) != 0)
        return {};
    QFile result(locked);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

// One page whose content stream inflates from about a mebibyte to `mebibytes` MiB of blanks. A full flush makes
// each compressed mebibyte stand alone, so one of them repeated is the whole stream; its checksum is worked out
// without the blanks ever being held.
QByteArray inflatingPage(int mebibytes) {
    const QByteArray blanks(1024 * 1024, ' ');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto deflated = [&stream](const QByteArray& input, int flush) {
        QByteArray output(int(deflateBound(&stream, uLong(input.size()))) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = uInt(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = uInt(output.size());
        deflate(&stream, flush);
        output.truncate(output.size() - qsizetype(stream.avail_out));
        return output;
    };
    const QByteArray first = deflated(blanks, Z_FULL_FLUSH);
    const QByteArray next = deflated(blanks, Z_FULL_FLUSH);
    QByteArray end = deflated({}, Z_FINISH);
    deflateEnd(&stream);
    const uLong blanksSum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(blanks.constData()),
                                    uInt(blanks.size()));
    uLong sum = blanksSum;
    for (int count = 1; count < mebibytes; ++count)
        sum = adler32_combine(sum, blanksSum, z_off_t(blanks.size()));
    end.chop(4);
    for (int shift = 24; shift >= 0; shift -= 8)
        end += char((sum >> shift) & 0xFF);
    const QByteArray content = first + next.repeated(mebibytes - 1) + end;

    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>",
                  "<< /Length " + QByteArray::number(content.size()) + " /Filter /FlateDecode >>\nstream\n" + content +
                      "\nendstream"});
}

// The largest resident size this process, or the largest of its ended children, reached (in bytes).
qint64 peakResident(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

}  // namespace pdfthumbnail

using namespace pdfthumbnail;

// The shelf's thumbnails of PDFs: the first page drawn by the imaging
// module's QtPdf in its thumbnailer, fitted into the box; nothing for what
// cannot or should not be drawn.
class PdfThumbnailTest : public QObject {
    Q_OBJECT

    LinuxFileOperations m_operations{ModuleFileOperations::thumbnailer()};

private Q_SLOTS:
    void initTestCase() {
        if (!m_operations.readsPdf())
            QSKIP("built without a PDF reader");
    }

    // An invalid size: no picture.
    void firstPageFitsTheBox_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("A4 from a PDF writer") << a4Page() << QSize(205, 290);
        QTest::newRow("landscape") << pdfOfPages({"0 0 842 595"}) << QSize(280, 198);
        QTest::newRow("small page drawn larger") << pdfOfPages({"0 0 10 20"}) << QSize(145, 290);
        QTest::newRow("a thin strip keeps a pixel") << pdfOfPages({"0 0 1 10000"}) << QSize(1, 290);
        QTest::newRow("only the first page counts") << pdfOfPages({"0 0 842 595", "0 0 10 20"}) << QSize(280, 198);
        QTest::newRow("no pages") << pdfOfPages({}) << QSize();
        QTest::newRow("page beyond the limit") << pdfOfPages({"0 0 14400 14400"}) << QSize();
        QTest::newRow("strip wider than an int") << pdfOfPages({"0 0 3000000000.5 0.001"}) << QSize(280, 1);
        QTest::newRow("page wider than an int") << pdfOfPages({"0 0 3000000000.5 10"}) << QSize();
        QTest::newRow("locked") << lockedPage() << QSize();
        QTest::newRow("not a PDF") << QByteArray("just text\n") << QSize();
        QTest::newRow("broken") << QByteArray("%PDF-1.4\nnothing here\n") << QSize();
    }
    void firstPageFitsTheBox() {
        QFETCH(QByteArray, content);
        QFETCH(QSize, expected);
        QVERIFY(!content.isEmpty());
        QTemporaryDir dir;
        QFile file(dir.filePath("page.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();

        const QImage page = m_operations.pdfFirstPage(file.fileName(), {280, 290});

        QCOMPARE(page.isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(page.size(), expected);
    }

    // A content stream of a gibibyte in a file of one mebibyte: drawn here it would take more than a gibibyte of
    // this process. The thumbnailer breaks its memory limit long before, and the file gets no picture.
    void aDecompressionBombIsNotDrawn() {
        const QByteArray bomb = inflatingPage(1024);
        QVERIFY(bomb.size() < 2 * 1024 * 1024);
        QTemporaryDir dir;
        QFile file(dir.filePath("bomb.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bomb) == bomb.size());
        file.close();

        const QImage page = m_operations.pdfFirstPage(file.fileName(), {280, 290});

        QVERIFY(page.isNull());
        const qint64 allowed = ThumbnailChild::dataBudget + 256 * 1024 * 1024;
        QVERIFY2(peakResident(RUSAGE_CHILDREN) < allowed, qPrintable(QString::number(peakResident(RUSAGE_CHILDREN))));
        QVERIFY2(peakResident(RUSAGE_SELF) < allowed, qPrintable(QString::number(peakResident(RUSAGE_SELF))));
    }

    // A thumbnailer that is missing, or sends anything but a picture that fits the box, draws nothing.
    void whatTheThumbnailerSendsIsChecked_data() {
        QTest::addColumn<QString>("thumbnailer");
        QTest::newRow("missing") << "/nonexistent/kelto-thumbnailer";
        QTest::newRow("not a thumbnailer") << "/bin/echo";
        QTest::newRow("says nothing") << "/bin/true";
    }
    void whatTheThumbnailerSendsIsChecked() {
        QFETCH(QString, thumbnailer);
        QTemporaryDir dir;
        QFile file(dir.filePath("page.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(a4Page()) > 0);
        file.close();

        QVERIFY(LinuxFileOperations(thumbnailer).pdfFirstPage(file.fileName(), {280, 290}).isNull());
    }

    // Sizes a file may state but no file made here reaches: the engine
    // takes an empty media box as a letter page.
    void unusableSizesAreNotDrawn_data() {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        const double infinite = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no size") << QSizeF(0, 0) << QSize(280, 290) << QSize();
        QTest::newRow("negative") << QSizeF(-595, 842) << QSize(280, 290) << QSize();
        QTest::newRow("infinite") << QSizeF(infinite, 842) << QSize(280, 290) << QSize();
        QTest::newRow("not a number") << QSizeF(595, nan) << QSize(280, 290) << QSize();
        QTest::newRow("just within the limit") << QSizeF(8000, 4000) << QSize(280, 290) << QSize(280, 140);
        QTest::newRow("empty box") << QSizeF(595, 842) << QSize(0, 290) << QSize();
        QTest::newRow("box beyond the limit") << QSizeF(595, 842) << QSize(10000, 10000) << QSize();
    }
    void unusableSizesAreNotDrawn() {
        QFETCH(QSizeF, page);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);

        const QSize fitted = PdfPageDrawing::fitted(page, box);

        QCOMPARE(fitted.isEmpty(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(fitted, expected);
    }

    // The program's path: the shelf hands the PDF to the operations that
    // load the imaging module, on its work pool.
    void theShelfDrawsAPdfThroughTheImagingModule() {
        ModuleFileOperations operations;
        QVERIFY(operations.readsPdf());
        test::TestHome home;
        home.writeFile("Documents/page.pdf", a4Page());
        Defaults defaults(home.path("defaults.json"), test::plainCommandLine);
        ManualClock clock;
        FakePasteboard pasteboard;
        WorkPool pool(QStringLiteral("test"), 2);
        NotchShelf shelf(home.dataHome() + "/kelto/Ablage", defaults, clock, pasteboard, pool);
        shelf.setThumbnailBox({280, 290});
        shelf.setFileOperations(&operations);

        shelf.add({home.path("Documents/page.pdf")});
        test::finishWork(pool);
        test::finishWork(pool);

        QCOMPARE(shelf.items().size(), 1);
        const QImage thumbnail = shelf.state().thumbnails().value(shelf.items().at(0).id);
        QCOMPARE(thumbnail.size(), QSize(205, 290));
        // The page is paper: what the document leaves blank shows white, not
        // the tile behind it; what it paints shows as painted.
        QCOMPARE(thumbnail.pixelColor(thumbnail.width() - 1, thumbnail.height() - 1), QColor(Qt::white));
        bool painted = false;
        for (int y = 0; y < thumbnail.height() / 4 && !painted; ++y)
            for (int x = 0; x < thumbnail.width() / 4 && !painted; ++x)
                painted = thumbnail.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(painted);
    }
};

KELTO_TEST(PdfThumbnailTest)
#include "PdfThumbnailTest.moc"
