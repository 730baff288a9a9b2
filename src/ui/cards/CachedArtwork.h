#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QPainter;
class QRectF;

namespace kelto {

class ArtworkStore;

// A cover picture at a web address as a view draws it: the picture scaled to
// fill its frame (aspect kept, overflow cut) and clipped to rounded corners,
// or the caller's placeholder while there is no address, the picture is
// still loading or it could not be loaded. The picture comes from the shared
// ArtworkStore; changed() asks the owning view to repaint. When the address
// changes, the picture of the old one goes at once, so a new track never
// shows the previous cover. Without a store only the placeholder is drawn.
class CachedArtwork : public QObject {
    Q_OBJECT

public:
    using PlaceholderPainter = std::function<void(QPainter& painter, const QRectF& frame)>;

    CachedArtwork(ArtworkStore* store, PlaceholderPainter placeholder, QObject* parent = nullptr);

    void setUrl(const std::optional<QUrl>& url);
    const std::optional<QUrl>& url() const { return m_url; }
    bool hasPicture() const { return !m_image.isNull(); }

    void paint(QPainter& painter, const QRectF& frame, qreal radius) const;

Q_SIGNALS:
    void changed();

private:
    void take(const QUrl& loaded);

    QPointer<ArtworkStore> m_store;
    PlaceholderPainter m_placeholder;
    std::optional<QUrl> m_url;
    QImage m_image;
};

}  // namespace kelto
