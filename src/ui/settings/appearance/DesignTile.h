#pragma once

#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"

#include <QAbstractButton>

namespace kelto {

// One design of the open notch to choose from: a live miniature of the card
// over a coloured backdrop, the design's name and a line on it beneath. It
// stores nothing: a click emits clicked(), and the page marks the tile
// chosen. Marking it changes no size.
class DesignTile : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 120;
    static constexpr qreal kPreviewWidth = 104;
    static constexpr qreal kPreviewHeight = 64;

    explicit DesignTile(NotchDesign design, QWidget* parent = nullptr);

    NotchDesign design() const { return m_design; }
    // The tint the glass of the miniature takes.
    void setTint(GlassTint tint);
    GlassTint tint() const { return m_tint; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF previewRect() const;
    qreal titleHeight(qreal width) const;
    void paintPreview(QPainter& painter, const QRectF& frame) const;
    void paintCard(QPainter& painter, const QRectF& card) const;
    void paintMark(QPainter& painter, const QRectF& frame) const;

    NotchDesign m_design;
    GlassTint m_tint = GlassTint::None;
};

}  // namespace kelto
