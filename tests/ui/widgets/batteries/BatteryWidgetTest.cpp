/*
 * Checks the battery widget, its gauge, help text and day chart against made-up batteries seen
 * from one fixed instant. The widget tests go through batteryStoreRig, which puts a BatteryStore
 * over fake power sources, a fake sleep watch and a manual clock, so a test decides itself when a
 * read is answered and when time moves. The gauge, help and chart tests need no store and pass in
 * their devices, samples and times.
 */
#include "core/Clock.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/batteries/BatteryStore.h"
#include "platform/fake/FakePowerSources.h"
#include "platform/fake/FakeSleepWatch.h"
#include "support/TestRegistry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/batteries/BatteryDayChart.h"
#include "ui/widgets/batteries/BatteryGauge.h"
#include "ui/widgets/batteries/BatteryLabels.h"
#include "ui/widgets/batteries/BatteryPlace.h"
#include "ui/widgets/batteries/BatteryWidget.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The single present of these tests: the rig's clock starts here, phone readings are dated back
// from here and the gauges are told this is now, so an age given to batteryPhone is exact to the
// second.
const QDateTime batteryNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

BatteryDevice batteryMac(int percent, bool charging = false, bool externalPower = false) {
    return {.id = "mac", .name = "Mac", .isInternal = true, .percent = percent, .charging = charging,
            .externalPower = externalPower};
}

// A phone whose reading was taken `age` seconds before batteryNow, so 3600 means an hour old.
// Charging also sets external power.
BatteryDevice batteryPhone(int percent, qint64 age, bool charging = false) {
    return {.id = "companion-p", .name = "Pixel", .percent = percent, .charging = charging,
            .externalPower = charging, .kind = CompanionBatteryKind::Iphone, .observedAt = batteryNow.addSecs(-age)};
}

// The percentages run 5, 15, 25 and so on and tell the devices apart in the expected lists, since
// id and name are the same for all. Ten devices reach 95; an eleventh would get 105.
QList<BatteryDevice> batteryDevices(int count) {
    QList<BatteryDevice> list;
    for (int index = 0; index < count; ++index)
        list.append(batteryPhone(10 * index + 5, 0));
    return list;
}

// A store on fakes, holding `devices` and ready unless told otherwise.
struct batteryStoreRig {
    // Declared ahead of the store, as members are destroyed in reverse: the store goes first,
    // while the clock, fakes and pool it was built with still exist.
    ManualClock clock;
    FakePowerSources power;
    FakeSleepWatch sleep;
    WorkPool pool{"battery widget test", 1};
    std::unique_ptr<BatteryStore> store;

    // Without `ready` the store gets no history at all, which differs from the empty history it
    // gets otherwise: the widget then reports Reading even when batteries are held.
    explicit batteryStoreRig(const QList<BatteryDevice>& held, bool ready = true) {
        clock.setNow(batteryNow);
        store = std::make_unique<BatteryStore>(BatteryStore::Services{power, sleep, clock, pool}, std::nullopt, held,
                                               ready ? std::optional<BatteryHistory>(BatteryHistory{})
                                                     : std::nullopt);
    }

    // The caller owns the view, which has no parent, and no layout sizes it, so the size hint is
    // applied by hand. It is built on the rig's store and clock, so tests declare it after the rig
    // and it is destroyed first.
    std::unique_ptr<BatteryWidget> widget(WidgetSize size) {
        auto view = std::make_unique<BatteryWidget>(size, *store, clock, nullptr);
        view->resize(view->sizeHint());
        return view;
    }
};

// Per place: "-" for an empty one, else the percent; "+" when labelled.
QStringList batteryPlacesOf(const BatteryWidget& view) {
    QStringList list;
    for (const BatteryPlace* place : view.places())
        list.append((place->device() ? QString::number(place->device()->percent) : QString("-")) +
                    (place->labelled() ? "+" : ""));
    return list;
}

}  // namespace

class BatteryWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noticeStandsInForMissingBatteries_data() {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<int>("count");
        QTest::addColumn<BatteryWidget::Content>("content");

