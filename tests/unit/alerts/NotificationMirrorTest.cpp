/*
 * Drives a NotificationMirror with a fake monitor and a fake application directory, and checks
 * what it lists, announces and opens. QTest runs init() and cleanup() around every test function
 * and every data row, so no list or remembered id passes from one to the next. A test that needs a
 * running watch calls listen(), then hands notifications over with send() and reads the effect
 * from the mirror's items, the fixture's current alert or the directory's launches. Settings are
 * written to the fixture's defaults before the step that should notice them. The tests rely on the
 * fixture's clock standing still between two sends unless they advance it.
 */
#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/alerts/NotificationMirror.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeNotificationMonitor.h"
#include "support/AlertFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

// QTest keeps the values of a data column by meta type, so the column of answers needs this
// declaration. It has to stand outside the namespaces, because the macro specializes a Qt
// template.
Q_DECLARE_METATYPE(NotificationMonitor::Status)

namespace {
using Status = NotificationMonitor::Status;
using State = NotificationMirror::State;

// Leaves desktopEntry and critical as the struct sets them; tests that need either assign it
// before sending.
ObservedNotification sent(const QString& app, const QString& summary, const QString& body = {}) {
    ObservedNotification notification;
    notification.appName = app;
    notification.summary = summary;
    notification.body = body;
    return notification;
}

// The title repeats the id, so a list of titles is enough to tell which items were kept and in
// what order.
MirroredNotification itemAt(const QString& id, const QDateTime& date) {
    MirroredNotification item;
    item.id = id;
    item.title = id;
    item.date = date;
    return item;
}

QStringList titlesOf(const QList<MirroredNotification>& items) {
    QStringList titles;
    for (const MirroredNotification& item : items)
        titles << item.title;
    return titles;
}
}  // namespace

class NotificationMirrorTest : public QObject {
    Q_OBJECT

private:
    // The mirror is built from the three objects declared before it and is declared last. Members
    // are destroyed in reverse order, so it also goes first when the test object itself is
    // destroyed.
    std::unique_ptr<test::AlertFixture> m_fixture;
    std::unique_ptr<FakeNotificationMonitor> m_monitor;
    std::unique_ptr<FakeAppDirectory> m_apps;
    std::unique_ptr<NotificationMirror> m_mirror;

    NotificationMirror& mirror() { return *m_mirror; }
    FakeNotificationMonitor& monitor() { return *m_monitor; }
    FakeAppDirectory& apps() { return *m_apps; }

    // Switched on and watching.
    void listen() {
        // The switch must be set before apply(), which reads it to decide whether to start a
        // watch. The state becomes Listening only with the monitor's answer. A failing QCOMPARE
        // here leaves just this helper: the test is marked as failed, but its remaining lines
        // still run.
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", true);
        mirror().apply();
        monitor().answer(Status::Watching);
        QCOMPARE(mirror().state(), State::Listening);
    }

    // The placeholder keeps "no alert at all" apart from an alert whose title is empty.
    QString shownTitle() const {
        const auto& shown = m_fixture->alerts.current();
        return shown ? shown->title : QString("<none>");
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AlertFixture>();
        m_monitor = std::make_unique<FakeNotificationMonitor>();
        m_apps = std::make_unique<FakeAppDirectory>();
        m_mirror = std::make_unique<NotificationMirror>(m_fixture->defaults, m_fixture->clock, m_fixture->alerts,
                                                        monitor(), &apps());
    }

    // The mirror goes before the fixture whose defaults, clock and alerts it was given. The
    // monitor and the directory stay until the next init() replaces them, and by then no mirror is
    // left that could use them.
    void cleanup() {
        m_mirror.reset();
        m_fixture.reset();
    }

    void stateFollowsTheDesktopsAnswer_data() {
        QTest::addColumn<Status>("answer");
        QTest::addColumn<State>("state");
        QTest::newRow("watching") << Status::Watching << State::Listening;
        QTest::newRow("refused") << Status::Refused << State::NeedsAccess;
        QTest::newRow("no bus") << Status::NoBus << State::NoNotificationCenter;
        QTest::newRow("failed") << Status::Failed << State::Failed;
    }

