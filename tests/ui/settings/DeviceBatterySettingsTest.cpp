/*
 * Checks the device-battery page against the phone link, the accessory monitor and the battery
 * store, with faked services underneath. The fakes hold back their replies: a test sets an answer,
 * triggers a read by a click or by showing the page, and then calls answerReads() to deliver it,
 * so the state in between can be checked too. Readings end up as rows whose object names are
 * device ids, and shownDevices() collects these. The answer has to be set before answerReads(),
 * and the store is tied to its sources in makePage() before the page is built.
 */
#include "app/AppServices.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/BatterySettings.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "model/batteries/BatteryStore.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "platform/fake/FakePhoneBatteries.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakePowerSources.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "ui/settings/batteries/BatteriesSettingsPage.h"
#include "ui/settings/batteries/BatteryDeviceRow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The store lists this phone under "companion-phone-1", so the prefix is added wherever its row is
// looked for.
const QString batteryPhoneId = QStringLiteral("phone-1");
// Listed as "ble-" followed by this address once it is picked; a search candidate's widget carries
// the bare address as its object name.
const QString batteryAccessory = QStringLiteral("AA:BB:CC:DD:EE:01");

// Finds a button by object name at any depth. The result is null if there is none, and the callers
// use it unchecked, so a renamed button ends the run instead of failing one comparison.
QPushButton* button(QWidget& page, const char* name) { return page.findChild<QPushButton*>(QString::fromLatin1(name)); }

QString text(QWidget& page, const char* name) { return page.findChild<QLabel*>(QString::fromLatin1(name))->text(); }

// A row's object name is its device id, so the result can be compared with ids directly. The page
// itself need not be asked for its devices.
QStringList shownDevices(QWidget& page) {
    QStringList ids;
    for (const BatteryDeviceRow* row : page.findChildren<BatteryDeviceRow*>())
        ids.append(row->objectName());
    return ids;
}

}  // namespace

