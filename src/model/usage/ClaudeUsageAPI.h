#pragma once

#include "model/usage/ClaudeCredentials.h"
#include "model/usage/ClaudeUsageAttempt.h"
#include "model/usage/ClaudeUsageReading.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace kelto {

class ClaudeUsageLog;
class Clock;
class Defaults;
class SecretStore;
class WorkPool;

// Asks the Claude service how much of the signed-in Claude Code account's
// five-hour and weekly windows is used, with the access token of Claude
// Code's own login (ClaudeCredentials).
//
// It keeps the last good reading of each account in the settings store
// ("claudeUsageLastReading" followed by "." and the account's fingerprint),
// spaces its attempts (one a minute, 15 s after a failure), renews an expired
// login by running Claude Code once (at most every 10 minutes), and drops
// every answer that arrives after a switch to another account, so a card
// never shows the wrong account's usage.
//
// All state lives on the main thread, where every call is made and every
// callback runs; reading the login and running Claude Code happen on worker
// threads, the request is asynchronous. The token is held only for the
// request that sends it, and it goes only to the service's https address or,
// for tests, to a loopback address.
class ClaudeUsageAPI : public QObject {
    Q_OBJECT

public:
    using Reading = ClaudeUsageReading;
    using Done = std::function<void(const ClaudeUsageAttempt&)>;

    // How long a request and a renewal may take, and how large a reply may be.
    struct Limits {
        int requestTimeoutMs = 10'000;
        qint64 replySizeLimit = 1024 * 1024;
        double renewalTimeoutSeconds = 30;
    };

    static constexpr const char* defaultEndpoint = "https://api.anthropic.com/api/oauth/usage";
    // Names a loopback endpoint to use instead, for running the program
    // against a test server; any other address is ignored.
    static constexpr const char* endpointVariable = "KELTO_CLAUDE_USAGE_ENDPOINT";

    // `endpoint`: a loopback address to ask instead of the service (tests);
    // any other address is ignored with a warning. The login is read from
    // `secrets` and the files on `pool`, whose owner drains it before
    // `defaults`, `secrets` and `log` go; what went wrong is noted in `log`.
    ClaudeUsageAPI(Defaults& defaults, const std::optional<QString>& scope, const Clock& clock,
                   const std::optional<QUrl>& endpoint, const Limits& limits, SecretStore& secrets, WorkPool& pool,
                   ClaudeUsageLog& log, QObject* parent = nullptr);
    ~ClaudeUsageAPI() override;

    // The service's address, or `requested` when its host is a loopback
    // address (127.0.0.0/8, ::1, localhost) over http or https.
    static QUrl endpointFor(const std::optional<QUrl>& requested);
    // "claudeUsageLastReading", followed by "." and the fingerprint when there is one.
    static QString readingKey(const std::optional<QString>& scope);
    // The reading stored for the account; none when missing or undecodable.
    static std::optional<Reading> stored(const std::optional<QString>& scope, const Defaults& defaults);

    // One attempt, at most one a minute (15 s after a failure); `done` gets
    // the reading to show (fresh or remembered), the problem and whether
    // Claude Code must be signed in. Without an attempt `done` runs at once.
    void fetch(Done done);
    // Switches to another account's reading; the same fingerprint changes nothing.
    void useAccount(const std::optional<QString>& fingerprint);
    // Allows an attempt and a renewal at once.
    void resetClocks();
    // What a request for access to the login found.
    struct AccessAnswer {
        QString text;              // for the user
        bool loginMissing = false;  // neither a secret service item nor a login file
    };
    // Records the user's consent, reads the login once and hands `done` what
    // came of it.
    void requestKeychainAccess(std::function<void(const AccessAnswer&)> done);

    std::optional<Reading> last() const { return m_last; }
    std::optional<QString> problem() const { return m_problem; }
    bool signedOut() const { return m_signedOut; }
    std::optional<QString> scope() const { return m_scope; }
    QUrl endpoint() const { return m_endpoint; }

private:
    using Credentials = ClaudeCredentials::Result;
    struct Transfer;

    ClaudeUsageAttempt current() const;
    double clockSeconds() const;
    bool isAttemptDue() const;
    void failedAt(double seconds);

    template <class Work, class Then>
    void onWorker(Work work, Then then);

    void readCredentials(std::function<void(const Credentials&)> then);
    void takeCredentials(const Credentials& credentials, qint64 generation, bool renewed, Done done);
    void renew(std::function<void(bool started)> then);

    void request(const QString& token, bool retrying, qint64 generation, Done done);
    void answered(QNetworkReply* reply, const Transfer& transfer, bool retrying, qint64 generation, Done done);
    void renewAndRetry(qint64 generation, Done done);
    void transportFailed(const QString& description, qint64 generation, Done done);
    void refused(int status, Done done);
    void readReply(const QByteArray& body, qint64 generation, Done done);

    void setLast(const std::optional<Reading>& reading);

    Defaults& m_defaults;
    const Clock& m_clock;
    SecretStore& m_secrets;
    WorkPool& m_pool;
    ClaudeUsageLog& m_log;
    const QUrl m_endpoint;
    const Limits m_limits;

    std::optional<QString> m_scope;
    qint64 m_generation = 0;
    std::optional<Reading> m_last;
    // Seconds of the clock that runs through suspend; none is the distant past.
    std::optional<double> m_lastAttempt;
    std::optional<double> m_lastRenewal;
    std::optional<QString> m_problem;
    bool m_signedOut = false;

    QNetworkAccessManager m_network;
};

}  // namespace kelto
