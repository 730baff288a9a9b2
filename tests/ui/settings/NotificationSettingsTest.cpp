/*
 * Shows the notifications page over a fixture of fakes, sets what the fake service or bus answers,
 * and checks that the rows follow. One test covers the permission row as a table of service
 * answers, the other switches the mirror on and off and compares the page with the mirror's own
 * state. The fixture is rebuilt for each test and outlives the page, since binder and page are
 * locals of the test. Answers that may arrive through the event loop are awaited with
 * QTRY_COMPARE, the rest is compared at once.
 */
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/TaskSettings.h"
#include "model/alerts/NotificationMirror.h"
#include "platform/fake/FakePlatform.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusRow.h"
#include "ui/settings/notifications/NotificationsSettingsPage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

// The notifications page over the task tracker and the mirror of other
// programs' notifications, with a fake notification service and bus.
class NotificationSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    // The object name belongs to the row, not to the check box, so the lookup goes in two steps:
    // the named widget first, then the box inside it.
    static QCheckBox* box(const QWidget& page, const char* name) {
        return page.findChild<QWidget*>(QString::fromLatin1(name))->findChild<QCheckBox*>();
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The permission row shows the service's answer when the page comes on
    // screen, greyed while finished tasks are not announced.
    void permissionRowFollowsTheService_data() {
        // The optional has three states: empty for not asked yet, true for allowed, false for no
        // service that answers.
        QTest::addColumn<std::optional<bool>>("allowed");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowButton");
        QTest::newRow("not asked") << std::optional<bool>() << true << "Noch nicht gefragt" << true;
        QTest::newRow("allowed") << std::optional(true) << true << "Erlaubt" << false;
        QTest::newRow("no service") << std::optional(false) << true << "Kein Mitteilungsdienst erreichbar" << false;
        // Same service answer as the first row, with the announcing off: text and button stay as
        // they were, and only the row's enabled state differs.
        QTest::newRow("not announcing") << std::optional<bool>() << false << "Noch nicht gefragt" << true;
    }

    void permissionRowFollowsTheService() {
        QFETCH(std::optional<bool>, allowed);
        QFETCH(bool, notify);
        QFETCH(QString, text);
        QFETCH(bool, allowButton);
        // The answer and the setting are in place before the page exists, so the first thing it
        // shows is already based on them.
        m_fixture->fakes().systemNotifications().setAllowed(allowed);
        TaskSettings::notify.set(m_fixture->defaults(), notify);
        SettingsBinder binder(m_fixture->defaults());
        NotificationsSettingsPage page(m_fixture->contexts().notifications, binder);
        page.show();
        auto* row = page.findChild<StatusRow*>(QStringLiteral("permission"));
        QCOMPARE(row->status()->text(), text);
        QCOMPARE(row->isEnabled(), notify);
        auto* allow = page.findChild<QPushButton*>(QStringLiteral("allow"));
        QCOMPARE(allow->isVisible(), allowButton);
        // Only "not asked" goes on from here: "allowed" and "no service" have no button to click,
        // and "not announcing" stops at the second condition.
        if (!allowButton || !notify)
            return;
        // Allowing turns the row without the page being shown again.
        m_fixture->fakes().systemNotifications().setGrantOnRequest(true);
        allow->click();
        QTRY_COMPARE(row->status()->text(), QStringLiteral("Erlaubt"));
        QVERIFY(!allow->isVisible());
    }

    // The mirror's rows show only while it is on; switching it on starts
    // it, and the state and the seen list follow it.
    void theMirrorRowsFollowTheMirror() {
        Defaults& defaults = m_fixture->defaults();
        NotificationMirror& mirror = m_fixture->app().notificationMirror();
        SettingsBinder binder(defaults);
        // The binder is declared before the page and so is destroyed after it.
        NotificationsSettingsPage page(m_fixture->contexts().notifications, binder);
        page.show();
        auto* status = page.findChild<StatusRow*>(QStringLiteral("mirrorStatus"));
        QVERIFY(!status->isVisible());

        // The click goes through the check box, so this also covers the path from the page to the
        // stored setting, which the next check reads.
        box(page, "mirror")->click();
        QVERIFY(NotchSettings::mirrorNotifications.value(defaults));
        QVERIFY(status->isVisible());
        // The refusal takes the mirror to NeedsAccess. The state is awaited first, because the
        // tone of the row is only worth comparing once the mirror has taken in the answer.
        m_fixture->fakes().notificationMonitor().answer(NotificationMonitor::Status::Refused);
        QTRY_COMPARE(mirror.state(), NotificationMirror::State::NeedsAccess);
        QCOMPARE(status->status()->tone(), StatusLabel::Tone::Attention);
        auto* clear = page.findChild<QPushButton*>(QStringLiteral("clearSeen"));
        // Nothing has been seen while access is refused, so there is nothing to clear.
        QVERIFY(!clear->isEnabled());

        box(page, "mirror")->click();
        // Switching off needs no answer from the bus, so the state is compared right after the
        // click, without waiting.
        QCOMPARE(mirror.state(), NotificationMirror::State::Off);
        QVERIFY(!status->isVisible());
    }
};

KELTO_TEST(NotificationSettingsTest)
#include "NotificationSettingsTest.moc"
