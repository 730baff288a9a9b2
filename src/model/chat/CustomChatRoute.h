#pragma once

#include "model/chat/ChatTurnResult.h"
#include "model/providers/CustomProvider.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;
class QUrl;

namespace kelto {

class SecretStore;

// One chat turn of a user-defined provider over its web route: the message
// is posted as a small JSON object and the answer read from the reply.
//
// The route's token goes only where nobody on the way can read it: over
// https, or to this computer. A turn whose token would travel in the clear
// fails before anything is sent. Redirects are never followed, so the token
// cannot be carried on to another address; a redirect is a failed answer.
namespace CustomChatRoute {

struct Limits {
    std::chrono::milliseconds timeout{420'000};   // the whole exchange
    qint64 maxReplyBytes = qint64(4) * 1024 * 1024;
};

// Blocking (the secret service may wait, a file is read): call it off the
// main thread. The secret service's item of `providerId` when `tokenKeychain`
// is set and there is one, else `token`, else the content of `tokenFile`
// ("~" expanded); trimmed of spaces and line breaks. Empty when none.
QString token(const CustomProvider::HTTP& http, const QString& providerId, SecretStore& secrets);

// The body template ({"message": "{message}"} when none is given) with the
// placeholders filled in each value, as one compact JSON object.
QByteArray body(const CustomProvider::HTTP& http, const QString& message, const std::optional<QString>& session);

// Whether a token may be sent to `url`: https, or a loopback address
// (127.0.0.0/8, ::1, "localhost").
bool mayCarryToken(const QUrl& url);

// Posts the message and calls `done` once on `context`'s thread with the
// answer or the German failure (never when `context` goes first). `token`
// is what token() found. A failure before sending may call `done` at once.
void send(QNetworkAccessManager& network, const CustomProvider::HTTP& http, const QString& message,
          const std::optional<QString>& session, const QString& token, const Limits& limits, QObject* context,
          std::function<void(const ChatTurnResult&)> done);

}  // namespace CustomChatRoute

}  // namespace kelto
