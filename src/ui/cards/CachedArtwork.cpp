/*
 * Keeps the picture for one address and draws it or the placeholder. setUrl takes a picture the
 * store already holds, or starts a load whose end reaches take through the store's signal. The
 * store is watched weakly, so it may go first.
 */
#include "ui/cards/CachedArtwork.h"

#include "model/cards/ArtworkStore.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

CachedArtwork::CachedArtwork(ArtworkStore* store, PlaceholderPainter placeholder, QObject* parent)
    : QObject(parent), m_store(store), m_placeholder(std::move(placeholder)) {
    if (m_store)
        connect(m_store, &ArtworkStore::loaded, this, &CachedArtwork::take);
}

void CachedArtwork::setUrl(const std::optional<QUrl>& url) {
    if (url == m_url)
        return;
    m_url = url;
    m_image = QImage();
    if (m_url && m_store) {
        if (const std::optional<QImage> held = m_store->image(*m_url))
            m_image = *held;
        else
            m_store->load(*m_url);
    }
    Q_EMIT changed();
}

// The store is shared, so its signal also reports other addresses; a late answer for a replaced
// address is dropped here.
void CachedArtwork::take(const QUrl& loaded) {
    if (!m_url || *m_url != loaded || !m_store)
        return;
    if (const std::optional<QImage> held = m_store->image(loaded)) {
        m_image = *held;
        Q_EMIT changed();
    }
}

void CachedArtwork::paint(QPainter& painter, const QRectF& frame, qreal radius) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);
    painter.setClipPath(clip, Qt::IntersectClip);
    if (m_image.isNull()) {
        if (m_placeholder)
            m_placeholder(painter, frame);
    } else {
        // Scaled to fill: the shorter side fits, the longer one is cut.
        const QSizeF picture = m_image.size();
        // The larger ratio wins: 300 by 200 in a 100 by 100 frame scales by 0.5 to 150 by 100,
        // losing 25 on each side.
        const qreal scale = std::max(frame.width() / picture.width(), frame.height() / picture.height());
        QRectF target(QPointF(), picture * scale);
        target.moveCenter(frame.center());
        painter.drawImage(target, m_image);
    }
    painter.restore();
}

}  // namespace kelto
