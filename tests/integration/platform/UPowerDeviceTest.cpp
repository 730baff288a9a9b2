/*
 * Feeds property maps, as UPower would report them for one device, to the static
 * LinuxPowerSources::sourceFromDevice() and checks the power source that comes out. No bus or real
 * device is needed. The second argument says whether the whole system runs on battery, and the
 * rows show for which kinds of device it counts and for which the device's own state does.
 */
#include "platform/linux/LinuxPowerSources.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>

using namespace kelto;

// QFETCH and addColumn() carry values in QVariant-like storage, which needs these enums known to
// the meta-type system. The macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(kelto::PowerSourceType)
Q_DECLARE_METATYPE(kelto::PowerSourceState)

// How one UPower device's properties become a power source.
class UPowerDeviceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mapsTheDevice_data() {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<bool>("onBattery");
        QTest::addColumn<PowerSourceType>("type");
        QTest::addColumn<PowerSourceState>("state");
        QTest::addColumn<bool>("charging");

        // Kind and state are UPower's numbers: kind 1 is line power, 2 a battery, 3 a UPS; state 1
        // is charging, 2 discharging, 4 fully charged, 5 waiting to charge, 0 unknown.
        const auto device = [](uint kind, bool powerSupply, uint state) {
            return QVariantMap{{"Type", kind}, {"PowerSupply", powerSupply}, {"State", state},
                               {"Percentage", 50.0}, {"IsPresent", true}, {"Model", "X"}};
        };
        const auto internal = PowerSourceType::InternalBattery;
        const auto ups = PowerSourceType::Ups;
        const auto other = PowerSourceType::Other;
        const auto ac = PowerSourceState::AcPower;
        const auto battery = PowerSourceState::BatteryPower;
        const auto unknown = PowerSourceState::Unknown;

        QTest::newRow("laptop battery discharging") << device(2, true, 2) << true << internal << battery << false;
        QTest::newRow("laptop battery charging") << device(2, true, 1) << false << internal << ac << true;
        // Held at a charge limit: not charging, yet on the adapter.
        QTest::newRow("laptop battery held") << device(2, true, 5) << false << internal << ac << false;
        // The device cannot tell, so the system flag decides: not on battery means on the adapter.
        QTest::newRow("laptop battery of unknown state") << device(2, true, 0) << false << internal << ac << false;
        // Same kind and state as the discharging laptop battery; PowerSupply false alone turns it
        // from InternalBattery into Other.
        QTest::newRow("battery of a peripheral") << device(2, false, 2) << true << other << battery << false;
        QTest::newRow("line power") << device(1, true, 0) << false << other << unknown << false;
        // The flag contradicts the state here and in the next row, and the state wins: a UPS is
        // judged by what it reports itself. With state 0 it stays Unknown rather than falling back
        // on the flag.
        QTest::newRow("UPS on mains") << device(3, true, 4) << true << ups << ac << false;
        QTest::newRow("UPS discharging") << device(3, true, 2) << false << ups << battery << false;
        QTest::newRow("UPS of unknown state") << device(3, true, 0) << false << ups << unknown << false;
        // A QVariant holding the text "2" would convert to the number 2, a battery. Other is
        // expected, so the stored type counts and not just the convertible value.
        QTest::newRow("kind of the wrong type")
            << QVariantMap{{"Type", "2"}, {"PowerSupply", true}, {"State", 2u}} << true << other << battery << false;
    }

    void mapsTheDevice() {
        QFETCH(QVariantMap, properties);
        QFETCH(bool, onBattery);
        QFETCH(PowerSourceType, type);
        QFETCH(PowerSourceState, state);
        QFETCH(bool, charging);

        const PowerSource source = LinuxPowerSources::sourceFromDevice(properties, onBattery);
        QCOMPARE(source.type, type);
        QCOMPARE(source.state, state);
        QCOMPARE(source.charging, charging);
    }

    void readsNameLevelAndPresence() {
        const PowerSource source = LinuxPowerSources::sourceFromDevice(
            {{"Type", 3u}, {"Model", "Back-UPS"}, {"Percentage", 73.5}, {"IsPresent", false}}, false);
        QCOMPARE(source.name, "Back-UPS");
        QCOMPARE(source.percentage, 73.5);
        QCOMPARE(source.present, false);

        // Missing values: present, no name, and a level that is no number.
        const PowerSource bare = LinuxPowerSources::sourceFromDevice({{"Type", 3u}}, false);
        QCOMPARE(bare.present, true);
        QCOMPARE(bare.name, QString());
        // A level of 0 would read as an empty battery; NaN keeps an unstated level apart from it.
        QVERIFY(std::isnan(bare.percentage));
    }
};

KELTO_TEST(UPowerDeviceTest)
#include "UPowerDeviceTest.moc"
