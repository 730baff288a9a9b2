#include "core/Clock.h"
#include "core/SessionFileIndex.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageSources.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/linux/LinuxAccessibility.h"
#include "platform/linux/LinuxAccessibleTree.h"
#include "platform/linux/LinuxRunningApplications.h"
#include "platform/linux/LinuxWindowFocus.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QTest>
#include <QtConcurrent>

#include <memory>

using namespace kelto;

namespace {

const QString fixtureName = QStringLiteral("kelto_fixture_account_menu");
const QString busLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

QString fixturePath() {
    return qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/tests/") + fixtureName;
}

// As the usage round does: off the main thread.
template <typename Function>
auto offMainThread(Function function) {
    return QtConcurrent::run(function).result();
}

}  // namespace

// The reader against a real Qt window on a private accessibility bus: the
// AT-SPI bus launcher and registry on a private session bus, the fixture
// window on the private X server.
class GrokBotScreenAccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    QProcess* m_fixture = nullptr;
    QByteArray m_fixtureOutput;
    const SystemClock m_clock;
    FakeSecretStore m_secrets;
    std::unique_ptr<FakeAppDirectory> m_apps;
    std::unique_ptr<LinuxAccessibility> m_accessibility;
    std::unique_ptr<LinuxAccessibleTree> m_tree;
    std::unique_ptr<LinuxRunningApplications> m_running;
    std::unique_ptr<LinuxWindowFocus> m_focus;
    const SessionFileIndex m_noSessionFiles{QList<QByteArray>()};

    std::unique_ptr<GrokMenuSpacing> m_menuSpacing;
    ProviderUsageReader::ClaudeLinesMemo m_claudeLines;

    UsageSources sources() {
        return {m_clock, m_secrets, *m_apps, *m_accessibility, *m_running, *m_tree, *m_focus, m_noSessionFiles,
                *m_menuSpacing, m_claudeLines};
    }

    // What the fixture reported so far: "ready", "opened", "closed", "synced".
    QStringList fixtureEvents() {
        m_fixtureOutput += m_fixture->readAllStandardOutput();
        return QString::fromUtf8(m_fixtureOutput).split(u'\n', Qt::SkipEmptyParts);
    }

    // Whether the window's tree shows what a reading needs: the account menu
    // button and, when the window shows the usage itself, the percentage.
    bool fixtureShowsTree(bool usageInWindow) {
        const qint64 processId = m_fixture->processId();
        const LinuxAccessibleTree& tree = *m_tree;
        return offMainThread([processId, usageInWindow, &tree] {
            const std::unique_ptr<AccessibleApplication> application = tree.application(processId);
            if (!application)
                return false;
            int budget = GrokBotScreen::walkBudget;
            const auto isMenuButton = [&](const AccessibleElement& element) {
                return GrokBotScreen::label(*application, element) == QStringLiteral("Open account menu");
            };
            if (!GrokBotScreen::element(*application, application->root(), 0, budget, isMenuButton))
                return false;
            budget = GrokBotScreen::walkBudget;
            return !usageInWindow || GrokBotScreen::search(*application, application->root(), 0, budget).has_value();
        });
    }

    void startFixture(const QStringList& arguments) {
        QVERIFY2(QFileInfo::exists(fixturePath()), qPrintable(fixturePath()));
        m_fixture = m_bus->startProcess(fixturePath(), arguments);
        QVERIFY(m_fixture);
        QTRY_COMPARE_WITH_TIMEOUT(fixtureEvents(), QStringList{"ready"}, 10000);
        // The window registers with the accessibility registry, and its
        // elements appear there, on their own time.
        QTRY_VERIFY_WITH_TIMEOUT(fixtureShowsTree(!arguments.isEmpty()), 10000);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QFileInfo(busLauncher).isExecutable())
            QSKIP("at-spi2-core is not installed (scripts/install-deps installs it)");
    }

    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        // --a11y=1 switches accessibility on, as a desktop with it enabled has it.
        QVERIFY(m_bus->startProcess(busLauncher, {"--launch-immediately", "--a11y=1"}, "org.a11y.Bus"));
        m_menuSpacing = std::make_unique<GrokMenuSpacing>(GrokBotScreen::menuSpacingSeconds);
        m_fixtureOutput.clear();

        const QString appId = AgentAccountChecker::grokAppId;
        m_apps = std::make_unique<FakeAppDirectory>();
        m_apps->install(appId, {QStringLiteral("Grok Bot"), {}, {}});
        m_accessibility = std::make_unique<LinuxAccessibility>(m_bus->connection());
        m_tree = std::make_unique<LinuxAccessibleTree>(m_bus->connection());
        m_running =
            std::make_unique<LinuxRunningApplications>(QHash<QString, QStringList>{{appId, {fixtureName}}});
        m_focus = std::make_unique<LinuxWindowFocus>();
        const LinuxAccessibility& accessibility = *m_accessibility;
        QVERIFY(offMainThread([&accessibility] { return accessibility.isTrusted(); }));
    }

    void cleanup() {
        m_fixture = nullptr;
        m_focus.reset();
        m_running.reset();
        m_tree.reset();
        m_accessibility.reset();
        m_apps.reset();
        m_bus.reset();
        m_home.reset();
    }

    // The usage is only in the account menu: the reader opens it, reads it,
    // closes it again and caches the reading.
    void readsUsageThroughAccountMenu() {
        startFixture({});
        const UsageSources reading = sources();
        const std::optional<ProviderStatus> card =
            offMainThread([&reading] { return ProviderUsageReader::grok(reading); });
        QVERIFY(card);
        QCOMPARE(card->fraction, std::optional(0.37));
        QCOMPARE(card->detail, QStringLiteral("Woche"));
        QTRY_COMPARE_WITH_TIMEOUT(fixtureEvents(), (QStringList{"ready", "opened", "closed"}), 5000);
        QVERIFY(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kelto/grok-usage.json")));
    }

    // A usage shown in the window is read without touching the menu: a
    // label's name, or the text of a field that has no name.
    void readsUsageInWindowWithoutMenu_data() {
        QTest::addColumn<QString>("shownIn");
        QTest::addColumn<double>("percent");
        QTest::newRow("label") << "--usage-in-window" << 12.0;
        QTest::newRow("text field") << "--usage-in-text-field" << 55.0;
    }
    void readsUsageInWindowWithoutMenu() {
        QFETCH(QString, shownIn);
        QFETCH(double, percent);
        startFixture({shownIn});
        const UsageSources reading = sources();
        QCOMPARE(offMainThread([&reading] { return GrokBotScreen::weeklyPercent(reading); }), std::optional(percent));
        // A press reaches the window before the reading returns, and the
        // window reports what it did before it answers the sync.
        m_fixture->write("sync\n");
        QTRY_VERIFY(fixtureEvents().contains(QStringLiteral("synced")));
        QCOMPARE(fixtureEvents(), (QStringList{"ready", "synced"}));
    }
};

KELTO_TEST_X11(GrokBotScreenAccessibilityTest)
#include "GrokBotScreenAccessibilityTest.moc"
