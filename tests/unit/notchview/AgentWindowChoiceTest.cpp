/*
 * Checks the window label that AgentWindowChoice keeps: step() moves it on, resetFrom() sets it
 * from the stored preference, and window() uses it to pick one of a provider's windows. init()
 * builds a chain for each test, from the home through Defaults and FakeHaptics to HapticFeedback
 * and the choice, so a step can be followed down to the recorded haptic call. No label means that
 * the most used window is shown.
 */
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/notchview/AgentWindowChoice.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Id and label are the same, so tests can compare ids where the choice goes by labels.
UsageWindow usageWindow(const QString& label, std::optional<double> fraction) {
    UsageWindow window;
    window.id = label;
    window.label = label;
    window.fraction = fraction;
    return window;
}

ProviderStatus provider(const QString& id, QList<UsageWindow> windows) {
    ProviderStatus status;
    status.id = id;
    status.windows = std::move(windows);
    return status;
}

}  // namespace

// The choice of the usage window the agent views show.
class AgentWindowChoiceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    std::unique_ptr<AgentWindowChoice> m_choice;

    ProviderStatus claude() const {
        // L() looks up the week's label as the expectations do, so both sides stay in the same
        // language.
        return provider("claude", {usageWindow("5 h", 0.2), usageWindow(L("Woche"), 0.7)});
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Registered values apply wherever nothing is stored, so haptics are on and the preference
        // is "urgent" until a test sets its own.
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}, {"notchAgentWindow", "urgent"}});
        m_haptics = std::make_unique<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_choice = std::make_unique<AgentWindowChoice>(*m_feedback);
    }

    // Against the order of init(): the choice was built on the feedback, and the feedback on the
    // defaults and the haptics, so users go before what they use.
    void cleanup() {
        m_choice.reset();
        m_feedback.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void stepsRoundTheCycleWithFeedback() {
        QSignalSpy changed(m_choice.get(), &AgentWindowChoice::labelChanged);
        // "grok" has one window and stands first; the step goes ahead because "claude" after it
        // has two.
        const QList<ProviderStatus> shown{provider("grok", {usageWindow("Limit", 0.5)}), claude()};
        QList<std::optional<QString>> labels;
        for (int i = 0; i < 3; ++i) {
            m_choice->step(shown);
            labels << m_choice->label();
        }
        // From no label to "5 h", on to the week, and back to none.
        QCOMPARE(labels, (QList<std::optional<QString>>{QString("5 h"), L("Woche"), std::nullopt}));
        QCOMPARE(changed.count(), 3);
        // One call for each step, the one that clears the label included.
        QCOMPARE(m_haptics->calls().size(), 3);
        QCOMPARE(m_haptics->calls().first(),
                 (FakeHaptics::Call{HapticPattern::Alignment, HapticTiming::DrawCompleted}));
    }

    void aStepNeedsAProviderWithTwoWindows_data() {
        QTest::addColumn<QList<ProviderStatus>>("shown");
        QTest::newRow("no providers") << QList<ProviderStatus>{};
        // Two windows in total, but one for each provider, which is not enough.
        QTest::newRow("one window each")
            << QList<ProviderStatus>{provider("a", {usageWindow("5 h", 0.1)}), provider("b", {usageWindow("x", 0.3)})};
        QTest::newRow("no windows") << QList<ProviderStatus>{provider("a", {})};
    }

    void aStepNeedsAProviderWithTwoWindows() {
        QFETCH(QList<ProviderStatus>, shown);
        // Starting from "5 h" makes an unwanted step visible, as it would lead to the week.
        m_choice->setLabel(QString("5 h"));
        m_choice->step(shown);
        QCOMPARE(m_choice->label(), QString("5 h"));
        QVERIFY(m_haptics->calls().isEmpty());
    }

    void noFeedbackWhileHapticsAreOff() {
        // Switched off after the feedback object was built, so the later change has to be heeded
        // at the step. The label still moves.
        RawDefaults(*m_defaults).set("notchHaptics", false);
        m_choice->step({claude()});
        QCOMPARE(m_choice->label(), QString("5 h"));
        QVERIFY(m_haptics->calls().isEmpty());
    }

    // Any label the reset left that is not "5 h" steps back to none.
    void anOddLabelStepsToNone() {
        m_choice->setLabel(QString("Monat"));
        m_choice->step({claude()});
        QCOMPARE(m_choice->label(), std::nullopt);
    }

    void resetsFromTheStoredPreference_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::newRow("urgent") << "urgent" << std::optional<QString>();
        QTest::newRow("fiveHours") << "fiveHours" << std::optional<QString>("5 h");
        QTest::newRow("week") << "week" << std::optional<QString>(L("Woche"));
        QTest::newRow("unknown") << "month" << std::optional<QString>();
    }

    void resetsFromTheStoredPreference() {
        QFETCH(QString, stored);
        QFETCH(std::optional<QString>, label);
        // Set beforehand so that the "urgent" and "unknown" rows show the reset clearing a label,
        // not finding none.
        m_choice->setLabel(QString("5 h"));
        RawDefaults(*m_defaults).set("notchAgentWindow", stored);
        m_choice->resetFrom(*m_defaults);
        QCOMPARE(m_choice->label(), label);
        // A label set by the reset takes its place in the cycle: the next step goes from "5 h" to
        // the week.
        if (stored == "fiveHours") {
            m_choice->step({claude()});
            QCOMPARE(m_choice->label(), L("Woche"));
        }
    }

    void theWindowShownForAProvider_data() {
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<ProviderStatus>("status");
        QTest::addColumn<std::optional<QString>>("shownId");
        const ProviderStatus twoWindows =
            provider("claude", {usageWindow("5 h", 0.2), usageWindow(L("Woche"), 0.7)});
        // Has no "5 h" window, so that choice falls to the higher share, "Tag" at 0.9.
        const ProviderStatus custom = provider("custom", {usageWindow("Tag", 0.9), usageWindow("Monat", 0.1)});
        // 0.0 wins over a share that is not known.
        const ProviderStatus unknownShares = provider("x", {usageWindow("a", std::nullopt), usageWindow("b", 0.0)});
        const ProviderStatus ties = provider("y", {usageWindow("first", 0.5), usageWindow("second", 0.5)});
        QTest::newRow("none chosen: the most used") << std::optional<QString>() << twoWindows
                                                    << std::optional<QString>(L("Woche"));
        QTest::newRow("the chosen label") << std::optional<QString>("5 h") << twoWindows
                                          << std::optional<QString>("5 h");
        QTest::newRow("label missing: the most used") << std::optional<QString>("5 h") << custom
                                                      << std::optional<QString>("Tag");
        QTest::newRow("an unknown share counts below nothing used")
            << std::optional<QString>() << unknownShares << std::optional<QString>("b");
        QTest::newRow("among equals the later") << std::optional<QString>() << ties
                                                << std::optional<QString>("second");
        QTest::newRow("no windows") << std::optional<QString>("5 h") << provider("z", {})
                                    << std::optional<QString>();
    }

    void theWindowShownForAProvider() {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(ProviderStatus, status);
        QFETCH(std::optional<QString>, shownId);
        m_choice->setLabel(chosen);
        const std::optional<UsageWindow> shown = m_choice->window(status);
        QCOMPARE(shown ? std::optional<QString>(shown->id) : std::nullopt, shownId);
    }
};

KELTO_TEST(AgentWindowChoiceTest)
#include "AgentWindowChoiceTest.moc"
