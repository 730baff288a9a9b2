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
    const std::pair<const char*, QByteArray> files[] = {
        {"type", type.toUtf8() + '\n'}, {"max_brightness", maximum + '\n'}, {"brightness", current + '\n'}};
    for (const auto& [file, content] : files) {
        QFile out(root + u'/' + name + u'/' + QLatin1String(file));
        if (out.open(QIODevice::WriteOnly))
            out.write(content);
    }
}

std::optional<BrightnessReading> read(DisplayBrightness& brightness) {
    bool answered = false;
    std::optional<BrightnessReading> result;
    brightness.readBrightness(BrightnessScope::AnyDisplay, [&](const std::optional<BrightnessReading>& reading) {
        answered = true;
        result = reading;
    });
    static_cast<void>(QTest::qWaitFor([&] { return answered; }, 3000));
    return result;
}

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

    LinuxDisplayBrightness::Options options() const {
        return {.root = m_root->path(), .session = sessionPath, .timeoutMs = 1000};
    }

private Q_SLOTS:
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
        QTest::newRow("quarter") << QByteArray("400") << QByteArray("100") << std::optional(0.25f);
        QTest::newRow("above its maximum") << QByteArray("400") << QByteArray("900") << std::optional(1.0f);
        QTest::newRow("maximum zero") << QByteArray("0") << QByteArray("0") << std::optional<float>();
        QTest::newRow("not a number") << QByteArray("max") << QByteArray("12") << std::optional<float>();
    }
    void readsTheFirmwareBacklight() {
        QFETCH(QByteArray, maximum);
        QFETCH(QByteArray, current);
        QFETCH(std::optional<float>, level);
        addBacklight(m_root->path(), QStringLiteral("acpi_video0"), QStringLiteral("raw"), "10", "5");
        addBacklight(m_root->path(), QStringLiteral("intel_backlight"), QStringLiteral("firmware"), maximum, current);
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        const std::optional<BrightnessReading> reading = read(brightness);
        QVERIFY(reading);
        QCOMPARE(reading->display, QStringLiteral("intel_backlight"));
        QCOMPARE(reading->level, level);
    }

    void noBacklightReadsNone() {
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        QCOMPARE(read(brightness), std::nullopt);
    }

    // The level goes to the login manager in the device's own steps; a
    // missing login manager, or a display that is not the backlight, is a
    // failed write.
    void writesThroughTheLoginManager() {
        addBacklight(m_root->path(), QStringLiteral("intel_backlight"), QStringLiteral("firmware"), "400", "100");
        LinuxDisplayBrightness brightness(m_bus->connection(), options());
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 0.5f), false);
        QVERIFY(m_bus->startMock(login, sessionPath, QStringLiteral("org.freedesktop.login1.Session")));
        QVERIFY(m_bus->addMethod(login, sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                 QStringLiteral("SetBrightness"), QStringLiteral("ssu"), QString(), QString()));
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 0.5f), true);
        QCOMPARE(write(brightness, QStringLiteral("intel_backlight"), 1.7f), true);
        QCOMPARE(write(brightness, QStringLiteral("../elsewhere"), 0.5f), false);
        QCOMPARE(m_bus->calls(login, sessionPath),
                 QStringList({"SetBrightness backlight intel_backlight 200",
                              "SetBrightness backlight intel_backlight 400"}));
    }
};

KELTO_TEST(LinuxDisplayBrightnessTest)

#include "LinuxDisplayBrightnessTest.moc"
