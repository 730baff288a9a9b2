#include "model/usage/ClaudeCredentials.h"

#include "core/Dates.h"
#include "core/Defaults.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/ProviderSettings.h"
#include "model/usage/ClaudeCredentialsFile.h"
#include "model/usage/ClaudeUsageLog.h"
#include "platform/SecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

KELTO_LOG_CATEGORY(logClaudeUsage, "claude-usage")

namespace ClaudeCredentials {

namespace {

std::optional<QJsonObject> oauthObject(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    return Json::object(document.object(), QStringLiteral("claudeAiOauth"));
}

// A time given as milliseconds since 1970 in a JSON number.
std::optional<QDateTime> millisecondsTime(double milliseconds) {
    return Dates::fromUnixSeconds(QJsonValue(milliseconds / 1000));
}

QString expiryText(double milliseconds) {
    const std::optional<QDateTime> time = millisecondsTime(milliseconds);
    return time ? clockText(*time) : QStringLiteral("?");
}

// How the diagnostic line names a value that is not text.
QString kindName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("Bool");
    case QJsonValue::Double:
        return QStringLiteral("Number");
    case QJsonValue::Array:
        return QStringLiteral("Array");
    case QJsonValue::Object:
        return QStringLiteral("Object");
    case QJsonValue::Null:
        return QStringLiteral("Null");
    case QJsonValue::String:
        return QStringLiteral("String");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("fehlt");
}

QString accessTokenDescription(const QJsonValue& value) {
    if (const std::optional<QString> text = Json::text(value))
        return QStringLiteral("String, ") + QString::number(Text::graphemeCount(*text)) + QStringLiteral(" Zeichen");
    return kindName(value);
}

QString fileProblem(ClaudeCredentialsFile::Failure failure) {
    switch (failure) {
    case ClaudeCredentialsFile::Failure::Exposed:
        return L("Claude-Code-Anmeldedatei ist für andere zugänglich (chmod 600 ~/.claude/.credentials.json)");
    case ClaudeCredentialsFile::Failure::NotOwnFile:
        return L("Claude-Code-Anmeldedatei ist keine eigene, reguläre Datei (~/.claude/.credentials.json)");
    case ClaudeCredentialsFile::Failure::Unreadable:
        return L("Claude-Code-Anmeldedatei nicht lesbar (~/.claude/.credentials.json)");
    case ClaudeCredentialsFile::Failure::Missing:
    case ClaudeCredentialsFile::Failure::None:
        break;
    }
    return L("Claude Code ist nicht angemeldet");
}

const char* fileFailureName(ClaudeCredentialsFile::Failure failure) {
    switch (failure) {
    case ClaudeCredentialsFile::Failure::Missing:
        return "no secret service item and no login file";
    case ClaudeCredentialsFile::Failure::NotOwnFile:
        return "the login file is not the user's own regular file";
    case ClaudeCredentialsFile::Failure::Exposed:
        return "the login file is open to group or others";
    case ClaudeCredentialsFile::Failure::Unreadable:
        return "the login file cannot be read or is too large";
    case ClaudeCredentialsFile::Failure::None:
        break;
    }
    return "none";
}

}  // namespace

Result token(bool consenting, Defaults& defaults, SecretStore& secrets, ClaudeUsageLog& log, const QDateTime& now) {
    if (consenting && !ProviderSettings::claudeLoginConsent.value(defaults))
        ProviderSettings::claudeLoginConsent.set(defaults, true);
    // Without consent nothing is read, so a background refresh never touches
    // the login the user has not agreed to share.
    if (!ProviderSettings::claudeLoginConsent.value(defaults))
        return {std::nullopt, L("Claude-Schlüsselbundzugriff unter Einstellungen → Berechtigungen freigeben"), false,
                false};
    const StoredLogin login = storedLogin(secrets);
    if (!login.data)
        return {std::nullopt, login.problem, false, login.signedOut, login.signedOut};
    const Result result = evaluate(*login.data, now);
    if (result.expired) {
        qCInfo(logClaudeUsage, "claude login expired; keeping the last reading");
    } else if (!result.token) {
        qCWarning(logClaudeUsage, "the login has no access token");
        log.note(diagnosticLine(*login.data), now);
    }
    return result;
}

StoredLogin storedLogin(SecretStore& secrets) {
    const SecretStore::ReadResult item = secrets.readAnyAccount(QString::fromLatin1(secretService));
    if (item.status == SecretStore::Status::Ok)
        return {item.secret, std::nullopt, false};
    if (item.status == SecretStore::Status::Unavailable)
        qCWarning(logClaudeUsage, "no secret service item could be read; trying Claude Code's login file");
    const ClaudeCredentialsFile::Contents file = ClaudeCredentialsFile::read();
    if (file.data)
        return {file.data, std::nullopt, false};
    qCWarning(logClaudeUsage, "login read failed: %s", fileFailureName(file.failure));
    return {std::nullopt, fileProblem(file.failure), file.failure == ClaudeCredentialsFile::Failure::Missing};
}

Result evaluate(const QByteArray& data, const QDateTime& now) {
    const std::optional<QJsonObject> oauth = oauthObject(data);
    const std::optional<QString> accessToken =
        oauth ? Json::text(*oauth, QStringLiteral("accessToken")) : std::nullopt;
    if (!accessToken || accessToken->isEmpty())
        return {std::nullopt, L("Claude Code ist nicht angemeldet"), false, true};
    const std::optional<double> expiresAt = Json::number(*oauth, QStringLiteral("expiresAt"));
    if (expiresAt && *expiresAt <= double(now.toMSecsSinceEpoch()))
        return {std::nullopt, L("Claude-Code-Login abgelaufen seit %@", expiryText(*expiresAt)), true, true};
    return {accessToken, std::nullopt, false, false};
}

QString diagnosticLine(const QByteArray& data) {
    const QJsonObject oauth = oauthObject(data).value_or(QJsonObject());
    const std::optional<QString> refreshToken = Json::text(oauth, QStringLiteral("refreshToken"));
    const std::optional<double> refreshExpiry = Json::number(oauth, QStringLiteral("refreshTokenExpiresAt"));
    return QStringLiteral("accessToken: ") + accessTokenDescription(oauth.value(QStringLiteral("accessToken"))) +
           QStringLiteral("; refreshToken ") + QString::number(refreshToken ? Text::graphemeCount(*refreshToken) : -1) +
           QStringLiteral(" Zeichen, gültig bis ") + (refreshExpiry ? expiryText(*refreshExpiry) : QStringLiteral("?"));
}

QString clockText(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("dd.MM. HH:mm"));
}

}  // namespace ClaudeCredentials
}  // namespace kelto
