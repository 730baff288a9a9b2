#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/batteries/BatteryStore.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "platform/fake/FakePowerSources.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

PowerSnapshot laptop(double percent, bool ac = false) {
    PowerSource battery{.type = PowerSourceType::InternalBattery,
                        .state = ac ? PowerSourceState::AcPower : PowerSourceState::BatteryPower,
                        .percentage = percent};
    return PowerSnapshot{.sources = {battery}, .onAcPower = ac};
}

QList<NotchPage> pagesWith(const QList<QList<NotchWidget>>& widgetsPerPage) {
    QList<NotchPage> pages;
    for (const QList<NotchWidget>& widgets : widgetsPerPage)
        pages.append(NotchPage(QString("page%1").arg(pages.size()), widgets));
    return pages;
}

QStringList described(const QList<BatteryDevice>& devices) {
    QStringList texts;
    for (const BatteryDevice& device : devices)
        texts.append(device.id + ':' + QString::number(device.percent));
    return texts;
}

}  // namespace

class BatteryStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<PageEditing> m_editing;
    std::unique_ptr<NotchPages> m_pages;
    std::unique_ptr<FakePowerSources> m_power;
    std::unique_ptr<BatteryStore> m_store;

    BatteryStore& store() { return *m_store; }
    FakePowerSources& power() { return *m_power; }

    void placeBattery(bool placed) {
        m_pages->replace(placed ? pagesWith({{NotchWidget::Timer}, {NotchWidget::Battery}})
                                : pagesWith({{NotchWidget::Timer}, {NotchWidget::Music}}));
    }

    // Wires the store with the battery widget placed or not.
    void watchWith(bool placed) {
        placeBattery(placed);
        store().watch(*m_pages);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_editing = std::make_unique<PageEditing>();
        m_pages = std::make_unique<NotchPages>(*m_defaults, *m_editing);
        m_power = std::make_unique<FakePowerSources>();
        m_power->setSnapshot(laptop(64));
        m_store = std::make_unique<BatteryStore>(*m_power, *m_clock);
    }

    void cleanup() {
        m_store.reset();
        m_power.reset();
        m_pages.reset();
        m_editing.reset();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    void recordsOnlyWhileABatteryWidgetIsPlaced() {
        watchWith(false);
        QVERIFY(!store().recording());
        QCOMPARE(power().watcherCount(), 0);
        QCOMPARE(power().readCount(), 0);
        power().change(laptop(50));
        QCOMPARE(power().readCount(), 0);

        placeBattery(true);
        QVERIFY(store().recording());
        QCOMPARE(power().watcherCount(), 1);
        QCOMPARE(power().readCount(), 1);  // one read at once
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:50"});
        QVERIFY(store().ready());

        power().change(laptop(49));  // followed while placed
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:49"});

        placeBattery(false);
        QVERIFY(!store().recording());
        QCOMPARE(power().watcherCount(), 0);
    }

    // A read under way when recording switches belongs to the old state.
    void readFromBeforeASwitchIsDropped_data() {
        QTest::addColumn<bool>("placedAtFirst");

        QTest::newRow("widget removed while reading") << true;
        QTest::newRow("widget placed while a plain refresh reads") << false;
    }

    void readFromBeforeASwitchIsDropped() {
        QFETCH(bool, placedAtFirst);

        watchWith(placedAtFirst);
        if (!placedAtFirst)
            store().refresh();
        QCOMPARE(power().pendingReads(), 1);
        placeBattery(!placedAtFirst);
        power().answerOldestRead();
        QVERIFY(!store().ready());
        QVERIFY(store().devices().isEmpty());

        // Placing the widget started a read of its own, which counts.
        QCOMPARE(power().pendingReads(), placedAtFirst ? 0 : 1);
        power().answerReads();
        QCOMPARE(store().ready(), !placedAtFirst);
        store().refresh();  // the dropped read left no refresh stuck
        QCOMPARE(power().pendingReads(), 1);
    }

    void changeWhileReadingStartsNoSecondRead() {
        watchWith(true);
        const QDateTime before = store().date();
        m_clock->advance(30);
        power().change(laptop(40));
        QCOMPARE(power().readCount(), 1);
        QCOMPARE(store().date(), before.addSecs(30));
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:40"});
    }

    void unreadableSourcesAreReported() {
        watchWith(true);
        power().setSnapshot(std::nullopt);
        power().answerReads();
        QVERIFY(store().ready());
        QVERIFY(store().readFailed());
        QVERIFY(store().devices().isEmpty());

        power().change(laptop(80, true));
        power().answerReads();
        QVERIFY(!store().readFailed());
        QCOMPARE(described(store().devices()), QStringList{"mac:80"});
    }

    // A computer without power-source service or battery is not a failure.
    void noBatteryIsAnEmptyList() {
        power().setSnapshot(PowerSnapshot{});
        watchWith(true);
        power().answerReads();
        QVERIFY(store().ready());
        QVERIFY(!store().readFailed());
        QVERIFY(store().devices().isEmpty());
    }

    void watchWiresOnce() {
        watchWith(true);
        NotchPages other(*m_defaults, *m_editing);
        store().watch(other);  // ignored: the first page store stays in charge
        other.replace(pagesWith({{NotchWidget::Timer}}));
        QVERIFY(store().recording());
        placeBattery(false);
        QVERIFY(!store().recording());
    }
};

KELTO_TEST(BatteryStoreTest)
#include "BatteryStoreTest.moc"
