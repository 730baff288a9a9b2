#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/usage/ClaudeCredentials.h"
#include "model/usage/ClaudeCredentialsFile.h"
#include "model/usage/ClaudeUsageLog.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace kelto;

using Result = ClaudeCredentials::Result;
Q_DECLARE_METATYPE(kelto::ClaudeCredentials::Result)

namespace {

const QDateTime now = QDateTime(QDate(2025, 5, 1), QTime(12, 0), Qt::UTC);
const qint64 nowMs = now.toMSecsSinceEpoch();

QByteArray loginWith(const QByteArray& oauthMembers) {
    return "{\"claudeAiOauth\":{" + oauthMembers + "}}";
}

QByteArray usableLogin(const QByteArray& token) {
    return loginWith(R"("accessToken":")" + token + R"(","expiresAt":)" + QByteArray::number(nowMs + 3600000));
}

Result withToken(const QString& token) {
    return {token, std::nullopt, false, false};
}

Result problem(const QString& text, bool signedOut) {
    return {std::nullopt, text, false, signedOut};
}

Result notSignedIn() {
    return problem(L("Claude Code ist nicht angemeldet"), true);
}

// Neither a secret service item nor a login file.
Result missingLogin() {
    Result result = notSignedIn();
    result.missing = true;
    return result;
}

Result expiredAt(const QDateTime& time) {
    return {std::nullopt, L("Claude-Code-Login abgelaufen seit %@", ClaudeCredentials::clockText(time)), true, true};
}

QByteArray readLog() {
    QFile file(ClaudeUsageLog::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ClaudeCredentialsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeSecretStore> m_secrets;
    ClaudeUsageLog m_log;

    void writeLoginFile(const QByteArray& content, mode_t mode = 0600) {
        const QString path = ClaudeCredentialsFile::path();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    void consent() { RawDefaults(*m_defaults).set(ProviderSettings::claudeLoginConsent.name(), true); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_secrets = std::make_shared<FakeSecretStore>();
    }

    void cleanup() {
        m_secrets.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void consentRules_data() {
        QTest::addColumn<QVariant>("storedConsent");
        QTest::addColumn<bool>("consenting");
        QTest::addColumn<bool>("expectRead");
        QTest::newRow("never asked") << QVariant() << false << false;
        QTest::newRow("stored as false") << QVariant(false) << false << false;
        QTest::newRow("the user agrees") << QVariant() << true << true;
        QTest::newRow("agreed earlier") << QVariant(true) << false << true;
    }

    void consentRules() {
        QFETCH(QVariant, storedConsent);
        QFETCH(bool, consenting);
        QFETCH(bool, expectRead);
        if (storedConsent.isValid())
            RawDefaults(*m_defaults).set(ProviderSettings::claudeLoginConsent.name(), storedConsent);
        m_secrets->write(ClaudeCredentials::secretService, "someone", usableLogin("sk-ant-oat01-item"));
        writeLoginFile(usableLogin("sk-ant-oat01-file"));

        const Result result = ClaudeCredentials::token(consenting, *m_defaults, *m_secrets, m_log, now);

        if (expectRead) {
            QCOMPARE(result, withToken("sk-ant-oat01-item"));
            QCOMPARE(RawDefaults(*m_defaults).value(ProviderSettings::claudeLoginConsent.name()), QVariant(true));
        } else {
            QCOMPARE(result,
                     problem(L("Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben"), false));
            QCOMPARE(m_secrets->readCount(), 0);
            // Finding the login readable records nothing: only the user consents.
            QVERIFY(!RawDefaults(*m_defaults).boolean(ProviderSettings::claudeLoginConsent.name()));
        }
    }

    void evaluate_data() {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<Result>("expected");
        const QByteArray token = R"("accessToken":"sk-ant-oat01-abc")";
        QTest::newRow("expires at now") << loginWith(token + R"(,"expiresAt":)" + QByteArray::number(nowMs))
                                        << expiredAt(now);
        QTest::newRow("expires a millisecond later")
            << loginWith(token + R"(,"expiresAt":)" + QByteArray::number(nowMs + 1)) << withToken("sk-ant-oat01-abc");
        QTest::newRow("expired a day ago")
            << loginWith(token + R"(,"expiresAt":)" + QByteArray::number(nowMs - 86400000))
            << expiredAt(now.addDays(-1));
        QTest::newRow("no expiry") << loginWith(token) << withToken("sk-ant-oat01-abc");
        QTest::newRow("expiry as text") << loginWith(token + R"(,"expiresAt":"1")") << withToken("sk-ant-oat01-abc");
        QTest::newRow("empty token") << loginWith(R"("accessToken":"")") << notSignedIn();
        QTest::newRow("token as number") << loginWith(R"("accessToken":12)") << notSignedIn();
        QTest::newRow("no token") << loginWith(R"("refreshToken":"r")") << notSignedIn();
        QTest::newRow("no claudeAiOauth") << QByteArray(R"({"other":{"accessToken":"x"}})") << notSignedIn();
        QTest::newRow("claudeAiOauth not an object") << QByteArray(R"({"claudeAiOauth":"x"})") << notSignedIn();
        QTest::newRow("malformed JSON") << QByteArray(R"({"claudeAiOauth":{"accessToken":"x")") << notSignedIn();
        QTest::newRow("array") << QByteArray("[]") << notSignedIn();
        QTest::newRow("empty") << QByteArray() << notSignedIn();
    }

    void evaluate() {
        QFETCH(QByteArray, login);
        QFETCH(Result, expected);
        QCOMPARE(ClaudeCredentials::evaluate(login, now), expected);
    }

    void diagnosticLine_data() {
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<QString>("expected");
        const QDateTime refreshEnd(QDate(2025, 6, 1), QTime(9, 30), Qt::LocalTime);
        QTest::newRow("empty token")
            << loginWith(R"("accessToken":"","refreshToken":")" + QByteArray(108, 'r') +
                         R"(","refreshTokenExpiresAt":)" + QByteArray::number(refreshEnd.toMSecsSinceEpoch()))
            << "accessToken: String, 0 Zeichen; refreshToken 108 Zeichen, gültig bis 01.06. 09:30";
        QTest::newRow("no claudeAiOauth") << QByteArray(R"({"x":1})")
                                          << "accessToken: fehlt; refreshToken -1 Zeichen, gültig bis ?";
        QTest::newRow("not JSON") << QByteArray("secret text")
                                  << "accessToken: fehlt; refreshToken -1 Zeichen, gültig bis ?";
        QTest::newRow("other kinds")
            << loginWith(R"("accessToken":7,"refreshToken":8,"refreshTokenExpiresAt":"morgen")")
            << "accessToken: Number; refreshToken -1 Zeichen, gültig bis ?";
        QTest::newRow("null and object") << loginWith(R"("accessToken":null,"refreshToken":{})")
                                         << "accessToken: Null; refreshToken -1 Zeichen, gültig bis ?";
        QTest::newRow("characters, not code units")
            << loginWith(QByteArray(R"("accessToken":")") + QString::fromUtf8("\U0001F1E9\U0001F1EA").toUtf8() + "\"")
            << "accessToken: String, 1 Zeichen; refreshToken -1 Zeichen, gültig bis ?";
    }

    void diagnosticLine() {
        QFETCH(QByteArray, login);
        QFETCH(QString, expected);
        QCOMPARE(ClaudeCredentials::diagnosticLine(login), expected);
    }

    void sources_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("serviceAvailable");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<Result>("expected");
        const QByteArray item = usableLogin("sk-ant-oat01-item");
        const QByteArray file = usableLogin("sk-ant-oat01-file");
        const Result fromItem = withToken("sk-ant-oat01-item");
        const Result fromFile = withToken("sk-ant-oat01-file");
        QTest::newRow("item before file") << item << true << file << 0600 << fromItem;
        QTest::newRow("item only") << item << true << QByteArray() << 0 << fromItem;
        QTest::newRow("file only") << QByteArray() << true << file << 0600 << fromFile;
        QTest::newRow("no secret service, file") << item << false << file << 0600 << fromFile;
        QTest::newRow("neither") << QByteArray() << true << QByteArray() << 0 << missingLogin();
        QTest::newRow("no secret service, no file") << QByteArray() << false << QByteArray() << 0 << missingLogin();
        QTest::newRow("file readable by others")
            << QByteArray() << true << file << 0644
            << problem(L("Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)"),
                       false);
        QTest::newRow("file writable by group")
            << QByteArray() << true << file << 0620
            << problem(L("Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)"),
                       false);
        QTest::newRow("an item with a bad login wins too") << loginWith(R"("accessToken":"")") << true << file << 0600
                                                           << notSignedIn();
    }

    void sources() {
        QFETCH(QByteArray, item);
        QFETCH(bool, serviceAvailable);
        QFETCH(QByteArray, file);
        QFETCH(int, fileMode);
        QFETCH(Result, expected);
        consent();
        if (!item.isEmpty())
            m_secrets->write(ClaudeCredentials::secretService, "any-account", item);
        m_secrets->setAvailable(serviceAvailable);
        if (!file.isEmpty())
            writeLoginFile(file, mode_t(fileMode));
        QCOMPARE(ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now), expected);
    }

    void linkedLoginFileIsRefused() {
        consent();
        writeLoginFile(usableLogin("sk-ant-oat01-file"));
        const QString moved = m_home->path("login.json");
        QVERIFY(QFile::rename(ClaudeCredentialsFile::path(), moved));
        QVERIFY(QFile::link(moved, ClaudeCredentialsFile::path()));
        QCOMPARE(ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now),
                 problem(L("Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)"),
                         false));
    }

