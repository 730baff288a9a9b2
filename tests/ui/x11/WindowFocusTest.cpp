#include "support/X11Client.h"
#include "platform/linux/LinuxWindowFocus.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent>
#include <QWidget>

#include <optional>

using namespace kelto;
using kelto::test::X11Client;

namespace {

// An activation request as a window manager receives it.
struct ActivationRequest {
    xcb_window_t window;
    uint32_t source;
};

}  // namespace

// The active window on a private X server. The server runs no window
// manager, so the test plays one where needed: it publishes the active
// window on the root and receives the activation requests; that the
// request then activates the window is the window manager's part.
class WindowFocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void existsWhileMapped_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("exists");
        QTest::newRow("our shown window") << "shown" << true;
        QTest::newRow("our hidden window") << "hidden" << false;
        QTest::newRow("another program's mapped window") << "other mapped" << true;
        QTest::newRow("another program's unmapped window") << "other unmapped" << false;
        QTest::newRow("a destroyed window") << "destroyed" << false;
        QTest::newRow("none") << "none" << false;
    }
    void existsWhileMapped() {
        QFETCH(QString, window);
        QFETCH(bool, exists);
        X11Client other;
        QVERIFY(other.connected());
        QWidget widget;
        widget.setGeometry(50, 50, 200, 100);
        quint64 id = 0;
        if (window == "shown" || window == "hidden") {
            widget.show();
            QVERIFY(QTest::qWaitForWindowExposed(&widget));
            id = widget.winId();
            if (window == "hidden")
                widget.hide();
        } else if (window == "other mapped" || window == "other unmapped") {
            id = other.createWindow(window == "other mapped");
        } else if (window == "destroyed") {
            id = other.createWindow(true);
            other.destroyWindow(xcb_window_t(id));
        }
        LinuxWindowFocus focus;
        QCOMPARE(focus.exists(id), exists);
    }

    void activeWindowIsTheOneTheWindowManagerPublishes() {
        LinuxWindowFocus focus;
        X11Client manager;
        QVERIFY(manager.connected());
        const xcb_atom_t active = manager.atom("_NET_ACTIVE_WINDOW");
        manager.deleteProperty(manager.root(), active);
        QCOMPARE(focus.activeWindow(), quint64(0));

        const xcb_window_t window = manager.createWindow(true);
        manager.setProperty(manager.root(), active, XCB_ATOM_WINDOW, {window});
        QCOMPARE(focus.activeWindow(), quint64(window));
        // A property of the wrong type names no window.
        manager.setProperty(manager.root(), active, XCB_ATOM_CARDINAL, {window});
        QCOMPARE(focus.activeWindow(), quint64(0));
        manager.setProperty(manager.root(), active, XCB_ATOM_WINDOW, {});
        QCOMPARE(focus.activeWindow(), quint64(0));
        manager.deleteProperty(manager.root(), active);
    }

    // The window manager publishing another active window, or none, is
    // announced.
    void announcesAnotherActiveWindow() {
        LinuxWindowFocus focus;
        X11Client manager;
        QVERIFY(manager.connected());
        const xcb_atom_t active = manager.atom("_NET_ACTIVE_WINDOW");
        QSignalSpy changes(&focus, &WindowFocus::activeWindowChanged);
        const xcb_window_t window = manager.createWindow(true);

        manager.setProperty(manager.root(), active, XCB_ATOM_WINDOW, {window});
        QTRY_COMPARE(changes.size(), 1);
        QCOMPARE(focus.activeWindow(), quint64(window));
        manager.deleteProperty(manager.root(), active);
        QTRY_COMPARE(changes.size(), 2);
        QCOMPARE(focus.activeWindow(), quint64(0));
    }

    // The process the active window names as its own, asked off the main
    // thread as the usage reader does.
    void activeProcessIsTheActiveWindowsOwner_data() {
        QTest::addColumn<bool>("hasActiveWindow");
        QTest::addColumn<QString>("processProperty");
        QTest::addColumn<qint64>("processId");
        QTest::newRow("named process") << true << "cardinal" << qint64(4321);
        QTest::newRow("window names no process") << true << "none" << qint64(0);
        QTest::newRow("property of the wrong type") << true << "window" << qint64(0);
        QTest::newRow("no active window") << false << "cardinal" << qint64(0);
    }
    void activeProcessIsTheActiveWindowsOwner() {
        QFETCH(bool, hasActiveWindow);
        QFETCH(QString, processProperty);
        QFETCH(qint64, processId);
        X11Client manager;
        QVERIFY(manager.connected());
        const xcb_atom_t active = manager.atom("_NET_ACTIVE_WINDOW");
        const xcb_window_t window = manager.createWindow(true);
        if (processProperty != "none")
            manager.setProperty(window, manager.atom("_NET_WM_PID"),
                                processProperty == "cardinal" ? XCB_ATOM_CARDINAL : XCB_ATOM_WINDOW, {4321});
        if (hasActiveWindow)
            manager.setProperty(manager.root(), active, XCB_ATOM_WINDOW, {window});
        else
            manager.deleteProperty(manager.root(), active);

        LinuxWindowFocus focus;
        QCOMPARE(QtConcurrent::run([&] { return focus.activeProcessId(); }).result(), processId);
        manager.deleteProperty(manager.root(), active);
    }

    // Activating asks the window manager, on the user's behalf, for a window
    // that exists; for none or one that is gone nothing is sent.
    void activateAsksTheWindowManager() {
        X11Client manager;
        QVERIFY(manager.connected());
        manager.watchRootWindow();
        const xcb_atom_t active = manager.atom("_NET_ACTIVE_WINDOW");
        const xcb_window_t window = manager.createWindow(true);
        const xcb_window_t gone = manager.createWindow(true);
        manager.destroyWindow(gone);

        LinuxWindowFocus focus;
        focus.activate(0);
        focus.activate(gone);
        focus.activate(window);

        QList<ActivationRequest> requests;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const xcb_client_message_event_t& message : manager.takeClientMessages(active))
                    requests.append({message.window, message.data.data32[0]});
                return !requests.isEmpty();
            },
            5000));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().window, window);
        QCOMPARE(requests.first().source, 2u);
    }
};

KELTO_TEST_X11(WindowFocusTest)
#include "WindowFocusTest.moc"
