#include "platform/MacKeyCodes.h"
#include "platform/linux/XTestInput.h"
#include "support/TestRegistry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

using namespace kelto;

namespace {

// A window that notes the left button and the keys it receives.
class Target : public QWidget {
public:
    QStringList events;

protected:
    void mousePressEvent(QMouseEvent* event) override { note(QStringLiteral("down"), event); }
    void mouseMoveEvent(QMouseEvent* event) override { note(QStringLiteral("dragged"), event); }
    void mouseReleaseEvent(QMouseEvent* event) override { note(QStringLiteral("up"), event); }
    void keyPressEvent(QKeyEvent* event) override {
        events.append(QStringLiteral("key %1%2").arg(event->key()).arg(
            event->modifiers().testFlag(Qt::MetaModifier) ? QStringLiteral(" meta") : QString()));
    }

private:
    void note(const QString& kind, QMouseEvent* event) {
        events.append(QStringLiteral("%1 %2,%3").arg(kind).arg(event->position().x()).arg(event->position().y()));
    }
};

}  // namespace

// Synthetic input through the X test extension reaches a window as a
// person's mouse and keyboard do, at the points given in Qt's coordinates.
class XTestInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointerAndKeysReachAWindow() {
        Target window;
        window.setGeometry(200, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        const QPointF origin = window.mapToGlobal(QPointF(0, 0));

        XTestInput input;
        QVERIFY(input.isAvailable());
        QVERIFY(input.mouse(SyntheticInput::Button::Down, origin + QPointF(10, 20)));
        QVERIFY(input.mouse(SyntheticInput::Button::Dragged, origin + QPointF(40, 20)));
        // Each arrives before the next is made: the window system may merge
        // moves that wait together.
        QTRY_VERIFY(window.events.contains(QStringLiteral("dragged 40,20")));
        QCOMPARE(window.events.first(), QStringLiteral("down 10,20"));
        QVERIFY(input.mouse(SyntheticInput::Button::Up, origin + QPointF(40, 60)));
        QTRY_VERIFY(window.events.contains(QStringLiteral("up 40,60")));

        window.events.clear();
        QVERIFY(input.key(true, MacKeyCodes::Escape, false));
        QVERIFY(input.key(false, MacKeyCodes::Escape, false));
        QTRY_COMPARE(window.events, QStringList{QStringLiteral("key %1").arg(Qt::Key_Escape)});
    }
};

KELTO_TEST_X11(XTestInputTest)
#include "XTestInputTest.moc"
