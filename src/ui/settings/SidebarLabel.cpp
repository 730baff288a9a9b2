/*
 * Lays out a sidebar row as tile, title and attention sign, and paints a ring around it on
 * request. The sign is made once and starts hidden; setBadge shows it and keeps the text, which
 * badge hands out again. The row does not follow the list itself: its owner has to call
 * setSelected and setFocusRing when selection or focus moves.
 */
#include "ui/settings/SidebarLabel.h"

#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/settings/NotchTile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace kelto {

namespace {

constexpr qreal sidebarLabelTileSize = 20;
constexpr int sidebarLabelBadgeSize = 15;
// Between the title and the sign; the tile stands a little further off.
constexpr int sidebarLabelSpacing = Spacing::medium;
constexpr int sidebarLabelTileSpacing = Spacing::large;
// The keyboard's ring stands out from the selection's fill it lies on.
constexpr qreal sidebarLabelRingWidth = 2;
constexpr qreal sidebarLabelRingRadius = Radius::small;
constexpr int sidebarLabelRingLighter = 160;

}  // namespace

SidebarLabel::SidebarLabel(SettingsPage page, QWidget* parent)
    : QWidget(parent), m_page(page), m_title(new QLabel(label(page), this)), m_badge(new QLabel(this)) {
    m_title->setTextFormat(Qt::PlainText);
    m_badge->setPixmap(QPixmap::fromImage(SymbolFont::image(SymbolName("exclamationmark.circle.fill"), sidebarLabelBadgeSize,
                                                            Ink::orange(), devicePixelRatioF())));
    m_badge->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Spacing::large, Spacing::small, Spacing::large, Spacing::small);
    layout->setSpacing(sidebarLabelSpacing);
    layout->addWidget(new NotchTile(symbol(page), sidebarLabelTileSize, this));
    // The layout already puts sidebarLabelSpacing between tile and title, so adding the difference
    // brings the gap to sidebarLabelTileSpacing.
    layout->addSpacing(sidebarLabelTileSpacing - sidebarLabelSpacing);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_badge);
}

// What counts is whether there is a value: an empty string still shows the sign, only nullopt
// hides it.
void SidebarLabel::setBadge(const std::optional<QString>& text) {
    m_badgeText = text;
    m_badge->setVisible(text.has_value());
    m_badge->setToolTip(text.value_or(QString()));
    m_badge->setAccessibleName(text.value_or(QString()));
}

void SidebarLabel::setSelected(bool selected) {
    // Palette roles, not fixed colours, so the title follows a change of theme.
    m_title->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::WindowText);
}

void SidebarLabel::setFocusRing(bool shown) {
    if (shown == m_focusRing)
        return;
    m_focusRing = shown;
    update();
}

void SidebarLabel::paintEvent(QPaintEvent*) {
    if (!m_focusRing)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight).lighter(sidebarLabelRingLighter), sidebarLabelRingWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path: with a width of 2 the inset is 2, and the stroke covers 1 to
    // 3 pixels from the edge, clear of the widget's border.
    const qreal inset = sidebarLabelRingWidth / 2 + 1;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), sidebarLabelRingRadius,
                            sidebarLabelRingRadius);
}

}  // namespace kelto
