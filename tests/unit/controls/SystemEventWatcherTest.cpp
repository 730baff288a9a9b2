/*
 * Drives the watcher against fake power and caps lock sources and compares the alerts it posts
 * with rows of expected text. Settings are written to the fixture's defaults and take effect on
 * installation through apply(), which starts or removes the watches. Power changes arrive in two
 * steps, a reported change and then an answered read, so tests can stop between them; caps lock
 * changes arrive at once. The first state after installation is a silent baseline, and later
 * changes are judged against it.
 */
#include "model/controls/SystemEventWatcher.h"
#include "core/settings/RawDefaults.h"
#include "platform/fake/FakeCapsLock.h"
#include "platform/fake/FakePowerSources.h"
#include "support/AlertFixture.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// A reading of the computer: its battery at `percent`, on the adapter or not.
struct Power {
    bool ac;
    double percent;
};

// Both the battery's state and onAcPower come from the same flag, so a snapshot cannot contradict
// itself. Power{false, 57.9} becomes one internal battery on BatteryPower at 57.9 percent, with
// onAcPower false.
PowerSnapshot laptop(Power power) {
    PowerSource battery{.type = PowerSourceType::InternalBattery,
                        .name = "BAT0",
                        .present = true,
                        .state = power.ac ? PowerSourceState::AcPower : PowerSourceState::BatteryPower,
                        .percentage = power.percent,
                        .charging = false};
    return PowerSnapshot{.sources = {battery}, .onAcPower = power.ac};
}

}  // namespace

// Needed for Power to travel through the test table's columns as a QVariant. The macro has to
// stand at global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(Power)

class SystemEventWatcherTest : public QObject {
    Q_OBJECT

private:
    // Declared with the dependencies first. The watcher is built from the three objects above it,
    // so it comes last here and goes first in cleanup().
    std::unique_ptr<test::AlertFixture> m_fixture;
    std::unique_ptr<FakePowerSources> m_power;
    std::unique_ptr<FakeCapsLock> m_caps;
    std::unique_ptr<SystemEventWatcher> m_watcher;

    // Every alert posted so far, shown one first, as "symbol title subtitle tint seconds".
    QStringList posted() const {
        // One string per alert lets a single QCOMPARE check order, count and wording together. The
        // duration goes through QString::number, so 1.6 seconds reads "1.6".
        QStringList described;
        for (const NotchAlert& alert : m_fixture->posted())
            described.append(QStringList{alert.symbol, alert.title, alert.subtitle, toRaw(alert.tint),
                                         QString::number(alert.duration)}
                                 .join(u'|'));
        return described;
    }

    // Writes the setting and nothing else. Watches are installed or removed at the next apply(),
    // while a running watch already falls silent when its setting is off.
    void setPower(bool on) { RawDefaults(m_fixture->defaults).set("notchLive.power", on); }
    void setCapsLock(bool on) { RawDefaults(m_fixture->defaults).set("notchLive.capsLock", on); }

    // The platform reports a change and its reading comes back.
    void report(Power power) {
        // The change only gets a read under way; the watcher learns the new state once the read is
        // answered. Tests that need a read left pending call change() on its own.
        m_power->change(laptop(power));
        m_power->answerReads();
    }

private Q_SLOTS:
    void init() {
        // Runs before each data row too, so no alert or remembered state carries over. With both
        // settings registered as on, a test writes only the ones it wants different.
        m_fixture = std::make_unique<test::AlertFixture>();
        RawDefaults(m_fixture->defaults).registerDefaults({{"notchLive.power", true}, {"notchLive.capsLock", true}});
        m_power = std::make_unique<FakePowerSources>();
        m_caps = std::make_unique<FakeCapsLock>();
        m_watcher = std::make_unique<SystemEventWatcher>(m_fixture->defaults, m_fixture->alerts, *m_power, *m_caps);
    }

    void cleanup() {
        // The watcher goes before the fakes and the fixture it was given, so it cannot outlive
        // what it works with. This also runs after a failed check has left the test early.
        m_watcher.reset();
        m_caps.reset();
        m_power.reset();
        m_fixture.reset();
    }

