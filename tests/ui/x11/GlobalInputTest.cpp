#include "support/X11Client.h"
#include "platform/linux/LinuxGlobalInput.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace kelto;
using kelto::test::runXdotool;
using kelto::test::X11Client;

Q_DECLARE_METATYPE(kelto::PointerEventKind)

namespace {

struct PointerRecord {
    PointerEventKind kind;
    QPointF location;
    Qt::MouseButtons buttons;
};

struct WheelRecord {
    QPointF location;
    QPointF notches;
};

// Everything one monitor reports, in order.
class Recorder {
public:
    explicit Recorder(GlobalInput& input) {
        QObject::connect(&input, &GlobalInput::pointerEvent, &m_context,
                         [this](PointerEventKind kind, QPointF location, Qt::MouseButtons buttons) {
                             pointer.append({kind, location, buttons});
                         });
        QObject::connect(&input, &GlobalInput::modifiersChanged, &m_context,
                         [this](Qt::KeyboardModifiers modifiers) { modifierChanges.append(modifiers); });
        QObject::connect(&input, &GlobalInput::wheelTurned, &m_context,
                         [this](QPointF location, QPointF notches) { wheel.append({location, notches}); });
    }

    QList<PointerRecord> pointer;
    QList<WheelRecord> wheel;
    QList<Qt::KeyboardModifiers> modifierChanges;

    QList<PointerEventKind> kinds() const {
        QList<PointerEventKind> kinds;
        for (const PointerRecord& record : pointer)
            kinds.append(record.kind);
        return kinds;
    }
    // Waits for an event of `kind`; the first such, or nothing after 5 s.
    std::optional<PointerRecord> waitFor(PointerEventKind kind) const {
        std::optional<PointerRecord> found;
        const bool arrived = QTest::qWaitFor(
            [&] {
                for (const PointerRecord& record : pointer)
                    if (record.kind == kind) {
                        found = record;
                        return true;
                    }
                return false;
            },
            5000);
        return arrived ? found : std::nullopt;
    }

private:
    QObject m_context;
};

}  // namespace

// The monitor on a private X server, driven through the X test extension
// (xdotool for buttons and keys), which the server handles like a device's
// input.
class GlobalInputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LinuxGlobalInput> m_input;
    std::unique_ptr<Recorder> m_recorder;
    X11Client m_device;  // moves the pointer as a mouse would

