#pragma once

#include "core/CappedGet.h"

#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelto {

class Clock;
class WorkPool;

// The icons of bookmarked sites, for the bookmark reading beside the notch.
// The first request for a host starts one download, over https only:
// "/apple-touch-icon.png", then "/favicon.ico"; the first that answers 200
// with an image wins. A host is asked at most once per run, also when both
// fail. Icons are kept in memory and, re-encoded as PNG, in the cache folder
// for a week, so a relaunch need not fetch them again.
// Main thread only; images are decoded and files read on `pool`.
class FaviconStore : public QObject {
    Q_OBJECT

public:
    static constexpr CappedLimits limits{std::chrono::milliseconds(10'000), 512 * 1024};
    // Larger pictures are refused before they are decoded.
    static constexpr int maximumDecodedSide = 1024;
    // What is kept of an icon: it is drawn at a few points.
    static constexpr int keptSide = 128;
    static constexpr qint64 cacheDays = 7;

    // `pool` and `clock` must outlive the store; icons are cached in
    // `cacheFolder`/favicons. `testServer`, when it is plain http on a
    // loopback address, answers every host; any other address is ignored.
    FaviconStore(WorkPool& pool, const Clock& clock, const QString& cacheFolder, std::optional<QUrl> testServer = {},
                 QObject* parent = nullptr);

    // The icon of the URL's host; none while it is being fetched, when it
    // could not be fetched, or when the URL has no host. The first request
    // for a host starts its fetch; iconsChanged() tells when it arrived.
    std::optional<QImage> icon(const QUrl& url);

    // The picture in `data`, when it is a PNG, ICO, JPEG, GIF, BMP or WebP
    // image whose sides are at most `maximumDecodedSide`; scaled down to
    // `keptSide`. Safe on any thread.
    static std::optional<QImage> decode(const QByteArray& data);

    // The cache file of a host: its name is a hash, so no host can reach
    // outside the folder.
    QString cacheFile(const QString& host) const;

Q_SIGNALS:
    void iconsChanged();

private:
    void readCache(const QString& host);
    void download(const QString& host, int pathIndex);
    void decodeDownload(const QString& host, int pathIndex, const QByteArray& data);
    void keep(const QString& host, const QImage& image, bool fromCache);

    WorkPool& m_pool;
    const Clock& m_clock;
    const QString m_folder;
    const std::optional<QUrl> m_testServer;
    // A child of the store: the requests under way are the store's
    // descendants while they last.
    QNetworkAccessManager m_network;
    QHash<QString, QImage> m_icons;
    QSet<QString> m_asked;
};

}  // namespace kelto
