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
    static constexpr int tileHeight = 36 + 6 + 26;

    explicit GalleryTile(NotchSlot slot, QWidget* parent = nullptr);

    NotchSlot slot() const { return m_slot; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchSlot m_slot;
};

}  // namespace kelto