    void announcesOnlyAdapterChanges_data() {
        QTest::addColumn<Power>("atInstall");
        QTest::addColumn<QList<Power>>("reports");
        QTest::addColumn<QStringList>("alerts");

        const QString plugged = "powerplug.fill|Netzteil verbunden|80 %|green|1.6";
        QTest::newRow("plugged in after installing on battery") << Power{false, 80} << QList<Power>{{true, 80}}
                                                                << QStringList{plugged};
        // The percentage is cut, not rounded: 57.9 is shown as 57 %.
        QTest::newRow("pulled, level in the subtitle")
            << Power{true, 57.9} << QList<Power>{{false, 57.9}}
            << QStringList{"battery.75percent|Netzteil getrennt|57 %|white|1.6"};
        QTest::newRow("state at installation is silent") << Power{true, 80} << QList<Power>{} << QStringList{};
        // The level falls from 80 to 79 to 78 while the adapter stays off, so there is no
        // transition to announce.
        QTest::newRow("level change only") << Power{false, 80} << QList<Power>{{false, 79}, {false, 78}}
                                           << QStringList{};
        QTest::newRow("plugged, then a level change on the adapter")
            << Power{false, 80} << QList<Power>{{true, 80}, {true, 81}} << QStringList{plugged};
        // Going back to the starting state does not cancel the first alert: off to on gives one,
        // on to off another, in that order.
        QTest::newRow("plugged and pulled queue in order")
            << Power{false, 80} << QList<Power>{{true, 80}, {false, 80}}
            << QStringList{plugged, "battery.75percent|Netzteil getrennt|80 %|white|1.6"};
    }

    void announcesOnlyAdapterChanges() {
        QFETCH(Power, atInstall);
        QFETCH(QList<Power>, reports);
        QFETCH(QStringList, alerts);

        // The snapshot has to be in place before apply(), because installing starts a read of its
        // own. Answering it sets the baseline that lastAC() shows, and each report is compared
        // with the one before.
        m_power->setSnapshot(laptop(atInstall));
        m_watcher->apply();
        m_power->answerReads();
        QCOMPARE(m_watcher->lastAC(), std::optional<bool>(atInstall.ac));
        for (const Power& power : reports)
            report(power);
        QCOMPARE(posted(), alerts);
    }

    // Without an internal battery (or without readable power information)
    // nothing is learnt, so nothing is ever announced.
    void readingsWithoutInternalBatteryTeachNothing_data() {
        QTest::addColumn<std::optional<PowerSnapshot>>("snapshot");

        PowerSource ups{.type = PowerSourceType::Ups, .state = PowerSourceState::AcPower, .percentage = 90};
        // onAcPower is true here, yet lastAC() must stay empty: without an internal battery the
        // flag alone counts for nothing.
        QTest::newRow("only a UPS") << std::optional(PowerSnapshot{.sources = {ups}, .onAcPower = true});
        QTest::newRow("no source at all") << std::optional(PowerSnapshot{.sources = {}, .onAcPower = false});
        QTest::newRow("unreadable") << std::optional<PowerSnapshot>();
    }

    void readingsWithoutInternalBatteryTeachNothing() {
        QFETCH(std::optional<PowerSnapshot>, snapshot);

        m_power->setSnapshot(snapshot);
        m_watcher->apply();
        m_power->answerReads();
        QCOMPARE(m_watcher->lastAC(), std::nullopt);
        // A second reading of the same kind is the one that could announce something, had the
        // first left a baseline behind.
        m_power->change(snapshot);
        m_power->answerReads();
        QCOMPARE(posted(), QStringList{});
    }

    // A reading under way when power alerts are switched off (or off and on
    // again) must neither announce nor be remembered.
    void readingFromBeforeRemovalIsDropped_data() {
        QTest::addColumn<bool>("switchedOnAgain");
        QTest::addColumn<std::optional<bool>>("lastAC");

        QTest::newRow("switched off") << false << std::optional<bool>();
        // The new installation's own first reading is silent.
        QTest::newRow("switched off and on again") << true << std::optional<bool>(false);
    }

    void readingFromBeforeRemovalIsDropped() {
        QFETCH(bool, switchedOnAgain);
        QFETCH(std::optional<bool>, lastAC);

        // The baseline is on the adapter and the pending read says off it. If that read were still
        // accepted, it would announce a disconnection after the switch-off.
        m_power->setSnapshot(laptop({true, 60}));
        m_watcher->apply();
        m_power->answerReads();
        m_power->change(laptop({false, 60}));  // read under way

        setPower(false);
        m_watcher->apply();
        if (switchedOnAgain) {
            setPower(true);
            m_watcher->apply();
        }
        // After switching on again two reads are waiting, the old one and the new installation's
        // own. Answering just the oldest shows that it is told apart from the newer one.
        m_power->answerOldestRead();  // the stale one
        QCOMPARE(posted(), QStringList{});
        // Removal has also forgotten the earlier baseline of true. Were it kept, the new
        // installation's first reading of false would look like a change.
        QCOMPARE(m_watcher->lastAC(), std::nullopt);

        // With the watch back on, this answers the new installation's read and gives lastAC()
        // false without an alert. With it off, nothing more is learnt.
        m_power->answerReads();
        QCOMPARE(posted(), QStringList{});
        QCOMPARE(m_watcher->lastAC(), lastAC);
    }

