/*
 * Runs the Linux notification backend against a mock server on a private bus, first by itself and
 * then beneath the task tracker. The backend tests look at the recorded Notify call, at the
 * argument list built without any bus, and at the answers given when no server is there. The last
 * test hands completed tasks to the tracker, has the mock emit clicks and a close, and checks the
 * page jumps and the selected session. Answers and signals come in through the event loop, so the
 * tests wait with the QTRY macros before they read results.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/ChatProjectTurns.h"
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
const QString serverName = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");

// The body holds both a tag and an ampersand, so escaped and plain text differ. The subtitle is
// expected as the first line of the posted body, as in "kelto\nFix ...".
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
    QDBusMessage call =
        QDBusMessage::createMethodCall(serverName, serverPath, "org.freedesktop.DBus.Mock", "EmitSignal");
    // The signature names the D-Bus types of the arguments: "us" is an unsigned 32-bit number and
    // a string, "uu" is two such numbers.
    call << serverName << name << signature << wrapped;
    // This blocks until the mock replies. A reply says only that the mock took the request, not
    // that the client has handled the signal, so callers wait for the effect themselves.
    return bus.connection().call(call).type() == QDBusMessage::ReplyMessage;
}
// The server's notifications as the tracker sees them, noting the id of
// every post once its answer has been handled: a click on a notification
// counts only from then on, and QtDBus may hand over the server's later
// signals before that answer.
class AnsweredPosts : public SystemNotifications {
public:
    // Clicks are passed on signal to signal, so the tracker can listen to this object as it would
    // to the server itself.
    explicit AnsweredPosts(SystemNotifications& server) : m_server(server) {
        connect(&server, &SystemNotifications::activated, this, &SystemNotifications::activated);
    }

    void post(const SystemNotification& notification, std::function<void(std::optional<quint32>)> done) override {
        // The callback captures `this`, so this object must still exist when the answer comes. The
        // id is noted and `done` is run in one go: a test that polls from the event loop finds the
        // new entry after `done` has returned.
        m_server.post(notification, [this, done = std::move(done)](std::optional<quint32> id) {
            ids << id;
            if (done)
                done(id);
        });
    }
    void readPermission(std::function<void(bool)> done) override { m_server.readPermission(std::move(done)); }
    void requestPermission(std::function<void()> done) override { m_server.requestPermission(std::move(done)); }

    // One entry for each answer, in the order the answers came; an entry is empty when the post
    // got no id.
    QList<std::optional<quint32>> ids;

private:
    SystemNotifications& m_server;
};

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

        // The outer optional tells whether the callback has run, the inner one whether the server
        // gave an id. A failed post is thus distinct from one that is still unanswered.
        std::optional<std::optional<quint32>> id;
        notifications.post(finished(), [&](std::optional<quint32> posted) { id = posted; });
        QTRY_VERIFY(id.has_value());
        QVERIFY(id->has_value());

        // The mock's log can hold other calls too; only the Notify lines count here, and there
        // must be exactly one.
        QStringList notifies = bus.calls(serverName, serverPath).filter(QRegularExpression("^Notify "));
        QCOMPARE(notifies.size(), 1);
        const QString call = notifies.constFirst();
        // The parts follow the order of Notify's arguments: the application name, 0 for "replaces
        // nothing", an empty icon (hence the two spaces), the title, the body, and the action
        // "default" with an empty label.
        QVERIFY2(call.startsWith("Notify Kelto 0  Claude ist fertig " + body + " [default, ] "), qPrintable(call));
        QVERIFY2(call.contains("sound-name: message-new-instant"), qPrintable(call));
        QVERIFY2(call.contains("x-kelto-thread: claude:s1"), qPrintable(call));
        QVERIFY2(call.contains("desktop-entry: kelto"), qPrintable(call));
        // The last argument is the expiry time; -1 leaves it to the server.
        QVERIFY2(call.endsWith(" -1"), qPrintable(call));
    }

    // Needs no bus, because the arguments are built by a static function. The sample is changed in
    // two ways: without sound the hints must ask for silence, and without a subtitle the body must
    // not begin with an extra line.
    void noSoundAsksForSilence() {
        const QVariantList args = LinuxSystemNotifications::notifyArguments(
            [] {
                SystemNotification n = finished();
                n.sound = false;
                n.subtitle.clear();
                return n;
            }(),
            true);
        // Notify's arguments count from 0, so 4 is the body and 6 the map of hints.
        const QVariantMap hints = args.value(6).toMap();
        QVERIFY(!hints.contains("sound-name"));
        QCOMPARE(hints.value("suppress-sound"), QVariant(true));
        QCOMPARE(args.value(4).toString(), QString("Fix &lt;b&gt;this&lt;/b&gt; &amp; that"));
    }

    // A missing server must still lead to answers: the permission is read as false, and the post's
    // callback runs with an empty id instead of never being called.
    void withoutAServerNothingIsAllowed() {
        test::PrivateBus bus;
        LinuxSystemNotifications notifications(bus.connection(), 2000);
        std::optional<bool> allowed;
        QElapsedTimer elapsed;
        elapsed.start();
        notifications.readPermission([&](bool answer) { allowed = answer; });
        std::optional<std::optional<quint32>> id;
        notifications.post(finished(), [&](std::optional<quint32> posted) { id = posted; });
        // The time covers both requests together, up to their return; the answers themselves may
        // take longer and are waited for below.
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
        LinuxSystemNotifications server(bus.connection());
        AnsweredPosts notifications(server);
        Defaults defaults(home.path("defaults.json"), {"kelto"});
        RawDefaults(defaults).set("agentTasksNotified", QStringList{"claude:old#x"});
        ManualClock clock;
        WorkPool mirrorPool(QStringLiteral("mirror"), 1);
        ChatProjectTurns projectTurns;
        SessionMirror mirror(defaults, clock, mirrorPool, projectTurns, SessionMirror::Functions());
        AgentTaskTracker::Dependencies deps;
        deps.clock = &clock;
        deps.accountDefaults = &defaults;
        // The lister finds no sessions, so the tasks in this test are just those handed to
        // apply().
        deps.lister = [](ArchiveAgent, int) { return QList<ArchiveSession>(); };
        deps.notifications = &notifications;
        deps.mirror = &mirror;
        deps.note = [](const QString&) {};
        WorkPool pool(QStringLiteral("test"), 1);
        // The dependencies hold plain pointers, so the clock, the defaults, the notifications and
        // the mirror are declared before the tracker and outlive it.
        AgentTaskTracker tracker(defaults, std::move(deps), pool);
        QList<int> jumps;
        AgentTaskTracker::Presenter presenter;
        // The only page is at index 0 of this list, yet the jump expected below is 1: the number
        // passed to jumpToPage is not the list index.
        presenter.pages = [] { return QList<NotchPage>{NotchPage("p", {NotchWidget::Chat})}; };
        presenter.pinCard = [] {};
        presenter.jumpToPage = [&](int page) { jumps << page; };
        tracker.setPresenter(std::move(presenter));
        tracker.start();
        // The permission answer and the first pass are waited for, so that what follows comes from
        // apply() alone.
        QTRY_COMPARE(tracker.notificationsAllowed(), std::optional<bool>(true));
        QTRY_VERIFY(!tracker.passRunning());

        const ArchiveSession session{ArchiveAgent::Claude,     "s1", "/f", "/w/kelto", "Fix",
                                     clock.now().addSecs(-60), false};
        tracker.apply({{session, AgentTask{session, AgentTask::State::Completed, "u1", std::nullopt}}}, {});
        QTRY_COMPARE(notifications.ids.size(), 1);
        // A failed QVERIFY leaves the test, which keeps the next line from reading an empty
        // optional.
        QVERIFY(notifications.ids.constFirst());
        const quint32 id = *notifications.ids.constFirst();
        QCOMPARE(bus.calls(serverName, serverPath).filter(QRegularExpression("^Notify ")).size(), 1);

        // "default" is the action key that was posted, and the one a server reports for a click on
        // the notification itself.
        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id, QString("default")}));
        QTRY_COMPARE(jumps, QList<int>{1});
        QCOMPARE(mirror.selected(), std::optional<ArchiveSession>(session));

        // None of these three signals may open anything: a click with an unknown id, the close,
        // and a click after the close. There is no effect to wait for, so the proof comes with the
        // later click below.
        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id + 7, QString("default")}));  // not ours
        QVERIFY(emitSignal(bus, "NotificationClosed", "uu", {id, 2u}));
        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {id, QString("default")}));

        // The server's signals are handled in order: once a click on a later
        // notification has opened its session, the clicks before have been
        // handled too, and opened nothing.
        const ArchiveSession later{ArchiveAgent::Claude, "s2", "/f", "/w/kelto", "Test", clock.now().addSecs(-30),
                                   false};
        tracker.apply({{later, AgentTask{later, AgentTask::State::Completed, "u2", std::nullopt}}}, {});
        QTRY_COMPARE(notifications.ids.size(), 2);
        QVERIFY(notifications.ids.constLast());
        QVERIFY(emitSignal(bus, "ActionInvoked", "us", {*notifications.ids.constLast(), QString("default")}));
        QTRY_COMPARE(mirror.selected(), std::optional<ArchiveSession>(later));
        // One jump for each of the two valid clicks. Had an ignored click opened something, the
        // list would be longer.
        QCOMPARE(jumps, (QList<int>{1, 1}));
    }
};

KELTO_TEST(SystemNotificationsTest)
#include "SystemNotificationsTest.moc"
