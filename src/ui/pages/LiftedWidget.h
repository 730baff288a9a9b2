#pragma once

#include "model/pages/NotchWidget.h"
#include "ui/kit/LiftLook.h"
#include "ui/kit/MotionValue.h"
#include "ui/pages/PageViews.h"

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace kelto {

class PageStrip;

// The widget being dragged, drawn above everything in the panel: it jumps
// to the pointer where it was grabbed, lies on a dark plate, a little
// larger, with a shadow, and shrinks with a badge over the new-page target.
// Dropped, it glides home in 0.15 s. It never takes the pointer.
class LiftedWidget : public QWidget {
    Q_OBJECT

public:
    LiftedWidget(const PageViews& views, PageStrip& strip, QWidget* parent);

    bool lifting() const { return m_widget.has_value(); }

Q_SIGNALS:
    // The dropped widget is home again.
    void landed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followItem();
    void followPointer();
    // The widget's frame at rest, in this view.
    std::optional<QRectF> home() const;
    QRectF liftedFrame() const;

    PageViews m_views;
    PageStrip& m_strip;
    std::optional<NotchWidget> m_widget;
    // The widget on its way home after a drop.
    std::optional<NotchWidget> m_drop;
    QString m_page;
    QPixmap m_picture;
    // How far the picture reaches past the widget's frame.
    QMarginsF m_overhang;
    QSizeF m_size;
    LiftLook m_look;
    // 1 at the pointer, 0 at home.
    MotionValue m_lift;
    QRectF m_dropFrame;
    bool m_overNewPage = false;
    bool m_accepts = false;
};

}  // namespace kelto
