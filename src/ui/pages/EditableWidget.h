#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"
#include "ui/kit/Spacing.h"
#include "ui/pages/PageViews.h"

#include <QPixmap>
#include <QPointer>
#include <QTransform>
#include <QWidget>

namespace kelto {

class Animator;
class NotchPages;
class PageEditing;
class PressableButton;

// One widget on a page. Outside editing it is the widget's own view at its
// size. While its page is edited the view stops taking the pointer and
// gains the editor's chrome: an outline that selects it, a remove button,
// the resize grip and the size label when it offers several sizes, and the
// screen reader's moves and resizes. It rocks then, drawn from a picture of
// the view, since a moving view is not repainted live.
//
// The view is larger than the widget by `margin` on every side, so the
// chrome can reach past the widget's edges; what lies outside the chrome
// lets the pointer through to the neighbours.
class EditableWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int margin = Spacing::group;

    EditableWidget(const PageViews& context, QString pageId, NotchWidget widget, QWidget* parent = nullptr);

    NotchWidget widget() const { return m_widget; }
    WidgetSize widgetSize() const { return m_size; }
    // The size to draw and the room the page gives the widget.
    void setSize(WidgetSize size, qreal height);
    // Whether the page of this widget is the one under edit.
    void setEditingHere(bool editing);
    bool editingHere() const { return m_editingHere; }
    bool selected() const;
    // The widget's own frame inside this view, and its resize grip's.
    QRectF frame() const;
    QRectF gripFrame() const;
    // The rocking angle in degrees (0 when still).
    void setAngle(qreal degrees);
    // Being dragged: it stops rocking and draws above its neighbours.
    void setDragged(bool dragged);
    // The grip is being dragged.
    void setResizing(bool resizing);
    // The view as it draws at rest, with the size label that stands over its
    // lower edge, for the arrange gesture to lift.
    QPixmap picture() const;
    // How far the picture reaches past the widget's frame on each side.
    QMarginsF pictureOverhang() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTransform turn(const QWidget& part) const;
    bool offersSeveral() const;
    QRectF sizeLabelFrame() const;
    void makeView();
    void layOut();
    void followChrome();
    void followActions();
    void paintChrome(QPainter& painter) const;
    void paintSizeLabel(QPainter& painter) const;
    void paintGrip(QPainter& painter) const;
    const QPixmap& still() const;
    void forgetStill();

    PageViews m_context;
    QString m_pageId;
    NotchWidget m_widget;
    WidgetSize m_size;
    qreal m_height = 0;
    bool m_editingHere = false;
    bool m_dragged = false;
    bool m_resizing = false;
    bool m_capturing = false;
    qreal m_angle = 0;
    QPointer<QWidget> m_view;
    // The view as it was when the page went into editing, drawn while
    // rocking.
    mutable QPixmap m_picture;
    // The picture with the chrome over it, while nothing about it changes.
    mutable QPixmap m_still;
    PressableButton* m_remove = nullptr;
};

}  // namespace kelto
