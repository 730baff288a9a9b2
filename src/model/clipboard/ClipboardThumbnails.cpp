/*
 * Runs picture decodes on the pool and announces their results through ready(), with a table of
 * finished images in front. store() keeps its name in m_making while its decode runs; load()
 * answers from the table, leaves the answer to that decode, or starts one from the file.
 */
#include "model/clipboard/ClipboardThumbnails.h"

#include "core/WorkPool.h"
#include "model/clipboard/ClipboardPicture.h"

namespace kelto {

ClipboardThumbnails::ClipboardThumbnails(WorkPool& pool, QObject* parent) : QObject(parent), m_pool(pool) {}

void ClipboardThumbnails::store(const QByteArray& data, const QString& name) {
    if (m_cache.contains(name))
        return;
    // Marked before the work is handed over, so a load() that follows starts no second decode; the
    // callback unmarks the name on failure too.
    m_making.insert(name);
    m_pool.run(
        this, [data] { return ClipboardPicture::decodeData(data, sharedPixels); },
        [this, name](const ClipboardPicture::Decoded& decoded) {
            m_making.remove(name);
            if (decoded.image)
                m_cache.insert(name, *decoded.image);
            if (decoded.tooLarge)
                m_tooLarge.insert(name);
            Q_EMIT ready(name, decoded.image.value_or(QImage()));
        });
}

std::optional<QImage> ClipboardThumbnails::cached(const QString& name) const {
    const auto found = m_cache.constFind(name);
    if (found == m_cache.constEnd())
        return std::nullopt;
    return *found;
}

// A cached image is sent at the size it has, whatever `longestSide` asks. With nothing cached or
// under way, an empty path ends the call without a ready().
void ClipboardThumbnails::load(const QString& name, const QString& path, int longestSide, bool keep) {
    if (const std::optional<QImage> image = cached(name)) {
        Q_EMIT ready(name, *image);
        return;
    }
    // The decode under way announces its result under the same name.
    if (m_making.contains(name) || path.isEmpty())
        return;
    // This decode is not entered in m_making, so isMaking() tells only of those begun by store().
    m_pool.run(
        this, [path, longestSide] { return ClipboardPicture::decodeFile(path, longestSide); },
        [this, name, keep](const ClipboardPicture::Decoded& decoded) {
            if (decoded.image && keep)
                m_cache.insert(name, *decoded.image);
            if (decoded.tooLarge)
                m_tooLarge.insert(name);
            Q_EMIT ready(name, decoded.image.value_or(QImage()));
        });
}

}  // namespace kelto
