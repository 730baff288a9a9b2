/*
 * Checks what the panel hints do on an X server by looking at the result from outside the code
 * under test. Hints go onto real Qt windows, and a separate X client then reads the window
 * properties or collects the messages sent to the root window. Input regions are judged by their
 * effect instead: two stacked windows count presses, and a simulated click shows which one got it.
 * Whether a window is already mapped decides which path the hints take, so the order of showing
 * and applying matters in these tests. The scaling of regions to device pixels is tested as plain
 * arithmetic, without a window.
 */
#include "support/X11Client.h"
#include "platform/linux/LinuxPanelWindowHints.h"
#include "platform/linux/XcbConnection.h"
#include "support/TestRegistry.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace kelto;
using kelto::test::runXdotool;
using kelto::test::X11Client;

namespace {

// A borderless window that counts the presses reaching it.
class PressCounter : public QWidget {
public:
    explicit PressCounter(const QRect& geometry) {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(geometry);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// One _NET_WM_STATE message: the first data word is the action and the next two are state atoms,
// so four states need two messages.
struct StateRequest {
    uint32_t action;
    QList<uint32_t> states;
};

}  // namespace

// The panel hints on a private X server without a window manager; where a
// window manager's part matters, the test plays one that only listens.
class PanelWindowHintsTest : public QObject {
    Q_OBJECT

private:
    // Shared by the upper and lower window so that they cover each other exactly. A click at (50,
    // 40) in the window is (250, 190) on the screen.
    const QRect m_frame{200, 150, 400, 200};

    static QList<uint32_t> panelStates(const X11Client& client) {
        return {client.atom("_NET_WM_STATE_STICKY"), client.atom("_NET_WM_STATE_ABOVE"),
                client.atom("_NET_WM_STATE_SKIP_TASKBAR"), client.atom("_NET_WM_STATE_SKIP_PAGER")};
    }

private Q_SLOTS:
    // Applied before the window is shown, the hints are the window's own
    // properties and survive showing it; what others put there stays.
    void hintsOfAWindowNotYetShownAreItsProperties() {
        X11Client client;
        QVERIFY(client.connected());
        const xcb_atom_t state = client.atom("_NET_WM_STATE");
        const xcb_atom_t maximized = client.atom("_NET_WM_STATE_MAXIMIZED_VERT");
        QWidget panel;
        panel.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        panel.setGeometry(m_frame);
        // Asking for winId() creates the native window without mapping it, which gives the test an
        // unmapped window to put properties on.
        const xcb_window_t window = xcb_window_t(panel.winId());
        client.setProperty(window, state, XCB_ATOM_ATOM, {maximized});

        LinuxPanelWindowHints hints;
        hints.applyPanelHints(window);
        // The second call must leave the same result as the first: an implementation that blindly
        // appended its atoms would fail the count of one below.
        hints.applyPanelHints(window);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QCOMPARE(client.property(window, client.atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL),
                 QList<uint32_t>{0xFFFFFFFF});
        const QList<uint32_t> states = client.property(window, state, XCB_ATOM_ATOM);
        // A count of zero means a state was lost, for instance the foreign maximized atom being
        // overwritten; two means it was appended twice.
        for (const uint32_t expected : panelStates(client) + QList<uint32_t>{maximized})
            QCOMPARE(states.count(expected), 1);
    }

