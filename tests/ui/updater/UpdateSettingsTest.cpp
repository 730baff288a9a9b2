/*
 * Tests the update settings view against a working Updater whose feed comes from a loopback HTTP
 * server. Each test builds updater, binder and view in that order, so the view goes first when the
 * test ends. It then acts through the view's controls or through the updater and checks widget
 * states, the stored setting and the pages handed to the fake workspace. Feed answers arrive
 * through the event loop, so results that depend on them are awaited with QTRY checks.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/Updater.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/general/UpdateSettings.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

class UpdateSettingsTest : public QObject {
    Q_OBJECT

private:
    // The defaults file lies in the home's directory, so the home is made first in init and
    // dropped last in cleanup.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Defaults> m_defaults;
    // Held by value and not rebuilt in init, so time advanced by one test stays advanced for the
    // next.
    ManualClock m_clock;
    std::shared_ptr<FakeWorkspace> m_workspace;

    // Uses the server, defaults and workspace of the running test, so it works only after init.
    std::unique_ptr<Updater> makeUpdater(UpdateChannel channel, const QString& installedVersion = "1.0") {
        Updater::Setup setup;
        setup.channel = channel;
        setup.feed = m_server->url("/feed.json");
        setup.installedVersion = installedVersion;
        setup.transport = UpdateFeed::Transport::LoopbackHttpForTests;
        return std::make_unique<Updater>(setup, *m_defaults, m_clock, *m_workspace);
    }

    // The version also ends the page address, which is what waitingVersionShowsUntilOpened expects
    // to be opened. Call it before the check that should see it.
    void serveVersion(const QString& version, int delayMs = 0) {
        const QJsonObject feed{{"version", version}, {"page", QString("https://kelto.example/" + version)}};
        Server::Response response = Server::text(200, QJsonDocument(feed).toJson());
        response.delayMs = delayMs;
        m_server->respond("/feed.json", response);
    }

    // Returns null when the view has no such child, which lets a test prove that a control was not
    // built at all rather than merely hidden.
    template <class Widget>
    static Widget* child(const UpdateSettings& view, const char* name) {
        return view.findChild<Widget*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_server = std::make_unique<Server>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_workspace = std::make_shared<FakeWorkspace>();
    }

    void cleanup() {
        m_workspace.reset();
        m_defaults.reset();
        m_server.reset();
        m_home.reset();
    }

    void previewShowsTheNoteInsteadOfTheControls() {
        auto updater = makeUpdater(UpdateChannel::Preview, "");
        SettingsBinder binder(*m_defaults);
        UpdateSettings view(*updater, binder);

        QVERIFY(child<QLabel>(view, "previewNote"));
        QVERIFY(!child<QCheckBox>(view, "automaticChecks"));
        QVERIFY(!child<QPushButton>(view, "checkNow"));
        // A build without a version still names the program.
        QCOMPARE(child<QLabel>(view, "installedVersion")->text(), QString("kelto "));
        QVERIFY(child<QLabel>(view, "lastCheck")->isHidden());
    }

    void checkButtonFollowsTheCheck() {
        // The 300 ms delay holds the answer back long enough for the disabled button to be seen.
        // Version 1.0 equals the installed one.
        serveVersion("1.0", 300);
        auto updater = makeUpdater(UpdateChannel::Public);
        SettingsBinder binder(*m_defaults);
        UpdateSettings view(*updater, binder);
        auto* button = child<QPushButton>(view, "checkNow");
        auto* lastCheck = child<QLabel>(view, "lastCheck");
        QVERIFY(!child<QLabel>(view, "previewNote"));
        QVERIFY(button->isEnabled());
        // isHidden reads the label's own hidden flag. The view is never shown here, so isVisible
        // would be false for every child.
        QVERIFY(lastCheck->isHidden());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(!lastCheck->isHidden());
        // The prefix is 17 characters long, so a size above 17 means that some text follows it.
        QVERIFY2(lastCheck->text().startsWith("Zuletzt gesucht: ") && lastCheck->text().size() > 17,
                 qPrintable(lastCheck->text()));
    }

    void switchWritesTheSetting() {
        auto updater = makeUpdater(UpdateChannel::Public);
        SettingsBinder binder(*m_defaults);
        UpdateSettings view(*updater, binder);
        auto* automatic = child<QCheckBox>(view, "automaticChecks");
        QVERIFY(automatic->isChecked());

        automatic->click();
        QVERIFY(ShellSettings::automaticUpdateChecks.isStored(*m_defaults));
        QCOMPARE(ShellSettings::automaticUpdateChecks.value(*m_defaults), false);
        QVERIFY(!updater->automaticChecks());

        // A change made elsewhere shows too.
        updater->setAutomaticChecks(true);
        QVERIFY(automatic->isChecked());
    }

    void waitingVersionShowsUntilOpened() {
        serveVersion("2.0");
        auto updater = makeUpdater(UpdateChannel::Public);
        SettingsBinder binder(*m_defaults);
        UpdateSettings view(*updater, binder);
        auto* available = child<QLabel>(view, "availableVersion");
        QVERIFY(available->parentWidget()->isHidden());

        updater->start();
        m_clock.advance(0);  // the first daily check is due at once; it runs on the updater's clock
        QTRY_VERIFY(!available->parentWidget()->isHidden());
        QCOMPARE(available->text(), QString("kelto 2.0"));

        // With 2.0 waiting, check() opens its page and the row goes away.
        updater->check();
        QVERIFY(available->parentWidget()->isHidden());
        QCOMPARE(m_workspace->openedUrls(), QList<QUrl>{QUrl("https://kelto.example/2.0")});
    }
};

KELTO_TEST(UpdateSettingsTest)
#include "UpdateSettingsTest.moc"
