#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace kelto {

// What one capped GET brought back: the HTTP status and the body, or nothing
// when the transfer failed (transport error, over the size cap, not done in
// time).
struct CappedAnswer {
    int status = 0;
    QByteArray body;
};

// The limits every request to an outside service gets: the whole transfer
// must finish within `timeout`, and a body larger than `maxBytes` is cut off
// and counts as a failure.
struct CappedLimits {
    std::chrono::milliseconds timeout{10'000};
    qint64 maxBytes = 1024 * 1024;
};

// How a capped transfer ended: with an answer (HTTP errors included, with
// their status), or cut short by the size cap, the deadline or the transport.
struct CappedTransfer {
    enum class Failure { None, TooLarge, TimedOut, Transport };
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
    QString error;  // the transport's description of a transport failure
};

// Reads `reply` (just made, owned from now on) under `limits`: the body is
// cut off at the size cap, the deadline aborts it. `done` is called once on
// `context`'s thread, unless `context` is gone first; the reply is then
// aborted and dropped.
void cappedTransfer(QNetworkReply* reply, const CappedLimits& limits, QObject* context,
                    std::function<void(const CappedTransfer&)> done);

// A GET with a whole-transfer deadline and a body size cap. `done` is called
// once on `context`'s thread, unless `context` is gone first. Redirects are
// followed, never from https to http.
void cappedGet(QNetworkAccessManager& network, const QUrl& url, const CappedLimits& limits, QObject* context,
               std::function<void(const std::optional<CappedAnswer>&)> done);

// Whether `url` is plain http to a loopback IP address: the only form a test
// may put in place of an outside service.
bool isLoopbackHttp(const QUrl& url);

}  // namespace kelto
