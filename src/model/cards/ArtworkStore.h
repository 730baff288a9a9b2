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

class WorkPool;

// The cover pictures of the music views, by address, shared by every view
// that shows one. A picture is loaded once per address while it stays in
// memory; the table holds at most 21 and is emptied whole when a 22nd comes,
// instead of tracking use. Addresses are https (fetched with a time-out and a
// size cap) or local files (read with the same cap); any other is ignored.
// Fetched pictures are also kept on disk, so a relaunch need not fetch them
// again. Main thread only; files are read and pictures decoded on `pool`.
class ArtworkStore : public QObject {
    Q_OBJECT

public:
    static constexpr CappedLimits limits{std::chrono::milliseconds(10'000), 4 * 1024 * 1024};
    // The table is emptied before it would hold more than this plus one.
    static constexpr int tableLimit = 20;
    // Decoding a picture may take at most this many megabytes.
    static constexpr int decodeLimitMegabytes = 64;
    // Files kept in the disk cache; the oldest go first.
    static constexpr int diskCacheFiles = 200;

    // `pool` must outlive the store; pictures are cached on disk in
    // `cacheFolder`/artwork. `acceptLoopbackHttp` lets a test serve
    // pictures over plain http from a loopback address.
    ArtworkStore(WorkPool& pool, const QString& cacheFolder, bool acceptLoopbackHttp = false,
                 QObject* parent = nullptr);

    // The picture for `url` while the table holds it.
    std::optional<QImage> image(const QUrl& url) const;
    int count() const { return int(m_images.size()); }
    bool isLoading(const QUrl& url) const { return m_loading.contains(url); }
    // Starts loading `url` unless the table holds it, it is loading, or its
    // address is of a kind that is not loaded. loaded() tells when it came.
    void load(const QUrl& url);
    // Whether `url` is an address this store loads.
    bool isLoadable(const QUrl& url) const;

    // The picture in `data`, decoded within the allocation limit; none when
    // it is no picture or too large. Safe on any thread.
    static std::optional<QImage> decode(const QByteArray& data);
    // The disk cache file of `url`: its name is a hash of the address.
    QString cacheFile(const QUrl& url) const;

Q_SIGNALS:
    void loaded(const QUrl& url);

private:
    void readFile(const QUrl& url, const QString& path, bool download);
    void fetch(const QUrl& url);
    void keep(const QUrl& url, const QImage& image);

    WorkPool& m_pool;
    const QString m_folder;
    const bool m_acceptLoopbackHttp;
    QNetworkAccessManager m_network;
    QHash<QUrl, QImage> m_images;
    QSet<QUrl> m_loading;
};

}  // namespace kelto
