#include "model/usage/ClaudeUsageAPI.h"

#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/ProviderSettings.h"
#include "model/providers/AccountScope.h"
#include "model/providers/ClaudeCode.h"
#include "model/providers/ProviderTools.h"
#include "model/usage/ClaudeUsageLog.h"
#include "model/usage/ClaudeUsageReply.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace kelto {

namespace {

// Attempts are spaced by a minute; a failure allows the next one 15 s later.
constexpr double attemptSpacingSeconds = 60;
constexpr double failureBackdateSeconds = 45;
constexpr double renewalSpacingSeconds = 600;

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isLoopbackEndpoint(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           isLoopbackHost(url.host());
}

// Errors of the connection itself (refused, closed, timed out, TLS, proxy),
// as opposed to an HTTP status that Qt also reports as an error.
bool isTransportError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QStringList renewalCommand(const QString& program) {
    return {program, QStringLiteral("-p"), QStringLiteral("ok"), QStringLiteral("--model"), QStringLiteral("haiku"),
            QStringLiteral("--max-turns"), QStringLiteral("1")};
}

// A one-shot prompt makes Claude Code refresh its expired login and store it
// where the next read finds it. True when the tool was started at all.
bool runRenewal(double timeoutSeconds, ClaudeUsageLog& log, const QDateTime& now) {
    const std::optional<QString> program = ProviderRegistry::executable(QString::fromLatin1(ClaudeCode::tool));
    if (!program) {
        log.note(QStringLiteral("Claude Code nicht gefunden, Login kann nicht erneuert werden"), now);
        return false;
    }
    // Claude Code reads project settings and instructions from its working
    // folder: a shared one would let another user plant them.
    const std::optional<QString> folder = AppPaths::freshRuntimeFolder(QStringLiteral("claude-renewal"));
    if (!folder) {
        log.note(QStringLiteral("Kein privater Ordner, Login kann nicht erneuert werden"), now);
        return false;
    }
    log.note(QStringLiteral("Login abgelaufen, Claude Code erneuert es"), now);
    const RunResult run = ProviderRegistry::run(renewalCommand(*program), timeoutSeconds, *folder);
    QDir(*folder).removeRecursively();
    return run.status != -1;
}

}  // namespace

// What arrived of one reply, and why it was cut short.
struct ClaudeUsageAPI::Transfer {
    QByteArray body;
    std::optional<QString> failure;
};

