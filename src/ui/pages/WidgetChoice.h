#pragma once

#include "model/pages/NotchWidget.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/pages/PickerButton.h"

#include <QPixmap>

namespace kelto {

// One widget kind offered for the page under edit: its symbol on a plate
// above its name (the tile widened for a long name, which beyond that takes
// two lines), dimmed while the page has no room for it. A press hands
// the kind to the edit session, room or not; the session decides.
class WidgetChoice : public PickerButton {
    Q_OBJECT

public:
    // The least width of a tile.
    static constexpr qreal kWidth = 48;
    static constexpr qreal kSpacing = Spacing::small;
    static constexpr qreal kPlateRadius = Radius::xLarge;
    static constexpr qreal kPlateOpacity = 0.09;
    // The room after each tile in the picker's row; it opens and closes with
    // the tile, so its neighbours slide.
    static constexpr qreal kRowGap = Spacing::small;
    // A tile comes and goes fading and growing from this scale about its centre.
    static constexpr qreal kHiddenScale = 0.9;

    WidgetChoice(Animator& animator, NotchWidget widget, QWidget* parent = nullptr);

    NotchWidget widget() const { return m_widget; }
    bool fits() const { return m_fits; }
    void setFits(bool fits);

    qreal tileWidth() const { return m_width; }

    // The tile opens its slot and fades in over `motion`.
    void appear(const Motion& motion);
    // The tile takes no more presses, closes its slot, fades out and is then
    // deleted.
    void leave(const Motion& motion);
    bool isLeaving() const { return m_leaving; }

    QSize sizeHint() const override;

private:
    void paintTile(QPainter& painter, const QRectF& frame) const;
    const QPixmap& picture(qreal ratio, qreal height) const;
    void followPresence(qreal presence);

    NotchWidget m_widget;
    // The tile's width, from its label.
    qreal m_width = kWidth;
    bool m_fits = true;
    bool m_leaving = false;
    MotionValue m_presence;
    mutable QPixmap m_picture;
    mutable bool m_pictureFits = true;
};

}  // namespace kelto
