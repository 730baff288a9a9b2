#include "app/AppModel.h"
#include "app/AppWindows.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/providers/AgentAccounts.h"
#include "model/shell/OnboardingFlow.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "ui/onboarding/OnboardingHeader.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/StatusLabel.h"
#include "ui/shell/AppearancePalette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace kelto;

namespace {

const QByteArray validClaudeLogin =
    R"({"claudeAiOauth":{"accessToken":"sk-ant-test","expiresAt":4102444800000}})";

// Whether one of the step's labels says `text`.
bool shows(QWidget* view, const QString& text) {
    for (const QLabel* label : view->findChildren<QLabel*>()) {
        if (label->isVisibleTo(view) && label->text() == text)
            return true;
    }
    return false;
}

StatusLabel* statusOf(QWidget* row) {
    return row->findChild<StatusLabel*>();
}

}  // namespace

// The onboarding window over the program's services with fake platform
// services: its frame, the steps' contents and the keyboard.
class OnboardingWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ServicesFixture> m_fixture;
    std::unique_ptr<AppWindows> m_windows;

    OnboardingWindow& window() {
        if (!m_windows) {
            AppServices& services = m_fixture->services();
            services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
            m_windows = std::make_unique<AppWindows>(services);
        }
        if (!m_windows->onboardingWindow() || !m_windows->onboardingWindow()->isVisible())
            m_windows->showOnboarding();
        return *m_windows->onboardingWindow();
    }
    QPushButton* button(const char* name) { return window().findChild<QPushButton*>(QLatin1String(name)); }
    QWidget* step() { return window().stepView(); }
    AgentAccounts& accounts() { return m_fixture->services().accounts(); }

    void goTo(OnboardingStep target) {
        while (window().flow().step() != target)
            button(window().flow().step() < target ? "skip" : "back")->click();
    }
    // The roster as a finished provider step leaves it, without the
    // account check that step starts.
    void enable(const ProviderKind& kind) {
        ProviderBoardModel& board = m_fixture->services().providerBoard();
        ProviderRoster roster = board.providerRoster();
        roster.set(kind, true);
        board.setProviderRoster(roster);
    }
    void choose(const QString& entryId) {
        goTo(OnboardingStep::Choose);
        window().findChild<QCheckBox*>("choose-" + entryId)->click();
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::ServicesFixture>(); }

    void cleanup() {
        m_windows.reset();
        m_fixture.reset();
    }

    // The header counts the steps; "Zurück" is missing on the first step,
    // "Einrichtung später" and "Überspringen" on the last, "Überspringen"
    // on the first too; the last step's default button is "Zur Notch".
    void theFrameFollowsTheSteps() {
        const OnboardingHeader* header = window().findChild<OnboardingHeader*>();
        for (const OnboardingStep current : OnboardingSteps::all()) {
            goTo(current);
            const int number = int(current) + 1;
            QCOMPARE(header->stepLine(), QStringLiteral("Schritt %1 von 9").arg(number));
            QCOMPARE(header->title(), OnboardingSteps::title(current));
            QCOMPARE(button("back")->isVisible(), current != OnboardingStep::Welcome);
            QCOMPARE(button("later")->isVisible(), current != OnboardingStep::Done);
            QCOMPARE(button("skip")->isVisible(),
                     current != OnboardingStep::Welcome && current != OnboardingStep::Done);
            QCOMPARE(button("next")->text(),
                     current == OnboardingStep::Done ? QStringLiteral("Zur Notch") : QStringLiteral("Weiter"));
            // The content wraps into the window's width; nothing runs off to the side.
            const auto* scroll = window().findChild<QScrollArea*>();
            QVERIFY2(step()->minimumSizeHint().width() <= scroll->viewport()->width(), qPrintable(header->title()));
        }
    }

    // With no provider checked the provider-bound steps say so.
    void stepsWithoutAProviderSaySo() {
        goTo(OnboardingStep::SignIn);
        QVERIFY(shows(step(), "Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen "
                              "→ Anbieter einen hinzufügen."));
        button("next")->click();
        QVERIFY(shows(step(), "Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser "
                              "Schlüsselbund-Zugriff nicht nötig."));
        QVERIFY(!step()->findChild<QPushButton*>("allowClaudeLogin"));
        button("next")->click();
        QVERIFY(shows(step(), "Nichts zu prüfen."));
        QVERIFY(step()->findChild<QPushButton*>("checkAgain")->isEnabled());
    }

    // The check follows the account store: not checked yet (working, no
    // button), a problem with "Einrichten", then connected with the account.
    void theCheckFollowsTheAccounts() {
        enable(ProviderKind::claude());
        goTo(OnboardingStep::Check);
        QWidget* row = step()->findChild<QPushButton*>("setUp-claude")->parentWidget();
        QCOMPARE(statusOf(row)->tone(), StatusLabel::Tone::Working);
        QCOMPARE(statusOf(row)->text(), QStringLiteral("Status nicht geprüft"));
        QVERIFY(!row->findChild<QPushButton*>("setUp-claude")->isVisibleTo(row));

        accounts().apply({AgentAccountState::signedOut(), std::nullopt}, ProviderKind::claude());
        QCOMPARE(statusOf(row)->tone(), StatusLabel::Tone::Attention);
        QCOMPARE(statusOf(row)->text(), QStringLiteral("Anmeldung nötig"));
        QVERIFY(row->findChild<QPushButton*>("setUp-claude")->isVisibleTo(row));

        // A sign-in under way is left alone; a missing tool sends the user
        // to its install page.
        QPushButton* setUp = row->findChild<QPushButton*>("setUp-claude");
        accounts().apply({AgentAccountState::signingIn(), std::nullopt}, ProviderKind::claude());
        QVERIFY(setUp->isVisibleTo(row));
        setUp->click();
        QVERIFY(m_fixture->fakes().workspace().openedUrls().isEmpty());
        QVERIFY(m_fixture->fakes().terminalLauncher().programs().isEmpty());
        accounts().apply({AgentAccountState::missing(), std::nullopt}, ProviderKind::claude());
        setUp->click();
        QCOMPARE(m_fixture->fakes().workspace().openedUrls(),
                 QList<QUrl>{*AgentAccounts::installPage(ProviderKind::claude())});

        accounts().apply({AgentAccountState::signedIn("ada@example.com"), std::nullopt}, ProviderKind::claude());
        QCOMPARE(statusOf(row)->tone(), StatusLabel::Tone::Ok);
        QCOMPARE(statusOf(row)->text(), QStringLiteral("Verbunden · ada@example.com"));
    }

    // Checked but skipped: the roster was not written, so the provider is
    // only available, without a way to set it up here.
    void aSkippedChoiceIsNotSetUp() {
        choose("chatgpt");
        button("skip")->click();
        QVERIFY(step()->findChild<QWidget*>("signIn-codex"));
        goTo(OnboardingStep::Check);
        QWidget* row = step()->findChild<QPushButton*>("setUp-chatgpt")->parentWidget();
        QCOMPARE(statusOf(row)->text(), QStringLiteral("Verfügbar — noch nicht eingerichtet"));
        QCOMPARE(statusOf(row)->tone(), StatusLabel::Tone::Off);
        QVERIFY(!row->findChild<QPushButton*>("setUp-chatgpt")->isVisibleTo(row));
    }

    // One read of Claude Code's login at a time: the button waits for the
    // answer, which is shown below it.
    void claudesLoginIsReadOnceAtATime() {
        m_fixture->fakes().secretStore().write("Claude Code-credentials", "ada", validClaudeLogin);
        enable(ProviderKind::claude());
        goTo(OnboardingStep::ClaudeAccess);
        auto* allow = step()->findChild<QPushButton*>("allowClaudeLogin");
        allow->click();
        QVERIFY(!allow->isEnabled());
        QCOMPARE(allow->text(), QStringLiteral("Lese Eintrag …"));
        allow->click();
        const auto* result = step()->findChild<QLabel*>("claudeLoginResult");
        QTRY_COMPARE(result->text(), QStringLiteral("Zugriff erlaubt. kelto kann Claudes Limits abrufen."));
        QVERIFY(allow->isEnabled());
        QCOMPARE(RawDefaults(m_fixture->defaults()).boolean("claudeKeychainConsent"), std::optional<bool>(true));
        QCOMPARE(m_fixture->fakes().secretStore().readCount(), 1);
    }

    // Claude may be set up while its login is in neither the keyring nor
    // its file: the step names what is missing instead of saying Claude
    // Code is not signed in.
    void aMissingClaudeLoginIsNamed() {
        enable(ProviderKind::claude());
        goTo(OnboardingStep::ClaudeAccess);
        step()->findChild<QPushButton*>("allowClaudeLogin")->click();
        const auto* result = step()->findChild<QLabel*>("claudeLoginResult");
        QTRY_VERIFY(!result->text().isEmpty());
        QVERIFY2(result->text().contains("~/.claude/.credentials.json"), qPrintable(result->text()));
        QVERIFY(result->text().contains(QStringLiteral("„Claude Code-credentials“")));
        QVERIFY(!result->text().contains(QStringLiteral("nicht angemeldet")));
    }

    // Showing the window again after it was closed starts at the first
    // step, with the roster's providers checked.
    void aNewShowingStartsAgain() {
        choose("chatgpt");
        button("next")->click();
        window().close();
        QCOMPARE(window().flow().step(), OnboardingStep::Welcome);
        QCOMPARE(window().flow().chosenKinds(), QList<ProviderKind>{ProviderKind::codex()});
    }

    // Return is "Weiter", Escape and Ctrl+W close the window as its close
    // button does: the model starts, the onboarding stays due.
    void keys_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("ctrl+w") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    void keys() {
        QFETCH(QKeySequence, keys);
        OnboardingWindow& shown = window();
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        QTest::keyClick(&shown, Qt::Key_Return);
        QCOMPARE(shown.flow().step(), OnboardingStep::Accessibility);
        QTest::keySequence(&shown, keys);
        QVERIFY(!shown.isVisible());
        QVERIFY(m_fixture->services().startSequence().started());
        QCOMPARE(RawDefaults(m_fixture->defaults()).boolean("keltoOnboardingDone"), std::optional<bool>(false));
    }

    // Tab reaches every control of every step, and each has a name.
    void tabReachesEveryControl() {
        enable(ProviderKind::claude());
        OnboardingWindow& shown = window();
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        for (const OnboardingStep current : OnboardingSteps::all()) {
            goTo(current);
            QSet<QWidget*> reached;
            for (int press = 0; press < 60; ++press) {
                QTest::keyClick(&shown, Qt::Key_Tab);
                reached.insert(QApplication::focusWidget());
            }
            for (QAbstractButton* control : shown.findChildren<QAbstractButton*>()) {
                if (!control->isVisible() || !control->isEnabled())
                    continue;
                QVERIFY2(reached.contains(control), qPrintable(control->objectName() + " " + control->text()));
                QVERIFY(!control->text().isEmpty() || !control->accessibleName().isEmpty());
            }
        }
    }

    // Pictures of every step in both palettes, for whoever wants to look at
    // them (KELTO_ONBOARDING_PICTURES names the folder).
    void pictures() {
        const QString folder = qEnvironmentVariable("KELTO_ONBOARDING_PICTURES");
        if (folder.isEmpty())
            QSKIP("KELTO_ONBOARDING_PICTURES is not set");
        QVERIFY(QDir().mkpath(folder));
        choose("claude");
        window().findChild<QCheckBox*>("choose-chatgpt")->click();
        button("next")->click();
        for (const NotchAppearance appearance : {NotchAppearance::Light, NotchAppearance::Dark}) {
            applyAppearancePalette(appearance);
            QCoreApplication::processEvents();  // the widgets take the new palette
            for (const OnboardingStep current : OnboardingSteps::all()) {
                window().restart();
                goTo(current);
                const QString name = QStringLiteral("%1/step%2-%3.png")
                                         .arg(folder)
                                         .arg(int(current) + 1)
                                         .arg(appearance == NotchAppearance::Light ? "light" : "dark");
                QVERIFY(window().grab().save(name));
            }
        }
        applyAppearancePalette(NotchAppearance::System);
    }
};

KELTO_TEST(OnboardingWindowTest)
#include "OnboardingWindowTest.moc"