ClaudeUsageAPI::ClaudeUsageAPI(Defaults& defaults, const std::optional<QString>& scope, const Clock& clock,
                               const std::optional<QUrl>& endpoint, const Limits& limits, SecretStore& secrets,
                               WorkPool& pool, ClaudeUsageLog& log, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_secrets(secrets),
      m_pool(pool),
      m_log(log),
      m_endpoint(endpointFor(endpoint)),
      m_limits(limits),
      m_scope(scope),
      m_last(stored(scope, defaults)) {}

ClaudeUsageAPI::~ClaudeUsageAPI() {
    // Requests still running end unheard.
    const QList<QNetworkReply*> replies = m_network.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        disconnect(reply, nullptr, this, nullptr);
}

QUrl ClaudeUsageAPI::endpointFor(const std::optional<QUrl>& requested) {
    if (requested && isLoopbackEndpoint(*requested))
        return *requested;
    if (requested)
        qCWarning(logClaudeUsage, "usage endpoint %s ignored: only a loopback address may replace the service",
                  qPrintable(requested->toDisplayString()));
    return QUrl(QString::fromLatin1(defaultEndpoint));
}

QString ClaudeUsageAPI::readingKey(const std::optional<QString>& scope) {
    return ProviderSettings::claudeUsageReading.scopedName(scope);
}

std::optional<ClaudeUsageReading> ClaudeUsageAPI::stored(const std::optional<QString>& scope,
                                                         const Defaults& defaults) {
    const std::optional<QByteArray> data = ProviderSettings::claudeUsageReading.value(defaults, scope);
    return data ? ClaudeUsageReading::fromJson(*data) : std::nullopt;
}

// --- State -------------------------------------------------------------------

ClaudeUsageAttempt ClaudeUsageAPI::current() const {
    return {m_last, m_problem, m_signedOut};
}

double ClaudeUsageAPI::clockSeconds() const {
    // Spacing runs on a clock that never jumps with the wall clock and goes
    // on through suspend.
    return m_clock.bootSeconds();
}

bool ClaudeUsageAPI::isAttemptDue() const {
    return !m_lastAttempt || clockSeconds() - *m_lastAttempt >= attemptSpacingSeconds;
}

void ClaudeUsageAPI::failedAt(double seconds) {
    m_lastAttempt = seconds - failureBackdateSeconds;
}

void ClaudeUsageAPI::resetClocks() {
    m_lastAttempt.reset();
    m_lastRenewal.reset();
}

void ClaudeUsageAPI::setLast(const std::optional<Reading>& reading) {
    m_last = reading;
    if (!reading)
        return;
    const QByteArray encoded = reading->toJson();
    if (ProviderSettings::claudeUsageReading.value(m_defaults, m_scope) != encoded)
        ProviderSettings::claudeUsageReading.set(m_defaults, encoded, m_scope);
}

template <class Work, class Then>
void ClaudeUsageAPI::onWorker(Work work, Then then) {
    m_pool.run(this, std::move(work), std::move(then));
}

// --- Accounts and consent ----------------------------------------------------

void ClaudeUsageAPI::useAccount(const std::optional<QString>& fingerprint) {
    if (fingerprint == m_scope)
        return;
    ++m_generation;
    m_scope = fingerprint;
    // The account's own stored reading, taken as it is: nothing is written.
    m_last = stored(m_scope, m_defaults);
    resetClocks();
    m_problem.reset();
    m_signedOut = false;
}

void ClaudeUsageAPI::requestKeychainAccess(std::function<void(const AccessAnswer&)> done) {
    Defaults* defaults = &m_defaults;
    SecretStore* secrets = &m_secrets;
    ClaudeUsageLog* log = &m_log;
    const QDateTime now = m_clock.now();
    onWorker([defaults, secrets, log, now] { return ClaudeCredentials::token(true, *defaults, *secrets, *log, now); },
             [this, done = std::move(done)](const Credentials& credentials) {
                 resetClocks();
                 if (credentials.token)
                     done({L("Zugriff erlaubt. kelto kann Claudes Limits abrufen.")});
                 else if (credentials.expired)
                     done({L("Zugriff erlaubt. Deine Claude-Code-Anmeldung ist abgelaufen; melde dich beim Anbieter "
                             "erneut an.")});
                 else
                     done({credentials.problem.value_or(QString()), credentials.missing});
             });
}

// --- Attempt -----------------------------------------------------------------

void ClaudeUsageAPI::fetch(Done done) {
    if (!isAttemptDue()) {
        done(current());
        return;
    }
    const qint64 generation = m_generation;
    m_lastAttempt = clockSeconds();
    m_problem.reset();
    readCredentials([this, generation, done = std::move(done)](const Credentials& credentials) {
        takeCredentials(credentials, generation, false, done);
    });
}

void ClaudeUsageAPI::readCredentials(std::function<void(const Credentials&)> then) {
    Defaults* defaults = &m_defaults;
    SecretStore* secrets = &m_secrets;
    ClaudeUsageLog* log = &m_log;
    const QDateTime now = m_clock.now();
    onWorker([defaults, secrets, log, now] { return ClaudeCredentials::token(false, *defaults, *secrets, *log, now); },
             std::move(then));
}

void ClaudeUsageAPI::takeCredentials(const Credentials& credentials, qint64 generation, bool renewed, Done done) {
    if (credentials.expired && !renewed) {
        renew([this, credentials, generation, done = std::move(done)](bool started) {
            if (!started)
                return takeCredentials(credentials, generation, true, done);
            readCredentials([this, generation, done](const Credentials& again) {
                takeCredentials(again, generation, true, done);
            });
        });
        return;
    }
    if (generation != m_generation)
        return done(current());
    m_log.note(credentials.problem, m_clock.now());
    if (credentials.token) {
        m_signedOut = false;
        request(*credentials.token, true, generation, std::move(done));
        return;
    }
    m_problem = credentials.problem;
    m_signedOut = credentials.signedOut;
    done(current());
}

void ClaudeUsageAPI::renew(std::function<void(bool started)> then) {
    if (m_lastRenewal && clockSeconds() - *m_lastRenewal < renewalSpacingSeconds) {
        then(false);
        return;
    }
    // Set before anything else, so a renewal that cannot even start also
    // blocks the next one.
    m_lastRenewal = clockSeconds();
    const double timeout = m_limits.renewalTimeoutSeconds;
    const QDateTime now = m_clock.now();
    ClaudeUsageLog* log = &m_log;
    onWorker([timeout, log, now] { return runRenewal(timeout, *log, now); }, std::move(then));
}

// --- Request -----------------------------------------------------------------

void ClaudeUsageAPI::request(const QString& token, bool retrying, qint64 generation, Done done) {
    QNetworkRequest request(m_endpoint);
    // A token must never follow a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("anthropic-beta", "oauth-2025-04-20");
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_network.get(request);
    auto transfer = std::make_shared<Transfer>();
    const qint64 sizeLimit = m_limits.replySizeLimit;

    auto cutShort = [reply, transfer](const QString& why) {
        if (!transfer->failure)
            transfer->failure = why;
        reply->abort();
    };
    connect(reply, &QNetworkReply::readyRead, this, [reply, transfer, sizeLimit, cutShort] {
        transfer->body += reply->read(sizeLimit + 1 - transfer->body.size());
        if (transfer->body.size() > sizeLimit)
            cutShort(QStringLiteral("the reply is larger than %1 bytes").arg(sizeLimit));
    });
    // The limit covers the whole transfer, so a reply that trickles in cannot
    // hold the attempt open.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [cutShort] { cutShort(QStringLiteral("the request timed out")); });
    deadline->start(m_limits.requestTimeoutMs);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, transfer, retrying, generation, done = std::move(done)] {
                reply->deleteLater();
                if (!transfer->failure && reply->bytesAvailable() > 0)
                    transfer->body += reply->read(m_limits.replySizeLimit + 1 - transfer->body.size());
                answered(reply, *transfer, retrying, generation, done);
            });
}

