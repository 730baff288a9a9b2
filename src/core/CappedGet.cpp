/*
 * Fetches a network answer within a limit on its size and time. cappedGet() builds the request and
 * reduces the outcome to an answer or none; cappedTransfer() does the work on a reply, with one
 * CappedTransfer shared by its handlers. The first failure recorded there stays, and `done` is
 * called from the finished handler, also after an abort for size or time. If the context is
 * destroyed first, the reply is dropped without calling `done`.
 */
#include "core/CappedGet.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace kelto {

void cappedTransfer(QNetworkReply* reply, const CappedLimits& limits, QObject* context,
                    std::function<void(const CappedTransfer&)> done) {
    // Keeps Qt from buffering far more than the answer may hold.
    reply->setReadBufferSize(limits.maxBytes + 1);
    auto transfer = std::make_shared<CappedTransfer>();
    const qint64 maxBytes = limits.maxBytes;
    auto take = [reply, transfer, maxBytes] {
        if (transfer->failure != CappedTransfer::Failure::None)
            return;
        // Asks for one byte beyond the limit: with 100 allowed and 60 held, up to 41 are read, and
        // a total of 101 is too large.
        transfer->body += reply->read(maxBytes + 1 - transfer->body.size());
        if (transfer->body.size() > maxBytes) {
            // Must be set before abort(), which emits finished(): that handler calls take() again,
            // and the recorded failure makes it return at once.
            transfer->failure = CappedTransfer::Failure::TooLarge;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, context, take);
    // A server that trickles bytes must not hold the request open for ever.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
        if (transfer->failure == CappedTransfer::Failure::None)
            transfer->failure = CappedTransfer::Failure::TimedOut;
        reply->abort();
    });
    // Started once and not renewed when data arrives, so it bounds the whole transfer.
    deadline->start(limits.timeout);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, transfer, take, done = std::move(done)] {
        reply->deleteLater();
        // Fetches what is still buffered before the outcome is judged.
        take();
        // HTTP errors (4xx, 5xx) arrive with their status; the caller judges them.
        if (transfer->failure == CappedTransfer::Failure::None && reply->error() != QNetworkReply::NoError &&
            reply->error() < QNetworkReply::ContentAccessDenied) {
            // Codes below ContentAccessDenied are connection and proxy failures. A 404 gives
            // ContentNotFoundError, which lies above, and so keeps its status and body.
            transfer->failure = CappedTransfer::Failure::Transport;
            transfer->error = reply->errorString();
        }
        if (transfer->failure == CappedTransfer::Failure::None)
            transfer->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        done(*transfer);
    });
    // Without its context the reply has no one to report to.
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        // Disconnected before the abort, so that finished() cannot run `done` for a context being
        // destroyed; the deletion that handler would have done follows here.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
}

void cappedGet(QNetworkAccessManager& network, const QUrl& url, const CappedLimits& limits, QObject* context,
               std::function<void(const std::optional<CappedAnswer>&)> done) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    cappedTransfer(network.get(request), limits, context, [done = std::move(done)](const CappedTransfer& transfer) {
        // A 404 still arrives as an answer; none stands for too large, timed out or a failed
        // transport.
        if (transfer.failure != CappedTransfer::Failure::None)
            return done(std::nullopt);
        done(CappedAnswer{transfer.status, transfer.body});
    });
}

bool isLoopbackHttp(const QUrl& url) {
    const QHostAddress address(url.host());
    return url.isValid() && url.scheme() == QLatin1String("http") && !address.isNull() && address.isLoopback();
}

}  // namespace kelto
