#include "core/Symbols.h"
#include "support/TestRegistry.h"
#include "ui/kit/SymbolFont.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>

using namespace kelto;

namespace {

// The symbol names a source text uses, by the convention of Symbols.h:
// a literal directly inside SymbolName(...) or SymbolName{...}, with or
// without a variable name before it.
QStringList symbolNamesIn(const QString& source) {
    static const QRegularExpression use(
        QStringLiteral("\\bSymbolName\\s*(?:[A-Za-z_]\\w*\\s*)?[({]\\s*\"([^\"]*)\"\\s*[)}]"));
    QStringList names;
    for (const QRegularExpressionMatch& match : use.globalMatch(source))
        names.append(match.captured(1));
    return names;
}

// The bounding box of pixels close to `color` (alpha at least half).
QRect inkedArea(const QImage& image, const QColor& color) {
    QRect area;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor pixel = QColor::fromRgba(argb.pixel(x, y));
            if (pixel.alpha() >= 128 && qAbs(pixel.red() - color.red()) < 40
                && qAbs(pixel.green() - color.green()) < 40 && qAbs(pixel.blue() - color.blue()) < 40)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

}  // namespace

class SymbolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(SymbolFont::load(), "the Material Icons font is not installed");
    }

    void knownNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("filled variant") << "bell.fill" << true;
        QTest::newRow("single word") << "bell" << true;
        QTest::newRow("first of the table") << "airplayaudio" << true;
        QTest::newRow("last of the table") << "xmark.circle.fill" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing blank") << "bell.fill " << false;
        QTest::newRow("capital") << "Bell.fill" << false;
        QTest::newRow("cut short") << "bell.fil" << false;
        QTest::newRow("longer") << "bell.fill.x" << false;
        QTest::newRow("accented") << "bell.fïll" << false;
    }
    void knownNames() {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(Symbols::isKnown(name), known);
        QCOMPARE(Symbols::codePoint(name).has_value(), known);
    }

    void everyNameHasAGlyphInTheFont() {
        const QRawFont raw = QRawFont::fromFont(SymbolFont::font(24));
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), QString("Material Icons"));
        const QStringList names = Symbols::knownNames();
        QVERIFY(names.size() > 100);
        QStringList missing;
        for (const QString& name : names) {
            const std::optional<char32_t> codePoint = Symbols::codePoint(name);
            if (!codePoint || !raw.supportsCharacter(uint(*codePoint)))
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void drawingInksOnlyInsideTheRectAndCentred_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("square") << "circle.fill" << QRectF(10, 10, 40, 40);
        QTest::newRow("wide rect centres horizontally") << "circle.fill" << QRectF(4, 20, 80, 24);
        QTest::newRow("tall rect centres vertically") << "circle.fill" << QRectF(30, 2, 16, 70);
        QTest::newRow("fractional") << "circle.fill" << QRectF(10.5, 12.25, 33.5, 33.5);
    }
    void drawingInksOnlyInsideTheRectAndCentred() {
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        QImage canvas(100, 80, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        const QColor orange(255, 149, 0);
        {
            QPainter painter(&canvas);
            SymbolFont::draw(painter, rect, name, orange);
        }
        const QRect ink = inkedArea(canvas, orange);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(rect.toAlignedRect().contains(ink), qPrintable(QString("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // The filled circle is symmetric, so its ink shows where the em square
        // went; its diameter is 20/24 of the em.
        const qreal side = std::min(rect.width(), rect.height());
        QVERIFY(qAbs(QRectF(ink).center().x() - rect.center().x()) <= 1.5);
        QVERIFY(qAbs(QRectF(ink).center().y() - rect.center().y()) <= 1.5);
        QVERIFY(qAbs(ink.width() - side * 20 / 24) <= 2.5);
    }

    void imageIsTransparentAroundTheGlyph_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 24 << 1.0;
        QTest::newRow("2x") << 24 << 2.0;
        QTest::newRow("fractional ratio") << 17 << 1.5;
        QTest::newRow("no ratio given") << 16 << 0.0;
    }
    void imageIsTransparentAroundTheGlyph() {
        QFETCH(int, pixelSize);
        QFETCH(qreal, ratio);
        const QColor green(52, 199, 89);
        const QImage image = SymbolFont::image("xmark", pixelSize, green, ratio);
        const qreal effective = ratio > 0 ? ratio : 1.0;
        QCOMPARE(image.devicePixelRatio(), effective);
        QCOMPARE(image.width(), int(std::ceil(pixelSize * effective)));
        QCOMPARE(image.height(), image.width());
        QVERIFY(!inkedArea(image, green).isEmpty());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void unknownNameDrawsNothingAndWarnsOnce() {
        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no glyph for symbol \"no.such.symbol\""));
        SymbolFont::draw(painter, QRectF(0, 0, 40, 40), "no.such.symbol", Qt::white);
        QTest::failOnWarning(QRegularExpression("no.such.symbol"));
        SymbolFont::draw(painter, QRectF(0, 0, 40, 40), "no.such.symbol", Qt::white);
        painter.end();
        QVERIFY(inkedArea(canvas, Qt::white).isEmpty());
        QVERIFY(SymbolFont::image("no.such.symbol", 24, Qt::white).isNull());
    }

    void scannerFindsEveryWrittenForm() {
        const QString sample = QStringLiteral(
            "return SymbolName(\"bell.fill\");\n"
            "const SymbolName icon(\"tray\");\n"
            "auto b = SymbolName{ \"plus\" };\n"
            "SymbolName other{\"not.a.symbol\"};\n"
            "QString text = \"SymbolName\";\n");
        QCOMPARE(symbolNamesIn(sample), QStringList({"bell.fill", "tray", "plus", "not.a.symbol"}));
    }

    void everySymbolNameInTheSourcesHasAGlyph() {
        const QString sourceDir = qEnvironmentVariable("KELTO_SOURCE_DIR");
        QVERIFY2(!sourceDir.isEmpty(), "KELTO_SOURCE_DIR is not set");
        QStringList unknown;
        QDirIterator files(sourceDir + "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        int filesRead = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++filesRead;
            for (const QString& name : symbolNamesIn(QString::fromUtf8(file.readAll())))
                if (!Symbols::isKnown(name))
                    unknown.append(name + " in " + QDir(sourceDir).relativeFilePath(file.fileName()));
        }
        QVERIFY(filesRead > 0);
        QVERIFY2(unknown.isEmpty(), qPrintable("symbols without a glyph: " + unknown.join(", ")));
    }
};

KELTO_TEST(SymbolsTest)
#include "SymbolsTest.moc"
