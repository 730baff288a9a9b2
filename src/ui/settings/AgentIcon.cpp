/*
 * Paints a provider's image into a centred square, or a monogram on a round plate when there is
 * none. The constructor makes that choice once and paintEvent() only reads it, so an image that
 * becomes available later does not appear in an existing view.
 */
#include "ui/settings/AgentIcon.h"

#include "model/providers/ProviderIcons.h"
#include "ui/kit/DesktopPalette.h"
#include "ui/settings/DecorativeAccessible.h"
#include "ui/kit/TextRole.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

// The monogram's size as a share of the icon's side.
constexpr qreal agentIconMonogramSize = 0.4;

}  // namespace

AgentIcon::AgentIcon(const ProviderKind& kind, ProviderIcons* icons, qreal size, QWidget* parent)
    : QWidget(parent), m_monogram(kind.monogram()), m_image(icons ? icons->image(kind) : std::nullopt),
      m_size(size) {
    // Rounded up, so a size of 22.5 gets a widget 23 wide with the square centred in it.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    DecorativeAccessible::mark(*this);
}

void AgentIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF square((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    if (m_image) {
        painter.drawImage(square, *m_image);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(DesktopPalette::faint(palette()));
    painter.drawEllipse(square);
    const TextStyle style = TextRole::body.withWeight(QFont::DemiBold);
    // The wanted size is divided by the style's own to get a factor: at a side of 40 it is 16
    // points.
    painter.setFont(style.font(*this, agentIconMonogramSize * m_size / style.points()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(square, Qt::AlignCenter, m_monogram);
}

}  // namespace kelto
