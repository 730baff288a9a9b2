/*
 * Checks how raw power sources become battery devices: decoding one source, ordering a whole list
 * and choosing a symbol. Each check is a pair of slots: Qt Test calls the one ending in _data to
 * build a table, then runs its partner once per row, which fetches the columns by name and type.
 * The helpers at the top build ordinary sources, so a row changes just the property it is about.
 * An empty optional, or an entry missing from the list, means that the source must not become a
 * device.
 */
#include "model/batteries/BatteryDevice.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <limits>

using namespace kelto;

namespace {

// Leaves `charging` at its default, so a row about charging sets it on the result.
PowerSource internal(double percent, PowerSourceState state = PowerSourceState::BatteryPower) {
    return PowerSource{.type = PowerSourceType::InternalBattery, .name = "BAT0", .state = state, .percentage = percent};
}

PowerSource ups(const QString& name, double percent = 90) {
    return PowerSource{.type = PowerSourceType::Ups, .name = name, .state = PowerSourceState::AcPower,
                       .percentage = percent};
}

// Takes the source by value, so the caller's object stays present.
PowerSource absent(PowerSource source) {
    source.present = false;
    return source;
}

// Reduces each device to "id:percent", for example "ups-0-A:90", so that one list comparison
// checks order, identity and charge together.
QStringList ids(const QList<BatteryDevice>& devices) {
    QStringList ids;
    for (const BatteryDevice& device : devices)
        ids.append(device.id + ':' + QString::number(device.percent));
    return ids;
}

}  // namespace

// The tables carry these types through QVariant as metatypes. The macro specialises a template of
// the global namespace, so it stands outside the anonymous one and spells the types out in full.
Q_DECLARE_METATYPE(kelto::PowerSource)
Q_DECLARE_METATYPE(kelto::BatteryDevice)
Q_DECLARE_METATYPE(std::optional<kelto::BatteryDevice>)

class BatteryDeviceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesOneSource_data() {
        QTest::addColumn<PowerSource>("source");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<BatteryDevice>>("expected");

        // Id and name are fixed for the internal battery; the source's own name "BAT0" must not
        // show through.
        const auto mac = [](int percent, bool charging, bool external) {
            return std::optional(BatteryDevice{.id = "mac",
                                               .name = "Dieser Rechner",
                                               .isInternal = true,
                                               .percent = percent,
                                               .charging = charging,
                                               .externalPower = external});
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();

        // In doubles 0.29 * 100 lands just below 29, and 0.57 and 0.58 behave alike. Going through
        // a fraction and then cutting would show 28, 56 and 57.
        QTest::newRow("29 %") << internal(29) << 0 << mac(29, false, false);
        QTest::newRow("57 %") << internal(57) << 0 << mac(57, false, false);
        QTest::newRow("58 %") << internal(58) << 0 << mac(58, false, false);
        QTest::newRow("a third") << internal(100.0 / 3) << 0 << mac(33, false, false);
        // The fraction is cut, not rounded: 66.67 gives 66, just as 73.5 gives 73 for the UPS
        // below.
        QTest::newRow("two thirds round down") << internal(200.0 / 3) << 0 << mac(66, false, false);
        QTest::newRow("full") << internal(100) << 0 << mac(100, false, false);
        QTest::newRow("empty") << internal(0) << 0 << mac(0, false, false);
        // External power and charging are separate: a battery held at 80 % on the adapter reports
        // the first without the second.
        QTest::newRow("charge held on the adapter")
            << internal(80, PowerSourceState::AcPower) << 0 << mac(80, false, true);
        PowerSource charging = internal(40, PowerSourceState::AcPower);
        charging.charging = true;
        QTest::newRow("charging") << charging << 0 << mac(40, true, true);

        // From here on a source is refused outright, not corrected.
        QTest::newRow("absent") << absent(internal(50)) << 0 << std::optional<BatteryDevice>();
        QTest::newRow("unknown power state") << internal(50, PowerSourceState::Unknown) << 0
                                             << std::optional<BatteryDevice>();
        // State and charge are valid here, so the type alone must cause the refusal.
        QTest::newRow("neither battery nor UPS")
            << PowerSource{.type = PowerSourceType::Other, .state = PowerSourceState::AcPower, .percentage = 50} << 0
            << std::optional<BatteryDevice>();
        // The range applies to the raw double: 100.5 is refused although cutting it would give a
        // valid 100. NaN and infinity must be caught before the conversion to int too, since C++
        // leaves that conversion undefined.
        QTest::newRow("negative charge") << internal(-1) << 0 << std::optional<BatteryDevice>();
        QTest::newRow("charge above full") << internal(100.5) << 0 << std::optional<BatteryDevice>();
        QTest::newRow("charge not a number") << internal(nan) << 0 << std::optional<BatteryDevice>();
        QTest::newRow("charge infinite") << internal(infinity) << 0 << std::optional<BatteryDevice>();

        QTest::newRow("named UPS") << ups("Back-UPS", 73.5) << 1
                                   << std::optional(BatteryDevice{.id = "ups-1-Back-UPS", .name = "Back-UPS",
                                                                  .percent = 73, .externalPower = true});
        // The fallback "UPS" fills both the name and the id. The index in the id keeps two
        // nameless units apart.
        QTest::newRow("UPS without name, third listed")
            << ups("") << 2
            << std::optional(BatteryDevice{.id = "ups-2-UPS", .name = "UPS", .percent = 90, .externalPower = true});
    }