    // The state is never "listening" before, or without, a watch that began;
    // only a listening mirror takes notifications.
    void stateFollowsTheDesktopsAnswer() {
        QFETCH(Status, answer);
        QFETCH(State, state);
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", true);
        mirror().apply();
        QCOMPARE(monitor().starts(), 1);
        // One watch has been requested but not answered yet, so the state still has to be Off.
        QCOMPARE(mirror().state(), State::Off);
        monitor().answer(answer);
        QCOMPARE(mirror().state(), state);
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        QCOMPARE(mirror().items().size(), state == State::Listening ? 1 : 0);
    }

    void staysOffWhileTheSwitchIsOff_data() {
        QTest::addColumn<QVariant>("setting");
        // An invalid QVariant stands for a switch that was never set; it has to count as off.
        QTest::newRow("absent") << QVariant();
        QTest::newRow("off") << QVariant(false);
    }

    void staysOffWhileTheSwitchIsOff() {
        QFETCH(QVariant, setting);
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", setting);
        mirror().apply();
        QCOMPARE(mirror().state(), State::Off);
        QCOMPARE(monitor().starts(), 0);
        QVERIFY(!monitor().watching());
    }

    // Switching off stops the watch: the state is off and later
    // notifications are not taken; what was listed stays listed.
    void switchingOffStopsTakingNotifications() {
        listen();
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        // The spy starts after listen(), so it misses the change to Listening and counts just the
        // one to Off.
        QSignalSpy states(m_mirror.get(), &NotificationMirror::stateChanged);
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", false);
        mirror().apply();
        QCOMPARE(mirror().state(), State::Off);
        QCOMPARE(states.size(), 1);
        QVERIFY(!monitor().watching());
        // send() returning false shows that the notification found no running watch. The list
        // check below alone could not tell this from a mirror that was handed it and ignored it.
        QVERIFY(!monitor().send(sent("Mail", "Ben", "Later")));
        QCOMPARE(titlesOf(mirror().items()), QStringList{"Anna"});
    }

    // A watch that is still running when the switch goes off (without a new
    // apply) delivers nothing.
    void takesNothingWhileTheSwitchIsOff() {
        listen();
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", false);
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        QVERIFY(mirror().items().isEmpty());
    }

    // The title is the summary, or the app name when there is no summary. The subtitle joins app
    // name and body with " · " and leaves out an empty part, as well as an app name that already
    // serves as the title.
    void announcesEachNotification_data() {
        QTest::addColumn<bool>("hidePreview");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("all parts") << false << "Mail" << "Anna" << "Lunch?" << "Anna" << "Mail · Lunch?";
        QTest::newRow("no summary") << false << "Mail" << "" << "Lunch?" << "Mail" << "Lunch?";
        QTest::newRow("no body") << false << "Mail" << "Anna" << "" << "Anna" << "Mail";
        QTest::newRow("app named like the title") << false << "Anna" << "Anna" << "Lunch?" << "Anna" << "Lunch?";
        QTest::newRow("no app") << false << "" << "Anna" << "Lunch?" << "Anna" << "Lunch?";
        QTest::newRow("markup body") << false << "Mail" << "Anna" << "<b>Fish</b> &amp; <i>chips</i>"
                                     << "Anna" << "Mail · Fish & chips";
        // One decoding pass turns "&amp;lt;b&amp;gt;" into "&lt;b&gt;", which has to stay as it
        // is. A second pass would make "<b>" of it, text the sender never wrote as markup.
        // Hexadecimal and decimal character references are both covered.
        QTest::newRow("entities decoded once") << false << "Mail" << "Anna" << "&amp;lt;b&amp;gt; &#x263A;&#33;"
                                               << "Anna" << "Mail · &lt;b&gt; ☺!";
        // With the preview hidden, neither "Anna" nor "Lunch?" may appear: the app name becomes
        // the title and a fixed text the subtitle.
        QTest::newRow("hidden preview") << true << "Mail" << "Anna" << "Lunch?" << "Mail"
                                        << L("Neue Mitteilung");
    }

