/*
 * Checks how a battery reading is drawn from a snapshot of power sources, and which symbol name a
 * reading gets. The reading rows build their sources with the helper below and alter single
 * fields, while the symbol rows skip the snapshot and pass percent and charging directly.
 */
#include "model/slots/Battery.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kelto;

using MaybeReading = std::optional<Battery::Reading>;

namespace {

// Leaves present at its default, so a row for an empty bay has to clear it.
PowerSource battery(double percentage, bool charging = false) {
    return PowerSource{.type = PowerSourceType::InternalBattery, .name = "BAT0", .percentage = percentage,
                       .charging = charging};
}

}  // namespace

class BatteryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Unsuitable sources are passed over without ending the search: the mouse and the empty bay
    // stand first, yet 70 and 30 are read.
    void readings_data() {
        QTest::addColumn<QList<PowerSource>>("sources");
        QTest::addColumn<MaybeReading>("reading");
        PowerSource mouse = battery(40);
        mouse.type = PowerSourceType::Other;
        PowerSource absent = battery(80);
        absent.present = false;
        QTest::newRow("no battery") << QList<PowerSource>{} << MaybeReading();
        // Rounding would give 63.
        QTest::newRow("cut to whole percent") << QList{battery(62.5)} << MaybeReading({62, false});
        QTest::newRow("charging") << QList{battery(40, true)} << MaybeReading({40, true});
        QTest::newRow("only the computer's own") << QList{mouse, battery(70)} << MaybeReading({70, false});
        QTest::newRow("an empty bay is skipped") << QList{absent, battery(30)} << MaybeReading({30, false});
        // Neither NaN nor a negative charge may turn into 0 percent; both leave no reading.
        QTest::newRow("unreadable charge is skipped")
            << QList{battery(std::numeric_limits<double>::quiet_NaN()), battery(-1)} << MaybeReading();
        QTest::newRow("over-full reads full") << QList{battery(104)} << MaybeReading({100, false});
    }
    void readings() {
        QFETCH(QList<PowerSource>, sources);
        QFETCH(MaybeReading, reading);
        QCOMPARE(Battery::reading(PowerSnapshot{.sources = sources}), reading);
    }

    // The discharging rows fit the nearest quarter: 12 is closer to 0, 13 to 25. While charging
    // the level is left aside, so 5 shows the full symbol with the bolt.
    void symbols_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("12") << 12 << false << "battery.0percent";
        QTest::newRow("13") << 13 << false << "battery.25percent";
        QTest::newRow("37") << 37 << false << "battery.25percent";
        QTest::newRow("38") << 38 << false << "battery.50percent";
        QTest::newRow("63") << 63 << false << "battery.75percent";
        QTest::newRow("88") << 88 << false << "battery.100percent";
        QTest::newRow("charging") << 5 << true << "battery.100percent.bolt";
    }
    void symbols() {
        QFETCH(int, percent);
        QFETCH(bool, charging);
        QFETCH(QString, symbol);
        QCOMPARE(Battery::symbol({percent, charging}), symbol);
    }
};

KELTO_TEST(BatteryTest)

#include "BatteryTest.moc"