    void decodesOneSource() {
        QFETCH(PowerSource, source);
        QFETCH(int, index);
        QFETCH(std::optional<BatteryDevice>, expected);

        QCOMPARE(BatteryDevice::decode(source, index), expected);
    }

    void ordersAndDeduplicates_data() {
        QTest::addColumn<QList<PowerSource>>("sources");
        QTest::addColumn<QStringList>("devices");

        QTest::newRow("first of two internal batteries wins")
            << QList<PowerSource>{internal(20), internal(90)} << QStringList{"mac:20"};
        QTest::newRow("internal battery before an earlier UPS")
            << QList<PowerSource>{ups("A"), internal(50)} << QStringList{"mac:50", "ups-0-A:90"};
        // The number in the id is the position in the full source list, not a count of UPSes: "A"
        // is third and gets 2, because the internal battery uses up position 1.
        QTest::newRow("UPSes keep the platform's order")
            << QList<PowerSource>{ups("B"), internal(50), ups("A")}
            << QStringList{"mac:50", "ups-0-B:90", "ups-2-A:90"};
        // Skipped sources still use up their positions, so "A" keeps 2 even as the only device
        // left.
        QTest::newRow("unshown sources leave the others")
            << QList<PowerSource>{absent(internal(10)), internal(-5), ups("A")} << QStringList{"ups-2-A:90"};
        QTest::newRow("an absent internal battery does not hide a present one")
            << QList<PowerSource>{absent(internal(10)), internal(60)} << QStringList{"mac:60"};
    }

    void ordersAndDeduplicates() {
        QFETCH(QList<PowerSource>, sources);
        QFETCH(QStringList, devices);

        QCOMPARE(ids(BatteryDevice::fromPowerSources(sources)), devices);
    }

    void symbols_data() {
        QTest::addColumn<BatteryDevice>("device");
        QTest::addColumn<QString>("symbol");

        // The internal flag wins over the kind, so Watch has no effect here.
        QTest::newRow("internal, whatever its kind")
            << BatteryDevice{.id = "mac", .isInternal = true, .kind = CompanionBatteryKind::Watch} << "laptopcomputer";
        // This device and "ble-x" below differ only in their id, so the id is what selects the UPS
        // symbol.
        QTest::newRow("UPS") << BatteryDevice{.id = "ups-0-UPS"} << "externaldrive.fill";
        QTest::newRow("companion watch") << BatteryDevice{.id = "companion-w", .kind = CompanionBatteryKind::Watch}
                                         << "applewatch";
        QTest::newRow("phone") << BatteryDevice{.id = "companion-p", .kind = CompanionBatteryKind::Iphone} << "iphone";
        QTest::newRow("mouse") << BatteryDevice{.id = "ble-m", .kind = CompanionBatteryKind::Mouse} << "computermouse";
        QTest::newRow("other accessory") << BatteryDevice{.id = "ble-x"} << "battery.100percent";
    }

    void symbols() {
        QFETCH(BatteryDevice, device);
        QFETCH(QString, symbol);

        QCOMPARE(device.symbol(), symbol);
    }
};

// The class is defined in a source file, so the moc output for its Q_OBJECT has to be included
// after it.
KELTO_TEST(BatteryDeviceTest)
#include "BatteryDeviceTest.moc"
