#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace kelto {

class ClaudeUsageLog;
class Defaults;
class SecretStore;

// The channel of the Claude usage reading: credentials and requests.
Q_DECLARE_LOGGING_CATEGORY(logClaudeUsage)

// Claude Code's own login, read to ask the Claude service for the account's
// usage: the access token and whether the login is usable, expired or
// missing, worded for the user.
//
// The login is read only after the user agreed ("claudeKeychainConsent"),
// from the secret service item "Claude Code-credentials" (any account) when
// there is one, else from Claude Code's login file (ClaudeCredentialsFile).
// Both hold a JSON object whose "claudeAiOauth" object has "accessToken"
// (text) and "expiresAt" (milliseconds since 1970).
//
// The program never writes the login and never keeps the token beyond the
// request that uses it; no log line and no diagnostic line holds any of it.
// Every call blocks (secret service, files): run it off the main thread.
namespace ClaudeCredentials {

inline constexpr const char* secretService = "Claude Code-credentials";

struct Result {
    std::optional<QString> token;    // present only with no problem and both flags false
    std::optional<QString> problem;  // localised, for the user
    bool expired = false;            // a token exists but its time has passed
    bool signedOut = false;          // Claude Code is not signed in, or its login expired
    bool missing = false;            // neither a secret service item nor a login file was found

    bool operator==(const Result&) const = default;
};

// Where the login was found, or why not.
struct StoredLogin {
    std::optional<QByteArray> data;
    std::optional<QString> problem;  // set when data is absent
    bool signedOut = false;          // neither an item nor a file: never signed in, or signed out
};

// One read for an attempt. Consent is recorded only by a call with
// `consenting` true (the user's explicit choice); without it nothing is read.
// A login without a usable token is described in `log`.
Result token(bool consenting, Defaults& defaults, SecretStore& secrets, ClaudeUsageLog& log, const QDateTime& now);

// The login text: the secret service item, else the login file.
StoredLogin storedLogin(SecretStore& secrets);

// What the login text `data` gives at `now`.
Result evaluate(const QByteArray& data, const QDateTime& now);

// The diagnostic line for a login without a usable token: the kind and
// length of the access token, the length of the refresh token and its
// expiry, never their text.
QString diagnosticLine(const QByteArray& data);

// "dd.MM. HH:mm" in the local time zone.
QString clockText(const QDateTime& time);

}  // namespace ClaudeCredentials
}  // namespace kelto
