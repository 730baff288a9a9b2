#include "platform/MacKeyCodes.h"
#include "platform/fake/FakeGlobalHotKey.h"
#include "platform/linux/LinuxGlobalHotKey.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace kelto;
using namespace kelto::MacKeyCodes;
using Registration = GlobalHotKey::Registration;

Q_DECLARE_METATYPE(kelto::GlobalHotKey::Registration)

namespace {

constexpr quint32 KeyK = 40;
constexpr quint32 KeyJ = 38;
const HotKeyCombo commandShiftK{KeyK, CommandFlag | ShiftFlag, "K"};
const HotKeyCombo commandShiftJ{KeyJ, CommandFlag | ShiftFlag, "J"};

// Records the keys that reach it, as the focused window of the display.
class KeyRecorder : public QWidget {
public:
    QList<QKeyCombination> presses;

    bool received(Qt::Key key) const {
        return std::any_of(presses.cbegin(), presses.cend(),
                           [key](QKeyCombination press) { return press.key() == key; });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { presses << event->keyCombination(); }
};

bool runXdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Another program on the same display, holding key grabs of its own.
class OtherClient {
public:
    OtherClient() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(m_connection); }

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    // Grabs `keysym` with exactly `modifiers` on the root; true once the
    // server has accepted it.
    bool grab(xcb_keysym_t keysym, uint16_t modifiers) {
        m_keycode = keycodeFor(keysym);
        m_modifiers = modifiers;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 0, root(), modifiers, m_keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        std::free(error);
        return m_keycode != 0 && !error;
    }

    // Releases the grab and waits until the server has done so.
    void release() {
        xcb_ungrab_key(m_connection, m_keycode, root(), m_modifiers);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    xcb_keycode_t keycodeFor(xcb_keysym_t keysym) {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t keycode = keycodes ? keycodes[0] : 0;
        std::free(keycodes);
        xcb_key_symbols_free(symbols);
        return keycode;
    }

    xcb_connection_t* m_connection;
    xcb_keycode_t m_keycode = 0;
    uint16_t m_modifiers = 0;
};

}  // namespace

// The hot key on a private X server, pressed with xdotool. Every press is
// followed by a plain "x": once the focused window has that, the X server
// has delivered the press before it, either to the hot key or to the window.
class GlobalHotKeyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<KeyRecorder> m_window;
    int m_actions = 0;

    // Turns the given locks on for the lifetime of the returned guard.
    struct Locks {
        QStringList keys;
        ~Locks() {
            if (!keys.isEmpty())
                runXdotool(QStringList{"key"} + keys);
        }
    };
    static std::unique_ptr<Locks> switchOn(const QStringList& locks) {
        if (!locks.isEmpty() && !runXdotool(QStringList{"key"} + locks))
            return nullptr;
        auto guard = std::make_unique<Locks>();
        guard->keys = locks;
        return guard;
    }