    void announcesEachNotification() {
        QFETCH(bool, hidePreview);
        QFETCH(QString, app);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        RawDefaults(m_fixture->defaults).set("notchMirrorHidePreview", hidePreview);
        listen();
        monitor().send(sent(app, summary, body));
        QCOMPARE(mirror().items().size(), 1);
        QVERIFY(m_fixture->alerts.current().has_value());
        const NotchAlert& alert = *m_fixture->alerts.current();
        QCOMPARE(alert.title, title);
        QCOMPARE(alert.subtitle, subtitle);
        QCOMPARE(alert.symbol, QString("bell.fill"));
        QCOMPARE(alert.tint, NotchAlert::Tint::White);
        QCOMPARE(alert.duration, 4.0);
        // The alert carries the id of its list entry, which ties what is announced to what open()
        // can look up.
        QCOMPARE(alert.mirrorId, std::optional<QString>(mirror().items().constFirst().id));
    }

    // A notification with neither title nor body has nothing to show.
    void skipsNotificationsWithoutText() {
        listen();
        // The body is not empty as sent, only once its tags are removed, so the test for text has
        // to come after that. The app name does not count as text, although it can stand in for a
        // missing summary.
        monitor().send(sent("Mail", "", "<b></b>"));
        QVERIFY(mirror().items().isEmpty());
        QCOMPARE(shownTitle(), QString("<none>"));
    }

    // One that stays on the desktop until dismissed is listed, not announced.
    void listsCriticalNotificationsWithoutAnnouncing() {
        listen();
        ObservedNotification critical = sent("Power", "Battery low", "5 %");
        critical.critical = true;
        monitor().send(critical);
        QCOMPARE(mirror().items().size(), 1);
        QVERIFY(mirror().items().constFirst().isAlert);
        QCOMPARE(shownTitle(), QString("<none>"));
    }

    // A repeat is recognized by its content together with the ten-second stretch it falls in. From
    // a boundary, 9 seconds stay within the first stretch and 10 reach the next one, where the
    // same content counts as new. A different body is new even at the same moment.
    void takesEachNotificationOnce_data() {
        QTest::addColumn<double>("secondsBetween");
        QTest::addColumn<QString>("secondBody");
        QTest::addColumn<int>("items");
        // The clock starts on a ten-second boundary.
        QTest::newRow("same content, same ten seconds") << 9.0 << "Lunch?" << 1;
        QTest::newRow("same content, next ten seconds") << 10.0 << "Lunch?" << 2;
        QTest::newRow("other body") << 0.0 << "Dinner?" << 2;
    }

    void takesEachNotificationOnce() {
        QFETCH(double, secondsBetween);
        QFETCH(QString, secondBody);
        QFETCH(int, items);
        listen();
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        m_fixture->clock.advance(secondsBetween);
        monitor().send(sent("Mail", "Anna", secondBody));
        QCOMPARE(mirror().items().size(), items);
    }

    // Emptying the list does not make a repeated notification new again.
    void anEmptiedListStillKnowsWhatItTook() {
        listen();
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        // Only the list is emptied. The clock has not moved, so the second send has the same
        // identity as the first, and the ids must therefore be remembered apart from the items.
        mirror().setItems({});
        monitor().send(sent("Mail", "Anna", "Lunch?"));
        QVERIFY(mirror().items().isEmpty());
    }

    void keepsTheThirtyNewest() {
        listen();
        // The summaries differ, so none counts as a repeat though the time stays the same. The
        // 31st pushes out "1", which leaves "31" down to "2".
        for (int i = 1; i <= 31; ++i)
            monitor().send(sent("Chat", QString::number(i)));
        QCOMPARE(mirror().items().size(), 30);
        QCOMPARE(mirror().items().constFirst().title, QString("31"));
        QCOMPARE(mirror().items().constLast().title, QString("2"));
    }

    // Only the 200 newest ids are remembered: the oldest one is taken again.
    void remembersTwoHundredIds() {
        listen();
        for (int i = 1; i <= 201; ++i)
            monitor().send(sent("Chat", QString::number(i)));
        // Had this repeat been taken, "201" would fill the first two places and "200" would move
        // to the third.
        monitor().send(sent("Chat", "201"));
        QCOMPARE(mirror().items().at(1).title, QString("200"));  // the repeat was not taken
        // "1" was the first of 201 ids and has dropped out of the 200 remembered, so it is taken
        // like a new one and goes to the front.
        monitor().send(sent("Chat", "1"));
        QCOMPARE(mirror().items().constFirst().title, QString("1"));
    }

