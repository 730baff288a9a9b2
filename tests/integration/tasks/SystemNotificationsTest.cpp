#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/sessions/SessionMirror.h"
#include "model/tasks/AgentTaskTracker.h"
#include "platform/linux/LinuxSystemNotifications.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

using namespace kelto;

namespace {
const QString server = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");

SystemNotification finished() {
    SystemNotification n;
    n.identifier = "claude:s1#u1";
    n.title = "Claude ist fertig";
    n.subtitle = "kelto";
    n.body = "Fix <b>this</b> & that";
    n.sound = true;
    n.thread = "claude:s1";
    n.userInfo = {{"agent", "claude"}, {"session", "s1"}};
    return n;
}

// Lets the mock server emit one of its signals, as a real server does.
bool emitSignal(const test::PrivateBus& bus, const QString& name, const QString& signature, const QVariantList& args) {
    QVariantList wrapped;
    for (const QVariant& arg : args)
        wrapped << QVariant::fromValue(QDBusVariant(arg));
    QDBusMessage call = QDBusMessage::createMethodCall(server, serverPath, "org.freedesktop.DBus.Mock", "EmitSignal");
    call << server << name << signature << wrapped;
    return bus.connection().call(call).type() == QDBusMessage::ReplyMessage;
}
}  // namespace

class SystemNotificationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void postsWithTheServersMarkupRules_data() {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("markup server") << "body body-markup" << "kelto\nFix &lt;b&gt;this&lt;/b&gt; &amp; that";
        QTest::newRow("plain server") << "body" << "kelto\nFix <b>this</b> & that";
    }

    void postsWithTheServersMarkupRules() {
        QFETCH(QString, capabilities);
        QFETCH(QString, body);
        test::PrivateBus bus;
        QVERIFY(bus.startTemplate("notification_daemon", {{"capabilities", capabilities}}));
        LinuxSystemNotifications notifications(bus.connection());
        std::optional<bool> allowed;
        notifications.readPermission([&](bool answer) { allowed = answer; });
        QTRY_COMPARE(allowed, std::optional<bool>(true));

        std::optional<std::optional<quint32>> id;
        notifications.post(finished(), [&](std::optional<quint32> posted) { id = posted; });
        QTRY_VERIFY(id.has_value());
        QVERIFY(id->has_value());

        QStringList notifies = bus.calls(server, serverPath).filter(QRegularExpression("^Notify "));
        QCOMPARE(notifies.size(), 1);
        const QString call = notifies.constFirst();
        QVERIFY2(call.startsWith("Notify Kelto 0  Claude ist fertig " + body + " [default, ] "), qPrintable(call));
        QVERIFY2(call.contains("sound-name: message-new-instant"), qPrintable(call));
        QVERIFY2(call.contains("x-kelto-thread: claude:s1"), qPrintable(call));
        QVERIFY2(call.contains("desktop-entry: kelto"), qPrintable(call));
        QVERIFY2(call.endsWith(" -1"), qPrintable(call));
    }

    void noSoundAsksForSilence() {
        const QVariantList args = LinuxSystemNotifications::notifyArguments(
            [] {
                SystemNotification n = finished();
                n.sound = false;
                n.subtitle.clear();
                return n;
            }(),
            true);
        const QVariantMap hints = args.value(6).toMap();
        QVERIFY(!hints.contains("sound-name"));
        QCOMPARE(hints.value("suppress-sound"), QVariant(true));
        QCOMPARE(args.value(4).toString(), QString("Fix &lt;b&gt;this&lt;/b&gt; &amp; that"));
    }

    void withoutAServerNothingIsAllowed() {
        test::PrivateBus bus;
        LinuxSystemNotifications notifications(bus.connection(), 2000);
        std::optional<bool> allowed;
        QElapsedTimer elapsed;
        elapsed.start();
        notifications.readPermission([&](bool answer) { allowed = answer; });
        std::optional<std::optional<quint32>> id;
        notifications.post(finished(), [&](std::optional<quint32> posted) { id = posted; });
        QVERIFY2(elapsed.elapsed() < 500, "asking must not wait for the server");
        QTRY_COMPARE(allowed, std::optional<bool>(false));
        QTRY_VERIFY(id.has_value());
        QVERIFY(!id->has_value());
    }

    // A click on a posted notification opens its session through the
    // tracker; once the server closed it, a late click does nothing.
    void aClickOpensTheTask() {
        test::TestHome home;
        test::PrivateBus bus;
        QVERIFY(bus.startTemplate("notification_daemon"));
        LinuxSystemNotifications notifications(bus.connection());
        Defaults defaults(home.path("defaults.json"), {"kelto"});
        defaults.set("agentTasksNotified", QStringList{"claude:old#x"});
        ManualClock clock;
        SessionMirror mirror;
        AgentTaskTracker::Dependencies deps;
        deps.clock = &clock;
        deps.accountDefaults = &defaults;
        deps.lister = [](ArchiveAgent, int) { return QList<ArchiveSession>(); };
        deps.notifications = &notifications;
        deps.mirror = &mirror;
        deps.note = [](const QString&) {};
        WorkPool pool(QStringLiteral("test"), 1);
        AgentTaskTracker tracker(defaults, std::move(deps), pool);
        QList<int> jumps;
        AgentTaskTracker::Presenter presenter;
        presenter.pages = [] { return QList<NotchPage>{NotchPage("p", {NotchWidget::Chat})}; };
        presenter.pinCard = [] {};
        presenter.jumpToPage = [&](int page) { jumps << page; };
        tracker.setPresenter(std::move(presenter));
        tracker.start();
        QTRY_COMPARE(tracker.notificationsAllowed(), std::optional<bool>(true));
        QTRY_VERIFY(!tracker.passRunning());

        const ArchiveSession session{ArchiveAgent::Claude, "s1", "/f", "/w/kelto", "Fix", clock.now().addSecs(-60), false};
        tracker.apply({{session, AgentTask{session, AgentTask::State::Completed, "u1", std::nullopt}}}, {});
        QTRY_COMPARE(bus.calls(server, serverPath).filter(QRegularExpression("^Notify ")).size(), 1);
        const quint32 id = 1;  // the mock server's first id

        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id, QString("default")}));
        QTRY_COMPARE(jumps, QList<int>{1});
        QCOMPARE(mirror.selected(), std::optional<ArchiveSession>(session));

        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id + 7, QString("default")}));  // not ours
        QVERIFY(emitSignal(bus, "NotificationClosed", "uu", {id, 2u}));
        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id, QString("default")}));
        QTest::qWait(200);
        QCOMPARE(jumps, QList<int>{1});
    }
};

KELTO_TEST(SystemNotificationsTest)
#include "SystemNotificationsTest.moc"