    // Once the window is mapped its state belongs to the window manager,
    // which is asked instead.
    void hintsOfAShownWindowAreAskedOfTheWindowManager() {
        PressCounter panel(m_frame);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const xcb_window_t window = xcb_window_t(panel.winId());
        X11Client manager;
        QVERIFY(manager.connected());
        // Must come before the hints are applied, because the server delivers an event just to
        // clients that had selected it when it was sent.
        manager.watchRootWindow();
        const xcb_atom_t desktop = manager.atom("_NET_WM_DESKTOP");
        const xcb_atom_t state = manager.atom("_NET_WM_STATE");
        // Taken before the hints are applied, as the baseline for the last check: the property
        // must be unchanged, whether or not it was set.
        const QList<uint32_t> desktopBefore = manager.property(window, desktop, XCB_ATOM_CARDINAL);

        LinuxPanelWindowHints hints;
        hints.applyPanelHints(window);

        QList<uint32_t> desktops;
        QList<StateRequest> stateRequests;
        QVERIFY(QTest::qWaitFor(
            [&] {
                manager.drainEvents([&](const xcb_generic_event_t& event) {
                    // The top bit of response_type marks events made by SendEvent, as client
                    // messages are. Without the mask the comparison would not match them.
                    if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                        return;
                    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
                    if (message.window != window || message.format != 32)
                        return;
                    const uint32_t* data = message.data.data32;
                    if (message.type == desktop)
                        desktops.append(data[0]);
                    else if (message.type == state)
                        stateRequests.append({data[0], {data[1], data[2]}});
                });
                // The counts must match exactly, so a surplus message drained along with the
                // expected ones keeps this false until the time-out and fails the test.
                return desktops.size() == 1 && stateRequests.size() == 2;
            },
            5000));
        QCOMPARE(desktops.first(), 0xFFFFFFFFu);
        QList<uint32_t> requested;
        for (const StateRequest& request : std::as_const(stateRequests)) {
            QCOMPARE(request.action, 1u);  // add
            requested += request.states;
        }
        QList<uint32_t> expected = panelStates(manager);
        // Which states share a message, and in what order, is left open; sorting both lists
        // compares just the set asked for, duplicates included.
        std::sort(requested.begin(), requested.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(requested, expected);
        // The properties themselves are left to the window manager.
        QCOMPARE(manager.property(window, desktop, XCB_ATOM_CARDINAL), desktopBefore);
    }

    // The panel lies over another window of the same size; the click lands
    // at `click` (window coordinates) after the regions were set in order.
    void inputRegionDecidesWhoGetsThePress_data() {
        QTest::addColumn<QList<QRegion>>("regions");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<bool>("panelGetsIt");
        const QRegion corner(0, 0, 100, 80);
        const QRegion twoParts = QRegion(0, 0, 100, 80) + QRegion(300, 120, 100, 80);
        QTest::newRow("inside the region") << QList<QRegion>{corner} << QPoint(50, 40) << true;
        QTest::newRow("outside the region") << QList<QRegion>{corner} << QPoint(250, 150) << false;
        // A region 100 wide starting at 0 covers x 0 to 99, so x = 100 is the first pixel outside.
        // The next row takes the opposite side of that edge with (99, 79).
        QTest::newRow("just right of the region") << QList<QRegion>{corner} << QPoint(100, 40) << false;
        QTest::newRow("last pixel of the region") << QList<QRegion>{corner} << QPoint(99, 79) << true;
        // An empty region must mean no input at all, not a return to the default shape that takes
        // input everywhere.
        QTest::newRow("empty region") << QList<QRegion>{QRegion()} << QPoint(50, 40) << false;
        QTest::newRow("second part of the region") << QList<QRegion>{twoParts} << QPoint(350, 150) << true;
        QTest::newRow("between the parts") << QList<QRegion>{twoParts} << QPoint(200, 100) << false;
        // If regions were added up instead of replaced, the first corner would still catch the
        // click at (50, 40).
        QTest::newRow("a new region replaces the old")
            << QList<QRegion>{corner, QRegion(300, 120, 100, 80)} << QPoint(50, 40) << false;
        QTest::newRow("input back after none") << QList<QRegion>{QRegion(), corner} << QPoint(50, 40) << true;
    }
    void inputRegionDecidesWhoGetsThePress() {
        QFETCH(QList<QRegion>, regions);
        QFETCH(QPoint, click);
        QFETCH(bool, panelGetsIt);
        PressCounter below(m_frame);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        PressCounter panel(m_frame);  // mapped last: on top
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        LinuxPanelWindowHints hints;
        for (const QRegion& region : regions)
            hints.setInputRegion(panel.winId(), region);
        // A round trip on Qt's connection: the server has the shape before the click.
        xcb_connection_t* qtConnection = qtX11Connection();
        // The X server keeps no order between connections, and xdotool uses its own, so the click
        // could otherwise overtake the shape. The reply's content is not needed, but the caller
        // has to free it.
        std::free(xcb_get_input_focus_reply(qtConnection, xcb_get_input_focus(qtConnection), nullptr));

        const QPoint target = m_frame.topLeft() + click;
        QVERIFY(runXdotool({"mousemove", QString::number(target.x()), QString::number(target.y()), "click", "1"}));
        // Waiting for the sum lets the press arrive at either window; the next line then tells
        // which one had it.
        QTRY_COMPARE(panel.presses + below.presses, 1);
        QCOMPARE(panel.presses, panelGetsIt ? 1 : 0);
    }

    // The blur region is the window's KWin property, rectangles as x, y,
    // width, height; an empty region removes it, since an empty property
    // would blur the whole window.
    void blurRegionIsTheBlurBehindProperty() {
        X11Client client;
        QVERIFY(client.connected());
        const xcb_atom_t blur = client.atom("_KDE_NET_WM_BLUR_BEHIND_REGION");
        QWidget panel;
        panel.setWindowFlags(Qt::FramelessWindowHint);
        panel.setGeometry(m_frame);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const xcb_window_t window = xcb_window_t(panel.winId());

        LinuxPanelWindowHints hints;
        // The parts meet at y = 32 but differ in width, so the region stays two rectangles, listed
        // from top to bottom as the eight numbers below.
        hints.setBlurRegion(window, QRegion(10, 0, 380, 32) + QRegion(40, 32, 320, 100));
        QTRY_COMPARE(client.property(window, blur, XCB_ATOM_CARDINAL),
                     (QList<uint32_t>{10, 0, 380, 32, 40, 32, 320, 100}));
        hints.setBlurRegion(window, QRegion(0, 0, 50, 20));
        QTRY_COMPARE(client.property(window, blur, XCB_ATOM_CARDINAL), (QList<uint32_t>{0, 0, 50, 20}));
        hints.setBlurRegion(window, QRegion());
        QTRY_VERIFY(!client.hasProperty(window, blur));
    }

    void compositingWhileAManagerHoldsItsSelection() {
        LinuxPanelWindowHints hints;
        QVERIFY(!hints.compositing());
        {
            // The inner scope ends the client's life while the hints live on. Once the owning
            // window is gone the server clears the selection, which the check after the scope
            // polls for.
            X11Client compositor;
            QVERIFY(compositor.connected());
            const xcb_window_t window = compositor.createWindow(false);
            xcb_set_selection_owner(compositor.get(), window, compositor.atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
            // Ensures the server has handled the ownership change, since the next check asks once
            // and does not retry.
            compositor.sync();
            QVERIFY(hints.compositing());
        }
        // The manager has quit.
        QTRY_VERIFY(!hints.compositing());
    }
};

KELTO_TEST_X11(PanelWindowHintsTest)

// The input region in device pixels for a scaled window: rounded outwards,
// so no pixel of the region is left without input and parts that touch
// still touch.
class InputRegionScalingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void devicePixelRectangles_data() {
        QTest::addColumn<QRegion>("region");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QList<QRect>>("rectangles");
        QTest::newRow("unscaled") << QRegion(10, 20, 30, 40) << 1.0 << QList<QRect>{QRect(10, 20, 30, 40)};
        QTest::newRow("doubled") << QRegion(10, 20, 30, 40) << 2.0 << QList<QRect>{QRect(20, 40, 60, 80)};
        // The edges 1 and 4 scale to 1.5 and 6; rounding down and up gives 1 to 6, a width of 5.
        QTest::newRow("fractional edges grow outwards")
            << QRegion(1, 1, 3, 3) << 1.5 << QList<QRect>{QRect(1, 1, 5, 5)};
        // The first part ends at 1.5, rounded up to 2, and the second starts at 1.5, rounded down
        // to 1, so they overlap by a pixel instead of leaving a gap.
        QTest::newRow("touching parts keep touching")
            << (QRegion(0, 0, 1, 1) + QRegion(1, 1, 1, 1)) << 1.5
            << QList<QRect>{QRect(0, 0, 2, 2), QRect(1, 1, 2, 2)};
        QTest::newRow("empty") << QRegion() << 1.5 << QList<QRect>();
    }
    void devicePixelRectangles() {
        QFETCH(QRegion, region);
        QFETCH(qreal, ratio);
        QFETCH(QList<QRect>, rectangles);
        QList<QRect> result;
        // The namespace is needed: inside the class the plain name finds this test slot, which
        // hides the function under test.
        for (const xcb_rectangle_t& rectangle : kelto::devicePixelRectangles(region, ratio))
            result.append(QRect(rectangle.x, rectangle.y, rectangle.width, rectangle.height));
        QCOMPARE(result, rectangles);
    }
};

KELTO_TEST(InputRegionScalingTest)
#include "PanelWindowHintsTest.moc"