    void identityFollowsTheFixedKey() {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1800000004, Qt::UTC);
        // The expected id is written out, because comparing two computed ids would not notice a
        // change in how they are built.
        QCOMPARE(NotificationMirror::identity("Mail", "Anna", "Lunch?", at), QString("cfa12ce5a7d0f88d"));
    }

    void keepsTheThirtyNewestGivenItems() {
        const QDateTime base = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
        QList<MirroredNotification> given;
        // 7 and 40 have no common factor, so the offsets run 0, 7, 14, 21, 28, 35, 2 and so on,
        // and meet each of 0 to 39 once. Keeping 30 leaves 39 down to 10; the extra item dated
        // like "0" falls away with the oldest.
        for (int i = 0; i < 40; ++i)
            given << itemAt(QString::number(i), base.addSecs((i * 7) % 40));  // every date once, mixed
        given << itemAt("same date as 0", base);
        NotificationMirror mirror(m_fixture->defaults, m_fixture->clock, m_fixture->alerts, monitor(), &apps(), given);
        QCOMPARE(mirror.items().size(), 30);
        // The strict comparison also fails on two equal dates, not just on a wrong order.
        for (qsizetype i = 1; i < mirror.items().size(); ++i)
            QVERIFY(mirror.items().at(i - 1).date > mirror.items().at(i).date);
        QCOMPARE(mirror.items().constFirst().date, base.addSecs(39));
        QCOMPARE(mirror.items().constLast().date, base.addSecs(10));
    }

    void equalDatesKeepTheirGivenOrder() {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
        NotificationMirror mirror(m_fixture->defaults, m_fixture->clock, m_fixture->alerts, monitor(), &apps(),
                                  {itemAt("a", at), itemAt("b", at.addSecs(1)), itemAt("c", at)});
        // "b" is one second newer and comes first. "a" and "c" share a date, so sorting has to be
        // stable to keep "a" ahead.
        QCOMPARE(titlesOf(mirror.items()), (QStringList{"b", "a", "c"}));
    }

    void opensTheSendingApplication_data() {
        QTest::addColumn<QString>("desktopEntry");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("launches");
        QTest::newRow("installed") << "org.example.Mail" << true << 1;
        QTest::newRow("not installed") << "org.example.Mail" << false << 0;
        QTest::newRow("not named") << "" << false << 0;
    }

    void opensTheSendingApplication() {
        QFETCH(QString, desktopEntry);
        QFETCH(bool, installed);
        QFETCH(int, launches);
        if (installed)
            apps().install(desktopEntry, {"Mail", "mail-client", "/apps/mail.desktop"});
        listen();
        ObservedNotification notification = sent("Mail", "Anna", "Lunch?");
        notification.desktopEntry = desktopEntry;
        monitor().send(notification);
        const MirroredNotification item = mirror().items().constFirst();
        // The application is looked up by the time the item is listed. One that is not installed
        // leaves the id empty, and open() then has nothing to launch.
        QCOMPARE(item.appId, installed ? desktopEntry : QString());
        mirror().open(item.id);
        QCOMPARE(apps().launches().size(), launches);
        if (launches)
            QCOMPARE(apps().launches().constFirst().appId, desktopEntry);
    }

    void openingAnUnknownIdDoesNothing() {
        apps().install("org.example.Mail", {"Mail", "", "/apps/mail.desktop"});
        listen();
        ObservedNotification notification = sent("Mail", "Anna", "Lunch?");
        notification.desktopEntry = "org.example.Mail";
        monitor().send(notification);
        mirror().setItems({});
        // The clock has not moved, so this is the very id the removed item had. The application is
        // installed, so only the missing item can keep it from being launched.
        mirror().open(NotificationMirror::identity("Mail", "Anna", "Lunch?", m_fixture->clock.now()));
        QVERIFY(apps().launches().isEmpty());
    }
};

KELTO_TEST(NotificationMirrorTest)
#include "NotificationMirrorTest.moc"
