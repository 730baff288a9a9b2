#pragma once

#include "model/pages/NotchSlot.h"

#include <QList>
#include <QWidget>

namespace kelto {

class GalleryTile;

// Every kind of side indicator as a tile, in its titled group; a click on a
// tile chooses its kind. The tiles fill each row with as many columns of 88
// to 120 points as fit, 10 points apart.
class IconGallery : public QWidget {
    Q_OBJECT

public:
    explicit IconGallery(QWidget* parent = nullptr);

    // Marks the tile of `slot` as the chosen one, without announcing it.
    void setSelection(NotchSlot slot);
    NotchSlot selection() const { return m_selection; }
    const QList<GalleryTile*>& tiles() const { return m_tiles; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The user clicked the tile of `slot`.
    void chosen(NotchSlot slot);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the titles and the tiles for `width`; the height they take.
    int arrange(int width, bool move) const;

    QList<QWidget*> m_titles;
    QList<GalleryTile*> m_tiles;
    NotchSlot m_selection = NotchSlot::None;
};

}  // namespace kelto
