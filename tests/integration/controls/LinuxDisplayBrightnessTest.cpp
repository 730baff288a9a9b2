/*
 * Tests reading and setting display brightness without real hardware. A case lays out backlight
 * devices in a temporary folder shaped like sysfs, makes a LinuxDisplayBrightness on a private bus
 * and goes through the helpers read and write, which run the event loop until the callback has
 * answered. What reached the other side is then compared with the requests noted by a scripted
 * DDC/CI client or with the calls logged by a mocked login manager. Bus and folder are new for
 * each case, so a case must add the devices and mocks it relies on.
 */
#include "platform/linux/DdcClient.h"
#include "platform/linux/LinuxDisplayBrightness.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

const QString login = QStringLiteral("org.freedesktop.login1");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c1");

// One backlight device of a fixture sysfs root.
void addBacklight(const QString& root, const QString& name, const QString& type, const QByteArray& maximum,
                  const QByteArray& current) {
    QDir(root).mkpath(name);
    // Each value ends in a newline, as the kernel prints sysfs attributes, so the code under test
    // has to parse "400\n" rather than "400".
    const std::pair<const char*, QByteArray> files[] = {
        {"type", type.toUtf8() + '\n'}, {"max_brightness", maximum + '\n'}, {"brightness", current + '\n'}};
    for (const auto& [file, content] : files) {
        QFile out(root + u'/' + name + u'/' + QLatin1String(file));
        if (out.open(QIODevice::WriteOnly))
            out.write(content);
    }
}

// External displays as a DDC/CI client finds them; what was asked is noted.
class ScriptedDdc final : public DdcClient {
public:
    // Shared by the test and the clients made from it, so the test can change the answers and look
    // at the requests after it has given the clients away.
    struct Script {
        std::optional<Reading> reading;
        bool accepts = true;
        QStringList asked;
    };

    explicit ScriptedDdc(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    std::optional<Reading> firstBrightness() override {
        // Noted before the answer is given, so an empty list proves that no client was asked, and
        // refused requests are listed too.
        m_script->asked << QStringLiteral("read");
        return m_script->reading;
    }
    bool setBrightness(const QString& display, float level) override {
        // arg() prints the level in its shortest form: 1.0 becomes "1" and 0.5 stays "0.5", which
        // is what the write case compares with.
        m_script->asked << QStringLiteral("set %1 %2").arg(display).arg(level);
        return m_script->accepts;
    }

private:
    std::shared_ptr<Script> m_script;
};

std::optional<BrightnessReading> read(DisplayBrightness& brightness,
                                      BrightnessScope scope = BrightnessScope::AnyDisplay) {
    // "No display" is itself an answer and arrives as an empty reading, so a flag tells when to
    // stop. Waiting for a filled result would use up the full 3 seconds whenever there is none.
    bool answered = false;
    std::optional<BrightnessReading> result;
    brightness.readBrightness(scope, [&](const std::optional<BrightnessReading>& reading) {
        answered = true;
        result = reading;
    });
    static_cast<void>(QTest::qWaitFor([&] { return answered; }, 3000));
    return result;
}

// Stays empty if no answer comes within 5 seconds. Empty equals neither true nor false, so a case
// that expects a refusal cannot pass on mere silence.
std::optional<bool> write(DisplayBrightness& brightness, const QString& display, float level) {
    std::optional<bool> result;
    brightness.writeBrightness(display, level, [&](bool ok) { result = ok; });
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    return result;
}

}  // namespace

