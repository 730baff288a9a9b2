/*
 * Draws a provider's origin as outlined text: the constructor fixes text and font, sizeHint()
 * measures with that font, and paintEvent() centres the text in the widget.
 */
#include "ui/settings/accounts/OriginTag.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/RowText.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {
constexpr int horizontalPadding = Spacing::medium;
constexpr int verticalPadding = Spacing::hairline;
}  // namespace

OriginTag::OriginTag(ProviderCatalog::Origin origin, QWidget* parent)
    : QWidget(parent), m_text(ProviderCatalog::label(origin)) {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * RowText::captionScale * 0.9);
    small.setWeight(QFont::Medium);
    setFont(small);
    setAccessibleName(m_text);
    // Keeps layouts at sizeHint(), so the capsule does not stretch with the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OriginTag::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text) + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

void OriginTag::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QColor outline = secondary;
    outline.setAlphaF(0.35);
    // Takes half the 0.5 pen width off each side so the stroke is not clipped: a 40 by 16 widget
    // gives a 39.5 by 15.5 capsule with radius 7.75.
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setPen(QPen(outline, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.setPen(secondary);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

}  // namespace kelto
