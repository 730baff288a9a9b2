/*
 * Paints a dashed drop area with a symbol, a title, an optional detail line and a red count badge.
 * The setters store a value, return early when nothing changed and otherwise ask for a repaint;
 * paintEvent works everything out from the stored values. The lit state and the count come from
 * the owner, as the widget lets mouse events through.
 */
#include "ui/shelf/DropZone.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr qreal zoneZoneRadius = Radius::card;
constexpr qreal zoneSymbolHeight = 24;
constexpr qreal zoneStackSpacing = Spacing::medium;
constexpr qreal zoneBadgeSide = 20;
constexpr qreal zoneBadgeInset = Spacing::large;
constexpr TextStyle zoneTitleStyle = TextRole::footnote.withWeight(QFont::Medium);
constexpr TextStyle zoneDetailStyle = TextRole::label;
constexpr TextStyle zoneBadgeStyle = TextRole::footnote.withWeight(QFont::Bold).withMonospacedDigits();

}  // namespace

DropZone::DropZone(QString title, std::optional<QString> detail, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_detail(std::move(detail)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    describe();
}

void DropZone::setLit(bool lit) {
    if (lit == m_lit)
        return;
    m_lit = lit;
    describe();
    update();
}

void DropZone::setCount(int count) {
    if (count == m_count)
        return;
    m_count = count;
    describe();
    update();
}

// The accessible texts do not depend on the fade, so only a repaint is needed.
void DropZone::setShowing(qreal showing) {
    if (qFuzzyCompare(showing, m_showing))
        return;
    m_showing = showing;
    update();
}

// Never below 1: a count of 0 reads "1". The painting here asks for it only with a count above 0.
QString DropZone::badgeText(int count) {
    return QString::number(std::max(count, 1));
}

void DropZone::describe() {
    setAccessibleName(m_title);
    // Cast to 64 bits to match the %lld in the text.
    setAccessibleDescription(m_count > 0 ? L("%lld Dateien", qint64(m_count)) : QString());
}

void DropZone::paintEvent(QPaintEvent*) {
    if (m_showing <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_showing);
    // Half the pen's width of 1.2, so the outline's outer edge stays inside the widget and is not
    // clipped.
    const QRectF frame = QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6);
    QPainterPath shape;
    shape.addRoundedRect(frame, zoneZoneRadius, zoneZoneRadius);
    if (m_lit)
        painter.fillPath(shape, Ink::white(0.26));
    QPen dashes(Ink::white(m_lit ? 0.6 : 0.26), 1.2);
    // Qt counts dashes in pen widths; dividing by 1.2 gives dashes 5 and gaps 4 units long.
    dashes.setDashPattern({5 / 1.2, 4 / 1.2});
    painter.strokePath(shape, dashes);

    const QColor ink = Ink::primary(m_lit ? 0.95 : 0.6);
    const qreal titleHeight = zoneTitleStyle.lineHeight(*this);
    // Brings its own gap along, so without a detail the symbol and title are centred alone.
    const qreal detailHeight = m_detail ? zoneDetailStyle.lineHeight(*this) + zoneStackSpacing : 0;
    const qreal stack = zoneSymbolHeight + zoneStackSpacing + titleHeight + detailHeight;
    qreal y = (height() - stack) / 2;
    const qreal inner = width() - 16;
    SymbolFont::draw(painter, QRectF(0, y, width(), zoneSymbolHeight), QStringLiteral("tray.and.arrow.down"), ink);
    y += zoneSymbolHeight + zoneStackSpacing;
    zoneTitleStyle.drawLine(painter, QRectF(8, y, inner, titleHeight), m_title, ink);
    y += titleHeight + zoneStackSpacing;
    if (m_detail)
        zoneDetailStyle.drawLine(painter, QRectF(8, y, inner, zoneDetailStyle.lineHeight(*this)), *m_detail,
                             Ink::primary(0.55));

    if (m_count > 0) {
        const QString text = badgeText(m_count);
        // At least as wide as high: text 12 wide gives 20, a circle, and text 22 wide gives 26, a
        // pill. The local name hides width(), hence this-> below.
        const qreal width = std::max(zoneBadgeSide, zoneBadgeStyle.lineWidth(text, *this) + 4);
        const QRectF badge(this->width() - zoneBadgeInset - width, zoneBadgeInset, width, zoneBadgeSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink::red());
        painter.drawRoundedRect(badge, zoneBadgeSide / 2, zoneBadgeSide / 2);
        zoneBadgeStyle.drawLine(painter, badge, text, Ink::white(1));
    }
}

}  // namespace kelto
