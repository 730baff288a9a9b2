/*
 * Carries out one chat turn of a user-defined provider as an HTTP POST. token() does the blocking
 * lookup and comes first; its result is handed to send(), which checks the address and whether the
 * token may go there, posts the JSON from body() and returns. When the capped transfer ends,
 * outcomeOf() sorts out transport failures and resultOf() reads the status and body into a chat
 * line and session id. Nothing is kept between turns, so the session travels through the arguments
 * and the result.
 */
#include "model/chat/CustomChatRoute.h"

#include "core/BoundedRead.h"
#include "core/CappedGet.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "model/chat/CustomChatTurn.h"
#include "model/providers/ProviderToken.h"
#include "model/providers/TildePath.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

namespace kelto::CustomChatRoute {

namespace {

// A token file holds one line; a larger file holds no token.
constexpr qint64 routeTokenFileLimit = 64 * 1024;

// Only a regular file: a FIFO in its place would hold the turn's thread,
// and with it quitting.
std::optional<QString> tokenFromFile(const QString& path) {
    const std::optional<QByteArray> content = BoundedRead::regularFile(TildePath::expand(path), routeTokenFileLimit);
    return content ? std::optional<QString>(QString::fromUtf8(*content)) : std::nullopt;
}

// The sources are tried in order: stored secret, inline token, token file. A missing stored secret
// falls through to the next source, but an inline token that is set ends the search, even if it is
// blank, and the file is then not read.
std::optional<QString> untrimmedToken(const CustomProvider::HTTP& http, const QString& providerId,
                                      SecretStore& secrets) {
    if (http.tokenKeychain.value_or(false)) {
        if (std::optional<QString> stored = ProviderToken::read(secrets, providerId))
            return stored;
    }
    if (http.token)
        return http.token;
    if (http.tokenFile)
        return tokenFromFile(*http.tokenFile);
    return std::nullopt;
}

// A web address of the route: http or https with a host, nothing the
// network layer would read from a file or another kind of service.
std::optional<QUrl> routeAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (!url.isValid() || !web || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QNetworkRequest requestFor(const QUrl& url, const QString& token) {
    QNetworkRequest request(url);
    // A redirect comes back as an ordinary reply, so a 302 reaches resultOf() as a status outside
    // 200 to 299 and becomes an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8());
    return request;
}

// None means missing or not a text; an empty text still counts as found.
std::optional<QString> textMember(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object.value(name);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QString answerOf(const CustomProvider::HTTP& http, const QJsonObject& object, const QByteArray& body) {
    // "text" is tried only when the reply field is absent. With the field "answer", {"text": "Hi"}
    // gives Hi, but {"answer": 5, "text": "Hi"} gives the whole body, because "answer" is there
    // and is not a text.
    const QString replyField = http.reply.value_or(QStringLiteral("reply"));
    const QString field = object.contains(replyField) ? replyField : QStringLiteral("text");
    return textMember(object, field).value_or(QString::fromUtf8(body));
}

ChatTurnResult resultOf(const CustomProvider::HTTP& http, int status, const QByteArray& body,
                        const std::optional<QString>& session) {
    // A body that is not a JSON object gives an empty object, so the lookups below find nothing: a
    // success then shows the raw body, a failure the status number.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (status >= 200 && status <= 299) {
        // The reply's session is read only when the provider names a field for it; otherwise, or
        // when that field holds no text, the current session continues.
        const std::optional<QString> found = http.session ? textMember(object, *http.session) : std::nullopt;
        return {NotchChatLine::agent(answerOf(http, object, body)), found ? found : session};
    }
    const std::optional<QString> error = textMember(object, QStringLiteral("error"));
    return {NotchChatLine::error(error ? *error : L("Antwort %lld", qint64(status))), session};
}

ChatTurnResult unreachable(const QString& description, const std::optional<QString>& session) {
    return {NotchChatLine::error(L("Nicht erreichbar: %@", description)), session};
}

ChatTurnResult outcomeOf(const CustomProvider::HTTP& http, const CappedTransfer& transfer,
                         const std::optional<QString>& session) {
    // Each failure keeps the session, so the next turn can go on with it. Only a completed
    // transfer has a status and body worth reading.
    switch (transfer.failure) {
    case CappedTransfer::Failure::TooLarge:
        return {NotchChatLine::error(L("Die Antwort ist zu groß.")), session};
    case CappedTransfer::Failure::TimedOut:
        return unreachable(L("Zeitüberschreitung"), session);
    case CappedTransfer::Failure::Transport:
        return unreachable(transfer.error, session);
    case CappedTransfer::Failure::None:
        break;
    }
    return resultOf(http, transfer.status, transfer.body, session);
}

}  // namespace

QString token(const CustomProvider::HTTP& http, const QString& providerId, SecretStore& secrets) {
    // The trim drops the line break that usually ends a token file, which must not get into the
    // Authorization header. A token of blanks alone becomes empty, and send() then treats the turn
    // as one without a token.
    return Text::trimBlanksAndNewlines(untrimmedToken(http, providerId, secrets).value_or(QString()));
}

QByteArray body(const CustomProvider::HTTP& http, const QString& message, const std::optional<QString>& session) {
    const QMap<QString, QString> fields =
        http.body.value_or(QMap<QString, QString>{{QStringLiteral("message"), QStringLiteral("{message}")}});
    QJsonObject object;
    // Placeholders are filled in the single values, before the JSON is written, so quotes and line
    // breaks in the message are escaped: Say "hi" becomes {"message":"Say \"hi\""} with the
    // default template.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        object.insert(field.key(), CustomChatTurn::fill(field.value(), message, session));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool mayCarryToken(const QUrl& url) {
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

void send(QNetworkAccessManager& network, const CustomProvider::HTTP& http, const QString& message,
          const std::optional<QString>& session, const QString& token, const Limits& limits, QObject* context,
          std::function<void(const ChatTurnResult&)> done) {
    const std::optional<QUrl> url = routeAddress(http.url);
    if (!url)
        return done({NotchChatLine::error(L("Ungültige Adresse: %@", http.url)), std::nullopt});
    // This must stay ahead of the post, which hands the token to the network. A turn without a
    // token may use plain http to any host.
    if (!token.isEmpty() && !mayCarryToken(*url))
        return done({NotchChatLine::error(L("Das Token geht nur über https oder an diesen Rechner: %@", http.url)),
                     std::nullopt});

    QNetworkReply* reply = network.post(requestFor(*url, token), body(http, message, session));
    // The transfer ends after send() has returned, so the callback holds its own copies of the
    // provider's settings and the session instead of the caller's references.
    cappedTransfer(reply, {limits.timeout, limits.maxReplyBytes}, context,
                   [http, session, done = std::move(done)](const CappedTransfer& transfer) {
                       done(outcomeOf(http, transfer, session));
                   });
}

}  // namespace kelto::CustomChatRoute
