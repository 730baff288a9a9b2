#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/KeltoDelegate.h"
#include "app/StartSequence.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/NotchModel.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/shell/OnboardingFlow.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/LinuxSecretStore.h"
#include "support/FakeTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/StatusLabel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kelto;

namespace {

constexpr int slow = 30'000;  // the agents' tools and the services run for real

// Claude Code's login as it keeps it, valid for another hour.
QByteArray claudeLogin() {
    return R"({"claudeAiOauth":{"accessToken":"sk-ant-oat-test","expiresAt":)" +
           QByteArray::number(QDateTime::currentDateTimeUtc().addSecs(3600).toMSecsSinceEpoch()) + "}}";
}

// A turn's rate-limit record as Codex writes it into its session file.
QByteArray codexRecord() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return R"({"timestamp":")" + now.toString(Qt::ISODateWithMs).toUtf8() +
           R"(","type":"event_msg","payload":{"type":"token_count","rate_limits":{"primary":{"used_percent":20,)"
           R"("window_minutes":300,"resets_at":)" +
           QByteArray::number(now.addSecs(3600).toSecsSinceEpoch()) + "}}}}\n";
}

std::optional<ProviderStatus> cardOf(const QList<ProviderStatus>& cards, const QString& id) {
    for (const ProviderStatus& card : cards) {
        if (card.id == id)
            return card;
    }
    return std::nullopt;
}

}  // namespace

