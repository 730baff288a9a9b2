#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/usage/ClaudeCredentials.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/usage/ClaudeUsageLog.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/FakeTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace kelto;

using Response = test::LoopbackHttpServer::Response;
using OptionalText = std::optional<QString>;

namespace {

const QString path = QStringLiteral("/api/oauth/usage");
const QByteArray token = "sk-ant-oat01-Geheim-0123456789";
const QDateTime start = QDateTime(QDate(2025, 5, 1), QTime(12, 0), Qt::UTC);

const QByteArray twoWindows =
    R"({"five_hour":{"utilization":37.5,"resets_at":"2025-05-01T14:30:00.123+00:00"},"seven_day":{"utilization":12}})";

QByteArray loginFor(const QByteArray& accessToken, const QDateTime& expiry) {
    return R"({"claudeAiOauth":{"accessToken":")" + accessToken + R"(","expiresAt":)" +
           QByteArray::number(expiry.toMSecsSinceEpoch()) + "}}";
}

Response json(const QByteArray& body, int status = 200) {
    return test::LoopbackHttpServer::text(status, body, "application/json");
}

ClaudeUsageReading readingWith(double used) {
    return {{{"10080", "Woche", used, std::nullopt}}, start.addDays(-1)};
}

QStringList logLines() {
    QFile file(ClaudeUsageLog::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The text of each log line after its time.
QStringList logTexts() {
    QStringList texts;
    for (const QString& line : logLines())
        texts << line.section(u' ', 1);
    return texts;
}

}  // namespace

// The usage reader against a loopback server, with the login in a fake secret
// store, a fake `claude` for renewals and a manual clock for the spacing.
class ClaudeUsageAPITest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeSecretStore> m_secrets;
    ClaudeUsageLog m_log;
    std::unique_ptr<test::LoopbackHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    WorkPool m_pool{QStringLiteral("test"), 4};
    std::unique_ptr<ClaudeUsageAPI> m_api;

    static ClaudeUsageAPI::Limits quickLimits() {
        ClaudeUsageAPI::Limits limits;
        limits.requestTimeoutMs = 1500;
        limits.renewalTimeoutSeconds = 1;
        return limits;
    }

    void makeApi(const std::optional<QString>& scope = QStringLiteral("ba7816bf"),
                 const ClaudeUsageAPI::Limits& limits = quickLimits()) {
        m_api.reset();
        m_api = std::make_unique<ClaudeUsageAPI>(*m_defaults, scope, *m_clock, m_server->url(path), limits, *m_secrets,
                                                 m_pool, m_log);
    }

    void storeLogin(const QByteArray& accessToken, const QDateTime& expiry) {
        m_secrets->write(ClaudeCredentials::secretService, "someone", loginFor(accessToken, expiry));
    }

    // Starts an attempt and waits for its outcome.
    std::optional<ClaudeUsageAttempt> attempt(int timeoutMs = 10000) {
        auto outcome = std::make_shared<std::optional<ClaudeUsageAttempt>>();
        m_api->fetch([outcome](const ClaudeUsageAttempt& result) { *outcome = result; });
        if (!QTest::qWaitFor([outcome] { return outcome->has_value(); }, timeoutMs))
            qWarning("the attempt did not end in time");
        return *outcome;
    }

    int requestCount() const { return int(m_server->requests().size()); }

    QByteArray lastAuthorization() const { return m_server->requests().constLast().header("Authorization"); }

    // Whether an attempt `seconds` after the last one reaches the server.
    bool attemptsAfter(double seconds) {
        m_clock->advance(seconds);
        const int before = requestCount();
        attempt();
        // A request, if one was made, has arrived once the attempt returned.
        return requestCount() > before;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).set(ProviderSettings::claudeLoginConsent.name(), true);
        m_secrets = std::make_shared<FakeSecretStore>();
        m_server = std::make_unique<test::LoopbackHttpServer>();
        m_clock = std::make_unique<ManualClock>(start);
        storeLogin(token, start.addSecs(3600));
        makeApi();
    }