// The built-in panel's brightness from a fixture backlight folder, set
// through a mocked login manager.
class LinuxDisplayBrightnessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_root;

    // The base that the DDC/CI cases copy and then give a client factory of their own. The timeout
    // of 1000 ms is shorter than the waits in read and write, so those see the answer that follows
    // a timeout.
    LinuxDisplayBrightness::Options options() const {
        return {.root = m_root->path(), .session = sessionPath, .timeoutMs = 1000, .ddc = {}};
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // devices or mocks of another. If the check fails, the test function is not run.
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_bus->isRunning());
    }
    void cleanup() {
        m_bus.reset();
        m_root.reset();
    }

    // The firmware's backlight comes before a raw one; unreadable numbers
    // leave the level unknown.
    void readsTheFirmwareBacklight_data() {
        QTest::addColumn<QByteArray>("maximum");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<std::optional<float>>("level");
        // 100 of 400 steps is 0.25.
        QTest::newRow("quarter") << QByteArray("400") << QByteArray("100") << std::optional(0.25f);
        // 900 / 400 would be 2.25; the level is held at 1.
        QTest::newRow("above its maximum") << QByteArray("400") << QByteArray("900") << std::optional(1.0f);
        // A maximum of zero allows no division, so the level is unknown, while the device is still
        // reported.
        QTest::newRow("maximum zero") << QByteArray("0") << QByteArray("0") << std::optional<float>();
        QTest::newRow("not a number") << QByteArray("max") << QByteArray("12") << std::optional<float>();
    }
    void readsTheFirmwareBacklight() {
        QFETCH(QByteArray, maximum);
        QFETCH(QByteArray, current);
        QFETCH(std::optional<float>, level);
        // The decoy: its 5 of 10 would read as 0.5, a level that no row expects, and its name
        // sorts before intel_backlight, so taking the first name in the folder would fail the
        // comparison below.
        addBacklight(m_root->path(), QStringLiteral("acpi_video0"), QStringLiteral("raw"), "10", "5");
        addBacklight(m_root->path(), QStringLiteral("intel_backlight"), QStringLiteral("firmware"), maximum, current);
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        const std::optional<BrightnessReading> reading = read(brightness);
        QVERIFY(reading);
        QCOMPARE(reading->display, QStringLiteral("intel_backlight"));
        QCOMPARE(reading->level, level);
    }

    // Through the library itself: no display here answers DDC/CI.
    void noBacklightNorExternalDisplayReadsNone() {
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        QCOMPARE(read(brightness), std::nullopt);
    }

    // Without a backlight the first display that answers DDC/CI is read,
    // never for the built-in panel alone; without the client (the module
    // cannot be loaded) there is none.
    void readsAnExternalDisplayWithoutABacklight() {
        auto script = std::make_shared<ScriptedDdc::Script>();
        script->reading = DdcClient::Reading{.display = QStringLiteral("ddc:i2c-3"), .level = 0.64f};
        LinuxDisplayBrightness::Options withDdc = options();
        // Each call makes a new client on the same script, so the requests end up in one list
        // however often a client is made.
        withDdc.ddc = [script] { return std::make_unique<ScriptedDdc>(script); };
        LinuxDisplayBrightness brightness(m_bus->connection(), withDdc);
        QCOMPARE(read(brightness, BrightnessScope::BuiltInOnly), std::nullopt);
        // It is not enough that the answer was none: with BuiltInOnly the external displays must
        // not even be asked.
        QVERIFY(script->asked.isEmpty());
        const std::optional<BrightnessReading> reading = read(brightness);
        QVERIFY(reading);
        QCOMPARE(reading->display, QStringLiteral("ddc:i2c-3"));
        QVERIFY(!reading->builtIn);
        QCOMPARE(reading->level, std::optional(0.64f));

        // Added while the object is alive, so the next read passes only if the folder is looked at
        // again rather than remembered as empty.
        addBacklight(m_root->path(), QStringLiteral("intel_backlight"), QStringLiteral("firmware"), "400", "100");
        QCOMPARE(read(brightness)->display, QStringLiteral("intel_backlight"));
        // Still the single request of the AnyDisplay read above: once there is a backlight, the
        // client is left alone.
        QCOMPARE(script->asked, QStringList{QStringLiteral("read")});
    }

    // A display of DDC/CI is written through the client, clamped; a refusal
    // or a missing client (the module cannot be loaded) is a failed write.
    void writesAnExternalDisplayThroughDdc() {
        auto script = std::make_shared<ScriptedDdc::Script>();
        LinuxDisplayBrightness::Options withDdc = options();
        withDdc.ddc = [script] { return std::make_unique<ScriptedDdc>(script); };
        LinuxDisplayBrightness brightness(m_bus->connection(), withDdc);
        QCOMPARE(write(brightness, QStringLiteral("ddc:i2c-3"), 1.3f), true);
        // Changed in the shared script, so it also takes effect for a client that already exists.
        script->accepts = false;
        QCOMPARE(write(brightness, QStringLiteral("ddc:i2c-3"), 0.5f), false);
        QCOMPARE(script->asked, QStringList({"set ddc:i2c-3 1", "set ddc:i2c-3 0.5"}));

        LinuxDisplayBrightness::Options withoutModule = options();
        // A factory that returns null, unlike the empty factory of options(): the client was
        // wanted but could not be made.
        withoutModule.ddc = [] { return std::unique_ptr<DdcClient>(); };
        LinuxDisplayBrightness missing(m_bus->connection(), withoutModule);
        QCOMPARE(write(missing, QStringLiteral("ddc:i2c-3"), 0.5f), false);
        QCOMPARE(read(missing), std::nullopt);
    }

    // The level goes to the login manager in the device's own steps; a
    // missing login manager, or a display that is not the backlight, is a
    // failed write.
    void writesThroughTheLoginManager() {
        addBacklight(m_root->path(), QStringLiteral("intel_backlight"), QStringLiteral("firmware"), "400", "100");
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        // Has to come before startMock: the backlight exists, but nobody on the bus can set it
        // yet.
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 0.5f), false);
        QVERIFY(m_bus->startMock(login, sessionPath, QStringLiteral("org.freedesktop.login1.Session")));
        // The signature stands for subsystem, device name and level in device steps, the arguments
        // of logind's SetBrightness.
        QVERIFY(m_bus->addMethod(login, sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                 QStringLiteral("SetBrightness"), QStringLiteral("ssu"), QString(), QString()));
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 0.5f), true);
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 1.7f), true);
        QCOMPARE(write(brightness, QStringLiteral("../elsewhere"), 0.5f), false);
        // With a maximum of 400, 0.5 becomes step 200, and 1.7 is clamped to 1 and becomes 400.
        // The unknown display left no entry, so it was turned down before any call went out.
        QCOMPARE(m_bus->calls(login, sessionPath),
                 QStringList({"SetBrightness backlight intel_backlight 200",
                              "SetBrightness backlight intel_backlight 400"}));
    }
};

KELTO_TEST(LinuxDisplayBrightnessTest)

#include "LinuxDisplayBrightnessTest.moc"
