/*
 * Checks how the state of an agent is worked out from the desktop alone, with fakes for installed
 * applications, running processes and accessibility permission. Finding the application comes
 * first and the permission second: only an application that is found and may be controlled counts
 * as signed in. A provider the checker does not know gets the unknown state.
 */
#include "model/providers/AgentAccountChecker.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class AgentAccountCheckerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The Grok Bot application counts when it is installed or runs.
    void grok_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<AgentAccountState>("state");
        // The permission is on here to show that it does not matter as long as the application is
        // not found.
        QTest::newRow("neither installed nor running") << false << false << true << AgentAccountState::missing();
        QTest::newRow("installed, accessibility off") << true << false << false
                                                      << AgentAccountState::needsPermission();
        QTest::newRow("installed, accessibility on") << true << false << true << AgentAccountState::signedIn();
        // A running process is enough, for instance for an application that the directory does not
        // list.
        QTest::newRow("only running, accessibility on") << false << true << true << AgentAccountState::signedIn();
        QTest::newRow("only running, accessibility off") << false << true << false
                                                         << AgentAccountState::needsPermission();
    }

    void grok() {
        QFETCH(bool, installed);
        QFETCH(bool, running);
        QFETCH(bool, trusted);
        QFETCH(AgentAccountState, state);
        const QString appId = AgentAccountChecker::grokAppId;
        auto apps = std::make_shared<FakeAppDirectory>();
        if (installed)
            apps->install(appId, {"Grok Bot", {}, {}});
        auto processes = std::make_shared<FakeRunningApplications>();
        // One process id under the application's id is what makes it count as running.
        if (running)
            processes->setProcessIds(appId, {4242});
        auto accessibility = std::make_shared<FakeAccessibility>();
        accessibility->setTrusted(trusted);
        // The checker is handed references, so the fakes are declared before it and outlive it.
        const AgentAccountChecker checker(*apps, *processes, *accessibility);

        const AgentAccountChecked checked = checker.check(ProviderKind::grok());
        QCOMPARE(checked.state, state);
        // No row yields an identity, not even a signed-in one, so this agent offers nothing to
        // take a fingerprint from.
        QCOMPARE(checked.identity, std::optional<QString>());
    }

    // The fakes are left as created: a kind without a check of its own is reported as unknown, not
    // as missing.
    void userDefinedProviderIsUnknown() {
        const FakeAppDirectory apps;
        const FakeRunningApplications processes;
        const FakeAccessibility accessibility;
        const AgentAccountChecker checker(apps, processes, accessibility);
        QCOMPARE(checker.check(ProviderKind("mine")).state, AgentAccountState::unknown());
    }
};

KELTO_TEST(AgentAccountCheckerTest)
#include "AgentAccountCheckerTest.moc"