    void cleanup() {
        m_api.reset();
        m_pool.drain();
        m_clock.reset();
        m_server.reset();
        m_secrets.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void endpoint_data() {
        QTest::addColumn<QUrl>("requested");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("127.0.0.1") << QUrl("http://127.0.0.1:8080/api/oauth/usage") << true;
        QTest::newRow("elsewhere in 127/8") << QUrl("http://127.45.6.7/u") << true;
        QTest::newRow("::1") << QUrl("http://[::1]:9000/u") << true;
        QTest::newRow("localhost") << QUrl("https://localhost/u") << true;
        QTest::newRow("public host") << QUrl("https://example.org/api/oauth/usage") << false;
        QTest::newRow("private network") << QUrl("http://192.168.1.2/u") << false;
        QTest::newRow("name starting like loopback") << QUrl("http://127.0.0.1.example.org/u") << false;
        QTest::newRow("localhost as a subdomain") << QUrl("http://localhost.example.org/u") << false;
        QTest::newRow("other scheme") << QUrl("ftp://127.0.0.1/u") << false;
        QTest::newRow("no host") << QUrl("file:///tmp/u") << false;
    }

    void endpoint() {
        QFETCH(QUrl, requested);
        QFETCH(bool, accepted);
        const QUrl service(ClaudeUsageAPI::defaultEndpoint);
        QCOMPARE(ClaudeUsageAPI::endpointFor(requested), accepted ? requested : service);
        QCOMPARE(ClaudeUsageAPI::endpointFor(std::nullopt), service);
        QCOMPARE(service.scheme(), QStringLiteral("https"));
        QCOMPARE(service.path(), path);
    }

    void twoWindowReply() {
        m_server->respond(path, json(twoWindows));
        const std::optional<ClaudeUsageAttempt> result = attempt();
        QVERIFY(result);

        const QDateTime resets(QDate(2025, 5, 1), QTime(14, 30, 0, 123), Qt::UTC);
        const ClaudeUsageReading expected{{{"300", "5 h", 37.5, resets}, {"10080", L("Woche"), 12, std::nullopt}},
                                          start};
        QCOMPARE(result->reading, std::optional(expected));
        QVERIFY(!result->problem);
        QVERIFY(!result->signedOut);
        QCOMPARE(m_api->last(), std::optional(expected));

        QCOMPARE(requestCount(), 1);
        const test::LoopbackHttpServer::Request request = m_server->requests().constFirst();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer " + token));
        QCOMPARE(request.header("anthropic-beta"), QByteArray("oauth-2025-04-20"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));

        QCOMPARE(logLines(), QStringList{"2025-05-01T12:00:00Z ok 300=37% 10080=12%"});
        QCOMPARE(ClaudeUsageAPI::stored(QStringLiteral("ba7816bf"), *m_defaults), std::optional(expected));
        QVERIFY(!RawDefaults(*m_defaults).contains(ProviderSettings::claudeUsageReading.name()));
    }

    void attemptsAreSpacedByAMinute() {
        m_server->respond(path, json(twoWindows));
        QVERIFY(attempt());
        const int reads = m_secrets->readCount();
        // Within the minute the remembered reading comes back at once,
        // without reading the login.
        m_clock->advance(59);
        const std::optional<ClaudeUsageAttempt> early = attempt();
        QVERIFY(early && early->reading);
        QCOMPARE(early->reading, m_api->last());
        QCOMPARE(m_secrets->readCount(), reads);
        QCOMPARE(requestCount(), 1);
        QVERIFY(attemptsAfter(1));
    }

    void replies_data() {
        QTest::addColumn<Response>("response");
        QTest::addColumn<OptionalText>("problem");
        QTest::addColumn<QStringList>("windowIds");
        QTest::addColumn<double>("nextAttemptAfter");
        const OptionalText unreachable = L("Anthropic nicht erreichbar");
        QTest::newRow("only the week") << json(R"({"seven_day":{"utilization":80}})") << OptionalText()
                                       << QStringList{"10080"} << 60.0;
        QTest::newRow("empty object") << json("{}") << OptionalText() << QStringList() << 60.0;
        QTest::newRow("windows without utilization")
            << json(R"({"five_hour":{"resets_at":"2025-05-01T14:30:00Z"}})") << OptionalText() << QStringList()
            << 60.0;
        QTest::newRow("array") << json("[1]") << OptionalText() << QStringList() << 60.0;
        QTest::newRow("500") << json("{}", 500) << OptionalText(L("Anthropic antwortet %lld", 500)) << QStringList()
                             << 15.0;
        QTest::newRow("429") << json("{}", 429) << OptionalText(L("Anthropic antwortet %lld", 429)) << QStringList()
                             << 15.0;
        QTest::newRow("HTML") << test::LoopbackHttpServer::text(200, "<html><body>Wartung</body></html>", "text/html")
                              << unreachable << QStringList() << 15.0;
        QTest::newRow("empty body") << json("") << unreachable << QStringList() << 15.0;
        Response huge = json("");
        huge.generatedBodySize = 3 * 1024 * 1024;
        QTest::newRow("huge body") << huge << unreachable << QStringList() << 15.0;
        Response cut = json(twoWindows);
        cut.closeAfterBodyBytes = 20;
        QTest::newRow("connection closed inside the body") << cut << unreachable << QStringList() << 15.0;
        Response closed;
        closed.closeWithoutAnswer = true;
        QTest::newRow("connection closed without answer") << closed << unreachable << QStringList() << 15.0;
        Response slow = json(twoWindows);
        slow.delayMs = 5000;
        QTest::newRow("slow reply times out") << slow << unreachable << QStringList() << 15.0;
        Response trickle = json(twoWindows);
        trickle.dripBytes = 1;
        trickle.dripIntervalMs = 200;
        QTest::newRow("trickling reply times out") << trickle << unreachable << QStringList() << 15.0;
    }

    void replies() {
        QFETCH(Response, response);
        QFETCH(OptionalText, problem);
        QFETCH(QStringList, windowIds);
        QFETCH(double, nextAttemptAfter);
        const ClaudeUsageReading remembered = readingWith(55);
        RawDefaults(*m_defaults).set("claudeUsageLastReading.ba7816bf", remembered.toJson());
        makeApi();
        m_server->respond(path, response);

        const std::optional<ClaudeUsageAttempt> result = attempt();
        QVERIFY(result);
        QCOMPARE(result->problem, problem);
        QVERIFY(!result->signedOut);
        QStringList ids;
        for (const ClaudeUsageReading::Window& window : result->reading.value_or(ClaudeUsageReading()).windows)
            ids << window.id;
        // A failure or a reply without windows keeps the remembered reading.
        QCOMPARE(ids, windowIds.isEmpty() ? QStringList{"10080"} : windowIds);
        if (windowIds.isEmpty())
            QCOMPARE(result->reading, std::optional(remembered));
        if (problem)
            QCOMPARE(logTexts(), QStringList{*problem});
        QVERIFY(!logLines().join(u'\n').contains(QString::fromLatin1(token)));

        QVERIFY(!attemptsAfter(nextAttemptAfter - 1));
        QVERIFY(attemptsAfter(1));
    }

    void redirectIsNotFollowed() {
        Response moved = json("");
        moved.status = 302;
        moved.headers = {{"Location", m_server->url("/elsewhere").toEncoded()}};
        m_server->respond(path, moved);
        m_server->respond("/elsewhere", json(twoWindows));
        const std::optional<ClaudeUsageAttempt> result = attempt();
        QVERIFY(result);
        QCOMPARE(result->problem, OptionalText(L("Anthropic antwortet %lld", 302)));
        QCOMPARE(requestCount(), 1);
    }

    void unauthorizedIsCuredByRenewalAndRetry() {
        test::FakeTool claude("claude");
        claude.setDelayMs(300);
        m_server->respond(path, json("{}", 401));
        m_server->respond(path, json(twoWindows));
        auto outcome = std::make_shared<std::optional<ClaudeUsageAttempt>>();
        m_api->fetch([outcome](const ClaudeUsageAttempt& result) { *outcome = result; });
        // Claude Code stores a fresh login while it runs.
        QVERIFY(QTest::qWaitFor([&] { return !claude.calls().isEmpty(); }, 10000));
        storeLogin("sk-ant-oat01-renewed", start.addSecs(7200));
        QVERIFY(QTest::qWaitFor([outcome] { return outcome->has_value(); }, 10000));

        QVERIFY((*outcome)->reading);
        QCOMPARE((*outcome)->reading->windows.size(), 2);
        QVERIFY(!(*outcome)->problem);
        QVERIFY(!(*outcome)->signedOut);
        QCOMPARE(requestCount(), 2);
        QCOMPARE(lastAuthorization(), QByteArray("Bearer sk-ant-oat01-renewed"));
        QCOMPARE(claude.calls().size(), 1);
        QCOMPARE(claude.calls().constFirst().arguments,
                 (QStringList{"-p", "ok", "--model", "haiku", "--max-turns", "1"}));
        // In a fresh private folder of the program's own, removed afterwards.
        const QFileInfo folder(claude.calls().constFirst().workingDirectory);
        QCOMPARE(folder.path(), QFileInfo(AppPaths::runtimeFolder().value_or(QString())).canonicalFilePath());
        QVERIFY2(folder.fileName().startsWith("claude-renewal-"), qPrintable(folder.filePath()));
        QVERIFY(!folder.exists());
        QCOMPARE(logTexts(), (QStringList{"Login abgelaufen, Claude Code erneuert es", "ok 300=37% 10080=12%"}));
    }

    void unauthorizedRenewsAtMostEveryTenMinutes() {
        test::FakeTool claude("claude");
        m_server->respond(path, json("{}", 401));
        const std::optional<ClaudeUsageAttempt> first = attempt();
        QVERIFY(first);
        // The retry after the renewal is refused too: no second renewal.
        QCOMPARE(first->problem, OptionalText(L("Claude-Login abgelaufen")));
        QVERIFY(first->signedOut);
        QCOMPARE(requestCount(), 2);
        QCOMPARE(claude.calls().size(), 1);

        // Within ten minutes of that renewal a 401 stands at once.
        m_clock->advance(15);
        const std::optional<ClaudeUsageAttempt> second = attempt();
        QVERIFY(second);
        QCOMPARE(second->problem, OptionalText(L("Claude-Login abgelaufen")));
        QVERIFY(second->signedOut);
        QCOMPARE(requestCount(), 3);
        QCOMPARE(claude.calls().size(), 1);

        m_clock->advance(585);
        QVERIFY(attempt());
        QCOMPARE(claude.calls().size(), 2);
    }

    void missingClaudeToolBlocksRenewalsToo() {
        m_server->respond(path, json("{}", 401));
        const std::optional<ClaudeUsageAttempt> first = attempt();
        QVERIFY(first);
        QCOMPARE(first->problem, OptionalText(L("Claude-Login abgelaufen")));
        QVERIFY(first->signedOut);
        QCOMPARE(requestCount(), 1);
        QVERIFY(logTexts().contains("Claude Code nicht gefunden, Login kann nicht erneuert werden"));

        test::FakeTool claude("claude");
        m_clock->advance(15);
        QVERIFY(attempt());
        QCOMPARE(claude.calls().size(), 0);
    }

    void slowRenewalIsStoppedAndCountsAsStarted() {
        test::FakeTool claude("claude");
        claude.setDelayMs(20000);
        m_server->respond(path, json("{}", 401));
        m_server->respond(path, json(twoWindows));
        QElapsedTimer elapsed;
        elapsed.start();
        const std::optional<ClaudeUsageAttempt> result = attempt(15000);
        QVERIFY(result);
        QVERIFY(elapsed.elapsed() < 10000);
        // Started is enough: the retry is made and succeeds.
        QCOMPARE(requestCount(), 2);
        QVERIFY(result->reading);
    }

    void expiredLoginIsRenewedBeforeTheRequest() {
        storeLogin(token, start);
        test::FakeTool claude("claude");
        claude.setDelayMs(300);
        m_server->respond(path, json(twoWindows));
        auto outcome = std::make_shared<std::optional<ClaudeUsageAttempt>>();
        m_api->fetch([outcome](const ClaudeUsageAttempt& result) { *outcome = result; });
        QVERIFY(QTest::qWaitFor([&] { return !claude.calls().isEmpty(); }, 10000));
        QCOMPARE(requestCount(), 0);
        storeLogin("sk-ant-oat01-renewed", start.addSecs(7200));
        QVERIFY(QTest::qWaitFor([outcome] { return outcome->has_value(); }, 10000));
        QVERIFY((*outcome)->reading);
        QCOMPARE(requestCount(), 1);
        QCOMPARE(lastAuthorization(), QByteArray("Bearer sk-ant-oat01-renewed"));
    }

    void expiredLoginThatStaysExpired() {
        storeLogin(token, start.addSecs(-60));
        test::FakeTool claude("claude");
        const std::optional<ClaudeUsageAttempt> result = attempt();
        QVERIFY(result);
        QCOMPARE(result->problem, OptionalText(L("Claude-Code-Login abgelaufen seit %@",
                                                 ClaudeCredentials::clockText(start.addSecs(-60)))));
        QVERIFY(result->signedOut);
        QCOMPARE(claude.calls().size(), 1);
        QCOMPARE(requestCount(), 0);
        // No token: the next attempt waits the full minute.
        QVERIFY(!attemptsAfter(59));
    }

    void noConsentMakesNoRequest() {
        RawDefaults(*m_defaults).remove(ProviderSettings::claudeLoginConsent.name());
        const std::optional<ClaudeUsageAttempt> result = attempt();
        QVERIFY(result);
        QCOMPARE(result->problem,
                 OptionalText(L("Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben")));
        QVERIFY(!result->signedOut);
        QCOMPARE(requestCount(), 0);
        QCOMPARE(m_secrets->readCount(), 0);
    }

    void accountSwitchDropsTheRunningAttempt_data() {
        QTest::addColumn<Response>("response");
        QTest::newRow("good reply") << json(twoWindows);
        QTest::newRow("401") << json("{}", 401);
        QTest::newRow("500") << json("{}", 500);
        QTest::newRow("not JSON") << json("<html>");
    }

    void accountSwitchDropsTheRunningAttempt() {
        QFETCH(Response, response);
        test::FakeTool claude("claude");
        const ClaudeUsageReading other = readingWith(3);
        RawDefaults(*m_defaults).set("claudeUsageLastReading.cafe0001", other.toJson());
        response.delayMs = 300;
        m_server->respond(path, response);
        auto outcome = std::make_shared<std::optional<ClaudeUsageAttempt>>();
        m_api->fetch([outcome](const ClaudeUsageAttempt& result) { *outcome = result; });
        QVERIFY(m_server->waitForRequests(1));

        m_api->useAccount(QStringLiteral("cafe0001"));
        QVERIFY(QTest::qWaitFor([outcome] { return outcome->has_value(); }, 10000));

        QCOMPARE((*outcome)->reading, std::optional(other));
        QVERIFY(!(*outcome)->problem);
        QVERIFY(!(*outcome)->signedOut);
        QCOMPARE(m_api->last(), std::optional(other));
        QCOMPARE(RawDefaults(*m_defaults).data("claudeUsageLastReading.cafe0001"), std::optional(other.toJson()));
        QVERIFY(!RawDefaults(*m_defaults).contains("claudeUsageLastReading.ba7816bf"));
        QCOMPARE(claude.calls().size(), 0);
        QCOMPARE(requestCount(), 1);
        QVERIFY(logLines().isEmpty());
    }

    void switchToTheSameAccountChangesNothing() {
        Response reply = json(twoWindows);
        reply.delayMs = 200;
        m_server->respond(path, reply);
        auto outcome = std::make_shared<std::optional<ClaudeUsageAttempt>>();
        m_api->fetch([outcome](const ClaudeUsageAttempt& result) { *outcome = result; });
        QVERIFY(m_server->waitForRequests(1));
        m_api->useAccount(QStringLiteral("ba7816bf"));
        QVERIFY(QTest::qWaitFor([outcome] { return outcome->has_value(); }, 10000));
        QVERIFY((*outcome)->reading);
        QVERIFY(RawDefaults(*m_defaults).contains("claudeUsageLastReading.ba7816bf"));
        // The attempt's time stands, so the next one waits its minute.
        QVERIFY(!attemptsAfter(30));
    }

    void switchAllowsAnAttemptAtOnce() {
        m_server->respond(path, json(twoWindows));
        QVERIFY(attempt());
        m_api->useAccount(std::nullopt);
        QVERIFY(!m_api->last());
        QVERIFY(attemptsAfter(0));
        QVERIFY(RawDefaults(*m_defaults).contains(ProviderSettings::claudeUsageReading.name()));
    }

    void undecodableStoredReadingCountsAsNone() {
        RawDefaults(*m_defaults).set("claudeUsageLastReading.ba7816bf", QByteArray("{\"windows\": ["));
        makeApi();
        QVERIFY(!m_api->last());
        m_server->respond(path, json(twoWindows));
        QVERIFY(attempt());
        QVERIFY(ClaudeUsageAPI::stored(QStringLiteral("ba7816bf"), *m_defaults));
    }

    void withoutAccountTheKeyHasNoSuffix() {
        makeApi(std::nullopt);
        m_server->respond(path, json(twoWindows));
        QVERIFY(attempt());
        QCOMPARE(ClaudeUsageAPI::readingKey(std::nullopt), QStringLiteral("claudeUsageLastReading"));
        QCOMPARE(ClaudeUsageAPI::stored(std::nullopt, *m_defaults), m_api->last());
        QVERIFY(m_api->last());
    }

    void keychainAccessRequest_data() {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("loginMissing");
        QTest::newRow("usable") << loginFor(token, start.addSecs(60))
                                << L("Zugriff erlaubt. kelto kann Claudes Limits abrufen.") << false;
        QTest::newRow("expired") << loginFor(token, start)
                                 << L("Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim "
                                      "Anbieter erneut an.")
                                 << false;
        QTest::newRow("no token in the login") << QByteArray(R"({"claudeAiOauth":{}})")
                                               << L("Claude Code ist nicht angemeldet") << false;
        QTest::newRow("no login") << QByteArray() << L("Claude Code ist nicht angemeldet") << true;
    }

    void keychainAccessRequest() {
        QFETCH(QByteArray, login);
        QFETCH(QString, expected);
        QFETCH(bool, loginMissing);
        RawDefaults(*m_defaults).remove(ProviderSettings::claudeLoginConsent.name());
        m_secrets->remove(ClaudeCredentials::secretService, "someone");
        if (!login.isEmpty())
            m_secrets->write(ClaudeCredentials::secretService, "someone", login);
        m_server->respond(path, json(twoWindows));
        QVERIFY(attempt());
        QCOMPARE(requestCount(), 0);

        auto answer = std::make_shared<std::optional<ClaudeUsageAPI::AccessAnswer>>();
        m_api->requestKeychainAccess([answer](const ClaudeUsageAPI::AccessAnswer& given) { *answer = given; });
        QVERIFY(QTest::qWaitFor([answer] { return answer->has_value(); }, 10000));
        QCOMPARE((*answer)->text, expected);
        QCOMPARE((*answer)->loginMissing, loginMissing);
        QVERIFY(RawDefaults(*m_defaults).boolean(ProviderSettings::claudeLoginConsent.name()));
        // The request allows an attempt at once.
        const int reads = m_secrets->readCount();
        QVERIFY(attempt());
        QCOMPARE(m_secrets->readCount(), reads + 1);
    }

    void tokenNeverReachesTheLog() {
        test::FakeTool claude("claude");
        const QList<Response> replies = {json("{}", 500), json("<html>"), json("{}", 401), json(twoWindows)};
        for (const Response& reply : replies)
            m_server->respond(path, reply);
        for (int i = 0; i < 4; ++i)
            QVERIFY(attemptsAfter(600));
        const QString log = logLines().join(u'\n');
        QVERIFY(log.contains("ok 300=37%"));
        QVERIFY(!log.contains(QString::fromLatin1(token)));
        QVERIFY(!log.contains(QStringLiteral("Bearer")));
    }
};

KELTO_TEST(ClaudeUsageAPITest)
#include "ClaudeUsageAPITest.moc"
