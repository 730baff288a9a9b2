#include "app/AppModel.h"
#include "app/AppWindows.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/shell/AppearancePalette.h"

#include <QGuiApplication>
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

    void reopenPrefersAVisibleOnboarding() {
        windows().showOnboarding();
        windows().reopen();
        QVERIFY(!windows().settingsWindow());
        windows().onboardingWindow()->close();
        windows().reopen();
        QVERIFY(windows().settingsWindow() && windows().settingsWindow()->isVisible());
    }
};

KELTO_TEST(AppWindowsTest)
#include "AppWindowsTest.moc"
