#pragma once

#include "model/pages/NotchSlot.h"

#include <QAbstractButton>

namespace kelto {

// One kind of side indicator in the gallery: its symbol on a rounded plate
// (the accent colour while chosen) and its name in up to two lines under it.
// The whole tile takes clicks; its tooltip and accessible hint say what the
// kind shows.
class GalleryTile : public QAbstractButton {
    Q_OBJECT

public:
    explicit GalleryTile(NotchSlot slot, QWidget* parent = nullptr);

    // The height the tile needs at `width`: the plate, then room for its
    // name on up to two lines, at least the usual 26 points (more where the
    // lines are taller, as those of Chinese and Japanese are). The gallery
    // gives every tile the height the tallest needs.
    int heightFor(int width) const;

    NotchSlot slot() const { return m_slot; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal labelHeight(qreal width) const;

    NotchSlot m_slot;
};

}  // namespace kelto