    void unusableLoginLeavesOnlyItsShapeInTheLog() {
        consent();
        const QByteArray refresh = "sk-ant-ort01-refresh-secret";
        m_secrets->write(ClaudeCredentials::secretService, "me",
                         loginWith("\"accessToken\":\"\",\"refreshToken\":\"" + refresh + '"'));
        QCOMPARE(ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now), notSignedIn());
        QCOMPARE(readLog(), QByteArray("2025-05-01T12:00:00Z accessToken: String, 0 Zeichen; refreshToken 27 "
                                       "Zeichen, gültig bis ?\n"));

        // A usable or expired login writes nothing.
        QFile::remove(ClaudeUsageLog::path());
        m_secrets->write(ClaudeCredentials::secretService, "me", usableLogin("sk-ant-oat01-abc"));
        QVERIFY(ClaudeCredentials::token(false, *m_defaults, *m_secrets, m_log, now).token);
        QVERIFY(!QFile::exists(ClaudeUsageLog::path()));
    }

    void logKeepsNewestTwentyLines() {
        QStringList lines;
        for (int i = 1; i <= 25; ++i)
            lines << QStringLiteral("2025-05-01T11:00:%1Z line %2").arg(i, 2, 10, QChar('0')).arg(i);
        QDir().mkpath(QFileInfo(ClaudeUsageLog::path()).absolutePath());
        QFile file(ClaudeUsageLog::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.mid(0, 10).join("\n").toUtf8() + "\n\n\n" + lines.mid(10).join("\n").toUtf8() + "\n");
        file.close();

        m_log.note(QStringLiteral("ok 300=37%"), now);

        const QStringList expected = lines.mid(6) << QStringLiteral("2025-05-01T12:00:00Z ok 300=37%");
        QCOMPARE(QString::fromUtf8(readLog()), expected.join(u'\n') + u'\n');
    }

    void noTextWritesNothing() {
        m_log.note(std::nullopt, now);
        QVERIFY(!QFile::exists(ClaudeUsageLog::path()));
        QVERIFY(!QDir(QFileInfo(ClaudeUsageLog::path()).absolutePath()).exists());
    }
};

KELTO_TEST(ClaudeCredentialsTest)
#include "ClaudeCredentialsTest.moc"
