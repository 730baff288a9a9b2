#include "ui/kit/FadingScrollRow.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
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

void FadingScrollRow::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const int steps = std::abs(turn.x()) > std::abs(turn.y()) ? turn.x() : turn.y();
    QScrollBar& bar = *horizontalScrollBar();
    const int before = bar.value();
    bar.setValue(before - steps * bar.singleStep() / 40);
    event->setAccepted(bar.value() != before);
}

}  // namespace kelto
