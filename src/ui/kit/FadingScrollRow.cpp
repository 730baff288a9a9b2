#include "ui/kit/FadingScrollRow.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace kelto {

namespace {

// Opaque up to the given share of the width, clear at the trailing edge;
// in the bounds of whatever it fills, so it follows the row's width.
QBrush trailingFade(Qt::LayoutDirection direction) {
    const bool leftToRight = direction == Qt::LeftToRight;
    QLinearGradient gradient(leftToRight ? 0 : 1, 0, leftToRight ? 1 : 0, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(FadingScrollRow::kOpaqueShare, Qt::black);
    gradient.setColorAt(1, Qt::transparent);
    return QBrush(gradient);
}

}  // namespace

FadingScrollRow::FadingScrollRow(qreal spacing, qreal trailingPadding, QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_row(new QHBoxLayout(m_content)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the row's items take focus (with full keyboard access); a focused
    // item is scrolled into view.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    m_row->setContentsMargins(0, 0, int(std::lround(trailingPadding)), 0);
    m_row->setSpacing(int(std::lround(spacing)));
    m_row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_row->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(m_content);
    setWidgetResizable(false);
    // The row lies on the notch's own ground; setWidget() gives the content
    // a filled background.
    m_content->setAutoFillBackground(false);

    // Presses land on the items or on the content between them.
    watch(*m_content);

    auto* fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(1);
    fade->setOpacityMask(trailingFade(layoutDirection()));
    viewport()->setGraphicsEffect(fade);
}

void FadingScrollRow::centreOn(const QWidget& item) {
    m_row->activate();
    const QRect frame(item.mapTo(m_content, QPoint()), item.size());
    QScrollBar& bar = *horizontalScrollBar();
    bar.setValue(frame.center().x() - viewport()->width() / 2);
}

QSize FadingScrollRow::sizeHint() const { return QSize(m_content->sizeHint().width(), m_content->sizeHint().height()); }

QSize FadingScrollRow::minimumSizeHint() const { return QSize(0, m_content->sizeHint().height()); }

// Watches a view of the row and every view added to it later.
void FadingScrollRow::watch(QObject& view) {
    view.installEventFilter(this);
    for (QObject* child : view.children())
        if (child->isWidgetType())
            watch(*child);
}

// The scroll area follows its content's size through its own filter.
bool FadingScrollRow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(*child);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (drag(*watched, static_cast<const QMouseEvent&>(*event)))
            return true;
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// A press moved sideways further than a drag's start distance drags the row;
// the view that had the press sees the pointer leave it first, so it lets
// go without taking the press for a click. True when the event is the drag's.
bool FadingScrollRow::drag(QObject& watched, const QMouseEvent& event) {
    if (m_lettingGo)
        return false;
    QScrollBar& bar = *horizontalScrollBar();
    const qreal x = event.globalPosition().x();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton)
            m_press = {x, bar.value()};
        return false;
    case QEvent::MouseMove: {
        if (!m_press || !(event.buttons() & Qt::LeftButton))
            return false;
        const qreal travel = x - m_press->first;
        if (!m_dragging && std::abs(travel) < QApplication::startDragDistance())
            return false;
        if (!m_dragging) {
            m_dragging = true;
            const QPointF away(-1e6, -1e6);
            QMouseEvent leaving(QEvent::MouseMove, away, away, Qt::NoButton, event.buttons(), event.modifiers(),
                                event.pointingDevice());
            m_lettingGo = true;
            QCoreApplication::sendEvent(&watched, &leaving);
            m_lettingGo = false;
        }
        bar.setValue(m_press->second - int(std::lround(travel)));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (event.button() != Qt::LeftButton)
            return false;
        const bool dragged = m_dragging;
        m_press.reset();
        m_dragging = false;
        return dragged;
    }
    default:
        return false;
    }
}

void FadingScrollRow::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const int steps = std::abs(turn.x()) > std::abs(turn.y()) ? turn.x() : turn.y();
    QScrollBar& bar = *horizontalScrollBar();
    const int before = bar.value();
    bar.setValue(before - steps * bar.singleStep() / 40);
    event->setAccepted(bar.value() != before);
}

}  // namespace kelto
