/*
 * Lets the user pick one of two card sizes, with two checkable buttons on a shared capsule
 * background. A click goes through choose(), which fixes both checked states, starts the animation
 * and reports the choice, while setLarge() does the same at once and without a signal. One
 * animated value between 0 and 1 drives the look of both segments, so their highlights cross-fade.
 */
#include "ui/kit/CardSizeSwitch.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle kSegmentSymbol(10.5);
}  // namespace

CardSizeSwitch::CardSizeSwitch(Animator& animator, qreal height, const QString& smallSymbol,
                               const QString& largeSymbol, QWidget* parent)
    : QWidget(parent), m_height(height), m_selection(animator, 0), m_smallSegment(animator, this),
      m_largeSegment(animator, this) {
    setAccessibleName(L("Kartengröße"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setUpSegment(m_smallSegment, smallSymbol, false, L("Kleine Karten"));
    setUpSegment(m_largeSegment, largeSymbol, true, L("Große Karten"));
    // Both labels read the same selection value, so both segments have to repaint whenever it
    // moves.
    connect(&m_selection, &MotionValue::changed, this, [this] {
        m_smallSegment.update();
        m_largeSegment.update();
    });
    setLarge(false);
}

void CardSizeSwitch::setUpSegment(PressableButton& segment, const QString& symbol, bool large, const QString& name) {
    segment.setHelp(name);
    segment.setCheckable(true);
    segment.setShape(TileShape::capsule());
    // The small segment takes the complement of the value: at 0.25 on the way to large, it is
    // painted at 0.75 and the large one at 0.25.
    segment.setLabel([this, symbol, large](QPainter& painter, const QRectF& frame) {
        const qreal selection = m_selection.value();
        paintSegment(painter, frame, symbol, large ? selection : 1 - selection);
    });
    // Checkable buttons toggle on a click; the switch decides their state.
    connect(&segment, &QAbstractButton::clicked, this, [this, large] { choose(large); });
}

void CardSizeSwitch::setLarge(bool large) {
    m_large = large;
    m_smallSegment.setChecked(!large);
    m_largeSegment.setChecked(large);
    m_selection.setValue(large ? 1 : 0);
}

// A click on the segment already chosen has just unchecked it, so both states are written again
// here. The state is complete before the signal goes out, so a receiver that asks isLarge() gets
// the new value.
void CardSizeSwitch::choose(bool large) {
    m_large = large;
    m_smallSegment.setChecked(!large);
    m_largeSegment.setChecked(large);
    m_selection.animateTo(large ? 1 : 0, Motion::easeOut(kSelectionMs / 1000.0));
    Q_EMIT chosen(large);
}

// A height of 28 gives segments of 30 by 24, which leaves 2 free above and below, the same as
// kPadding.
QSizeF CardSizeSwitch::segmentSize() const { return QSizeF(m_height + 2, m_height - 4); }

QSize CardSizeSwitch::sizeHint() const {
    const QSizeF segment = segmentSize();
    // Rounded up so that a fractional height loses no room: a height of 28 asks for 2 * 30 + 2 + 4
    // = 66 by 28.
    return QSize(int(std::ceil(2 * segment.width() + kSpacing + 2 * kPadding)), int(std::ceil(m_height)));
}

void CardSizeSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TileBackground::paint(painter, QRectF(rect()), TileShape::capsule());
}

void CardSizeSwitch::resizeEvent(QResizeEvent*) {
    const QSizeF segment = segmentSize();
    const qreal width = 2 * segment.width() + kSpacing;
    // The pair is centred in the actual size, which need not be the size hint.
    const qreal left = (rect().width() - width) / 2;
    const qreal top = (rect().height() - segment.height()) / 2;
    m_smallSegment.setGeometry(QRectF(QPointF(left, top), segment).toAlignedRect());
    m_largeSegment.setGeometry(
        QRectF(QPointF(left + segment.width() + kSpacing, top), segment).toAlignedRect());
}

void CardSizeSwitch::paintSegment(QPainter& painter, const QRectF& frame, const QString& symbol,
                                  qreal selection) const {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.26 * selection));
    painter.drawPath(TileShape::capsule().path(frame));
    painter.restore();
    kSegmentSymbol.draw(painter, frame, symbol, Ink::primary(0.6 + 0.35 * selection));
}

}  // namespace kelto