        QTest::newRow("not read yet, readings held") << false << false << 2 << BatteryWidget::Content::Reading;
        QTest::newRow("read failed, nothing held") << true << true << 0 << BatteryWidget::Content::Unavailable;
        QTest::newRow("no battery at all") << true << false << 0 << BatteryWidget::Content::NoBattery;
    }

    void noticeStandsInForMissingBatteries() {
        QFETCH(bool, ready);
        QFETCH(bool, readFails);
        QFETCH(int, count);
        QFETCH(BatteryWidget::Content, content);

        batteryStoreRig rig(batteryDevices(count), ready);
        // The missing snapshot has to be in place before the refresh asks for it, and the read
        // answered before a view is made, as content() is checked right after construction.
        if (readFails) {
            rig.power.setSnapshot(std::nullopt);
            rig.store->refresh();
            rig.power.answerReads();
        }
        for (const WidgetSize size : {WidgetSize::Icon, WidgetSize::Large, WidgetSize::WideLarge}) {
            auto view = rig.widget(size);
            QCOMPARE(view->content(), content);
            if (content != BatteryWidget::Content::Batteries)
                QCOMPARE(view->accessibleName(), view->noticeTitle());
        }
    }

    void placesFollowTheStoreOrderAndSize_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("places");

        QTest::newRow("icon") << WidgetSize::Icon << 3 << QStringList{"5"};
        QTest::newRow("tall half") << WidgetSize::TallHalf << 3 << QStringList{"5"};
        // One device on four places: the first empty place still has its label, the next two have
        // none. With three devices, the one empty place is also the first, hence its label in the
        // next row.
        QTest::newRow("large, one") << WidgetSize::Large << 1 << QStringList{"5+", "-+", "-", "-"};
        QTest::newRow("large, three") << WidgetSize::Large << 3 << QStringList{"5+", "15+", "25+", "-+"};
        QTest::newRow("wide, six") << WidgetSize::WideLarge << 6 << QStringList{"5+", "15+", "25+", "35+"};
        QTest::newRow("small, six") << WidgetSize::Small << 6 << QStringList{"5", "15", "25", "35"};
        QTest::newRow("row, one") << WidgetSize::LargeMedium << 1 << QStringList{"5+", "-+", "-+", "-+"};
    }

    void placesFollowTheStoreOrderAndSize() {
        QFETCH(WidgetSize, size);
        QFETCH(int, count);
        QFETCH(QStringList, places);

        batteryStoreRig rig(batteryDevices(count));
        auto view = rig.widget(size);
        QCOMPARE(batteryPlacesOf(*view), places);
        QCOMPARE(view->chart() != nullptr, size == WidgetSize::WideLarge);
    }

    // Charging beats the low level, so 5 percent is green, not red. On battery, red holds at 20
    // and ends at 21, and external power lifts it even at 20. A reading counts as old from 900
    // seconds: the same phone then loses the green and the bolt, shows its own symbol in the
    // secondary ink and gets the badge.
    void gaugeTintSymbolAndBadge_data() {
        QTest::addColumn<BatteryDevice>("device");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("badge");

        QTest::newRow("charging at 5") << batteryMac(5, true, true) << Ink::green() << "bolt.fill" << false;
        QTest::newRow("20 on battery") << batteryMac(20) << Ink::red() << "laptopcomputer" << false;
        QTest::newRow("21 on battery") << batteryMac(21) << SizeInk::primary() << "laptopcomputer" << false;
        QTest::newRow("20 on the adapter") << batteryMac(20, false, true) << SizeInk::primary() << "laptopcomputer" << false;
        QTest::newRow("899 s old, charging") << batteryPhone(50, 899, true) << Ink::green() << "bolt.fill" << false;
        QTest::newRow("900 s old, charging") << batteryPhone(50, 900, true) << SizeInk::secondary() << "iphone" << true;
    }

    void gaugeTintSymbolAndBadge() {
        QFETCH(BatteryDevice, device);
        QFETCH(QColor, tint);
        QFETCH(QString, symbol);
        QFETCH(bool, badge);

        const BatteryGauge gauge{device, 32, batteryNow};
        QCOMPARE(gauge.tint(), tint);
        QCOMPARE(gauge.centreSymbol(), symbol);
        QCOMPARE(gauge.showsOlderBadge(), badge);
        const BatteryGauge empty{std::nullopt, 32, batteryNow};
        QCOMPARE(empty.centreSymbol(), QString());
    }

    void helpTellsStatusAndAge() {
        QCOMPARE(BatteryLabels::help(batteryMac(64)), QString::fromUtf8("Mac \u00b7 64 % \u00b7 Mac"));
        QCOMPARE(BatteryLabels::help(batteryMac(64, false, true)), QString::fromUtf8("Mac \u00b7 64 % \u00b7 ") +
                                                                L("Am Netzteil"));
        const QString older = BatteryLabels::help(batteryPhone(50, 3600, true));
        QVERIFY(older.startsWith(QString::fromUtf8("Pixel \u00b7 50 % \u00b7 ") + L("Wird geladen") +
                                 QString::fromUtf8(" \u00b7 Stand: ")));
    }

    // Shown: one refresh at once, then the list is re-dated every minute
    // without reading the power sources again.
    void shownWidgetRefreshesAndRedatesEachMinute() {
        batteryStoreRig rig({batteryMac(50)});
        auto view = rig.widget(WidgetSize::Large);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_COMPARE(rig.power.readCount(), 1);
        rig.power.answerReads();
        QVERIFY(view->isTicking());
        rig.clock.advance(60);
        QCOMPARE(rig.store->date(), batteryNow.addSecs(60));
        QCOMPARE(rig.power.readCount(), 1);
        view->hide();
    }

    void chartSelectsOnlyHoursWithSamples() {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const QDate day = batteryNow.toTimeZone(zone).date();
        const QDateTime nine = QDateTime(day, QTime(9, 0), zone);
        BatteryHistory history;
        for (const auto& [minute, percent] : QList<QPair<int, int>>{{10, 50}, {25, 49}})
            history.samples.append({nine.addSecs(minute * 60), percent, false, false, "s"});
        BatteryDayChart chart;
        chart.setInputs(history, QDateTime(day, QTime(23, 0), zone), false);
        QCOMPARE(chart.hours().size(), 1);
        QCOMPARE(chart.headerText(), L("%lld Prozentpunkte verbraucht", qint64(1)));
        // Half past nine selects the whole hour from nine to ten, although no sample was taken at
        // that minute. The heading shows the mean of the hour's samples, (50 + 49) / 2 = 49.5.
        chart.select(nine.addSecs(1800));
        QVERIFY(chart.selected());
        QCOMPARE(chart.headerText(), L("%@ · %lld %", QString("09"), qint64(50)));  // 49.5 rounds away from zero
        chart.select(nine.addSecs(3600));  // the end of the hour is the next one, which has no samples
        QVERIFY(!chart.selected());
        // Only the last argument differs from the first call, and it brings the footnote about
        // history that could not be saved.
        chart.setInputs(history, QDateTime(day, QTime(23, 0), zone), true);
        QCOMPARE(chart.footnote(), L("Verlauf konnte nicht gespeichert werden"));
    }
};

KELTO_TEST(BatteryWidgetTest)
#include "BatteryWidgetTest.moc"
