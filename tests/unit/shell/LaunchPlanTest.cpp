/*
 * Checks what LaunchPlan::decide makes of the stored launch flags and the onboarding switch. Each
 * row fills a fresh settings store, runs the decision once and compares both the returned plan and
 * the flags left behind. The second comparison matters because deciding also writes: a first
 * launch must leave the flags that the next launch reads.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/shell/LaunchPlan.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class LaunchPlanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decidesFromTheBookkeeping_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("onboardingSwitch");
        QTest::addColumn<bool>("startModel");
        QTest::addColumn<bool>("showOnboarding");
        QTest::addColumn<bool>("refreshAccounts");
        QTest::addColumn<QVariantMap>("storedAfter");  // the bookkeeping keys afterwards

        const QVariantMap fresh;
        const QVariantMap begun{{"keltoLaunchedBefore", true}, {"keltoOnboardingStarted", true}};
        const QVariantMap done{{"keltoLaunchedBefore", true}, {"keltoOnboardingStarted", true},
                               {"keltoOnboardingDone", true}};
        const QVariantMap veteran{{"keltoLaunchedBefore", true}};
        const QVariantMap veteranDone{{"keltoLaunchedBefore", true}, {"keltoOnboardingDone", true}};
        // A stored false differs from a missing key. It has to come out of the decision still
        // stored as false, whereas the veteran row without the key gains a true.
        const QVariantMap putOffFalse{{"keltoLaunchedBefore", true}, {"keltoOnboardingDone", false}};

        QTest::newRow("very first launch") << fresh << false << false << true << false << begun;
        QTest::newRow("begun, not finished") << begun << false << false << true << false << begun;
        QTest::newRow("finished") << done << false << true << false << true << done;
        // The switch brings onboarding up again for someone who finished it. The model still
        // starts, but the account refresh is withheld and the stored flags stay as they were.
        QTest::newRow("finished, switch set") << done << true << true << true << false << done;
        QTest::newRow("user from before onboarding") << veteran << false << true << false << true << veteranDone;
        QTest::newRow("stored done=false, never started") << putOffFalse << false << true << false << true << putOffFalse;
        QTest::newRow("first launch with switch") << fresh << true << false << true << false << begun;
    }

    void decidesFromTheBookkeeping() {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, onboardingSwitch);
        QFETCH(bool, startModel);
        QFETCH(bool, showOnboarding);
        QFETCH(bool, refreshAccounts);
        QFETCH(QVariantMap, storedAfter);
        test::TestHome home;
        Defaults defaults(home.path("defaults.json"), {"kelto"});
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            RawDefaults(defaults).set(it.key(), it.value());

        const LaunchPlan plan = LaunchPlan::decide(defaults, onboardingSwitch);
        QCOMPARE(plan, (LaunchPlan{startModel, showOnboarding, refreshAccounts}));
        // A key missing from storedAfter yields an invalid QVariant, so this also proves absence:
        // after a first launch keltoOnboardingDone must not be stored at all.
        for (const char* key : {"keltoLaunchedBefore", "keltoOnboardingStarted", "keltoOnboardingDone"})
            QCOMPARE(RawDefaults(defaults).storedValue(key), storedAfter.value(key));
    }
};

KELTO_TEST(LaunchPlanTest)
#include "LaunchPlanTest.moc"
