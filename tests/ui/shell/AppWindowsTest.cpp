#include "app/AppModel.h"
#include "app/AppWindows.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/ShellSettings.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/shell/AppearancePalette.h"
#include "platform/fake/FakeWindowFocus.h"
#include "platform/linux/LinuxWindowFocus.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QPalette>
#include <QPushButton>
#include <QTest>

using namespace kelto;

// The settings and onboarding windows over the program's services with fake
// platform services.
class AppWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ServicesFixture> m_fixture;
    std::unique_ptr<AppWindows> m_windows;

    Defaults& defaults() { return m_fixture->defaults(); }

    AppWindows& windows() {
        if (!m_windows) {
            AppServices& services = m_fixture->services();
            services.model().setUsageRound(test::ServicesFixture::quietUsageRound());
            m_windows = std::make_unique<AppWindows>(services);
        }
        return *m_windows;
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::ServicesFixture>(); }

    void cleanup() {
        m_windows.reset();
        m_fixture.reset();
    }

    void initialSettingsPage_data() {
        QTest::addColumn<QString>("stored");       // empty: nothing stored
        QTest::addColumn<QString>("environment");  // "-": not set
        QTest::addColumn<SettingsPage>("expected");
        QTest::newRow("nothing") << "" << "-" << SettingsPage::Accounts;
        QTest::newRow("stored page") << "shelf" << "-" << SettingsPage::Shelf;
        QTest::newRow("stored unknown") << "nonsense" << "-" << SettingsPage::Accounts;
        QTest::newRow("environment wins") << "shelf" << "about" << SettingsPage::About;
        QTest::newRow("unknown environment ignored") << "shelf" << "nope" << SettingsPage::Shelf;
    }

    void initialSettingsPage() {
        QFETCH(QString, stored);
        QFETCH(QString, environment);
        QFETCH(SettingsPage, expected);
        if (!stored.isEmpty())
            RawDefaults(defaults()).set("settingsLastPage", stored);
        if (environment != "-")
            m_fixture->options().settingsPageOverride = environment;
        QCOMPARE(windows().settingsPage(), std::optional<SettingsPage>(expected));
    }

    void showSettingsKeepsOrStoresThePage() {
        windows().showSettings(SettingsPage::Chat);
        SettingsWindow* window = windows().settingsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("kelto – Einstellungen"));
        QCOMPARE(window->page(), SettingsPage::Chat);
        QCOMPARE(window->pane()->page(), SettingsPage::Chat);
        QCOMPARE(window->sidebar()->currentRow(), window->sidebar()->rowOf(SettingsPage::Chat));
        QCOMPARE(RawDefaults(defaults()).string("settingsLastPage"), std::optional<QString>("chat"));

        window->close();
        windows().showSettings(std::nullopt);
        QCOMPARE(windows().settingsWindow(), window);  // the same window, kept
        QVERIFY(window->isVisible());
        QCOMPARE(window->page(), SettingsPage::Chat);

        Q_EMIT window->pageChosen(SettingsPage::Keyboard);
        QCOMPARE(RawDefaults(defaults()).string("settingsLastPage"), std::optional<QString>("keyboard"));
    }

    // What asks the model for the settings opens them here.
    void theModelsRequestOpensTheSettings() {
        AppWindows& windows = this->windows();
        Q_EMIT m_fixture->services().model().settingsRequested(SettingsPage::Sections);
        QVERIFY(windows.settingsWindow() && windows.settingsWindow()->isVisible());
        QCOMPARE(windows.settingsWindow()->page(), SettingsPage::Sections);
    }

    void onboardingEndings_data() {
        QTest::addColumn<QString>("ending");  // button name, or "close"
        QTest::addColumn<bool>("doneStored");
        QTest::newRow("finish") << "finish" << true;
        QTest::newRow("later") << "later" << true;
        QTest::newRow("close button") << "close" << false;
    }

    void onboardingEndings() {
        QFETCH(QString, ending);
        QFETCH(bool, doneStored);
        AppModel& model = m_fixture->services().model();
        windows().showOnboarding();
        OnboardingWindow* window = windows().onboardingWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(!model.started());
        if (ending == "close") {
            window->close();
        } else if (ending == "finish") {
            while (window->flow().step() != OnboardingStep::Done)
                window->findChild<QPushButton*>("skip")->click();
            window->findChild<QPushButton*>("next")->click();
        } else {
            window->findChild<QPushButton*>(ending)->click();
        }
        QVERIFY(model.started());
        QVERIFY(!window->isVisible());
        QCOMPARE(RawDefaults(defaults()).boolean("keltoOnboardingDone"), doneStored);

        windows().showOnboarding();
        QCOMPARE(windows().onboardingWindow(), window);
    }

    // The palette follows the stored appearance, also when a reset puts the
    // appearance back to the desktop's.
    void thePaletteFollowsTheStoredAppearance() {
        windows();
        applyAppearancePalette(NotchAppearance::System);
        const QColor system = QGuiApplication::palette().color(QPalette::Window);
        RawDefaults(defaults()).set("notchAppearance", "light");
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() > 200);
        RawDefaults(defaults()).set("notchAppearance", "dark");
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() < 100);
        QVERIFY(QGuiApplication::palette().color(QPalette::Window) != system);
        m_fixture->services().model().resetPreferences();
        QCOMPARE(QGuiApplication::palette().color(QPalette::Window), system);
    }

    // A second start raises the setup window only where the user can see
    // it; otherwise the settings come, so there is always a way in.
    void reopenPrefersAnOnboardingTheUserSees_data() {
        QTest::addColumn<QString>("onboarding");
        QTest::addColumn<bool>("settingsShown");
        QTest::newRow("shown") << "shown" << false;
        QTest::newRow("closed") << "closed" << true;
        QTest::newRow("minimised") << "minimised" << true;
        QTest::newRow("off every screen") << "off screen" << true;
    }

    void reopenPrefersAnOnboardingTheUserSees() {
        QFETCH(QString, onboarding);
        QFETCH(bool, settingsShown);
        windows().showOnboarding();
        OnboardingWindow* setup = windows().onboardingWindow();
        if (onboarding == "closed")
            setup->close();
        else if (onboarding == "minimised")
            setup->showMinimized();
        else if (onboarding == "off screen")
            setup->move(-20000, -20000);
        windows().reopen();
        QCOMPARE(windows().settingsWindow() && windows().settingsWindow()->isVisible(), settingsShown);
        if (!settingsShown)
            QVERIFY(setup->isVisible());
    }

    // The intents and the status item's menu always open the settings,
    // also while the setup window is shown.
    void showingTheSettingsIgnoresTheOnboarding() {
        windows().showOnboarding();
        windows().showSettings(std::nullopt);
        QVERIFY(windows().settingsWindow() && windows().settingsWindow()->isVisible());
    }

    // A settings window destroyed behind the program's back, or one that
    // lost its window on the desktop, is made again rather than "shown"
    // where nothing reaches the screen.
    void aDestroyedSettingsWindowIsMadeAgain_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("its desktop window destroyed") << false;
    }

    void aDestroyedSettingsWindowIsMadeAgain() {
        QFETCH(bool, deleted);
        windows().showSettings(SettingsPage::General);
        SettingsWindow* first = windows().settingsWindow();
        QVERIFY(first->windowHandle() && first->windowHandle()->handle());
        if (deleted)
            delete first;
        else
            first->windowHandle()->destroy();
        windows().showSettings(std::nullopt);
        SettingsWindow* again = windows().settingsWindow();
        QVERIFY(again && again->isVisible());
        QVERIFY(again->windowHandle() && again->windowHandle()->handle());
        QCOMPARE(again->page(), SettingsPage::General);
    }

    // Where the desktop's windows cannot be asked about (a session without
    // X11), a shown window asked for again keeps its native window.
    void aShownWindowKeepsItsNativeWindowWhereTheDesktopCannotBeAsked() {
        m_fixture->fakes().services().windowFocus = std::make_unique<LinuxWindowFocus>();
        windows().showSettings(std::nullopt);
        SettingsWindow* window = windows().settingsWindow();
        const WId shown = window->winId();
        windows().showSettings(std::nullopt);
        QCOMPARE(windows().settingsWindow(), window);
        QCOMPARE(window->winId(), shown);
    }

    // A window shown again comes back on a screen, even where the desktop
    // left it off every screen, and the window manager is asked to bring
    // it forward as a task bar would.
    void theSettingsComeBackOnAScreenAndInFront() {
        windows().showSettings(std::nullopt);
        SettingsWindow* window = windows().settingsWindow();
        window->close();
        window->move(-20000, -20000);
        FakeWindowFocus& focus = m_fixture->fakes().windowFocus();
        focus.openWindow(window->winId());
        windows().showSettings(std::nullopt);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry().center()));
        QVERIFY(focus.activations().contains(window->winId()));
    }

    // The settings window's frame outlives the program: one left off the
    // screens does not keep the next start's window from the user.
    void aStoredFrameOffTheScreensIsNotTakenBack_data() {
        QTest::addColumn<bool>("wholly");
        QTest::newRow("off every screen") << true;
        QTest::newRow("its middle past the right edge") << false;
    }

    void aStoredFrameOffTheScreensIsNotTakenBack() {
        QFETCH(bool, wholly);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        windows().showSettings(std::nullopt);
        windows().settingsWindow()->move(wholly ? QPoint(-20000, -20000) : QPoint(screen.right() - 80, screen.top()));
        QVERIFY(ShellSettings::settingsWindowFrame.isStored(defaults()));
        m_windows.reset();

        windows().showSettings(std::nullopt);
        QVERIFY(screen.contains(windows().settingsWindow()->frameGeometry().center()));
    }

    // The setup window opened again from the settings stands in the middle
    // of the screen like the first time, not where it was left.
    void aReopenedOnboardingIsCentred() {
        windows().showOnboarding();
        OnboardingWindow* setup = windows().onboardingWindow();
        const QPoint centre = setup->frameGeometry().center();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(centre));
        setup->close();
        setup->move(centre + QPoint(300, 200));
        windows().showOnboarding();
        QCOMPARE(setup->frameGeometry().center(), centre);
    }
};

KELTO_TEST(AppWindowsTest)
#include "AppWindowsTest.moc"
