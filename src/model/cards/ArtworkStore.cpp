/*
 * Loads pictures by address in stages: memory table, then a file, then the network for remote
 * addresses. Reading, decoding and cache writing run as pool jobs, while the table and the set of
 * loading addresses are changed only in the callbacks and methods of the store. An address stays
 * in the loading set through all its stages, until its picture is kept or a stage finally fails.
 */
#include "model/cards/ArtworkStore.h"

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Log.h"
#include "core/WorkPool.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace kelto {

KELTO_LOG_CATEGORY(logArtwork, "artwork")

namespace {

// Keeps the newest `keep` files of the folder.
void pruneArtworkCache(const QString& folder, int keep) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    // QDir::Time sorts the newest first, so the tail holds the oldest. With 203 files and a limit
    // of 200, indexes 200 to 202 are deleted.
    for (qsizetype i = keep; i < files.size(); ++i)
        QFile::remove(files[i].absoluteFilePath());
}

}  // namespace

ArtworkStore::ArtworkStore(WorkPool& pool, const QString& cacheFolder, bool acceptLoopbackHttp, QObject* parent)
    : QObject(parent),
      m_pool(pool),
      m_folder(cacheFolder + QStringLiteral("/artwork")),
      m_acceptLoopbackHttp(acceptLoopbackHttp) {}

std::optional<QImage> ArtworkStore::image(const QUrl& url) const {
    const auto found = m_images.constFind(url);
    return found == m_images.cend() ? std::nullopt : std::optional<QImage>(*found);
}

bool ArtworkStore::isLoadable(const QUrl& url) const {
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    if (url.isLocalFile())
        return !url.toLocalFile().isEmpty();
    return m_acceptLoopbackHttp && isLoopbackHttp(url);
}

// Hashing gives a name of 64 hex digits whatever the length or characters of the address, and the
// same address leads to the same file after a relaunch.
QString ArtworkStore::cacheFile(const QUrl& url) const {
    const QByteArray digest =
        QCryptographicHash::hash(url.toEncoded(QUrl::FullyEncoded), QCryptographicHash::Sha256).toHex();
    return m_folder + u'/' + QString::fromLatin1(digest);
}

std::optional<QImage> ArtworkStore::decode(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The limit bounds the decoded size, which a small compressed file can far exceed. At 4 bytes
    // a pixel, 4000 x 4000 needs about 61 MB and fits; 5000 x 5000 needs about 95 MB and is
    // refused.
    reader.setAllocationLimit(decodeLimitMegabytes);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

void ArtworkStore::load(const QUrl& url) {
    if (m_images.contains(url) || m_loading.contains(url) || !isLoadable(url))
        return;
    // Entered before any work starts, so a second view asking for the same address in the meantime
    // causes no second load.
    m_loading.insert(url);
    if (url.isLocalFile())
        readFile(url, url.toLocalFile(), false);
    else
        readFile(url, cacheFile(url), true);
}

// Serves both local pictures and the disk cache. `download` tells them apart on failure: a cache
// file that is absent or does not decode leads to a fetch, a local file has nowhere else to come
// from.
void ArtworkStore::readFile(const QUrl& url, const QString& path, bool download) {
    m_pool.run(
        this,
        [path]() -> std::optional<QImage> {
            // This runs on the pool, so it captures only the path and uses static members, not the
            // state of the store.
            const std::optional<QByteArray> bytes = BoundedRead::regularFile(path, limits.maxBytes);
            return bytes ? decode(*bytes) : std::nullopt;
        },
        [this, url, download](const std::optional<QImage>& image) {
            if (image)
                keep(url, *image);
            else if (download)
                fetch(url);
            else
                m_loading.remove(url);
        });
}

void ArtworkStore::fetch(const QUrl& url) {
    cappedGet(m_network, url, limits, this, [this, url](const std::optional<CappedAnswer>& answer) {
        if (!answer || answer->status != 200) {
            // Leaving the set without a signal lets a later load() try the address again.
            m_loading.remove(url);
            return;
        }
        // Copies for the pool job, which must not read members of the store from another thread.
        const QByteArray body = answer->body;
        const QString path = cacheFile(url);
        const QString folder = m_folder;
        m_pool.run(
            this,
            [body, path, folder]() -> std::optional<QImage> {
                std::optional<QImage> image = decode(body);
                // Only a body that decodes reaches the disk, so an error page sent with status 200
                // is not cached.
                if (!image)
                    return image;
                const AtomicFile::Result written = AtomicFile::write(path, body, AtomicFile::ownerReadWrite(),
                                                                     AtomicFile::Folders::Create);
                if (written)
                    pruneArtworkCache(folder, diskCacheFiles);
                else
                    qCWarning(logArtwork, "cover not cached: %s", qPrintable(written.error));
                // The picture is returned even when the write failed; the cache merely saves a
                // later fetch.
                return image;
            },
            [this, url](const std::optional<QImage>& image) {
                if (image)
                    keep(url, *image);
                else
                    m_loading.remove(url);
            });
    });
}

void ArtworkStore::keep(const QUrl& url, const QImage& image) {
    m_loading.remove(url);
    // With 20 held, the new picture makes 21. With 21 held, the table is emptied first and then
    // holds the new one alone. Views holding a QImage keep their own shared copy.
    if (m_images.size() > tableLimit)
        m_images.clear();
    m_images.insert(url, image);
    Q_EMIT loaded(url);
}

}  // namespace kelto
