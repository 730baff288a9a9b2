/*
 * Checks how a DeviceBatteryBridge merges battery readings, keeps them in the settings and follows
 * its CompanionLink. Readings enter in two ways: straight through receive(), or as phone-link
 * answers that a fake holds back until the test releases them. Results are read from the bridge
 * and, in the merge test, from the settings as well. init() gives every test a fresh home, clock,
 * settings and fake, and time moves by hand, so relaunch() can stand for a restart over the same
 * settings.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/BatterySettings.h"
#include "model/batteries/BatteryMessage.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "platform/fake/FakePhoneBatteries.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

using bridgeReadings = QList<CompanionBatteryReading>;

// A fixed instant is needed because Qt runs a _data function before init(), when there is no clock
// yet for now(). The merge test sets its clock to this same instant, so the ages in the rows line
// up with it.
const QDateTime bridgeBase = QDateTime(QDate(2026, 5, 9), QTime(10, 0), QTimeZone::utc());

// A reading taken `age` seconds before the bridge's now.
CompanionBatteryReading bridgeReading(const QString& id, CompanionBatteryKind kind, const QDateTime& now, qint64 age = 0,
                                qint64 percent = 50) {
    // A negative age puts the reading ahead of now: -30 gives a time 30 seconds later than the
    // clock's.
    return {id, id.toUpper(), kind, percent, false, now.addSecs(-age)};
}

// Keeps the order of the list, so a comparison also catches a reading that moved. Kind and time
// are left out, and a test that cares about them must check them itself.
QStringList bridgeIds(const bridgeReadings& readings) {
    QStringList list;
    for (const CompanionBatteryReading& one : readings)
        list.append(one.id + '@' + QString::number(one.percent));
    return list;
}

// The fixed device id comes back as the reading's id, so a charge of 64 shows up in the bridge as
// a1b2@64.
PhoneBattery bridgePhone(qint64 charge, const QString& type = "phone") {
    return {.deviceId = "a1b2", .name = "Pixel", .type = type, .charge = charge, .charging = false};
}

}  // namespace

class DeviceBatteryBridgeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<FakePhoneBatteries> m_phones;
    std::unique_ptr<DeviceBatteryBridge> m_bridge;

    QDateTime now() const { return m_clock->now(); }
    // The old bridge must be gone before the new one is built. A plain assignment would construct
    // the new one first, and for a moment two bridges would work on the same settings.
    void relaunch() {
        m_bridge.reset();
        m_bridge = std::make_unique<DeviceBatteryBridge>(*m_defaults, *m_phones, *m_clock);
    }
    // Hands a list to the bridge as the link does with an accepted message.
    void receive(const bridgeReadings& readings) { m_bridge->link().onReadings(readings); }
    // Reads the setting directly, past the bridge. An absent value and one that does not decode
    // both come back as an empty list, so an empty result does not tell the two apart.
    bridgeReadings stored() const {
        const std::optional<QByteArray> data = BatterySettings::companionReadings.value(*m_defaults);
        if (!data)
            return {};
        const std::optional<BatteryMessage> message = BatteryMessage::decode(*data, m_clock->now());
        return message ? message->readings : bridgeReadings{};
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_phones = std::make_unique<FakePhoneBatteries>();
        // Has to come last, because the bridge is constructed from the settings, phones and clock
        // made above.
        relaunch();
    }

    // Undoes init() in reverse, so the bridge goes while the objects it was handed by reference
    // still exist, and the home outlives the settings whose file path lies in it.
    void cleanup() {
        m_bridge.reset();
        m_phones.reset();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    // Every row is applied to a bridge that already holds p@80 and w@50, both timed at bridgeBase.
    // Where the expected list is still p@80, w@50, nothing from the incoming list got in.
    void mergesIncomingListsByItsRules_data() {
        QTest::addColumn<bridgeReadings>("incoming");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("older phone reading stays out") << bridgeReadings{bridgeReading("p", CompanionBatteryKind::Iphone, bridgeBase, 60, 90)}
                                                       << QStringList{"p@80", "w@50"};
        // An equal time is new enough to replace. The replaced reading moves to the end, hence w
        // before p.
        QTest::newRow("same time replaces") << bridgeReadings{bridgeReading("p", CompanionBatteryKind::Iphone, bridgeBase, 0, 90)}
                                            << QStringList{"w@50", "p@90"};
        QTest::newRow("newer watch") << bridgeReadings{bridgeReading("w", CompanionBatteryKind::Watch, bridgeBase, -30, 40)}
                                     << QStringList{"p@80", "w@40"};
        // A different phone clears the list: the watch w goes along with p.
        QTest::newRow("another phone") << bridgeReadings{bridgeReading("q", CompanionBatteryKind::Iphone, bridgeBase, 0, 70)}
                                       << QStringList{"q@70"};
        // A second watch joins w, and it is the phone's reading that drops out.
        QTest::newRow("another watch") << bridgeReadings{bridgeReading("v", CompanionBatteryKind::Watch, bridgeBase, 0, 30)}
                                       << QStringList{"w@50", "v@30"};
        // A list with two phones is refused as a whole, not trimmed to one of them.
        QTest::newRow("two phones") << bridgeReadings{bridgeReading("q", CompanionBatteryKind::Iphone, bridgeBase),
                                                bridgeReading("r", CompanionBatteryKind::Iphone, bridgeBase)}
                                    << QStringList{"p@80", "w@50"};
        QTest::newRow("three readings") << bridgeReadings{bridgeReading("q", CompanionBatteryKind::Iphone, bridgeBase),
                                                    bridgeReading("v", CompanionBatteryKind::Watch, bridgeBase),
                                                    bridgeReading("x", CompanionBatteryKind::Watch, bridgeBase)}
                                        << QStringList{"p@80", "w@50"};
        QTest::newRow("an accessory kind") << bridgeReadings{bridgeReading("a", CompanionBatteryKind::Airpods, bridgeBase)}
                                           << QStringList{"p@80", "w@50"};
        // This reading is 30 seconds newer than the one held, so its age cannot be what keeps it
        // out; the level is.
        QTest::newRow("a level of 250") << bridgeReadings{bridgeReading("p", CompanionBatteryKind::Iphone, bridgeBase, -30, 250)}
                                        << QStringList{"p@80", "w@50"};
    }

    void mergesIncomingListsByItsRules() {
        QFETCH(bridgeReadings, incoming);
        QFETCH(QStringList, expected);

        m_clock->setNow(bridgeBase);
        receive({bridgeReading("p", CompanionBatteryKind::Iphone, now(), 0, 80),
                 bridgeReading("w", CompanionBatteryKind::Watch, now(), 0, 50)});
        QCOMPARE(bridgeIds(m_bridge->readings()), (QStringList{"p@80", "w@50"}));
        receive(incoming);
        QCOMPARE(bridgeIds(m_bridge->readings()), expected);
        // The merged list must also have reached the settings, in the same order.
        QCOMPARE(bridgeIds(stored()), expected);
    }

    void storedReadingsComeBackOnlyWhenAllAreCurrent() {
        receive({bridgeReading("p", CompanionBatteryKind::Iphone, now(), 6 * 86'400),
                 bridgeReading("w", CompanionBatteryKind::Watch, now(), 0)});
        relaunch();
        QCOMPARE(bridgeIds(m_bridge->readings()), (QStringList{"p@50", "w@50"}));
        // The phone's reading is now 6 × 86,400 + 86,401 = 604,801 seconds old, one second past
        // seven days. The watch's is just over one day old, yet it is dropped too, since one stale
        // reading voids the stored list.
        m_clock->advance(86'400 + 1);  // the phone's reading is now over seven days old
        relaunch();
        QVERIFY(m_bridge->readings().isEmpty());
        QVERIFY(BatterySettings::companionReadings.value(*m_defaults));  // left in place

        // Expiry hides the stored list but does not delete it; forget() is what removes the value.
        m_bridge->forget();
        QVERIFY(!BatterySettings::companionReadings.value(*m_defaults));
        relaunch();
        QVERIFY(m_bridge->readings().isEmpty());
    }

    // What the phone-link service answers, good or not, never loses the last
    // good reading, and the link recovers when the service does.
    void linkKeepsTheLastGoodReading() {
        CompanionLink& link = m_bridge->link();
        m_phones->setAnswer(QList<PhoneBattery>{bridgePhone(64)});
        // Pairing starts a read that waits in the fake, so the bridge sees nothing until
        // answerReads() delivers it.
        link.startPairing();
        m_phones->answerReads();
        QVERIFY(link.connected());
        QCOMPARE(bridgeIds(m_bridge->readings()), QStringList{"a1b2@64"});
        QCOMPARE(m_bridge->readings()[0].kind, CompanionBatteryKind::Iphone);

        const QList<std::optional<QList<PhoneBattery>>> answers = {
            std::nullopt,                          // service gone or no answer in time
            QList<PhoneBattery>{bridgePhone(250)},       // nonsense level
            QList<PhoneBattery>{bridgePhone(-1)},        // no level known
            QList<PhoneBattery>{bridgePhone(50, "desktop")},  // no phone among the devices
            QList<PhoneBattery>{},                 // the phone went away
        };
        for (const auto& answer : answers) {
            m_phones->change(answer);
            m_phones->answerReads();
            QCOMPARE(bridgeIds(m_bridge->readings()), QStringList{"a1b2@64"});
        }
        // Checked after the last answer, the empty list: the link is down while the bridge still
        // shows 64.
        QVERIFY(!link.connected());

        m_phones->change(QList<PhoneBattery>{bridgePhone(63)});
        m_phones->answerReads();
        QVERIFY(link.connected());
        QCOMPARE(bridgeIds(m_bridge->readings()), QStringList{"a1b2@63"});

        // A change while reading is read once more afterwards.
        m_phones->change(QList<PhoneBattery>{bridgePhone(62)});
        m_phones->change(QList<PhoneBattery>{bridgePhone(61)});
        // The second change starts no read of its own while the first is under way. It is
        // remembered, so the first answerReads() below leads to one more read, which the second
        // call answers.
        QCOMPARE(m_phones->pendingReads(), 1);
        m_phones->answerReads();
        m_phones->answerReads();
        QCOMPARE(bridgeIds(m_bridge->readings()), QStringList{"a1b2@61"});

        // Ending the link keeps the bridge's readings; a read under way is dropped.
        m_phones->change(QList<PhoneBattery>{bridgePhone(10)});
        link.disconnect();
        // Delivers the read begun for the 10 percent. It arrives after the disconnect, so the
        // bridge must stay at 61.
        m_phones->answerReads();
        QVERIFY(link.readings().isEmpty());
        QCOMPARE(m_phones->watcherCount(), 0);
        QCOMPARE(bridgeIds(m_bridge->readings()), QStringList{"a1b2@61"});
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would not be compiled in.
KELTO_TEST(DeviceBatteryBridgeTest)
#include "DeviceBatteryBridgeTest.moc"
