/*
 * Fetches the update feed over the network, checks it and reports one entry or a failure by
 * signal. fetch() drops any running transfer, then takeBody() gathers bytes as they arrive and
 * finishTransfer() parses them once the reply ends. Every way out passes through endTransfer(),
 * which clears the shared reply, body and deadline before a signal is sent. A generation number
 * ties each callback to the fetch that started it.
 */
#include "model/shell/UpdateFeed.h"

#include "core/Json.h"
#include "core/Log.h"
#include "model/shell/UpdateVersion.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace kelto {

KELTO_LOG_CATEGORY(logUpdater, "updater")

namespace {

bool isLoopbackAddress(const QString& host) {
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isWebPage(const QUrl& page) {
    return page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty();
}

}  // namespace

UpdateFeed::UpdateFeed(const QUrl& address, Transport transport, std::chrono::milliseconds timeout,
                       QObject* parent)
    : QObject(parent), m_address(address), m_usable(isAllowedAddress(address, transport)), m_timeout(timeout) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply)
            fail("the feed did not arrive in time");
    });
}

UpdateFeed::~UpdateFeed() {
    // Detaches and aborts the reply while the network manager still exists, without emitting a
    // signal.
    cancel();
}

bool UpdateFeed::isAllowedAddress(const QUrl& address, Transport transport) {
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return false;
    if (address.scheme() == QLatin1String("https"))
        return true;
    return transport == Transport::LoopbackHttpForTests && address.scheme() == QLatin1String("http")
           && isLoopbackAddress(address.host());
}

std::optional<UpdateFeedEntry> UpdateFeed::parse(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject feed = document.object();
    const std::optional<QString> version = Json::text(feed, QStringLiteral("version"));
    const std::optional<QString> page = Json::text(feed, QStringLiteral("page"));
    if (!version || !UpdateVersion::isValid(*version) || !page)
        return std::nullopt;
    const QUrl pageUrl(*page, QUrl::StrictMode);
    if (!isWebPage(pageUrl))
        return std::nullopt;
    return UpdateFeedEntry{*version, pageUrl};
}

void UpdateFeed::fetch() {
    cancel();
    if (!m_usable) {
        qCWarning(logUpdater, "The update feed address is not an https address; no update check");
        Q_EMIT failed();
        return;
    }
    // The lambdas below keep this number; once endTransfer() raises the counter, they no longer
    // match and do nothing.
    const quint64 generation = ++m_generation;
    QNetworkRequest request(m_address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    m_body.clear();
    m_reply = m_network.get(request);
    // Keeps Qt from buffering far more than the feed may hold.
    m_reply->setReadBufferSize(maxBodySize + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, [this, generation] { takeBody(generation); });
    connect(m_reply, &QNetworkReply::finished, this, [this, generation] { finishTransfer(generation); });
    // A whole-transfer deadline: a server that trickles bytes must not keep
    // the check open for ever.
    m_deadline.start(m_timeout);
}

void UpdateFeed::cancel() {
    endTransfer();
}

void UpdateFeed::takeBody(quint64 generation) {
    if (generation != m_generation || !m_reply)
        return;
    // Reads at most one byte past the limit, enough to detect an oversized body: with 65,000 bytes
    // held it asks for 537 more. A body of exactly 65,536 bytes passes, one of 65,537 fails.
    m_body += m_reply->read(maxBodySize + 1 - m_body.size());
    if (m_body.size() > maxBodySize)
        fail("the feed is larger than 64 KiB");
}

void UpdateFeed::finishTransfer(quint64 generation) {
    // Collects bytes still waiting in the reply. This may itself fail the fetch, and a slot may
    // then start another, so the generation is checked again afterwards.
    takeBody(generation);
    if (generation != m_generation || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        // The status is 0 when no HTTP answer arrived, as after a refused connection.
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCWarning(logUpdater, "Update check failed: %s (HTTP status %d)", qPrintable(m_reply->errorString()),
                  status);
        endTransfer();
        Q_EMIT failed();
        return;
    }
    const std::optional<UpdateFeedEntry> entry = parse(m_body);
    if (!entry)
        return fail("the answer is not an update feed with a version and an https page");
    // Ends the transfer before reporting, so a slot sees isFetching() as false and may call
    // fetch() at once; the entry is a separate copy.
    endTransfer();
    Q_EMIT fetched(*entry);
}

void UpdateFeed::fail(const char* reason) {
    qCWarning(logUpdater, "Update check failed: %s", reason);
    endTransfer();
    Q_EMIT failed();
}

void UpdateFeed::endTransfer() {
    m_deadline.stop();
    // Raised even when nothing is running, so only equality of generations has a meaning, not
    // their number.
    ++m_generation;
    m_body.clear();
    // Emptied before the abort, so nothing called from there on finds a reply still running.
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    // abort() emits finished(), so the connections are cut first; otherwise an abandoned fetch
    // would call back into this object.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    // Deletion is deferred because this may run inside one of the reply's own signals.
    reply->deleteLater();
}

}  // namespace kelto
