/*
 * Answers lookups from memory and fills gaps in the background: the first lookup of a host leads
 * through readCache() and, without a usable file, through download() and decodeDownload() to
 * keep(). m_icons holds what was found, while m_asked holds every host ever looked up, so a failed
 * one is not tried again. The jobs given to the pool work on copies of a path, bytes or an image
 * and touch no member of the store.
 */
#include "model/widgetdata/FaviconStore.h"

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/WorkPool.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace kelto {

KELTO_LOG_CATEGORY(logFavicons, "favicons")

namespace {

// Tried in this order; pathIndex in download() counts through this list, so a further path needs
// only an entry here.
constexpr const char* faviconPaths[] = {"/apple-touch-icon.png", "/favicon.ico"};

std::optional<QUrl> faviconTestServer(const std::optional<QUrl>& requested) {
    if (!requested || isLoopbackHttp(*requested))
        return requested;
    qCWarning(logFavicons, "icon test server ignored: only a loopback http address may replace the sites");
    return std::nullopt;
}

// Limits decoding to these formats whatever other image plugins Qt finds. Data that no plugin
// recognizes has an empty format and is refused too.
bool isAcceptedFormat(const QByteArray& format) {
    static const QList<QByteArray> accepted{"png", "ico", "jpeg", "jpg", "gif", "bmp", "webp"};
    return accepted.contains(format.toLower());
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

FaviconStore::FaviconStore(WorkPool& pool, const Clock& clock, const QString& cacheFolder,
                           std::optional<QUrl> testServer, QObject* parent)
    : QObject(parent),
      m_pool(pool),
      m_clock(clock),
      m_folder(cacheFolder + QStringLiteral("/favicons")),
      m_testServer(faviconTestServer(testServer)),
      m_network(this) {}

// Icons are keyed by host alone, so two pages of one site share an entry.
std::optional<QImage> FaviconStore::icon(const QUrl& url) {
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    if (const auto found = m_icons.constFind(host); found != m_icons.cend())
        return *found;
    if (m_asked.contains(host))
        return std::nullopt;
    // Marked before the work starts, so that repeated lookups while it runs do not start it again.
    m_asked.insert(host);
    readCache(host);
    return std::nullopt;
}

QString FaviconStore::cacheFile(const QString& host) const {
    const QByteArray digest = QCryptographicHash::hash(host.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_folder + u'/' + QString::fromLatin1(digest) + QStringLiteral(".png");
}

std::optional<QImage> FaviconStore::decode(const QByteArray& data) {
    QBuffer buffer;
    // The data has to be set before the buffer is opened; QBuffer ignores setData() while it is
    // open.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isAcceptedFormat(reader.format()))
        return std::nullopt;
    // Asks for the size without decoding the pixels, so a picture of 5000 by 10 is refused before
    // memory is spent on it.
    const QSize declared = reader.size();
    // An icon file need not declare its size up front; its entries are small.
    const bool sizeUnknownIcon = !declared.isValid() && reader.format() == "ico";
    if (!sizeUnknownIcon
        && (!declared.isValid() || declared.width() > maximumDecodedSide || declared.height() > maximumDecodedSide))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    // Only shrinks: 512 by 256 becomes 128 by 64, while 16 by 16 stays as it is.
    if (image.width() > keptSide || image.height() > keptSide)
        image = image.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void FaviconStore::readCache(const QString& host) {
    const QString path = cacheFile(host);
    // Worked out here so that the job on the pool does not need the clock.
    const QDateTime oldest = m_clock.now().addDays(-cacheDays);
    m_pool.run(
        this,
        [path, oldest]() -> std::optional<QImage> {
            const QFileInfo info(path);
            if (!info.isFile() || info.lastModified() < oldest)
                return std::nullopt;
            const std::optional<QByteArray> cached = BoundedRead::regularFile(path, limits.maxBytes);
            // A cached file passes the same checks as a download, so a damaged one leads to a new
            // download.
            return cached ? decode(*cached) : std::nullopt;
        },
        [this, host](const std::optional<QImage>& cached) {
            if (cached)
                keep(host, *cached, true);
            else
                download(host, 0);
        });
}

// Calls itself with the next index after each failure; past the end of the list it stops, and the
// host stays without an icon.
void FaviconStore::download(const QString& host, int pathIndex) {
    if (pathIndex >= int(std::size(faviconPaths)))
        return;
    QUrl url(QStringLiteral("https://") + host + QLatin1String(faviconPaths[pathIndex]), QUrl::StrictMode);
    // Only scheme, host and port are exchanged. The path stays, so the test server can tell the
    // two icon requests apart.
    if (m_testServer && url.isValid()) {
        url.setScheme(m_testServer->scheme());
        url.setHost(m_testServer->host());
        url.setPort(m_testServer->port());
    }
    if (!url.isValid() || url.host().isEmpty())
        return download(host, pathIndex + 1);
    cappedGet(m_network, url, limits, this, [this, host, pathIndex](const std::optional<CappedAnswer>& answer) {
        if (!answer || answer->status != 200)
            return download(host, pathIndex + 1);
        decodeDownload(host, pathIndex, answer->body);
    });
}

// An answer with status 200 may still be no picture, such as an HTML page; then the next path gets
// its turn.
void FaviconStore::decodeDownload(const QString& host, int pathIndex, const QByteArray& data) {
    m_pool.run(
        this, [data] { return decode(data); },
        [this, host, pathIndex](const std::optional<QImage>& image) {
            if (image)
                keep(host, *image, false);
            else
                download(host, pathIndex + 1);
        });
}

void FaviconStore::keep(const QString& host, const QImage& image, bool fromCache) {
    // Inserted before the signal, so a slot that calls icon() at once gets the picture.
    m_icons.insert(host, image);
    Q_EMIT iconsChanged();
    // Writing a cached icon again would renew its modification time, and an icon read every day
    // would then never expire.
    if (fromCache)
        return;
    const QString path = cacheFile(host);
    m_pool.start([path, image] {
        const AtomicFile::Result written = AtomicFile::write(path, pngBytes(image), AtomicFile::ownerReadWrite(),
                                                             AtomicFile::Folders::Create);
        if (!written)
            qCWarning(logFavicons, "icon not cached: %s", qPrintable(written.error));
    });
}

}  // namespace kelto