    // Switched off in the settings but not yet applied: the watch is still
    // there, so changes are followed, but nothing is announced.
    void settingOffBeforeApplyTracksSilently() {
        m_power->setSnapshot(laptop({false, 40}));
        m_watcher->apply();
        m_power->answerReads();
        setPower(false);
        // The adapter goes from off to on. The alert is held back by the setting, but lastAC()
        // moves to true, so a later comparison starts from the real state.
        report({true, 40});
        QCOMPARE(posted(), QStringList{});
        QCOMPARE(m_watcher->lastAC(), std::optional<bool>(true));
    }

    void applyFollowsTheSettings_data() {
        QTest::addColumn<bool>("power");
        QTest::addColumn<bool>("capsLock");

        QTest::newRow("both on") << true << true;
        QTest::newRow("power only") << true << false;
        QTest::newRow("caps lock only") << false << true;
        QTest::newRow("both off") << false << false;
    }

    void applyFollowsTheSettings() {
        QFETCH(bool, power);
        QFETCH(bool, capsLock);

        setPower(power);
        setCapsLock(capsLock);
        m_watcher->apply();
        m_watcher->apply();  // unchanged settings: nothing twice
        // One watcher and one read after two apply() calls show that the second neither installs
        // again nor repeats the first reading.
        QCOMPARE(m_power->watcherCount(), power ? 1 : 0);
        QCOMPARE(m_power->readCount(), power ? 1 : 0);
        QCOMPARE(m_caps->isStarted(), capsLock);
        QCOMPARE(m_caps->startCount(), capsLock ? 1 : 0);

        // In the rows where a watch was never installed, this apply() has nothing to remove and
        // must cope with that.
        setPower(false);
        setCapsLock(false);
        m_watcher->apply();
        QCOMPARE(m_power->watcherCount(), 0);
        QCOMPARE(m_caps->isStarted(), false);
        QVERIFY(!m_watcher->powerWatched());
        QVERIFY(!m_watcher->capsLockWatched());
    }

    void announcesCapsLockChanges_data() {
        QTest::addColumn<bool>("onAtInstall");
        QTest::addColumn<QList<bool>>("presses");
        QTest::addColumn<QStringList>("alerts");

        const QString on = "capslock.fill|Feststelltaste|An|white|1.6";
        const QString off = "capslock|Feststelltaste|Aus|white|1.6";
        QTest::newRow("on at installation, then off") << true << QList<bool>{false} << QStringList{off};
        // Nothing is merged: three changes from a baseline of off give three alerts, although the
        // first and last are the same.
        QTest::newRow("on, off, on in quick succession")
            << false << QList<bool>{true, false, true} << QStringList{on, off, on};
        QTest::newRow("state at installation is silent") << true << QList<bool>{} << QStringList{};
    }

    void announcesCapsLockChanges() {
        QFETCH(bool, onAtInstall);
        QFETCH(QList<bool>, presses);
        QFETCH(QStringList, alerts);

        // Set before apply(), so the value is the state found at installation and not a change.
        m_caps->set(onAtInstall);
        m_watcher->apply();
        QCOMPARE(m_watcher->capsOn(), onAtInstall);
        for (bool on : presses)
            m_caps->set(on);
        QCOMPARE(posted(), alerts);
    }

    // Switched off but still installed: the state is followed silently, so
    // the next change after switching it on again is judged correctly.
    void capsLockSettingOffTracksSilently() {
        // Installed with the lock off. It goes on unannounced, then off with alerts enabled. Had
        // the silent step been missed, the last one would compare off with off and post nothing.
        m_watcher->apply();
        setCapsLock(false);
        m_caps->set(true);
        QCOMPARE(posted(), QStringList{});
        QCOMPARE(m_watcher->capsOn(), true);
        setCapsLock(true);
        m_caps->set(false);
        QCOMPARE(posted(), QStringList{"capslock|Feststelltaste|Aus|white|1.6"});
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
KELTO_TEST(SystemEventWatcherTest)
#include "SystemEventWatcherTest.moc"
