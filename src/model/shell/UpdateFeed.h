#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>

namespace kelto {

Q_DECLARE_LOGGING_CATEGORY(logUpdater)

// What the update feed announces: the newest published version and the web
// page where people download it.
struct UpdateFeedEntry {
    QString version;
    QUrl page;

    bool operator==(const UpdateFeedEntry&) const = default;
};

// Reads the update feed: one JSON object, fetched with a GET from an https
// address, UTF-8, at most 64 KiB:
//
//   {"version": "1.10.2", "page": "https://example.org/kelto/download"}
//
//   "version"  text, required: the newest published version, decimal numbers
//              joined by points (see UpdateVersion);
//   "page"     text, required: an absolute https address of the page that
//              offers that version. Any other scheme makes the feed unusable.
//   Other members are ignored.
//
// An answer other than 2xx, a body over the limit, invalid JSON, a missing or
// malformed member, and a transfer that has not finished 10 s after it
// started all fail the fetch. Redirects are followed, never from https to
// http. Nothing is downloaded besides the feed itself.
class UpdateFeed : public QObject {
    Q_OBJECT

public:
    // Which addresses the feed may be read from. Tests serve their feed over
    // plain http on the loopback interface; nothing else may use that.
    enum class Transport {
        HttpsOnly,
        LoopbackHttpForTests,  // also http://<loopback IP address>/…
    };

    static constexpr qint64 maxBodySize = 64 * 1024;
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};

    UpdateFeed(const QUrl& address, Transport transport,
               std::chrono::milliseconds timeout = defaultTimeout, QObject* parent = nullptr);
    ~UpdateFeed() override;

    // Whether the feed may be read from `address`.
    static bool isAllowedAddress(const QUrl& address, Transport transport);
    // The entry of a feed body; none when the body is not a feed as above.
    static std::optional<UpdateFeedEntry> parse(const QByteArray& body);

    // Whether the address is allowed, so that fetch() can work at all.
    bool isUsable() const { return m_usable; }
    bool isFetching() const { return m_reply != nullptr; }

    // Starts reading the feed; ends with fetched() or failed(). A fetch still
    // running is abandoned first: its result is never reported.
    void fetch();
    // Abandons the running fetch, if any, without a report.
    void cancel();

Q_SIGNALS:
    void fetched(const kelto::UpdateFeedEntry& entry);
    void failed();

private:
    void takeBody(quint64 generation);
    void finishTransfer(quint64 generation);
    void fail(const char* reason);
    void endTransfer();

    const QUrl m_address;
    const bool m_usable;
    const std::chrono::milliseconds m_timeout;
    QNetworkAccessManager m_network;
    QTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    // Counts fetches, so that signals of an abandoned reply are recognised.
    quint64 m_generation = 0;
};

}  // namespace kelto
