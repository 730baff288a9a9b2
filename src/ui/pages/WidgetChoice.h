#pragma once

#include "model/pages/NotchWidget.h"
#include "ui/pages/PickerButton.h"

namespace kelto {

// One widget kind offered for the page under edit: its symbol on a plate
// above its name, dimmed while the page has no room for it. A press hands
// the kind to the edit session, room or not; the session decides.
class WidgetChoice : public PickerButton {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 48;
    static constexpr qreal kSpacing = 4;
    static constexpr qreal kPlateRadius = 12;
    static constexpr qreal kPlateOpacity = 0.09;

    WidgetChoice(Animator& animator, NotchWidget widget, QWidget* parent = nullptr);

    NotchWidget widget() const { return m_widget; }
    bool fits() const { return m_fits; }
    void setFits(bool fits);

    QSize sizeHint() const override;

private:
    void paintTile(QPainter& painter, const QRectF& frame) const;

    NotchWidget m_widget;
    bool m_fits = true;
};

}  // namespace kelto
