/*
 * Runs the battery store against a fake power service, a fake sleep watch and a manual clock, so
 * each test decides when something changes and when a read is answered. Placing or removing the
 * battery widget switches recording; while it is on, a power change starts a read, and the answer
 * updates the devices and adds a history sample. Reads stay pending until a test answers them,
 * which lets tests put a switch, a change or sleep in between. History files are loaded and saved
 * through a work pool, so tests wait for it and then process events before they look at the
 * outcome.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/batteries/BatteryStore.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "core/Dates.h"
#include "core/SetAside.h"
#include "core/WorkPool.h"
#include "model/batteries/BatteryReadingSource.h"
#include "platform/fake/FakePowerSources.h"
#include "platform/fake/FakeSleepWatch.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Sets the battery's state and the snapshot's own flag from the same value, so the two cannot
// contradict each other.
PowerSnapshot laptop(double percent, bool ac = false) {
    PowerSource battery{.type = PowerSourceType::InternalBattery,
                        .state = ac ? PowerSourceState::AcPower : PowerSourceState::BatteryPower,
                        .percentage = percent};
    return PowerSnapshot{.sources = {battery}, .onAcPower = ac};
}

// Pages are named by the list's size before each append: page0, page1 and so on.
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

// Readings published by hand, as the companion bridge or the accessory
// monitor would.
class storeHandReadings : public BatteryReadingSource {
public:
    QList<CompanionBatteryReading> readings() const override { return m_readings; }
    void publish(const QList<CompanionBatteryReading>& readings) {
        // Stored before the signal goes out, since a receiver may call `readings` at once and must
        // get the new list.
        m_readings = readings;
        Q_EMIT readingsChanged();
    }

private:
    QList<CompanionBatteryReading> m_readings;
};

// The percentage is not checked, so a test can build an invalid reading such as 101 %.
CompanionBatteryReading storeReading(const QString& id, CompanionBatteryKind kind, const QDateTime& observedAt,
                                qint64 percent = 50) {
    return {id, id.toUpper(), kind, percent, false, observedAt};
}

// Writes through the real encoder, so the content follows the format that the store reads.
QByteArray storeHistoryDocument(const QList<QPair<double, int>>& samples) {
    BatteryHistory history;
    for (const auto& [seconds, percent] : samples)
        history.samples.append({*Dates::fromReferenceSeconds(seconds), percent, false, false, "s"});
    return history.encode();
}

}  // namespace

class BatteryStoreTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order they are built, with the store last because it works on the others.
    // `m_offers` is a plain member and lasts across tests; the rest are rebuilt for each one.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Defaults> m_defaults;
    WidgetOffers m_offers;
    std::unique_ptr<PageEditing> m_editing;
    std::unique_ptr<NotchPages> m_pages;
    std::unique_ptr<FakePowerSources> m_power;
    std::unique_ptr<FakeSleepWatch> m_sleep;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<BatteryStore> m_store;

    QString historyFile() const { return m_home->path("data/kelto/BatteryHistory.json"); }

    // A store that keeps its history in `file`, once it has loaded it.
    void makeStore(std::optional<QString> file) {
        // The old store goes before the new one is built, so two never share the fakes or the
        // history file.
        m_store.reset();
        m_store = std::make_unique<BatteryStore>(BatteryStore::Services{*m_power, *m_sleep, *m_clock, *m_pool},
                                                 std::move(file));
        // Lets the pool finish the load first, then delivers the result to this thread; a test
        // that looked earlier could find an empty history.
        m_pool->drain();
        QCoreApplication::processEvents();
    }

    // Records one sample of the internal battery at `percent`.
    void sample(int percent, double after = 120) {
        m_clock->advance(after);
        power().change(laptop(percent));
        power().answerReads();
    }

    BatteryStore& store() { return *m_store; }
    FakePowerSources& power() { return *m_power; }

    // Both layouts have two pages and differ only in the second widget, so what changes is the
    // battery widget and not the number of pages.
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
    // Qt Test calls this before each test row, so no row sees the fakes or files of another.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_editing = std::make_unique<PageEditing>(m_offers);
        m_pages = std::make_unique<NotchPages>(*m_defaults, *m_editing, m_offers);
        m_power = std::make_unique<FakePowerSources>();
        m_power->setSnapshot(laptop(64));
        m_sleep = std::make_unique<FakeSleepWatch>();
        m_pool = std::make_unique<WorkPool>("battery test", 1);
        // Starts without a history file; tests that need one call `makeStore` again.
        makeStore(std::nullopt);
    }

    void cleanup() {
        // Taken down in reverse order of construction, the store first, as it still refers to the
        // pool, the fakes and the clock.
        m_store.reset();
        m_pool.reset();
        m_sleep.reset();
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
        // Without a watcher the change goes unnoticed, but the fake keeps the new snapshot: the
        // first read after placing the widget gives 50, not 64.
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
        // With no widget placed nothing reads by itself, so an explicit refresh supplies the read
        // that the switch is to overtake.
        if (!placedAtFirst)
            store().refresh();
        QCOMPARE(power().pendingReads(), 1);
        placeBattery(!placedAtFirst);
        // Only the oldest read is answered, because in the second row placing the widget has
        // already queued another that must stay open.
        power().answerOldestRead();
        QVERIFY(!store().ready());
        QVERIFY(store().devices().isEmpty());

        // Placing the widget started a read of its own, which counts.
        QCOMPARE(power().pendingReads(), placedAtFirst ? 0 : 1);
        power().answerReads();
        QCOMPARE(store().ready(), !placedAtFirst);
        // If dropping a read left the store believing that it was still reading, this refresh
        // would start nothing and the count would stay at 0.
        store().refresh();  // the dropped read left no refresh stuck
        QCOMPARE(power().pendingReads(), 1);
    }

    void changeWhileReadingStartsNoSecondRead() {
        watchWith(true);
        const QDateTime before = store().date();
        m_clock->advance(30);
        power().change(laptop(40));
        QCOMPARE(power().readCount(), 1);
        // The date moves with the change itself, before any read is answered.
        QCOMPARE(store().date(), before.addSecs(30));
        // The fake answers with the snapshot it holds now, so the one open read already brings 40.
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:40"});
    }

    void unreadableSourcesAreReported() {
        watchWith(true);
        // An empty optional stands for a failed read, whereas a default PowerSnapshot means that
        // there is nothing to report.
        power().setSnapshot(std::nullopt);
        power().answerReads();
        // Ready means that an answer has arrived, even a failed one.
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
        NotchPages other(*m_defaults, *m_editing, m_offers);
        store().watch(other);  // ignored: the first page store stays in charge
        other.replace(pagesWith({{NotchWidget::Timer}}));
        // `other` holds no battery widget, so following it would have stopped recording.
        QVERIFY(store().recording());
        placeBattery(false);
        QVERIFY(!store().recording());
    }

    void readingsOfOtherDevicesAreMergedAfterThePowerSources() {
        storeHandReadings companions;
        storeHandReadings accessories;
        placeBattery(false);
        store().watch(*m_pages, &companions, &accessories);
        // Nothing is recorded here, so the power source enters the list through a plain refresh.
        store().refresh();
        power().answerReads();
        const QDateTime now = m_clock->now();
        // "p" is exactly seven days old and stays. "old" is one second past that, "ahead" lies 61
        // s in the future and "bad" has 101 %, so these three are left out.
        companions.publish({storeReading("w", CompanionBatteryKind::Watch, now),
                            storeReading("p", CompanionBatteryKind::Iphone, now.addSecs(-604'800)),
                            storeReading("old", CompanionBatteryKind::Watch, now.addSecs(-604'801)),
                            storeReading("ahead", CompanionBatteryKind::Watch, now.addSecs(61)),
                            storeReading("bad", CompanionBatteryKind::Watch, now, 101)});
        // Accessories have the same age limit but not the 60 s limit on the future: "k" is an hour
        // ahead and stays. The id "w" is also used by a companion; the prefixes "companion-" and
        // "ble-" keep the two apart.
        accessories.publish({storeReading("k", CompanionBatteryKind::Keyboard, now.addSecs(3600)),
                             storeReading("w", CompanionBatteryKind::Mouse, now),
                             storeReading("gone", CompanionBatteryKind::Mouse, now.addSecs(-604'801))});
        QCOMPARE(described(store().devices()),
                 (QStringList{"mac:64", "companion-p:50", "companion-w:50", "ble-k:50", "ble-w:50"}));
        QVERIFY(!store().recording());  // merged whether recording or not

        // The minute tick's merge lets a reading that has grown too old go.
        m_clock->advance(1);
        store().mergeDevices();
        QCOMPARE(described(store().devices()),
                 (QStringList{"mac:64", "companion-w:50", "companion-ahead:50", "ble-k:50", "ble-w:50"}));
    }

    void samplesAreRecordedSavedAndLoadedAgain() {
        makeStore(historyFile());
        watchWith(true);
        power().answerReads();
        sample(63);
        sample(62);
        // Saves run in the pool, so wait for them and then process events, or `saveFailed` would
        // be checked before the outcome is in.
        store().waitForSaves();
        QCoreApplication::processEvents();
        QVERIFY(!store().saveFailed());
        QCOMPARE(store().history().samples.size(), 3);
        const BatteryHistory saved = store().history();

        // Samples later than the new store's creation are not taken.
        m_clock->advance(-100);
        makeStore(historyFile());
        QCOMPARE(store().history().samples, saved.samples.first(2));
    }

    void unplacedWidgetOrNoBatteryRecordsNothing() {
        makeStore(historyFile());
        watchWith(false);
        // The refresh fills the device list, but without the widget it must not add to the
        // history.
        store().refresh();
        power().answerReads();
        QVERIFY(store().history().samples.isEmpty());
        placeBattery(true);
        // Placing the widget has started a read; it is answered without a battery, so there is no
        // level to record.
        power().setSnapshot(PowerSnapshot{});
        power().answerReads();
        QVERIFY(store().history().samples.isEmpty());
        // With nothing recorded, no file may be created either.
        QVERIFY(!QFile::exists(historyFile()));
    }

    // A history file that cannot be taken is kept aside, never lost.
    void unreadableHistoryIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("taken");

        const QByteArray good = storeHistoryDocument({{800'000'000, 70}});
        QTest::newRow("not json") << QByteArray("{\"samples\": [") << false;
        QTest::newRow("key missing") << QByteArray(R"({"samples":[{"date":1,"percent":5,"charging":false,"session":"s"}]})")
                                     << false;
        // Blanks after the document keep the JSON valid, so the size alone separates this row from
        // the next. The limit of 2,000,000 bytes is inclusive.
        QTest::newRow("exactly the limit") << good + QByteArray(2'000'000 - good.size(), ' ') << true;
        QTest::newRow("one byte over") << good + QByteArray(2'000'001 - good.size(), ' ') << false;
    }

    void unreadableHistoryIsSetAside() {
        QFETCH(QByteArray, content);
        QFETCH(bool, taken);

        // Puts the stored sample 100 s in the past. It must be neither later than the clock nor
        // older than seven days, or it would be missing for another reason than the file's
        // content.
        m_clock->setNow(*Dates::fromReferenceSeconds(800'000'100));
        m_home->writeFile("data/kelto/BatteryHistory.json", content);
        makeStore(historyFile());
        watchWith(true);
        power().answerReads();
        // The answered read adds one sample in each case, so a file that was taken gives 2 and a
        // refused one gives 1.
        QCOMPARE(store().history().samples.size(), taken ? 2 : 1);
        QCOMPARE(SetAside::kept(m_home->path("data/kelto"), "BatteryHistory").size(), taken ? 0 : 1);
        store().waitForSaves();
        QCoreApplication::processEvents();
        QVERIFY(!store().saveFailed());
    }

    void failedSaveIsReportedUntilASaveSucceeds() {
        // A plain file at the folder's path makes it impossible to create the folder, so the save
        // fails on any platform.
        m_home->writeFile("blocked", "a file where the folder should be");
        const QString file = m_home->path("blocked/BatteryHistory.json");
        makeStore(file);
        // Must come after `makeStore`, which replaces the store that the spy listens to.
        QSignalSpy failed(&store(), &BatteryStore::saveFailedChanged);
        watchWith(true);
        power().answerReads();
        store().waitForSaves();
        // The outcome reaches this thread through the event loop, so the check is repeated until
        // it arrives.
        QTRY_VERIFY(store().saveFailed());
        QCOMPARE(store().history().samples.size(), 1);  // kept in memory

        // With the obstacle gone the next save can succeed, but something must trigger it: the new
        // sample does.
        QVERIFY(QFile::remove(m_home->path("blocked")));
        sample(60);
        store().waitForSaves();
        QTRY_VERIFY(!store().saveFailed());
        // Two samples in the file show that a save writes the whole history, including the sample
        // whose own save had failed.
        QCOMPARE(BatteryHistory::decode([&] {
                     QFile saved(file);
                     return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
                 }())->samples.size(),
                 2);
        // One signal for the failure and one for the recovery; a save that does not change the
        // state sends none.
        QCOMPARE(failed.count(), 2);
    }

    // Sleep and wake start a new session and drop a read under way; waking
    // reads at once.
    void sleepAndWakeBreakTheSession() {
        watchWith(true);
        power().answerReads();
        const QString before = store().session();
        // Leaves a read open so that sleep has something to interrupt.
        store().refresh();
        QCOMPARE(power().pendingReads(), 1);
        m_sleep->sleep();
        QVERIFY(store().session() != before);
        power().setSnapshot(laptop(10));
        // The interrupted read would now bring 10, so a device still at 64 shows that its answer
        // was ignored.
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:64"});  // dropped

        m_clock->advance(3600);
        m_sleep->wake();
        // Exactly one read is open: the one that waking started, as the dropped read no longer
        // counts.
        QCOMPARE(power().pendingReads(), 1);
        power().answerReads();
        QCOMPARE(described(store().devices()), QStringList{"mac:10"});
        const QList<BatteryHistory::Sample>& samples = store().history().samples;
        // The dropped read left no sample: one is from before sleep, the other from after waking.
        // Their sessions differ, so the history does not count the drop from 64 to 10 as
        // consumption.
        QCOMPARE(samples.size(), 2);
        QVERIFY(samples[0].session != samples[1].session);
        QCOMPARE(samples[0].session, before);

        placeBattery(false);
        // Removing the widget must end the sleep watch as well as the power watch.
        QCOMPARE(m_sleep->watcherCount(), 0);
    }
};

KELTO_TEST(BatteryStoreTest)
#include "BatteryStoreTest.moc"
