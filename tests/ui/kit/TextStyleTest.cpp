#include "support/TestRegistry.h"
#include "ui/kit/TextStyle.h"
#include "KitPixels.h"

#include <QTest>
#include <QTextBoundaryFinder>

using namespace kelto;

namespace {

QImage imageAtDpi(int dpi) {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    return image;
}

}  // namespace

class TextStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizesAreLogicalPixelsWhateverTheDotsPerInch() {
        const TextStyle style(13, QFont::DemiBold);
        const QImage normal = imageAtDpi(96);
        const QImage dense = imageAtDpi(144);
        QCOMPARE(style.lineWidth("Kalender 42", dense), style.lineWidth("Kalender 42", normal));
        QCOMPARE(style.lineHeight(dense), style.lineHeight(normal));
        QVERIFY(style.lineHeight(normal) >= 13 && style.lineHeight(normal) < 20);
    }

    void monospacedDigitsShareOneWidth() {
        const QImage device = imageAtDpi(96);
        const TextStyle style = TextStyle(11.5, QFont::DemiBold).withMonospacedDigits();
        QCOMPARE(style.lineWidth("1111", device), style.lineWidth("8888", device));
        QCOMPARE(style.lineWidth("11:11 %", device), style.lineWidth("00:00 %", device));
    }

    void shrinksBeforeItIsCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("widthShare");  // of the text's natural width
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "Noch nichts kopiert" << 1.0 << false << false;
        QTest::newRow("a little too wide") << "Noch nichts kopiert" << 0.85 << true << false;
        QTest::newRow("down to the minimum") << "Noch nichts kopiert" << 0.72 << true << false;
        QTest::newRow("too wide even at the minimum") << "Noch nichts kopiert" << 0.4 << true << true;
        QTest::newRow("line break counts as a space") << "Erste Zeile\nzweite" << 0.5 << true << true;
    }
    void shrinksBeforeItIsCut() {
        QFETCH(QString, text);
        QFETCH(qreal, widthShare);
        const QImage device = imageAtDpi(96);
        const TextStyle style = TextStyle(12).withMinimumScale(0.7);
        const qreal width = style.lineWidth(text, device) * widthShare;
        const qreal scale = style.fittingScale(text, width, device);
        const QString shown = style.fittedText(text, width, device);
        QTEST(scale < 1, "shrinks");
        QVERIFY(scale >= 0.7);
        QTEST(shown.endsWith(QStringLiteral("…")), "cut");
        QVERIFY(!shown.contains(u'\n'));
        if (shown.endsWith(QStringLiteral("…"))) {
            QCOMPARE(scale, 0.7);
            QVERIFY(TextStyle(12 * 0.7).lineWidth(shown, device) <= width);
        }
    }

    // Unless a view lets it shrink, a line keeps its size and is cut at its
    // end, so the rows of one list share one size.
    void aLineKeepsItsSizeUnlessAllowedToShrink() {
        const QImage device = imageAtDpi(96);
        const TextStyle style(12);
        const QString title = QStringLiteral("Steuererklärung abgeben");
        const qreal width = style.lineWidth(title, device) * 0.9;
        QCOMPARE(style.fittingScale(title, width, device), 1.0);
        const QString shown = style.fittedText(title, width, device);
        QVERIFY(shown.endsWith(QStringLiteral("…")));
        QVERIFY(title.startsWith(shown.chopped(1)));
        QVERIFY(style.lineWidth(shown, device) <= width);
        QVERIFY(style.withMinimumScale(0.8).fittingScale(title, width, device) < 1);
    }

    // Wrapped text keeps its size too: a word wider than the frame is broken
    // at its edge instead of running out of it; with a line limit the text
    // is cut at the end of the last line.
    void wrappedTextKeepsItsSizeAndItsFrame() {
        const QImage device = imageAtDpi(96);
        const TextStyle style(12);
        const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
        const qreal width = style.lineWidth(word, device) / 2.5;
        QCOMPARE(style.wrappingScale(word, width, device), 1.0);
        const QSizeF size = style.wrappedSize(word, width, device);
        QVERIFY(size.width() <= width);
        QVERIFY(size.height() >= 3 * style.lineHeight(device));

        const QString sentence = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn");
        const qreal narrow = style.lineWidth(QStringLiteral("eins zwei"), device);
        QVERIFY(style.wrappedSize(sentence, narrow, device).height() > 2 * style.lineHeight(device) + 1);
        QCOMPARE(style.wrappedSize(sentence, narrow, device, 2).height(),
                 style.wrappedSize(QStringLiteral("eins zwei drei"), narrow, device).height());

        const QRectF frame(10, 4, narrow, 2 * style.lineHeight(device));
        const QImage image = test::paintedOnBlack(QSize(int(narrow) + 40, 60), [&](QPainter& painter) {
            style.drawWrapped(painter, frame, sentence + QStringLiteral(" ") + word, Qt::white,
                              Qt::AlignLeft | Qt::AlignTop, 2);
        });
        const QRect ink = test::brightArea(image, 60);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(frame.adjusted(-1, -1, 1, 1).contains(QRectF(ink)), "the text spills out of its frame");
    }

    // The widest piece a line cannot break: a word, each half of a
    // hyphenated word, one character of Japanese.
    void theLongestWordIsWhatALineCannotBreak_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::newRow("words") << "Chats & Sitzungen" << "Sitzungen";
        QTest::newRow("hyphenated") << "Netzwerk-Tempo" << "Netzwerk-";
        QTest::newRow("japanese") << QStringLiteral("メインエージェント") << QStringLiteral("メ");
    }
    void theLongestWordIsWhatALineCannotBreak() {
        QFETCH(QString, text);
        QFETCH(QString, piece);
        const QImage device = imageAtDpi(96);
        const TextStyle style(10);
        QVERIFY(style.longestWordWidth(text, device) < style.lineWidth(text, device));
        QVERIFY(style.longestWordWidth(text, device) >= style.lineWidth(piece, device));
    }

    void aCutKeepsWholeCharacters() {
        const QImage device = imageAtDpi(96);
        const TextStyle style(12);
        // "e" with a combining acute accent, again and again.
        const QString text = QString(QStringLiteral("e\u0301")).repeated(30);
        for (qreal width : {20.0, 33.0, 47.0}) {
            const QString shown = style.fittedText(text, width, device);
            QVERIFY(shown.endsWith(QStringLiteral("…")));
            const QString kept = shown.chopped(1);
            QCOMPARE(kept.size() % 2, 0);
        }
        QCOMPARE(style.fittedText(QStringLiteral("Lang"), 1, device), QStringLiteral("…"));
    }

    void aDrawnLineStaysInItsFrame() {
        const QRectF frame(10, 4, 60, 20);
        const QImage image = test::paintedOnBlack(QSize(100, 28), [&](QPainter& painter) {
            TextStyle(13).withMinimumScale(0.8).drawLine(painter, frame, "Ein viel zu langer Titel für den Rahmen",
                                                         Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        });
        const QRect ink = test::brightArea(image, 60);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(frame.adjusted(-1, -1, 1, 1).contains(QRectF(ink)), "the text spills out of its frame");
    }
};

KELTO_TEST(TextStyleTest)
#include "TextStyleTest.moc"