void ClaudeUsageAPI::answered(QNetworkReply* reply, const Transfer& transfer, bool retrying, qint64 generation,
                              Done done) {
    // Nothing of an attempt made for an earlier account may change the
    // current one's state.
    if (generation != m_generation)
        return done(current());
    if (transfer.failure)
        return transportFailed(*transfer.failure, generation, done);
    if (transfer.body.size() > m_limits.replySizeLimit)
        return transportFailed(QStringLiteral("the reply is too large"), generation, done);
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !statusAttribute.isValid())
        return transportFailed(reply->errorString(), generation, done);
    const int status = statusAttribute.toInt();
    if (status == 401 && retrying)
        return renewAndRetry(generation, done);
    if (status != 200)
        return refused(status, done);
    readReply(transfer.body, generation, done);
}

void ClaudeUsageAPI::renewAndRetry(qint64 generation, Done done) {
    renew([this, generation, done = std::move(done)](bool started) {
        if (generation != m_generation)
            return done(current());
        if (!started)
            return refused(401, done);
        readCredentials([this, generation, done](const Credentials& credentials) {
            if (generation != m_generation)
                return done(current());
            if (!credentials.token)
                return refused(401, done);
            request(*credentials.token, false, generation, done);
        });
    });
}

void ClaudeUsageAPI::transportFailed(const QString& description, qint64 generation, Done done) {
    if (generation == m_generation) {
        qCWarning(logClaudeUsage, "usage request failed: %s", qPrintable(description));
        m_problem = L("Anthropic nicht erreichbar");
        m_log.note(m_problem, m_clock.now());
        failedAt(clockSeconds());
    }
    done(current());
}

void ClaudeUsageAPI::refused(int status, Done done) {
    qCWarning(logClaudeUsage, "usage request answered %d", status);
    m_problem = status == 401 ? L("Claude-Login abgelaufen") : L("Anthropic antwortet %lld", qint64(status));
    m_signedOut = status == 401;
    m_log.note(m_problem, m_clock.now());
    failedAt(clockSeconds());
    done(current());
}

void ClaudeUsageAPI::readReply(const QByteArray& body, qint64 generation, Done done) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return transportFailed(QStringLiteral("the reply is not JSON: ") + error.errorString(), generation, done);
    if (!document.isObject())
        return done(current());
    const QList<Reading::Window> windows = ClaudeUsageReply::windows(document.object());
    if (windows.isEmpty()) {
        qCWarning(logClaudeUsage, "usage response had no windows");
        return done(current());
    }
    const QString summary = ClaudeUsageReply::summary(windows);
    qCInfo(logClaudeUsage, "claude usage %s", qPrintable(summary));
    m_log.note(QString(QStringLiteral("ok ") + summary), m_clock.now());
    setLast(Reading{windows, m_clock.now()});
    done(current());
}

}  // namespace kelto
