#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/Updater.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace kelto;

Q_DECLARE_METATYPE(UpdateChannel)

// Builds that must not look for updates: preview builds, and public builds
// whose feed address is not allowed.
class UpdaterChannelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::LoopbackHttpServer> m_server;
    std::unique_ptr<Defaults> m_defaults;
    ManualClock m_clock;
    std::shared_ptr<FakeWorkspace> m_workspace;

    // A feed that would announce a newer version to anyone who asked.
    void serveNewerVersion() {
        const QJsonObject feed{{"version", "9.0"}, {"page", "https://kelto.example/9.0"}};
        m_server->respond("/feed.json", test::LoopbackHttpServer::text(200, QJsonDocument(feed).toJson()));
    }

    // Makes every daily check overdue.
    void storeLastCheckDaysAgo(int days) {
        RawDefaults(*m_defaults)
            .set(ShellSettings::lastUpdateCheck.name(), Dates::toReferenceSeconds(m_clock.now().addDays(-days)));
    }

    // Starts the updater, asks it to check and lets days pass on its clock
    // (the daily check runs on it); true when no check is under way and none
    // reached the feed.
    bool neverReachesTheFeed(Updater& updater) {
        updater.start();
        updater.check();
        m_clock.advance(3 * std::chrono::duration<double>(Updater::checkInterval).count());
        return !updater.isChecking() && m_server->requests().isEmpty();
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_server = std::make_unique<test::LoopbackHttpServer>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_workspace = std::make_shared<FakeWorkspace>();
    }

    void cleanup() {
        m_workspace.reset();
        m_defaults.reset();
        m_server.reset();
        m_home.reset();
    }

    void channelFromBuildSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<UpdateChannel>("channel");
        QTest::newRow("public") << "public" << UpdateChannel::Public;
        QTest::newRow("preview") << "preview" << UpdateChannel::Preview;
        QTest::newRow("capital P") << "Public" << UpdateChannel::Preview;
        QTest::newRow("all capitals") << "PUBLIC" << UpdateChannel::Preview;
        QTest::newRow("blank around") << " public " << UpdateChannel::Preview;
        QTest::newRow("empty") << "" << UpdateChannel::Preview;
        QTest::newRow("other name") << "beta" << UpdateChannel::Preview;
    }

    void channelFromBuildSetting() {
        QFETCH(QString, setting);
        QFETCH(UpdateChannel, channel);
        QCOMPARE(updateChannelFromSetting(setting), channel);
    }

    void previewNeverChecksAndSendsChecksToTheSettings() {
        serveNewerVersion();
        storeLastCheckDaysAgo(3);
        Updater::Setup setup;
        setup.channel = UpdateChannel::Preview;
        setup.feed = m_server->url("/feed.json");
        setup.installedVersion = "1.0";
        setup.transport = UpdateFeed::Transport::LoopbackHttpForTests;
        Updater updater(setup, *m_defaults, m_clock, *m_workspace);
        QSignalSpy settingsRequests(&updater, &Updater::generalSettingsRequested);

        QVERIFY(neverReachesTheFeed(updater));
        QCOMPARE(settingsRequests.count(), 1);
        QVERIFY(!updater.canCheck());
        QCOMPARE(updater.availableVersion(), std::nullopt);
        // A date stored by an earlier public build does not show here.
        QCOMPARE(updater.lastCheck(), std::nullopt);
        QVERIFY(m_workspace->openedUrls().isEmpty());
    }

    // Plain http reaches the loopback feed only through the tests' override.
    void publicBuildWithoutAnHttpsFeedCannotCheck() {
        serveNewerVersion();
        storeLastCheckDaysAgo(3);
        Updater::Setup setup;
        setup.channel = UpdateChannel::Public;
        setup.feed = m_server->url("/feed.json");
        setup.installedVersion = "1.0";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no https update feed address"));
        Updater updater(setup, *m_defaults, m_clock, *m_workspace);
        QSignalSpy settingsRequests(&updater, &Updater::generalSettingsRequested);

        QVERIFY(!updater.canCheck());
        QVERIFY(neverReachesTheFeed(updater));
        QCOMPARE(settingsRequests.count(), 0);
        QVERIFY(m_workspace->openedUrls().isEmpty());
    }
};

KELTO_TEST(UpdaterChannelTest)
#include "UpdaterChannelTest.moc"
