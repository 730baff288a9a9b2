/*
 * Drives an Updater through whole update checks against a feed on the loopback interface. A test
 * queues one or more answers with serve(), builds an updater, and begins a check either as the
 * user does, with check(), or as the daily schedule does, with start() followed by a step of the
 * manual clock. Results are then read from the outside: the URLs the fake workspace was asked to
 * open, the waiting version, the time of the last check and the requests the server saw. The
 * schedule runs on manual time while the transfer, its delays and its deadline run on real time,
 * so the tests step the clock for the one and spin the event loop for the other.
 */
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/Updater.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace kelto;
using namespace std::chrono_literals;
using Server = test::LoopbackHttpServer;

namespace {

// The expected results of the version rows below are relative to this value; changing it means
// going through those rows again.
const QString kInstalled = QStringLiteral("1.9.3");
const QString kFeedPath = QStringLiteral("/feed.json");

// Builds both the page a feed names and the URL a test expects to be opened, so a matching URL
// also proves which version was taken.
QString pageOf(const QString& version) {
    return QString(QStringLiteral("https://kelto.example/download/") % version);
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The page is a separate argument so that a row can pair a valid newer version with a page that
// must be refused.
QByteArray feed(const QString& version, const QString& page) {
    return json({{"version", version}, {"page", page}});
}

QByteArray feed(const QString& version) {
    return feed(version, pageOf(version));
}

// A feed of exactly `size` bytes: the JSON object followed by blanks.
QByteArray paddedFeed(const QString& version, qint64 size) {
    // Blanks after a JSON object are still valid JSON, so padding changes the size and nothing
    // else. `size` must be at least the object's own length; with a smaller one nothing is added
    // and the result is longer than asked for.
    QByteArray body = feed(version);
    return body + QByteArray(size - body.size(), ' ');
}

// An error status still carries the given body, so a row with a valid feed and status 404 fails on
// the status alone.
Server::Response answer(const QByteArray& body, int status = 200) {
    return Server::text(status, body, "application/json");
}

}  // namespace

// The public channel against a feed on the loopback interface.
class UpdaterTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init() and shared by the helpers below. The updaters are locals of the test
    // functions and so are gone before cleanup() takes these away.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    std::shared_ptr<FakeWorkspace> m_workspace;

    // Needs init() to have run, as it takes the server's URL and hands over the defaults, clock
    // and workspace. The default timeout of 3 s outlasts the slowest answer a test waits for, 1500
    // ms. Two updaters made in one test share the stored settings.
    std::unique_ptr<Updater> makeUpdater(std::chrono::milliseconds timeout = 3s, bool underTestHarness = false) {
        Updater::Setup setup;
        setup.underTestHarness = underTestHarness;
        setup.channel = UpdateChannel::Public;
        setup.feed = m_server->url(kFeedPath);
        setup.installedVersion = kInstalled;
        // Concerns how the feed is fetched, not the page it names: the row "page over http" is
        // refused under this setting too.
        setup.transport = UpdateFeed::Transport::LoopbackHttpForTests;
        setup.fetchTimeout = timeout;
        return std::make_unique<Updater>(setup, *m_defaults, *m_clock, *m_workspace);
    }

    // Answers given by several calls go out in the order of the calls, one per request;
    // userCheckReplacesARunningDailyCheck relies on that.
    void serve(const Server::Response& response) { m_server->respond(kFeedPath, response); }

    QList<QUrl> opened() const { return m_workspace->openedUrls(); }

    // Reads the clock when called, so it must be called before the clock is moved on from the time
    // of the check.
    QDateTime aDayFromNow() const { return m_clock->now().addSecs(24 * 60 * 60); }

    // Writes the raw setting, past the updater. Negative hours date the check ahead: -48 stores a
    // time 172800 s after now.
    void storeLastCheckHoursAgo(double hours) {
        RawDefaults(*m_defaults).set(ShellSettings::lastUpdateCheck.name(),
                        Dates::toReferenceSeconds(m_clock->now()) - hours * 60 * 60);
    }

