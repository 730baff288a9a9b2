#include "model/providers/AgentAccountChecker.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/ProviderUsageReader.h"
#include "platform/Platform.h"
#include "platform/fake/FakeAppDirectory.h"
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

    // What the fixture reported so far: "ready", "opened", "closed".
    QStringList fixtureEvents() {
        m_fixtureOutput += m_fixture->readAllStandardOutput();
        return QString::fromUtf8(m_fixtureOutput).split(u'\n', Qt::SkipEmptyParts);
    }

    bool fixtureShowsTree() {
        const qint64 processId = m_fixture->processId();
        return offMainThread([processId] { return Platform::get<AccessibleTree>().application(processId) != nullptr; });
    }

    void startFixture(const QStringList& arguments) {
        QVERIFY2(QFileInfo::exists(fixturePath()), qPrintable(fixturePath()));
        m_fixture = m_bus->startProcess(fixturePath(), arguments);
        QVERIFY(m_fixture);
        QTRY_COMPARE_WITH_TIMEOUT(fixtureEvents(), QStringList{"ready"}, 10000);
        // The window registers with the accessibility registry on its own time.
        QTRY_VERIFY_WITH_TIMEOUT(fixtureShowsTree(), 10000);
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
        GrokBotScreen::forgetMenuRead();
        m_fixtureOutput.clear();

        const QString appId = AgentAccountChecker::grokAppId;
        auto apps = std::make_shared<FakeAppDirectory>();
        apps->install(appId, {QStringLiteral("Grok Bot"), {}, {}});
        Platform::install<AppDirectory>(apps);
        Platform::install<Accessibility>(std::make_shared<LinuxAccessibility>(m_bus->connection()));
        Platform::install<AccessibleTree>(std::make_shared<LinuxAccessibleTree>(m_bus->connection()));
        Platform::install<RunningApplications>(std::make_shared<LinuxRunningApplications>(
            QHash<QString, QStringList>{{appId, {fixtureName}}}));
        Platform::install<WindowFocus>(std::make_shared<LinuxWindowFocus>());
        QVERIFY(offMainThread([] { return Platform::get<Accessibility>().isTrusted(); }));
    }

    void cleanup() {
        Platform::clear();
        m_fixture = nullptr;
        m_bus.reset();
        m_home.reset();
    }

    // The usage is only in the account menu: the reader opens it, reads it,
    // closes it again and caches the reading.
    void readsUsageThroughAccountMenu() {
        startFixture({});
        const std::optional<ProviderStatus> card = offMainThread([] { return ProviderUsageReader::grok(); });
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
        QCOMPARE(offMainThread([] { return GrokBotScreen::weeklyPercent(); }), std::optional(percent));
        // A press would show within a few hundred milliseconds.
        QTest::qWait(500);
        QCOMPARE(fixtureEvents(), QStringList{"ready"});
    }
};

KELTO_TEST_X11(GrokBotScreenAccessibilityTest)
#include "GrokBotScreenAccessibilityTest.moc"