private Q_SLOTS:
    void init() {
        QVERIFY(m_device.connected());
        // A warp, which is no input: the monitor starts from here.
        QVERIFY(runXdotool({"mousemove", "5", "5"}));
        m_input = std::make_unique<LinuxGlobalInput>();
        QVERIFY(m_input->isAvailable());
        m_recorder = std::make_unique<Recorder>(*m_input);
        m_input->start();
        QCOMPARE(m_input->pointerLocation(), QPointF(5, 5));
    }

    void cleanup() {
        m_recorder.reset();
        m_input.reset();
        // Nothing stays held for the next test, whatever failed.
        runXdotool({"mouseup", "1", "mouseup", "3", "keyup", "ctrl", "shift", "alt", "super"});
    }

    void moveIsReportedWhereThePointerIs_data() {
        QTest::addColumn<QPoint>("target");
        QTest::newRow("middle of the screen") << QPoint(321, 234);
        QTest::newRow("top-left corner") << QPoint(0, 0);
        QTest::newRow("bottom-right corner") << QPoint(1919, 1079);
    }
    void moveIsReportedWhereThePointerIs() {
        QFETCH(QPoint, target);
        m_device.movePointer(target);
        QTRY_VERIFY(!m_recorder->pointer.isEmpty());
        const PointerRecord& last = m_recorder->pointer.last();
        QCOMPARE(last.kind, PointerEventKind::Moved);
        QCOMPARE(last.location, QPointF(target));
        QCOMPARE(last.buttons, Qt::NoButton);
        QCOMPARE(m_input->pointerLocation(), QPointF(target));
        // One move, one report; nothing more while the pointer is still. The
        // server reports in order, so once a later move is reported anything
        // more about this one would have come before it.
        m_device.movePointer(QPoint(77, 66));
        QTRY_COMPARE(m_recorder->pointer.size(), 2);
        QCOMPARE(m_recorder->pointer.at(0).location, QPointF(target));
        QCOMPARE(m_recorder->pointer.at(1).location, QPointF(77, 66));
    }

    void pressAndReleaseOfEachButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<PointerEventKind>("down");
        QTest::addColumn<PointerEventKind>("up");
        QTest::addColumn<Qt::MouseButton>("held");
        QTest::newRow("left") << "1" << PointerEventKind::LeftDown << PointerEventKind::LeftUp << Qt::LeftButton;
        QTest::newRow("right") << "3" << PointerEventKind::RightDown << PointerEventKind::RightUp << Qt::RightButton;
    }
    void pressAndReleaseOfEachButton() {
        QFETCH(QString, button);
        QFETCH(PointerEventKind, down);
        QFETCH(PointerEventKind, up);
        QFETCH(Qt::MouseButton, held);
        QVERIFY(runXdotool({"mousemove", "400", "300", "mousedown", button}));
        const auto pressed = m_recorder->waitFor(down);
        QVERIFY(pressed);
        QCOMPARE(pressed->location, QPointF(400, 300));
        QCOMPARE(pressed->buttons, Qt::MouseButtons(held));
        QCOMPARE(m_input->pressedButtons(), Qt::MouseButtons(held));

        QVERIFY(runXdotool({"mouseup", button}));
        const auto released = m_recorder->waitFor(up);
        QVERIFY(released);
        QCOMPARE(released->location, QPointF(400, 300));
        QCOMPARE(released->buttons, Qt::NoButton);
        QCOMPARE(m_input->pressedButtons(), Qt::NoButton);
    }

    // Presses and releases quicker than a round trip to the server each
    // keep their own report, in order.
    void quickClicksAreNotLost() {
        QVERIFY(runXdotool({"click", "--repeat", "3", "--delay", "1", "1"}));
        const QList<PointerEventKind> clicks{PointerEventKind::LeftDown, PointerEventKind::LeftUp,
                                             PointerEventKind::LeftDown, PointerEventKind::LeftUp,
                                             PointerEventKind::LeftDown, PointerEventKind::LeftUp};
        QTRY_COMPARE(m_recorder->kinds(), clicks);
        QCOMPARE(m_input->pressedButtons(), Qt::NoButton);
    }

    void moveWithAButtonHeldIsADrag_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<PointerEventKind>("drag");
        QTest::addColumn<Qt::MouseButton>("held");
        QTest::newRow("left") << "1" << PointerEventKind::LeftDragged << Qt::LeftButton;
        QTest::newRow("right") << "3" << PointerEventKind::RightDragged << Qt::RightButton;
    }
    void moveWithAButtonHeldIsADrag() {
        QFETCH(QString, button);
        QFETCH(PointerEventKind, drag);
        QFETCH(Qt::MouseButton, held);
        QVERIFY(runXdotool({"mousedown", button}));
        QTRY_COMPARE(m_recorder->pointer.size(), 1);
        m_device.movePointer(QPoint(640, 480));
        QTRY_COMPARE(m_recorder->pointer.size(), 2);
        QVERIFY(runXdotool({"mouseup", button}));
        QTRY_COMPARE(m_recorder->pointer.size(), 3);
        const QList<PointerRecord> records = m_recorder->pointer;
        QCOMPARE(records.at(1).kind, drag);
        QCOMPARE(records.at(1).location, QPointF(640, 480));
        QCOMPARE(records.at(1).buttons, Qt::MouseButtons(held));
        QCOMPARE(records.at(2).buttons, Qt::NoButton);
        QCOMPARE(records.at(2).location, QPointF(640, 480));
    }

    void wheelStepsAreReportedWhereThePointerIs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPointF>("notches");
        QTest::newRow("up") << "4" << QPointF(0, 1);
        QTest::newRow("down") << "5" << QPointF(0, -1);
        QTest::newRow("left") << "6" << QPointF(1, 0);
        QTest::newRow("right") << "7" << QPointF(-1, 0);
    }
    void wheelStepsAreReportedWhereThePointerIs() {
        QFETCH(QString, button);
        QFETCH(QPointF, notches);
        // Put there without a device: only the step's report places it.
        QVERIFY(runXdotool({"mousemove", "321", "234", "click", button}));
        QTRY_COMPARE(m_recorder->wheel.size(), 1);
        QCOMPARE(m_recorder->wheel.first().location, QPointF(321, 234));
        QCOMPARE(m_recorder->wheel.first().notches, notches);
        // A step is neither a press nor a move: the pointer put there is
        // still news when one of the program's windows notes it.
        QVERIFY(m_recorder->pointer.isEmpty());
        m_input->notePointer(QPointF(321, 234));
        QCOMPARE(m_recorder->kinds(), QList<PointerEventKind>{PointerEventKind::Moved});
        // One report per step: a second would come before the next move's.
        m_device.movePointer(QPoint(77, 66));
        QTRY_COMPARE(m_recorder->pointer.size(), 2);
        QCOMPARE(m_recorder->wheel.size(), 1);
    }

    void modifiersAreReportedWhenTheyChange_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::newRow("control") << "ctrl" << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("shift") << "shift" << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("alt") << "alt" << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("super") << "super" << Qt::KeyboardModifiers(Qt::MetaModifier);
    }
    void modifiersAreReportedWhenTheyChange() {
        QFETCH(QString, key);
        QFETCH(Qt::KeyboardModifiers, held);
        QVERIFY(runXdotool({"keydown", key}));
        QTRY_COMPARE(m_recorder->modifierChanges, QList<Qt::KeyboardModifiers>{held});
        QCOMPARE(m_input->modifiers(), held);
        // Other keys change no modifier and report nothing.
        QVERIFY(runXdotool({"key", "a", "keyup", key}));
        QTRY_COMPARE(m_recorder->modifierChanges, (QList<Qt::KeyboardModifiers>{held, Qt::NoModifier}));
        QCOMPARE(m_input->modifiers(), Qt::NoModifier);
        QVERIFY(m_recorder->pointer.isEmpty());
    }

    // A program that grabs the pointer (as the source of a drag does) does
    // not hide the pointer from the monitor.
    void pointerGrabbedByAnotherProgramIsStillReported() {
        X11Client other;
        QVERIFY(other.connected());
        xcb_grab_pointer_reply_t* grab = xcb_grab_pointer_reply(
            other.get(),
            xcb_grab_pointer(other.get(), 0, other.root(), XCB_EVENT_MASK_POINTER_MOTION, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
            nullptr);
        QVERIFY(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
        std::free(grab);

        QVERIFY(runXdotool({"mousedown", "1"}));
        QVERIFY(m_recorder->waitFor(PointerEventKind::LeftDown));
        m_device.movePointer(QPoint(700, 500));
        const auto dragged = m_recorder->waitFor(PointerEventKind::LeftDragged);
        QVERIFY(dragged);
        QCOMPARE(dragged->location, QPointF(700, 500));
    }

    // Starting reads where things stand: a button already held is known.
    void stateIsKnownFromTheStart() {
        QVERIFY(runXdotool({"mousemove", "250", "150", "mousedown", "3", "keydown", "shift"}));
        LinuxGlobalInput late;
        late.start();
        QCOMPARE(late.pointerLocation(), QPointF(250, 150));
        QCOMPARE(late.pressedButtons(), Qt::MouseButtons(Qt::RightButton));
        QCOMPARE(late.modifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    }

    // A stopped monitor reports nothing; started again it does, once per
    // event however often it was started.
    void stopAndStartAgain() {
        m_input->stop();
        LinuxGlobalInput witness;
        Recorder witnessed(witness);
        witness.start();
        m_device.movePointer(QPoint(100, 100));
        QVERIFY(witnessed.waitFor(PointerEventKind::Moved));
        QVERIFY(m_recorder->pointer.isEmpty());

        m_input->start();
        m_input->start();
        m_device.movePointer(QPoint(200, 200));
        QVERIFY(m_recorder->waitFor(PointerEventKind::Moved));
        // A second report of that move would come before the report of the next.
        m_device.movePointer(QPoint(300, 300));
        QTRY_VERIFY(m_recorder->pointer.constLast().location == QPointF(300, 300));
        QCOMPARE(m_recorder->pointer.size(), 2);
        QCOMPARE(m_recorder->pointer.first().location, QPointF(200, 200));
    }
};

KELTO_TEST_X11(GlobalInputTest)
#include "GlobalInputTest.moc"