// A new user's first launch, driven through the onboarding window with the
// mouse and the keyboard: on an empty home with Claude Code and Codex
// installed and signed in, a secret service holding Claude Code's login and
// a notification service, the user checks both agents, allows Claude's
// login to be read and goes to the notch, which then shows both agents'
// usage. Nothing is written into the program's files by hand.
class OnboardingEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<test::FakeTool> m_claude;
    std::unique_ptr<test::FakeTool> m_codex;
    std::unique_ptr<test::LoopbackHttpServer> m_claudeService;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<KeltoDelegate> m_delegate;

    OnboardingWindow& window() { return *m_windows->onboardingWindow(); }
    QWidget* step() { return window().stepView(); }

    void click(QAbstractButton* button) {
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // On its box, which sits at the start of the row.
    void check(QCheckBox* box) {
        QVERIFY(box && box->isVisible() && !box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
        QVERIFY(box->isChecked());
    }
    void clickNext(OnboardingStep expected) {
        QCOMPARE(window().flow().step(), expected);
        click(window().findChild<QPushButton*>("next"));
    }
    // Waits until the step's status line of `row` reads as allowed or connected.
    void waitForOk(const QString& rowName) {
        QWidget* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = step()->findChild<QWidget*>(rowName)) != nullptr, slow);
        StatusLabel* status = row->parentWidget()->findChild<StatusLabel*>();
        QTRY_COMPARE_WITH_TIMEOUT(status->tone(), StatusLabel::Tone::Ok, slow);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->startSecretService());
        QVERIFY(m_bus->startTemplate("notification_daemon"));

        // The two agents as their users have them: installed and signed in,
        // Claude Code's login in the secret service, Codex's last turn on record.
        m_claude = std::make_unique<test::FakeTool>("claude");
        m_claude->setStdout(R"({"loggedIn":true,"email":"ada@example.com","orgId":"org-1"})");
        m_codex = std::make_unique<test::FakeTool>("codex");
        m_codex->setStdout("Logged in using ChatGPT\n");
        m_home->writeFile(".codex/auth.json", "{}");
        m_home->writeFile(".codex/sessions/2026/12/17/rollout-1.jsonl", codexRecord());
        QCOMPARE(LinuxSecretStore().write("Claude Code-credentials", "ada", claudeLogin()), SecretStore::Status::Ok);

        m_claudeService = std::make_unique<test::LoopbackHttpServer>();
        m_claudeService->respond("/api/oauth/usage",
                                 test::LoopbackHttpServer::text(
                                     200, R"({"five_hour":{"utilization":37.5},"seven_day":{"utilization":12}})",
                                     "application/json"));

        AppServices::Options options;
        options.claudeUsageEndpoint = m_claudeService->url("/api/oauth/usage");
        options.updater.feed = QUrl();
        auto defaults = std::make_unique<Defaults>(m_home->configHome() + "/kelto/defaults.json",
                                                   test::plainCommandLine);
        m_services = std::make_unique<AppServices>(std::move(defaults), makeLinuxPlatform(m_bus->connection()),
                                                   options);
        m_windows = std::make_unique<AppWindows>(*m_services);
        m_delegate = std::make_unique<KeltoDelegate>(*m_services, *m_windows);
    }

    void cleanup() {
        m_delegate.reset();
        m_windows.reset();
        m_services.reset();
        m_claudeService.reset();
        m_codex.reset();
        m_claude.reset();
        m_bus.reset();
        m_home.reset();
    }

    void fromAnEmptyHomeToBothAgentsInTheNotch() {
        m_delegate->willFinishLaunching();
        m_delegate->didFinishLaunching();
        QVERIFY(m_windows->onboardingWindow());
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(!m_services->startSequence().started());

        clickNext(OnboardingStep::Welcome);
        QTest::keyClick(&window(), Qt::Key_Return);  // past the accessibility step by keyboard
        QCOMPARE(window().flow().step(), OnboardingStep::Choose);
        check(step()->findChild<QCheckBox*>("choose-claude"));
        check(step()->findChild<QCheckBox*>("choose-chatgpt"));
        clickNext(OnboardingStep::Choose);

        // The roster is written in the catalogue's order, which makes ChatGPT's
        // Codex primary, and both accounts are checked at once.
        QCOMPARE(RawDefaults(m_services->defaults()).stringArray("notchEnabledProviders"),
                 std::optional<QStringList>({"claude", "codex"}));
        QCOMPARE(RawDefaults(m_services->defaults()).string("notchPrimaryProvider"), std::optional<QString>("codex"));
        waitForOk("signIn-claude");
        waitForOk("signIn-codex");
        clickNext(OnboardingStep::SignIn);

        click(step()->findChild<QPushButton*>("allowClaudeLogin"));
        const auto* result = step()->findChild<QLabel*>("claudeLoginResult");
        QTRY_COMPARE_WITH_TIMEOUT(result->text(), QStringLiteral("Zugriff erlaubt. kelto kann Claudes Limits abrufen."),
                                  slow);
        QCOMPARE(RawDefaults(m_services->defaults()).boolean("claudeKeychainConsent"), std::optional<bool>(true));
        clickNext(OnboardingStep::ClaudeAccess);

        waitForOk("setUp-claude");
        waitForOk("setUp-chatgpt");
        clickNext(OnboardingStep::Check);
        clickNext(OnboardingStep::Widgets);
        // The notification service answers: task notifications can be posted.
        QTRY_VERIFY_WITH_TIMEOUT(step()->findChild<StatusLabel*>()->isVisible(), slow);
        QCOMPARE(step()->findChild<StatusLabel*>()->tone(), StatusLabel::Tone::Ok);
        clickNext(OnboardingStep::Notifications);
        clickNext(OnboardingStep::Done);

        QVERIFY(!window().isVisible());
        QVERIFY(m_services->startSequence().started());
        QCOMPARE(RawDefaults(m_services->defaults()).boolean("keltoOnboardingDone"), std::optional<bool>(true));
        QVERIFY(m_services->notchPanel().chrome().card().pinned());

        // Both agents' cards, each with its reading: Claude's from its
        // service with the login read, Codex's from its last turn.
        const NotchModel& notch = m_services->notchModel();
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(notch.providers(), "claude") && cardOf(notch.providers(), "claude")->fraction,
                                 slow);
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(notch.providers(), "codex") && cardOf(notch.providers(), "codex")->fraction,
                                 slow);
        QCOMPARE(notch.providers().first().id, QStringLiteral("codex"));
        QCOMPARE(*cardOf(notch.providers(), "claude")->fraction, 0.375);
        QCOMPARE(*cardOf(notch.providers(), "codex")->fraction, 0.2);
        QVERIFY(!m_claudeService->requests().isEmpty());
    }
};

KELTO_TEST_X11(OnboardingEndToEndTest)
#include "OnboardingEndToEndTest.moc"