    // Runs a check the user asked for to its end.
    static void checkAndWait(Updater& updater) {
        // canCheck() must turn false within check() itself, before the event loop runs; the wait
        // after it then lets the transfer go on. QTRY_VERIFY waits 5 s by default, longer than
        // makeUpdater()'s 3 s, so a hanging check meets its own deadline first. Not for a check()
        // that opens a waiting version, which starts no fetch.
        updater.check();
        QVERIFY(!updater.canCheck());
        QTRY_VERIFY(updater.canCheck());
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so the exact
    // request counts below start from zero.
    void init() {
        // The home comes first: the path of the defaults file is taken from it.
        m_home = std::make_unique<test::TestHome>();
        m_server = std::make_unique<Server>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Stands still until advance() is called, which lets the tests compare times for equality.
        m_clock = std::make_unique<ManualClock>();
        m_workspace = std::make_shared<FakeWorkspace>();
    }

    void cleanup() {
        m_workspace.reset();
        // The defaults go before the home that holds their file.
        m_defaults.reset();
        m_server.reset();
        m_home.reset();
    }

    // An empty openedPage has two meanings, told apart by feedRead: the feed was fine but held
    // nothing newer, or it could not be used and the check failed.
    void userCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("openedPage");  // empty: nothing opened
        QTest::addColumn<bool>("feedRead");

        // Compared as text, "1.10.0" would come before "1.9.3"; by number, 10 is more than 9 and
        // the page opens.
        QTest::newRow("newer by number value") << 200 << feed("1.10.0") << pageOf("1.10.0") << true;
        QTest::newRow("newer patch") << 200 << feed("1.9.4") << pageOf("1.9.4") << true;
        QTest::newRow("same") << 200 << feed(kInstalled) << "" << true;
        QTest::newRow("same with a zero added") << 200 << feed("1.9.3.0") << "" << true;
        QTest::newRow("older") << 200 << feed("1.9.2") << "" << true;
        QTest::newRow("other members ignored")
            << 200 << json({{"notes", QJsonArray{1, 2}}, {"version", "2.0"}, {"page", "https://kelto.example/2"}})
            << "https://kelto.example/2" << true;

        // The failing rows offer 2.0 where they can, which is newer than the installed version: a
        // feed accepted by mistake would open a page and show up.
        QTest::newRow("not JSON") << 200 << QByteArray("<html>2.0</html>") << "" << false;
        QTest::newRow("JSON after garbage") << 200 << QByteArray("x") + feed("2.0") << "" << false;
        // The object inside the array is a valid feed, yet the top level has to be the object
        // itself.
        QTest::newRow("an array") << 200 << "[" + feed("2.0") + "]" << "" << false;
        QTest::newRow("no version") << 200 << json({{"page", "https://kelto.example/2"}}) << "" << false;
        QTest::newRow("version as a number")
            << 200 << json({{"version", 2.0}, {"page", "https://kelto.example/2"}}) << "" << false;
        QTest::newRow("version with a suffix") << 200 << feed("2.0-rc1") << "" << false;
        QTest::newRow("no page") << 200 << json({{"version", "2.0"}}) << "" << false;
        // In this row and the next three the version is valid and newer, so the page alone
        // decides: one that is not an absolute https URL fails the whole feed.
        QTest::newRow("page over http") << 200 << feed("2.0", "http://kelto.example/2.0") << "" << false;
        QTest::newRow("page as script") << 200 << feed("2.0", "javascript:alert(1)") << "" << false;
        QTest::newRow("page on disk") << 200 << feed("2.0", "file:///tmp/kelto-2.0") << "" << false;
        QTest::newRow("relative page") << 200 << feed("2.0", "/download/2.0") << "" << false;
        QTest::newRow("not found") << 404 << feed("2.0") << "" << false;
        QTest::newRow("server error") << 500 << feed("2.0") << "" << false;
    }

