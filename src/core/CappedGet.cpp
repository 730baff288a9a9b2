#include "core/CappedGet.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace kelto {

namespace {

struct CappedTransfer {
    QByteArray body;
    bool cutShort = false;
};

}  // namespace

void cappedGet(QNetworkAccessManager& network, const QUrl& url, const CappedLimits& limits, QObject* context,
               std::function<void(const std::optional<CappedAnswer>&)> done) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // Keeps Qt from buffering far more than the answer may hold.
    reply->setReadBufferSize(limits.maxBytes + 1);
    auto transfer = std::make_shared<CappedTransfer>();
    const qint64 maxBytes = limits.maxBytes;
    auto take = [reply, transfer, maxBytes] {
        if (transfer->cutShort)
            return;
        transfer->body += reply->read(maxBytes + 1 - transfer->body.size());
        if (transfer->body.size() > maxBytes) {
            transfer->cutShort = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, context, take);
    // A server that trickles bytes must not hold the request open for ever.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
        transfer->cutShort = true;
        reply->abort();
    });
    deadline->start(limits.timeout);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, transfer, take, done = std::move(done)] {
        reply->deleteLater();
        take();
        // HTTP errors (4xx, 5xx) arrive with their status; the caller judges them.
        const bool transportFailed =
            reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
        if (transfer->cutShort || transportFailed)
            return done(std::nullopt);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        done(CappedAnswer{status, transfer->body});
    });
    // Without its context the reply has no one to report to.
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
}

bool isLoopbackHttp(const QUrl& url) {
    const QHostAddress address(url.host());
    return url.isValid() && url.scheme() == QLatin1String("http") && !address.isNull() && address.isLoopback();
}

}  // namespace kelto
