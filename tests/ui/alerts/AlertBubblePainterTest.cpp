#include "model/alerts/NotchAlert.h"
#include "support/TestRegistry.h"
#include "ui/alerts/AlertBubblePainter.h"
#include "ui/alerts/LevelBar.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

using namespace kelto;

namespace {

QImage transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

class AlertBubblePainterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Any level above zero shows at least a circle; what is not a level in
    // 0 … 1 is drawn as the nearest end.
    void levelBarFill_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<qreal>("fill");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing") << 0.0 << 0.0 << 0;
        QTest::newRow("a sliver shows a circle") << 0.01 << 6.0 << 1;
        QTest::newRow("half") << 0.5 << 100.0 << 50;
        QTest::newRow("an eighth rounds half away") << 0.125 << 25.0 << 13;
        QTest::newRow("beyond full") << 5.0 << 200.0 << 100;
        QTest::newRow("negative") << -1.0 << 0.0 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0;
    }
    void levelBarFill() {
        QFETCH(double, level);
        QTEST(LevelBar::fillWidth(level, 200, 6), "fill");
        QTEST(LevelBar::percent(level), "percent");
    }

    // At 0.62 the fill is bright up to 62 % of the track and the track faint
    // beyond it.
    void levelBarDrawsItsFill() {
        QImage image = transparent(QSize(220, 20));
        QPainter painter(&image);
        LevelBar::paint(painter, QRectF(10, 7, 200, 6), 0.62);
        painter.end();
        QVERIFY(qAlpha(image.pixel(10 + 100, 10)) > 220);
        QVERIFY(qAlpha(image.pixel(10 + 120, 10)) > 220);
        QVERIFY(qAlpha(image.pixel(10 + 130, 10)) < 80);
        QVERIFY(qAlpha(image.pixel(10 + 130, 10)) > 30);
    }

    // The bubble's black body with rounded corners, and the alert's tinted
    // tile at its leading end.
    void bubbleShowsItsBodyAndTheTintedTile() {
        QImage image = transparent(QSize(400, 100));
        QPainter painter(&image);
        const QRectF bubble(20, 18, 360, 64);
        const NotchAlert alert{.symbol = QStringLiteral("no.such.symbol"),
                               .title = QStringLiteral("<b>Timer</b> abgelaufen"),
                               .tint = NotchAlertTint::Orange};
        AlertBubblePainter::paint(painter, bubble, 26, alert, BubbleSize::Medium);
        painter.end();
        const QRgb body = image.pixel(370, 72);
        QCOMPARE(qAlpha(body), 255);
        QVERIFY(qRed(body) < 20 && qGreen(body) < 20 && qBlue(body) < 20);
        QCOMPARE(qAlpha(image.pixel(21, 19)), 0);  // outside the rounded corner
        const QRgb tile = image.pixel(20 - 4 + 20 + 24, 18 + 32 - 19);
        QVERIFY2(qRed(tile) > 200 && qBlue(tile) < 120, qPrintable(QColor(tile).name()));

        // A card that has not come in yet leaves the body empty.
        QImage empty = transparent(QSize(400, 100));
        QPainter emptyPainter(&empty);
        AlertBubblePainter::paint(emptyPainter, bubble, 26, alert, BubbleSize::Medium, 0);
        emptyPainter.end();
        QCOMPARE(qGray(empty.pixel(20 - 4 + 20 + 24, 18 + 32 - 19)), 0);
        QCOMPARE(qAlpha(empty.pixel(20 - 4 + 20 + 24, 18 + 32 - 19)), 255);
    }
};

KELTO_TEST(AlertBubblePainterTest)
#include "AlertBubblePainterTest.moc"