// The device-battery page over the program's link, accessory monitor and
// battery store, with the phone-link and Bluetooth services faked.
class DeviceBatterySettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    AppServices& app() { return m_fixture->app(); }
    CompanionLink& link() { return app().companionBatteries().link(); }

    std::unique_ptr<BatteriesSettingsPage> makePage() {
        // Ties the store to the pages, the phone link and the accessory monitor. This comes before
        // the page is made, so that readings arriving later find their way into its rows.
        app().batteries().watch(app().pages(), &app().companionBatteries(), &app().accessoryBatteries());
        auto page = std::make_unique<BatteriesSettingsPage>(m_fixture->contexts().batteries);
        page->show();
        return page;
    }

    // Brings the link to connected in three ordered steps: the phone is put into the fake, pairing
    // asks for a read, and answerReads() delivers the phone. The page's own button is left out, so
    // tests can use this as a plain starting point.
    void connectPhone() {
        m_fixture->fakes().phoneBatteries().setAnswer(
            QList<PhoneBattery>{{batteryPhoneId, QStringLiteral("Pixel"), QStringLiteral("phone"), 64, false}});
        link().startPairing();
        m_fixture->fakes().phoneBatteries().answerReads();
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The pairing button and "Verbindung trennen" follow the link; after
    // a disconnect the phone's last reading stays listed with its age.
    void theLinkButtonsFollowTheLink_data() {
        QTest::addColumn<int>("state");  // 0 idle, 1 waiting for a phone, 2 connected
        QTest::addColumn<QString>("pairTitle");
        QTest::addColumn<bool>("pairEnabled");
        QTest::addColumn<bool>("disconnectShown");
        // The pairing button has two roles. It starts pairing when idle and cancels it while
        // waiting, so it is enabled in both; once connected it is disabled and the disconnect
        // button takes over.
        QTest::newRow("idle") << 0 << "Telefon koppeln" << true << false;
        QTest::newRow("waiting") << 1 << "Kopplung abbrechen" << true << false;
        QTest::newRow("connected") << 2 << "Telefon koppeln" << false << true;
    }

    void theLinkButtonsFollowTheLink() {
        QFETCH(int, state);
        QFETCH(QString, pairTitle);
        QFETCH(bool, pairEnabled);
        QFETCH(bool, disconnectShown);
        const auto page = makePage();
        if (state == 1) {
            // Waiting is reached through the page's button, and the link goes on waiting after the
            // read has been answered without a phone.
            button(*page, "pair")->click();
            m_fixture->fakes().phoneBatteries().answerReads();
        } else if (state == 2) {
            connectPhone();
        }
        QCOMPARE(button(*page, "pair")->text(), pairTitle);
        QCOMPARE(button(*page, "pair")->isEnabled(), pairEnabled);
        QCOMPARE(button(*page, "disconnect")->isVisible(), disconnectShown);
        // An idle link has nothing to end, so the second half is for the other two states.
        if (state == 0)
            return;
        // Pairing is cancelled by the button that started it, a connection by its own button. Both
        // must lead to the same idle look, which the checks below share.
        if (state == 1)
            button(*page, "pair")->click();
        else
            button(*page, "disconnect")->click();
        QVERIFY(!link().following());
        QCOMPARE(text(*page, "linkStatus"), QStringLiteral("Nicht verbunden"));
        QCOMPARE(button(*page, "pair")->text(), QStringLiteral("Telefon koppeln"));
        QVERIFY(button(*page, "pair")->isEnabled());
        QVERIFY(!button(*page, "disconnect")->isVisible());
        // The one difference between the two endings: a phone that was connected keeps its row,
        // while a cancelled pairing never had a reading to list.
        QCOMPARE(shownDevices(*page).contains(QStringLiteral("companion-") + batteryPhoneId), state == 2);
    }

    // While the phone-link service does not answer nothing is being paired:
    // the button offers to pair, which asks the service again.
    void anUnreachableServiceIsAskedAgain() {
        const auto page = makePage();
        FakePhoneBatteries& phones = m_fixture->fakes().phoneBatteries();
        // No value stands for a service that does not answer; the empty list set further down is a
        // service that answers but knows no phone.
        phones.setAnswer(std::nullopt);
        button(*page, "pair")->click();
        phones.answerReads();
        QCOMPARE(text(*page, "linkStatus"), QStringLiteral("Telefon-Verbindungsdienst nicht erreichbar"));
        QCOMPARE(button(*page, "pair")->text(), QStringLiteral("Telefon koppeln"));
        QVERIFY(button(*page, "pair")->isEnabled());

        phones.setAnswer(QList<PhoneBattery>{});
        button(*page, "pair")->click();
        // The click must ask at once, and once only: one read is pending before any answer is
        // given.
        QCOMPARE(phones.pendingReads(), 1);
        phones.answerReads();
        // The service answered without a phone, so the link keeps waiting for one and the button
        // now cancels.
        QVERIFY(link().following());
        QCOMPARE(button(*page, "pair")->text(), QStringLiteral("Kopplung abbrechen"));
    }

    // Showing the page reads this computer's batteries; until one is known
    // the box says why it is empty.
    void theBatteriesBoxSaysWhyItIsEmpty_data() {
        QTest::addColumn<std::optional<PowerSnapshot>>("snapshot");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("devices");
        PowerSnapshot battery;
        // One internal battery at 80 percent is enough for a row, and the notice then has to be
        // gone.
        battery.sources = {PowerSource{.type = PowerSourceType::InternalBattery,
                                       .state = PowerSourceState::BatteryPower,
                                       .percentage = 80}};
        QTest::newRow("a battery") << std::optional(battery) << QString() << QStringList{"mac"};
        // A snapshot without sources is a successful read that found no battery. The next row has
        // no snapshot at all, which is a failed read, and the page must word the two differently.
        QTest::newRow("none") << std::optional(PowerSnapshot{}) << "Keine Batterie erkannt" << QStringList{};
        QTest::newRow("unreadable") << std::optional<PowerSnapshot>() << "Ladestand nicht verfügbar"
                                    << QStringList{};
    }

    void theBatteriesBoxSaysWhyItIsEmpty() {
        QFETCH(std::optional<PowerSnapshot>, snapshot);
        QFETCH(QString, notice);
        QFETCH(QStringList, devices);
        FakePowerSources& power = m_fixture->fakes().powerSources();
        // Set before the page is made, because showing the page is what starts the read.
        power.setSnapshot(snapshot);
        const auto page = makePage();
        // A missing label counts as an empty text, which is what the "a battery" row expects, so
        // the page may remove the label instead of clearing it.
        const auto shownNotice = [&page] {
            const QLabel* label = page->findChild<QLabel*>(QStringLiteral("devicesNotice"));
            return label ? label->text() : QString();
        };
        // Nothing has been answered yet, so the page must say that it is reading and not that
        // there is no battery.
        QCOMPARE(shownNotice(), QStringLiteral("Ladestand wird gelesen …"));
        // The read may start only once the event loop runs. Answering before one is pending would
        // deliver nothing, and the checks below would still see the reading notice.
        QTRY_VERIFY(power.pendingReads() > 0);
        power.answerReads();
        QCOMPARE(shownDevices(*page), devices);
        QCOMPARE(shownNotice(), notice);
    }

    // "Geräte vergessen" drops the phone's readings and their stored copy,
    // connected or not.
    void forgettingDropsTheCompanionReadings_data() {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("after a disconnect") << false;
    }

    void forgettingDropsTheCompanionReadings() {
        QFETCH(bool, connected);
        const auto page = makePage();
        connectPhone();
        if (!connected)
            button(*page, "disconnect")->click();
        // The stored copy is there in both data rows: a disconnect alone does not remove it, which
        // is why forgetting has to.
        QVERIFY(BatterySettings::companionReadings.value(m_fixture->defaults()));
        // Only the phone is listed, since the read of the computer's own battery is not answered
        // in this test.
        QCOMPARE(shownDevices(*page).size(), 1);
        button(*page, "forget")->click();
        // Forgetting also ends a connection that is still up.
        QVERIFY(!link().connected());
        QVERIFY(!BatterySettings::companionReadings.value(m_fixture->defaults()));
        QVERIFY(shownDevices(*page).isEmpty());
    }

    // A search lists the connected accessories (an unnamed one by a
    // generic name); a picked one is listed with its age and a button that
    // forgets it, by its address.
    void anAccessoryIsFoundPickedAndRemoved() {
        const auto page = makePage();
        FakeAccessoryBatteries& bluetooth = m_fixture->fakes().accessoryBatteries();
        // The first accessory is connected and has no name, the second has a name but is not
        // connected.
        bluetooth.setAnswer(QList<AccessoryBattery>{{batteryAccessory, QString(), true, 42},
                                                    {QStringLiteral("AA:BB:CC:DD:EE:02"), QStringLiteral("Maus"),
                                                     false, 80}});
        button(*page, "search")->click();
        QCOMPARE(button(*page, "search")->text(), QStringLiteral("Suche beenden"));
        bluetooth.answerReads();
        const auto candidates = page->findChild<QWidget*>(QStringLiteral("candidates"))->findChildren<QLabel*>();
        // The mouse is left out because it is not connected, so its 80 percent never shows up as a
        // candidate.
        QCOMPARE(candidates.size(), 1);
        QCOMPARE(candidates[0]->text(), QStringLiteral("Bluetooth-Zubehör"));

        // The candidate's button picks it. A second read is then answered before the row and its
        // level are checked.
        page->findChild<QWidget*>(batteryAccessory)->findChild<QPushButton*>()->click();
        bluetooth.answerReads();
        // Picking ends the search, so the button offers to start one again.
        QCOMPARE(button(*page, "search")->text(), QStringLiteral("Zubehör suchen"));
        const QString id = QStringLiteral("ble-") + batteryAccessory;
        QCOMPARE(shownDevices(*page), QStringList{id});
        auto* row = page->findChild<BatteryDeviceRow*>(id);
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("level"))->text(), QStringLiteral("42 %"));
        QVERIFY(row->findChild<QLabel*>(QStringLiteral("age")));
        // Removing may delete the row, so the checks that follow ask the monitor and the page and
        // leave the row pointer alone.
        row->removeButton()->click();
        QVERIFY(app().accessoryBatteries().readings().isEmpty());
        QVERIFY(shownDevices(*page).isEmpty());
    }

    // Only an accessory's row can forget it; the computer's own battery is
    // always current and shows its level alone.
    void onlyAccessoriesCanBeRemoved_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("observed");
        QTest::addColumn<QString>("accessoryId");
        QTest::newRow("own battery") << "mac" << false << "";
        QTest::newRow("phone") << "companion-phone-1" << true << "";
        QTest::newRow("accessory") << "ble-AA:BB:CC:DD:EE:01" << true << "AA:BB:CC:DD:EE:01";
        // The "ble-" prefix counts only at the start of an id: "companion-ble-x" contains it but
        // gives no accessory id and so gets no remove button.
        QTest::newRow("prefix inside") << "companion-ble-x" << true << "";
    }

    void onlyAccessoriesCanBeRemoved() {
        QFETCH(QString, id);
        QFETCH(bool, observed);
        QFETCH(QString, accessoryId);
        // The same moment dates the reading and is handed to the row, so the age comes out exact
        // however long the test takes.
        const QDateTime now = app().clock().now();
        BatteryDevice device{.id = id, .name = QStringLiteral("Gerät"), .percent = 7};
        // A reading 600 seconds old shows as "vor 10 Min."; without a time of observation the
        // device counts as current and has no age label.
        if (observed)
            device.observedAt = now.addSecs(-600);
        const BatteryDeviceRow row(device, now);
        // The accessory id is what follows the prefix: "ble-AA:BB:CC:DD:EE:01" gives
        // "AA:BB:CC:DD:EE:01", and an id of another kind gives an empty string.
        QCOMPARE(BatteryDeviceRow::accessoryId(id), accessoryId);
        QCOMPARE(row.removeButton() != nullptr, !accessoryId.isEmpty());
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("level"))->text(), QStringLiteral("7 %"));
        const QLabel* age = row.findChild<QLabel*>(QStringLiteral("age"));
        QCOMPARE(age != nullptr, observed);
        if (age)
            QCOMPARE(age->text(), QStringLiteral("vor 10 Min."));
    }

    // Leaving the page ends a search and its time-out.
    void leavingThePageEndsTheSearch() {
        const auto page = makePage();
        button(*page, "search")->click();
        QVERIFY(app().accessoryBatteries().searching());
        page->hide();
        QVERIFY(!app().accessoryBatteries().searching());
        // Moves the test clock one second past the search's time-out. A time-out still running
        // would now change the status, so the unchanged text shows that hiding the page ended it.
        m_fixture->fixture().clock().advance(AccessoryBatteryMonitor::searchSeconds + 1);
        QCOMPARE(app().accessoryBatteries().status(), QStringLiteral("Zubehör mit Batteriedienst suchen …"));
    }
};

KELTO_TEST(DeviceBatterySettingsTest)
#include "DeviceBatterySettingsTest.moc"
