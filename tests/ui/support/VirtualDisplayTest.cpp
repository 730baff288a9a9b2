/*
 * Moves the pointer with the external xdotool program and checks that Qt hands the movement to a
 * widget as enter and move events. A first test confirms the xcb platform, a local display and a
 * 1920 × 1080 screen, inside which the parking point of the second test lies. The recorder window
 * only counts and stores, and the test compares afterwards.
 */
#include "support/TestRegistry.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Records the pointer events a real X server delivers to it.
class PointerRecorder : public QWidget {
public:
    int enters = 0;
    QList<QPoint> moves;

protected:
    void enterEvent(QEnterEvent* event) override {
        ++enters;
        QWidget::enterEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        moves << event->position().toPoint();
        QWidget::mouseMoveEvent(event);
    }
};

class VirtualDisplayTest : public QObject {
    Q_OBJECT

private:
    static bool runXdotool(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start("xdotool", arguments);
        // A program that fails to start or runs past ten seconds makes the wait return false, so
        // the exit values are read only after a real finish.
        return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

private Q_SLOTS:
    void runsOnThePrivateServer() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY(qgetenv("DISPLAY").startsWith(':'));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    }

    // The pointer is parked far from the window first, so the enter comes
    // from the move alone.
    void pointerMovedByXdotoolReachesTheWindow_data() {
        QTest::addColumn<QPoint>("inside");
        QTest::newRow("near the corner") << QPoint(5, 5);
        QTest::newRow("middle") << QPoint(150, 100);
    }

    void pointerMovedByXdotoolReachesTheWindow() {
        QFETCH(QPoint, inside);
        QVERIFY(runXdotool({"mousemove", "--sync", "1900", "1060"}));
        PointerRecorder window;
        // Without tracking, Qt sends move events only while a button is held, and xdotool presses
        // none here.
        window.setMouseTracking(true);
        window.setGeometry(40, 40, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.enters, 0);

        const QPoint target = window.mapToGlobal(inside);
        QVERIFY(runXdotool({"mousemove", "--sync", QString::number(target.x()), QString::number(target.y())}));
        // The events come in through the event loop, which the wait keeps running until both kinds
        // have arrived or five seconds are over.
        QVERIFY(QTest::qWaitFor([&] { return window.enters > 0 && !window.moves.isEmpty(); }, 5000));
        QCOMPARE(window.moves.last(), inside);
        QCOMPARE(QCursor::pos(), target);
    }
};

KELTO_TEST_X11(VirtualDisplayTest)
#include "VirtualDisplayTest.moc"
