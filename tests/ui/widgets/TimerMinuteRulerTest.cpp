#include "TimerRig.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/widgets/timer/MinuteRuler.h"
#include "ui/widgets/timer/TimerWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace kelto;

namespace {

// A ruler of 1 … 720 minutes, 200 points wide, that records what it writes.
struct Ruler {
    QList<int> written;
    MinuteRuler ruler{Qt::red, 1, 720, [this](int minutes) { written << minutes; }};

    explicit Ruler(qint64 minutes) {
        ruler.resize(200, 52);
        ruler.setMinutes(minutes);
        ruler.show();
    }

    void mouse(QEvent::Type type, qreal x, Qt::MouseButtons buttons) {
        const QPointF at(x, 20);
        QMouseEvent event(type, at, ruler.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&ruler, &event);
    }
    // Presses at the middle, moves by each of `moves` in turn (points, to
    // the right), and lets go.
    void drag(const QList<qreal>& moves) {
        const qreal start = 100;
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (const qreal move : moves)
            mouse(QEvent::MouseMove, start + move, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, start + (moves.isEmpty() ? 0 : moves.last()), Qt::NoButton);
    }
    void wheel(QPoint angle) {
        const QPointF at(100, 20);
        QWheelEvent event(at, ruler.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&ruler, &event);
    }
};

}  // namespace

class TimerMinuteRulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Dragging left by 9 points a tick lengthens a minute at a time, from
    // halfway between two ticks on; each new value is written once.
    void draggingStepsOneTickPerNinePoints() {
        Ruler r(25);
        r.mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
        r.mouse(QEvent::MouseMove, 100 - 4, Qt::LeftButton);
        QVERIFY(r.written.isEmpty());
        r.mouse(QEvent::MouseMove, 100 - 4.5, Qt::LeftButton);
        QCOMPARE(r.written, QList<int>({26}));
        r.mouse(QEvent::MouseMove, 100 - 13.4, Qt::LeftButton);
        QCOMPARE(r.written, QList<int>({26}));
        r.mouse(QEvent::MouseMove, 100 - 13.5, Qt::LeftButton);
        QCOMPARE(r.written, QList<int>({26, 27}));
        QVERIFY(r.ruler.isDragging());
        r.mouse(QEvent::MouseButtonRelease, 100 - 13.5, Qt::NoButton);
        QVERIFY(!r.ruler.isDragging());
        QCOMPARE(r.ruler.minutes(), qint64(27));
        // The next drag starts from the length it left.
        r.drag({9});
        QCOMPARE(r.ruler.minutes(), qint64(26));
    }

    void draggingFarStopsAtEitherEnd_data() {
        QTest::addColumn<qreal>("move");
        QTest::addColumn<int>("end");
        QTest::newRow("left, longer") << qreal(-5000) << 720;
        QTest::newRow("right, shorter") << qreal(5000) << 1;
    }
    void draggingFarStopsAtEitherEnd() {
        QFETCH(qreal, move);
        QFETCH(int, end);
        Ruler r(25);
        r.drag({move, move * 1.5, move * 2});
        QCOMPARE(r.ruler.minutes(), qint64(end));
        QCOMPARE(r.written.count(end), 2);  // the step onto it, and the release
        QCOMPARE(r.written.size(), 2);
    }

    // A press without movement keeps the length, except that a length off
    // the scale snaps to the nearest value (halfway goes up).
    void aTapSnapsOntoTheScale_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("after");
        QTest::newRow("on the scale") << qint64(25) << qint64(25);
        QTest::newRow("near an hour") << qint64(62) << qint64(60);
        QTest::newRow("halfway") << qint64(315) << qint64(330);
        QTest::newRow("past the end") << qint64(1000) << qint64(720);
    }
    void aTapSnapsOntoTheScale() {
        QFETCH(qint64, minutes);
        QFETCH(qint64, after);
        Ruler r(minutes);
        r.drag({});
        QCOMPARE(r.ruler.minutes(), after);
        QCOMPARE(r.written.last(), int(after));
    }

    // The wheel under the pointer steps a tick per notch: up or right
    // lengthens; small turns add up to a notch.
    void theWheelStepsOneTickPerNotch() {
        Ruler r(60);
        r.wheel(QPoint(0, 120));
        QCOMPARE(r.ruler.minutes(), qint64(75));
        r.wheel(QPoint(0, -240));
        QCOMPARE(r.ruler.minutes(), qint64(59));
        r.wheel(QPoint(-120, 0));
        QCOMPARE(r.ruler.minutes(), qint64(60));
        r.wheel(QPoint(0, 60));
        QCOMPARE(r.ruler.minutes(), qint64(60));
        r.wheel(QPoint(0, 60));
        QCOMPARE(r.ruler.minutes(), qint64(75));
        QCOMPARE(r.written, QList<int>({75, 59, 60, 75}));
        r.ruler.setMinutes(720);
        r.wheel(QPoint(0, 120));
        QCOMPARE(r.written.size(), 4);
    }

    // In the timer widget the ruler sets the picked phase's length, and the
    // time display follows it.
    void theWidgetsRulerSetsThePickedLength() {
        test::TimerRig rig;
        rig.raw().set(QStringLiteral("notchPomodoroPick"), QStringLiteral("rest"));
        TimerWidget widget(WidgetSize::Large, rig.context());
        widget.resize(widget.sizeHint());
        widget.show();
        MinuteRuler* ruler = widget.ruler();
        QCOMPARE(ruler->minutes(), qint64(5));
        const QPointF at = ruler->rect().center();
        QWheelEvent event(at, ruler->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(ruler, &event);
        QCOMPARE(rig.stored("notchPomodoroRest"), 8);
        QCOMPARE(widget.timeText(), QStringLiteral("8:00"));
        QVERIFY(!rig.raw().contains(QStringLiteral("notchPomodoroFocus")));
    }

    // The shown length's tick is white; the pointer and the other ticks are
    // in the accent.
    void theShownLengthsTickIsWhite() {
        Ruler r(25);
        const QImage image = test::renderedOnBlack(r.ruler);
        QCOMPARE(image.pixelColor(100, 52 - 10 - 12), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100, 51).red(), 255);
        QCOMPARE(image.pixelColor(100, 51).green(), 0);
    }
};

KELTO_TEST(TimerMinuteRulerTest)
#include "TimerMinuteRulerTest.moc"