    // Presses `chord` (xdotool's notation) and then "x"; true once the
    // window has the "x" and every action due by then has run.
    bool press(const QString& chord) {
        m_window->presses.clear();
        if (!runXdotool({"key", chord, "x"}))
            return false;
        if (!QTest::qWaitFor([this] { return m_window->received(Qt::Key_X); }, 5000))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

    void useActionOf(GlobalHotKey& hotKey) {
        m_actions = 0;
        connect(&hotKey, &GlobalHotKey::pressed, this, [this] { ++m_actions; });
    }

private Q_SLOTS:
    void init() {
        m_window = std::make_unique<KeyRecorder>();
        m_window->setGeometry(100, 100, 300, 200);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void pressFiresTheActionOnceWhateverLocksAreOn_data() {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("no lock") << QStringList();
        QTest::newRow("Caps Lock") << QStringList{"Caps_Lock"};
        QTest::newRow("Num Lock") << QStringList{"Num_Lock"};
        QTest::newRow("both") << QStringList{"Caps_Lock", "Num_Lock"};
    }
    void pressFiresTheActionOnceWhateverLocksAreOn() {
        QFETCH(QStringList, locks);
        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        const auto lockGuard = switchOn(locks);
        QVERIFY(lockGuard);

        QVERIFY(press("super+shift+k"));
        QCOMPARE(m_actions, 1);
        // The press went to the hot key only, even with our own window focused.
        QVERIFY(!m_window->received(Qt::Key_K));
    }

    // Without the combination's modifiers, or with one more, the key is the
    // window's.
    void otherCombinationsOfTheKeyPassThrough_data() {
        QTest::addColumn<QString>("chord");
        QTest::newRow("key alone") << "k";
        QTest::newRow("one modifier missing") << "super+k";
        QTest::newRow("one modifier more") << "super+shift+ctrl+k";
    }
    void otherCombinationsOfTheKeyPassThrough() {
        QFETCH(QString, chord);
        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        QVERIFY(press(chord));
        QCOMPARE(m_actions, 0);
        QVERIFY(m_window->received(Qt::Key_K));
    }

    void unregisterReleasesTheKey() {
        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        hotKey.unregister();
        QVERIFY(press("super+shift+k"));
        QCOMPARE(m_actions, 0);
        QVERIFY(m_window->received(Qt::Key_K));
    }

    void registeringReplacesTheEarlierCombination() {
        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        QCOMPARE(hotKey.registerCombo(commandShiftJ), Registration::Registered);
        QVERIFY(press("super+shift+k"));
        QCOMPARE(m_actions, 0);
        QVERIFY(press("super+shift+j"));
        QCOMPARE(m_actions, 1);
        // The same combination twice still fires once per press.
        QCOMPARE(hotKey.registerCombo(commandShiftJ), Registration::Registered);
        QVERIFY(press("super+shift+j"));
        QCOMPARE(m_actions, 2);
    }

    // The other client holds one of the four lock variants. Whichever it
    // is, the registration is refused, and none of the variants that were
    // granted stays behind: once the other client lets go, every variant
    // reaches the window.
    void combinationHeldByAnotherClientIsRefused_data() {
        QTest::addColumn<uint16_t>("heldVariant");
        QTest::newRow("without locks") << uint16_t(0);
        QTest::newRow("with Caps Lock") << uint16_t(XCB_MOD_MASK_LOCK);
        QTest::newRow("with Num Lock") << uint16_t(XCB_MOD_MASK_2);
    }
    void combinationHeldByAnotherClientIsRefused() {
        QFETCH(uint16_t, heldVariant);
        OtherClient other;
        QVERIFY(other.connected());
        QVERIFY(other.grab(XK_k, XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT | heldVariant));

        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Refused);
        other.release();

        for (const QStringList& locks : {QStringList(), QStringList{"Caps_Lock"}, QStringList{"Num_Lock"},
                                         QStringList{"Caps_Lock", "Num_Lock"}}) {
            const auto lockGuard = switchOn(locks);
            QVERIFY(lockGuard);
            QVERIFY(press("super+shift+k"));
            QVERIFY2(m_window->received(Qt::Key_K), qPrintable(locks.join('+')));
        }
        QCOMPARE(m_actions, 0);
        // Now that it is free, the combination can be had.
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
    }

    void refusalLeavesNoEarlierRegistration() {
        OtherClient other;
        QVERIFY(other.connected());
        QVERIFY(other.grab(XK_k, XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT));
        LinuxGlobalHotKey hotKey;
        useActionOf(hotKey);
        QCOMPARE(hotKey.registerCombo(commandShiftJ), Registration::Registered);
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Refused);
        QVERIFY(press("super+shift+j"));
        QCOMPARE(m_actions, 0);
        QVERIFY(m_window->received(Qt::Key_J));
    }

    void keyWithoutCounterpartIsNotRegistered() {
        LinuxGlobalHotKey hotKey;
        // 10 is the extra key of ISO keyboards beside the left shift.
        QCOMPARE(hotKey.registerCombo(HotKeyCombo{10, CommandFlag, "§"}), Registration::UnknownKey);
    }

    void destroyingTheServiceReleasesTheKey() {
        {
            LinuxGlobalHotKey hotKey;
            QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        }
        QVERIFY(press("super+shift+k"));
        QVERIFY(m_window->received(Qt::Key_K));
    }
};

KELTO_TEST_X11(GlobalHotKeyTest)

// What holds without an X server: the offscreen platform has no X11
// connection, and the press delivery shared by every backend.
class GlobalHotKeyOffscreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutX11EveryRegistrationIsUnavailable() {
        LinuxGlobalHotKey hotKey;
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Unavailable);
        hotKey.unregister();
    }

    void actionRunsOneTurnAfterThePress() {
        FakeGlobalHotKey hotKey;
        int actions = 0;
        QObject::connect(&hotKey, &GlobalHotKey::pressed, [&actions] { ++actions; });
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        hotKey.press();
        QCOMPARE(actions, 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(actions, 1);
    }

    void pressWithoutActionDoesNothing() {
        FakeGlobalHotKey hotKey;
        QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
        hotKey.press();
        QCoreApplication::sendPostedEvents();
        int actions = 0;
        QObject::connect(&hotKey, &GlobalHotKey::pressed, [&actions] { ++actions; });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(actions, 0);
    }

    void pendingPressDiesWithTheService() {
        int actions = 0;
        {
            FakeGlobalHotKey hotKey;
            QObject::connect(&hotKey, &GlobalHotKey::pressed, [&actions] { ++actions; });
            QCOMPARE(hotKey.registerCombo(commandShiftK), Registration::Registered);
            hotKey.press();
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(actions, 0);
    }
};

KELTO_TEST(GlobalHotKeyOffscreenTest)
#include "GlobalHotKeyTest.moc"
