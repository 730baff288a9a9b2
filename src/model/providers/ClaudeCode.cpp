/*
 * Asks the command-line tool about its login and turns the JSON reply into an account state plus
 * an identity text. checkAccount first looks for the executable, then runs statusCommand under the
 * time limit and passes the captured output on. readStatus starts no process and works on bytes
 * alone, so it can be called with any reply.
 */
#include "model/providers/ClaudeCode.h"

#include "core/Json.h"
#include "core/Localization.h"
#include "model/providers/ProviderTools.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kelto::ClaudeCode {

QStringList statusCommand() {
    return {QString::fromLatin1(tool), QStringLiteral("auth"), QStringLiteral("status"), QStringLiteral("--json")};
}

QStringList loginCommand() {
    return {QString::fromLatin1(tool), QStringLiteral("auth"), QStringLiteral("login")};
}

QUrl installPage() {
    return QUrl(QStringLiteral("https://docs.anthropic.com/en/docs/claude-code/setup"));
}

// Lower-cases the whole text first, so that only the first character of each word is left to
// replace in place.
QString capitalized(const QString& text) {
    QString result = text.toLower();
    bool wordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            wordStart = false;
            // A letter outside the 16-bit range takes two QChars; each half alone has no upper
            // case, so both are converted together.
            if (c.isHighSurrogate() && i + 1 < result.size()) {
                const QString pair = result.mid(i, 2).toUpper();
                result.replace(i, 2, pair);
                i += pair.size() - 1;
            } else {
                const QString upper = QString(c).toUpper();
                result.replace(i, 1, upper);
                // Upper-casing can lengthen the text ("ß" becomes "SS"), so the index steps over
                // the whole replacement.
                i += upper.size() - 1;
            }
        }
    }
    return result;
}

AgentAccountChecked readStatus(const QByteArray& output) {
    const QJsonDocument document = QJsonDocument::fromJson(output);
    if (!document.isObject())
        return {AgentAccountState::unknown(), std::nullopt};
    const QJsonObject status = document.object();
    if (Json::boolean(status, QStringLiteral("loggedIn")) != true)
        return {AgentAccountState::signedOut(), std::nullopt};

    const auto plan = Json::text(status, QStringLiteral("subscriptionType"));
    const auto email = Json::text(status, QStringLiteral("email"));
    const auto organisation = Json::text(status, QStringLiteral("orgId"));

    QStringList parts;
    if (email)
        parts << *email;
    if (organisation)
        parts << *organisation;
    std::optional<QString> identity;
    // With neither part known the identity stays absent instead of becoming an empty text; with
    // one part there is no "|".
    if (!parts.isEmpty())
        identity = parts.join(u'|');

    std::optional<QString> account = email;
    // The plan is only a label to show and never enters the identity, since many accounts share a
    // plan.
    if (!account && plan)
        account = L("Claude %@", capitalized(*plan));
    return {AgentAccountState::signedIn(account), identity};
}

AgentAccountChecked checkAccount() {
    if (!ProviderRegistry::executable(QString::fromLatin1(tool)))
        return {AgentAccountState::missing(), std::nullopt};
    return readStatus(ProviderRegistry::run(statusCommand(), statusTimeoutSeconds).output);
}

}  // namespace kelto::ClaudeCode
