#include "KitPixels.h"
#include "core/Clock.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/ValueRing.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kelto;

namespace {

// A list row that keeps its plate's reach free on both sides.
class Row : public QWidget {
public:
    explicit Row(test::ManualMotion& motion) : plate(*this, motion.animator) { resize(100, 30); }

    RowPlate plate;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        plate.paint(painter, RowPlate::contentWithin(rect()));
    }
};

enum Tone { Track, Arc };

}  // namespace

class WidgetSizeKitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ringArc_data() {
        QTest::addColumn<double>("fraction");  // NaN: no value
        QTest::addColumn<int>("twelve");
        QTest::addColumn<int>("three");
        QTest::addColumn<int>("nine");
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no value: the track alone") << none << int(Track) << int(Track) << int(Track);
        QTest::newRow("zero: a dot at twelve") << 0.0 << int(Arc) << int(Track) << int(Track);
        QTest::newRow("below zero: still the dot") << -0.4 << int(Arc) << int(Track) << int(Track);
        QTest::newRow("half: twelve to six on the right") << 0.5 << int(Arc) << int(Arc) << int(Track);
        QTest::newRow("above one: the full circle") << 1.3 << int(Arc) << int(Arc) << int(Arc);
    }
    void ringArc() {
        QFETCH(double, fraction);
        ValueRing ring{std::isnan(fraction) ? std::nullopt : std::optional<double>(fraction), Qt::white, QString(), 6};
        const QImage image = test::paintedOnBlack(QSize(60, 60), [&](QPainter& painter) {
            ring.paint(painter, QRectF(0, 0, 60, 60));
        });
        // The line runs 3 points in from the frame's edge; the track is
        // white at 0.22 (grey 56), the arc white.
        const auto tone = [&](int x, int y) {
            const int grey = test::greyAt(image, x, y);
            if (grey > 200)
                return int(Arc);
            return grey > 35 && grey < 80 ? int(Track) : -1;
        };
        QTEST(tone(30, 3), "twelve");
        QTEST(tone(57, 30), "three");
        QTEST(tone(3, 30), "nine");
    }

    void aRowPlateReachesBeyondTheRowWhileHovered() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        Row row(motion);
        QCOMPARE(test::brightArea(test::renderedOnBlack(row), 1), QRect());
        QEnterEvent enter(QPointF(50, 15), QPointF(50, 15), QPointF(50, 15));
        QCoreApplication::sendEvent(&row, &enter);
        clock.advance(0.2);
        QTRY_COMPARE(row.plate.level(), 1.0);
        const QImage image = test::renderedOnBlack(row);
        QVERIFY(qAbs(test::greyAt(image, 50, 15) - 20) <= 2);  // white at 0.08
        QVERIFY(test::greyAt(image, 1, 15) > 10);              // in the 6 points left of the row
        QVERIFY(test::greyAt(image, 98, 15) > 10);             // and right of it
        QCOMPARE(test::greyAt(image, 0, 0), 0);                // the 12-point corner
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&row, &leave);
        clock.advance(0.2);
        QTRY_COMPARE(row.plate.level(), 0.0);
    }
};

KELTO_TEST(WidgetSizeKitTest)
#include "WidgetSizeKitTest.moc"