    void userCheck() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, openedPage);
        QFETCH(bool, feedRead);
        serve(answer(body, status));
        auto updater = makeUpdater();
        QSignalSpy canCheckChanges(updater.get(), &Updater::canCheckChanged);
        QSignalSpy reminders(updater.get(), &Updater::reminderRequested);
        // Has to be set before the check begins. It also demands the warning: Qt Test fails the
        // test when an announced message never comes.
        if (!feedRead)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update check failed"));

        QVERIFY(updater->canCheck());
        checkAndWait(*updater);

        // Once to false as the check begins and once back to true as it ends, after a failure as
        // well.
        QCOMPARE(canCheckChanges.count(), 2);
        QCOMPARE(opened(), openedPage.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(openedPage)});
        // A failed check leaves the time unset. The clock has not moved since the updater was
        // made, so a feed that was read is dated exactly now.
        QCOMPARE(updater->lastCheck(), feedRead ? std::optional(m_clock->now()) : std::nullopt);
        // What the user asked for is shown at once, not left waiting.
        QCOMPARE(updater->availableVersion(), std::nullopt);
        QCOMPARE(reminders.count(), 0);
        // One request also after a failure: there is no immediate retry.
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, QByteArray("GET"));
    }

    // The limit of 64 KiB, 65536 bytes, holds for the unpacked body. A generatedSize of -1 means
    // the body is sent as given; otherwise the server makes up one of that size.
    void bodySize_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<QPair<QByteArray, QByteArray>>>("headers");
        QTest::addColumn<qint64>("generatedSize");
        QTest::addColumn<bool>("accepted");

        const QByteArray big = paddedFeed("2.0", 1 << 20);
        const QByteArray small = paddedFeed("2.0", 60 * 1024);
        // qCompress puts a 4-byte length before the zlib stream.
        const Server::Headers deflate{{"Content-Encoding", "deflate"}};
        QTest::newRow("exactly 64 KiB") << paddedFeed("2.0", 64 * 1024) << Server::Headers{} << qint64(-1) << true;
        QTest::newRow("one byte more") << paddedFeed("2.0", 64 * 1024 + 1) << Server::Headers{} << qint64(-1)
                                       << false;
        QTest::newRow("ten MiB") << QByteArray() << Server::Headers{} << qint64(10 << 20) << false;
        // 60 KiB of feed is 61440 bytes, 4096 below the limit once unpacked.
        QTest::newRow("packed, within the limit unpacked") << qCompress(small).mid(4) << deflate << qint64(-1)
                                                           << true;
        // A MiB that is nearly all blanks packs to a small fraction of 64 KiB, so counting the
        // bytes received would let it through; the unpacked ones have to be counted.
        QTest::newRow("packed small, 1 MiB unpacked") << qCompress(big).mid(4) << deflate << qint64(-1) << false;
    }

    void bodySize() {
        QFETCH(QByteArray, body);
        QFETCH(Server::Headers, headers);
        QFETCH(qint64, generatedSize);
        QFETCH(bool, accepted);
        Server::Response response = answer(body);
        // Added to the headers answer() has set, not put in their place.
        response.headers += headers;
        response.generatedBodySize = generatedSize;
        serve(response);
        auto updater = makeUpdater();
        // The pattern names the limit, so a body refused for another reason, such as broken JSON,
        // does not pass for one that was too large.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update check failed: the feed .*64 KiB"));

        checkAndWait(*updater);

        QCOMPARE(opened(), accepted ? QList<QUrl>{QUrl(pageOf("2.0"))} : QList<QUrl>{});
        QCOMPARE(updater->lastCheck().has_value(), accepted);
    }

    // The deadline covers the whole transfer, not only silence. Both answers
    // would be complete (and valid) only long after the test has ended, so
    // the check can only end through its deadline.
    void answerNotInTime_data() {
        // The trickle is never silent for longer than 40 ms, a tenth of the 400 ms the test
        // allows. A timeout that began anew with every byte would never run out; one over the
        // whole transfer ends it after about ten bytes.
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("dripIntervalMs");
        QTest::newRow("answer after the deadline") << 600'000 << 0;
        QTest::newRow("trickling past the deadline") << 0 << 40;  // a byte each 40 ms: 40 min in all
    }

    void answerNotInTime() {
        QFETCH(int, delayMs);
        QFETCH(int, dripIntervalMs);
        Server::Response response = answer(paddedFeed("2.0", 60 * 1024));
        response.delayMs = delayMs;
        response.dripBytes = dripIntervalMs > 0 ? 1 : 0;
        response.dripIntervalMs = dripIntervalMs;
        serve(response);
        auto updater = makeUpdater(400ms);
        // The full text is matched, so a check that ends for any other reason fails the test.
        QTest::ignoreMessage(QtWarningMsg, "Update check failed: the feed did not arrive in time");

        updater->check();
        QVERIFY(!updater->canCheck());
        QTRY_VERIFY(updater->canCheck());
        // The updater hung up on the answer: nothing of it arrives late.
        QTRY_COMPARE(m_server->abandonedAnswers(), 1);
        QVERIFY(opened().isEmpty());
        QCOMPARE(updater->lastCheck(), std::nullopt);
    }

    void connectionDropped_data() {
        QTest::addColumn<bool>("beforeAnswer");
        QTest::newRow("before the answer") << true;
        QTest::newRow("within the body") << false;
    }

    void connectionDropped() {
        QFETCH(bool, beforeAnswer);
        Server::Response response = answer(feed("2.0"));
        response.closeWithoutAnswer = beforeAnswer;
        // Ten bytes end within the object, at {"page":"h since QJsonObject writes its keys in
        // sorted order, so what arrived cannot be read as a feed. -1 switches this cut off.
        response.closeAfterBodyBytes = beforeAnswer ? -1 : 10;
        serve(response);
        auto updater = makeUpdater();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update check failed"));

        checkAndWait(*updater);
        QVERIFY(opened().isEmpty());
        QCOMPARE(updater->lastCheck(), std::nullopt);
    }

    // "1.10" has fewer parts than the installed 1.9.3 and is still newer, as 10 is more than 9 in
    // the second part.
    void dailyCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("reminded");

        QTest::newRow("newer") << 200 << "1.10" << true;
        QTest::newRow("same") << 200 << kInstalled << false;
        QTest::newRow("older") << 200 << "1.2" << false;
        QTest::newRow("server error") << 500 << "1.10" << false;
    }

    void dailyCheck() {
        QFETCH(int, status);
        QFETCH(QString, version);
        QFETCH(bool, reminded);
        serve(answer(feed(version), status));
        auto updater = makeUpdater();
        QSignalSpy reminders(updater.get(), &Updater::reminderRequested);
        if (status != 200)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update check failed"));
        QCOMPARE(updater->nextAutomaticCheck(), m_clock->now());  // never checked: due now

        // start() sets up the schedule, and the step of zero seconds runs what is due without
        // moving the time, so aDayFromNow() below still counts from the moment of the check.
        updater->start();
        m_clock->advance(0);  // due now: the check begins
        QVERIFY(updater->isChecking());
        QVERIFY(m_server->waitForRequests(1));
        // Also after a failure the next try is a day away, not at once.
        QTRY_COMPARE(updater->nextAutomaticCheck(), aDayFromNow());
        QVERIFY(!updater->isChecking());

        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(reminders.count(), reminded ? 1 : 0);
        if (reminded)
            QCOMPARE(reminders.first().first().toString(), version);
        QCOMPARE(updater->availableVersion(), reminded ? std::optional(version) : std::nullopt);
        // After a failure this stays empty although the next check has moved by a day: the time of
        // the next try does not rest on the last successful check alone.
        QCOMPARE(updater->lastCheck().has_value(), status == 200);
        // A daily check leaves the browser alone; a newer version is announced and kept waiting
        // instead.
        QVERIFY(opened().isEmpty());
        QVERIFY(updater->canCheck());

        // Up to a second before that day has passed, no check begins.
        m_clock->advance(std::chrono::duration<double>(Updater::checkInterval).count() - 1);
        // A check that was due would have begun within advance(), so there is no need to wait
        // before looking.
        QVERIFY(!updater->isChecking());
        QCOMPARE(m_server->requests().size(), 1);
    }

    // The reminder's action: the waiting version's page opens, the version
    // is no longer waiting, and the feed is not read again.
    void checkOpensTheWaitingVersion() {
        serve(answer(feed("2.0")));
        auto updater = makeUpdater();
        QSignalSpy availableChanges(updater.get(), &Updater::availableVersionChanged);
        updater->start();
        m_clock->advance(0);
        QTRY_COMPARE(updater->availableVersion(), std::optional<QString>("2.0"));

        updater->check();
        // Compared without spinning the event loop: the page is opened within check().
        QCOMPARE(opened(), QList<QUrl>{QUrl(pageOf("2.0"))});
        QCOMPARE(updater->availableVersion(), std::nullopt);
        // Once when the daily check found 2.0 and once when check() cleared it.
        QCOMPARE(availableChanges.count(), 2);
        QVERIFY(!updater->isChecking());  // a check would have begun within check()
        QCOMPARE(m_server->requests().size(), 1);
    }

    // The due time is 24 hours after the last check: 23 hours ago leaves 1.0, 25 hours ago gives
    // -1.0. An overdue time stays in the past rather than being raised to now.
    void dailySchedule_data() {
        QTest::addColumn<QVariant>("hoursSinceLastCheck");  // invalid: never checked
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<double>("dueInHours");

        QTest::newRow("never checked") << QVariant() << true << true << 0.0;
        QTest::newRow("a day and an hour ago") << QVariant(25.0) << true << true << -1.0;
        QTest::newRow("23 hours ago") << QVariant(23.0) << true << false << 1.0;
        // Switching off does not change the due time that is reported; it keeps the check from
        // beginning.
        QTest::newRow("switched off, overdue") << QVariant(25.0) << false << false << -1.0;
        // A check dated in the future, after the clock was set back, counts as now.
        QTest::newRow("dated two days ahead") << QVariant(-48.0) << true << false << 24.0;
    }

    void dailySchedule() {
        QFETCH(QVariant, hoursSinceLastCheck);
        QFETCH(bool, switchOn);
        QFETCH(bool, checks);
        QFETCH(double, dueInHours);
        serve(answer(feed(kInstalled)));
        if (hoursSinceLastCheck.isValid())
            storeLastCheckHoursAgo(hoursSinceLastCheck.toDouble());
        auto updater = makeUpdater();
        // Set before start(), so with the switch off no check is ever scheduled.
        updater->setAutomaticChecks(switchOn);

        QCOMPARE(updater->nextAutomaticCheck(), m_clock->now().addSecs(qint64(dueInHours * 60 * 60)));
        updater->start();
        m_clock->advance(0);  // whatever is due by now begins
        // Read before the event loop runs again, while a check that has begun cannot have finished
        // yet.
        QCOMPARE(updater->isChecking(), checks);
        if (checks)
            QVERIFY(m_server->waitForRequests(1));
        QTRY_VERIFY(!updater->isChecking());
        QCOMPARE(m_server->requests().size(), checks ? 1 : 0);
    }

    void switchingTheDailyCheck() {
        serve(answer(feed(kInstalled)));
        auto updater = makeUpdater();
        QSignalSpy switchChanges(updater.get(), &Updater::automaticChecksChanged);
        QVERIFY(updater->automaticChecks());

        updater->setAutomaticChecks(false);
        updater->start();
        // Two whole intervals pass, so a schedule that was still running would have come due.
        m_clock->advance(2 * std::chrono::duration<double>(Updater::checkInterval).count());
        QVERIFY(!updater->isChecking());
        QCOMPARE(m_server->requests().size(), 0);
        QCOMPARE(RawDefaults(*m_defaults).value(ShellSettings::automaticUpdateChecks.name()), QVariant(false));
        // A second updater over the same defaults finds the switch off, so the choice outlives the
        // updater that stored it.
        QVERIFY(!makeUpdater()->automaticChecks());

        updater->setAutomaticChecks(true);
        // No second start() is needed: switching on takes up the schedule again, and as no check
        // was ever made, one is due at once.
        m_clock->advance(0);
        QVERIFY(m_server->waitForRequests(1));
        QCOMPARE(switchChanges.count(), 2);
        QCOMPARE(switchChanges.at(0).first().toBool(), false);
        QCOMPARE(switchChanges.at(1).first().toBool(), true);
    }

    // With underTestHarness set, start() begins no daily checks, while a check the user asks for
    // works as usual.
    void testHostStopsStartButNotCheck() {
        serve(answer(feed("2.0")));
        auto updater = makeUpdater(3s, true);

        updater->start();
        m_clock->advance(2 * std::chrono::duration<double>(Updater::checkInterval).count());
        QVERIFY(!updater->isChecking());
        QCOMPARE(m_server->requests().size(), 0);

        checkAndWait(*updater);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(opened(), QList<QUrl>{QUrl(pageOf("2.0"))});
    }

    // A check the user asks for while a daily check runs replaces it: the
    // daily check's answer, arriving first, is never taken for the newer one.
    void userCheckReplacesARunningDailyCheck() {
        // The daily answer is due after 600 ms and the user's after 1500 ms, both within the 3 s
        // timeout. Their versions differ, so the page that opens tells which answer was taken.
        Server::Response dailyAnswer = answer(feed("3.0"));
        dailyAnswer.delayMs = 600;
        Server::Response userAnswer = answer(feed("2.0"));
        userAnswer.delayMs = 1500;
        serve(dailyAnswer);
        serve(userAnswer);
        auto updater = makeUpdater();
        QSignalSpy reminders(updater.get(), &Updater::reminderRequested);

        updater->start();
        m_clock->advance(0);
        // The daily request must be in before the user's check begins, or the first answer in the
        // queue could go to the wrong one.
        QVERIFY(m_server->waitForRequests(1));
        QVERIFY(updater->canCheck());  // a daily check leaves the button free
        checkAndWait(*updater);
        // The daily check was hung up on: its answer can never be taken.
        QTRY_COMPARE(m_server->abandonedAnswers(), 1);

        QCOMPARE(opened(), QList<QUrl>{QUrl(pageOf("2.0"))});
        QCOMPARE(reminders.count(), 0);
        QCOMPARE(updater->availableVersion(), std::nullopt);
        QCOMPARE(m_server->requests().size(), 2);
    }

    void secondUserCheckWhileOneRunsIsIgnored() {
        Server::Response slow = answer(feed("2.0"));
        // Long enough for the second call to come while the first check still waits for its
        // answer.
        slow.delayMs = 300;
        serve(slow);
        auto updater = makeUpdater();

        updater->check();
        updater->check();
        QTRY_VERIFY(updater->canCheck());
        // A second fetch would have begun with the second call, and ended
        // the first one's transfer.
        QVERIFY(!updater->isChecking());
        QCOMPARE(m_server->abandonedAnswers(), 0);
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(opened(), QList<QUrl>{QUrl(pageOf("2.0"))});
    }

    // Switching the daily check off ends a daily check that is running.
    void switchingOffEndsARunningDailyCheck() {
        // Offers a newer version, so an answer taken after the switch went off would show as a
        // waiting version.
        Server::Response slow = answer(feed("2.0"));
        slow.delayMs = 500;
        serve(slow);
        auto updater = makeUpdater();
        updater->start();
        m_clock->advance(0);
        QVERIFY(m_server->waitForRequests(1));

        updater->setAutomaticChecks(false);
        // The check ends within setAutomaticChecks(), not at the next turn of the event loop.
        QVERIFY(!updater->isChecking());
        // The updater hung up on the answer: it can never be taken.
        QTRY_COMPARE(m_server->abandonedAnswers(), 1);
        QCOMPARE(updater->availableVersion(), std::nullopt);
        // A check that was broken off does not count as made.
        QCOMPARE(updater->lastCheck(), std::nullopt);
    }
};

KELTO_TEST(UpdaterTest)
#include "UpdaterTest.moc"
