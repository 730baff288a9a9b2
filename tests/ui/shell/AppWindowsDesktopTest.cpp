#include "app/AppModel.h"
#include "app/AppWindows.h"
#include "platform/linux/LinuxWindowFocus.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/window/SettingsWindow.h"

#include <QTest>

using namespace kelto;
using kelto::test::X11Client;

// The settings and setup windows on a real X server, with the program's own
// view of the desktop. The server runs no window manager: another client
// plays the program that takes a window away and the window manager that
// receives the activation requests.
class AppWindowsDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ServicesFixture> m_fixture;
    std::unique_ptr<AppWindows> m_windows;

    AppWindows& windows() {
        if (!m_windows) {
            m_fixture->fakes().services().windowFocus = std::make_unique<LinuxWindowFocus>();
            AppServices& services = m_fixture->services();
            services.model().setUsageRound(test::ServicesFixture::quietUsageRound());
            m_windows = std::make_unique<AppWindows>(services);
        }
        return *m_windows;
    }

    // Whether the window manager was asked to activate `window`; the
    // requests that have arrived are added to `requests`.
    static bool activationRequested(X11Client& manager, QList<xcb_window_t>& requests, xcb_window_t window) {
        for (const xcb_client_message_event_t& message : manager.takeClientMessages(manager.atom("_NET_ACTIVE_WINDOW")))
            requests << message.window;
        return requests.contains(window);
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::ServicesFixture>(); }

    void cleanup() {
        m_windows.reset();
        m_fixture.reset();
    }

    // A window the program counts as shown whose native window another
    // program destroyed or took off the screen (withdrawn, as some window
    // managers do with the windows of a workspace the user left): asking
    // for it again brings it back on the screen and asks for it to be
    // activated, rather than showing, raising and activating a window the
    // desktop no longer has.
    void aWindowTheDesktopLostComesBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("route");
        QTest::newRow("settings destroyed, settings asked for") << "settings" << "destroyed" << "settings";
        QTest::newRow("settings withdrawn, settings asked for") << "settings" << "withdrawn" << "settings";
        QTest::newRow("settings destroyed, second start") << "settings" << "destroyed" << "reopen";
        QTest::newRow("setup destroyed, second start") << "setup" << "destroyed" << "reopen";
        QTest::newRow("setup withdrawn, second start") << "setup" << "withdrawn" << "reopen";
    }

    void aWindowTheDesktopLostComesBack() {
        QFETCH(QString, window);
        QFETCH(QString, loss);
        QFETCH(QString, route);
        X11Client other;
        QVERIFY(other.connected());
        AppWindows& windows = this->windows();
        QWidget* shown = nullptr;
        if (window == "settings") {
            windows.showSettings(SettingsPage::General);
            shown = windows.settingsWindow();
        } else {
            windows.showOnboarding();
            shown = windows.onboardingWindow();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTRY_VERIFY(other.isViewable(xcb_window_t(shown->winId())));

        const auto lost = xcb_window_t(shown->winId());
        if (loss == "destroyed")
            other.destroyWindow(lost);
        else
            other.unmapWindow(lost);
        QVERIFY(!other.isViewable(lost));
        other.watchRootWindow();
        if (route == "settings")
            windows.showSettings(std::nullopt);
        else
            windows.reopen();

        QWidget* back = window == "settings" ? static_cast<QWidget*>(windows.settingsWindow()) : shown;
        QVERIFY(back && back->isVisible());
        QTRY_VERIFY(other.isViewable(xcb_window_t(back->winId())));
        QList<xcb_window_t> requests;
        QTRY_VERIFY(activationRequested(other, requests, xcb_window_t(back->winId())));
    }

    // A window asked for again, by any route, while the window manager has
    // yet to put it on the screen is not taken for lost: it keeps its native
    // window and is activated once it shows.
    void aWindowTheWindowManagerHasYetToMapIsKept() {
        X11Client manager;
        QVERIFY(manager.manageWindows());
        AppWindows& windows = this->windows();
        windows.showSettings(SettingsPage::General);
        SettingsWindow* window = windows.settingsWindow();
        const auto shown = xcb_window_t(window->winId());
        QVERIFY(!manager.isViewable(shown));

        windows.showSettings(std::nullopt);
        windows.reopen();
        QCOMPARE(windows.settingsWindow(), window);
        QCOMPARE(xcb_window_t(window->winId()), shown);
        manager.mapWindow(shown);
        QList<xcb_window_t> requests;
        QTRY_VERIFY(activationRequested(manager, requests, shown));
    }
};

KELTO_TEST_X11(AppWindowsDesktopTest)
#include "AppWindowsDesktopTest.moc"
