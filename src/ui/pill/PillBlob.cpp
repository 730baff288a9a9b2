/*
 * Shows, next to the pill, a bubble with the widget symbols of the page that is hovered or,
 * failing that, shown. A hover, a page change or a new layout through place() leads to follow(),
 * which picks the widgets and steers three motion values: how far the bubble is out, its centre
 * and its width. Their changes trigger repaints, and painting derives frame, scale and opacity
 * from their current values. Until place() has supplied item frames, nothing appears.
 */
#include "ui/pill/PillBlob.h"

#include "model/notchview/PillBlobContent.h"
#include "model/notchview/PillPeek.h"
#include "model/notchview/SectionState.h"
#include "model/pages/NotchPages.h"
#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal kGap = Spacing::small;
constexpr qreal kSpacing = Spacing::small;
constexpr qreal kSymbolWidth = 12;
constexpr qreal kHiddenScale = 0.5;
constexpr SymbolStyle kPillBlobSymbol = SymbolRole::caption;
constexpr TextStyle kCount = TextRole::label.withWeight(QFont::DemiBold).withDesign(TextStyle::Design::Rounded);

// Level, centre and width share this spring, so a bubble that slides and resizes does both in
// step.
Motion bubbleSpring() { return Motion::spring(0.32, 0.82); }

}  // namespace

PillBlob::PillBlob(Animator& animator, NotchPages& pages, SectionState& section, PillPeek& peek, QWidget* parent)
    : QWidget(parent), m_pages(pages), m_section(section), m_peek(peek), m_backdrop(PillBackdrop::black().blob),
      m_level(animator, 0), m_centre(animator, 0), m_width(animator, 0) {
    // PillContent stretches this widget over its whole area and keeps it on top, so without this
    // it would swallow the clicks and hovers meant for the items below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (MotionValue* value : {&m_level, &m_centre, &m_width}) {
        connect(value, &MotionValue::changed, this, qOverload<>(&QWidget::update));
        connect(value, &MotionValue::changed, this, &PillBlob::drawnChanged);
    }
    connect(&m_peek, &PillPeek::hoveredChanged, this, &PillBlob::follow);
    connect(&m_section, &SectionState::shownChanged, this, &PillBlob::follow);
    connect(&m_pages, &NotchPages::pagesChanged, this, &PillBlob::follow);
}

void PillBlob::place(const QRectF& pill, bool above, const QHash<QString, QRectF>& items) {
    m_pill = pill;
    m_above = above;
    m_items = items;
    follow();
    // The pill's rectangle and side are plain fields, so a change in them alone moves no motion
    // value and would not repaint.
    update();
}

void PillBlob::setBackdrop(PillBackdrop::Painter backdrop) {
    m_backdrop = std::move(backdrop);
    update();
}

QString PillBlob::pageId() const { return m_peek.hovered().value_or(m_section.shown()); }

// A page without an item frame yet keeps the bubble away. Coming out, the
// bubble starts at its page's item; once out it slides from item to item.
void PillBlob::follow() {
    const QString id = pageId();
    const QList<NotchWidget> widgets = PillBlobContent::widgets(m_pages.offers(), m_pages.pages(), id);
    // An unknown id yields a null rectangle, which the next line treats as a reason to stay away.
    const QRectF item = m_items.value(id);
    const bool shown = !widgets.isEmpty() && !item.isNull();
    if (shown) {
        // Checking both covers a bubble still shrinking (value 0.4, target 0) and one told to come
        // out that has not moved yet (value 0, target 1); either slides on instead of jumping.
        const bool out = m_level.value() > 0 || m_level.target() > 0;
        const qreal centre = item.center().x();
        const qreal width = PillBlobContent::width(widgets.size());
        if (out) {
            m_centre.animateTo(centre, bubbleSpring());
            m_width.animateTo(width, bubbleSpring());
        } else {
            m_centre.setValue(centre);
            m_width.setValue(width);
        }
        // Replaced only when there is something to show, so a bubble on its way out keeps its
        // symbols, centre and width.
        m_widgets = widgets;
    }
    m_level.animateTo(shown ? 1 : 0, bubbleSpring());
}

QRectF PillBlob::bubbleFrame() const {
    const qreal height = PillBlobContent::height;
    const qreal top = m_above ? m_pill.top() - kGap - height : m_pill.bottom() + kGap;
    return {m_centre.value() - m_width.value() / 2, top, m_width.value(), height};
}

// It grows from and shrinks towards the pill.
QTransform PillBlob::growth(const QRectF& frame) const {
    const QPointF anchor(frame.center().x(), m_above ? frame.bottom() : frame.top());
    // Level 0 gives half size, 0.5 gives 0.75 and 1 gives full size.
    const qreal scale = kHiddenScale + (1 - kHiddenScale) * m_level.value();
    // Qt applies the leftmost factor first: the anchor moves to the origin, the scale acts there,
    // and the anchor moves back, so the edge facing the pill stays put.
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(anchor.x(), anchor.y());
}

QRectF PillBlob::drawnFrame() const {
    if (m_level.value() <= 0 || m_widgets.isEmpty())
        return {};
    const QRectF frame = bubbleFrame();
    return growth(frame).mapRect(frame);
}

void PillBlob::paintEvent(QPaintEvent*) {
    const qreal level = m_level.value();
    if (level <= 0 || m_widgets.isEmpty())
        return;
    const QRectF frame = bubbleFrame();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A spring may carry the level past 1; the opacity is held in range while the scale follows
    // the raw level.
    painter.setOpacity(std::clamp<qreal>(level, 0, 1));
    painter.setTransform(growth(frame), true);
    if (m_backdrop)
        m_backdrop(painter, frame);
    paintSymbols(painter, frame);
}

// Up to three symbols, then how many more there are, centred in a row.
void PillBlob::paintSymbols(QPainter& painter, const QRectF& frame) const {
    const qsizetype drawn = std::min<qsizetype>(m_widgets.size(), PillBlobContent::shownSymbols);
    const qsizetype more = m_widgets.size() - drawn;
    const QString count = more > 0 ? L("+%lld", more) : QString();
    const qreal countWidth = more > 0 ? kCount.lineWidth(count, *this) : 0;
    // Five widgets with three shown leave "+2": three symbols of 12 make 36, plus two spacings
    // between them, one before the count, and the count's width.
    const qreal rowWidth = drawn * kSymbolWidth + (drawn - 1) * kSpacing + (more > 0 ? kSpacing + countWidth : 0);
    const QColor ink = Ink::white(0.8);
    qreal x = frame.center().x() - rowWidth / 2;
    for (qsizetype index = 0; index < drawn; ++index) {
        kPillBlobSymbol.draw(painter, QRectF(x, frame.top(), kSymbolWidth, frame.height()), symbol(m_widgets.at(index)), ink);
        // The step after the last symbol already includes the spacing, so the count can start at x
        // as it stands.
        x += kSymbolWidth + kSpacing;
    }
    if (more > 0)
        kCount.drawLine(painter, QRectF(x, frame.top(), countWidth, frame.height()), count, ink, Qt::AlignLeft);
}

}  // namespace kelto
