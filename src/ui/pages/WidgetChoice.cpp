/*
 * Draws one offered widget and animates its arrival and departure. A single presence value from 0
 * to 1 drives everything: followPresence() turns it into the width of the slot, paintTile() into
 * opacity and scale. The tile itself is rendered at full size into a cached picture, so an
 * animation step only composes that picture again. A tile told to leave deletes itself when its
 * run is over.
 */
#include "ui/pages/WidgetChoice.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
constexpr SymbolStyle kWidgetChoiceSymbol = SymbolRole::control;
}  // namespace

WidgetChoice::WidgetChoice(Animator& animator, NotchWidget widget, QWidget* parent)
    : PickerButton(animator, kWidth + kRowGap, parent), m_widget(widget), m_presence(animator, 1) {
    m_width = widthFor(label(widget), kWidth, *this);
    // The slot includes the gap after the tile, while m_width stays the tile's own width through
    // the whole animation.
    setFixedWidth(int(std::lround(m_width + kRowGap)));
    setLabel([this](QPainter& painter, const QRectF& frame) { paintTile(painter, frame); });
    // The flag starts out true and setFits() returns early on an equal value, so it is turned over
    // first; otherwise the tile would keep no description.
    m_fits = false;
    setFits(true);
    connect(&m_presence, &MotionValue::changed, this, &WidgetChoice::followPresence);
}

void WidgetChoice::appear(const Motion& motion) {
    // The constructor leaves the presence at 1, so it is put to 0 for the run to start from a
    // closed slot.
    m_presence.setValue(0);
    m_presence.animateTo(1, motion);
}

void WidgetChoice::leave(const Motion& motion) {
    m_leaving = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    clearFocus();
    // Connected before the run starts, so its end cannot be missed.
    connect(&m_presence, &MotionValue::settled, this, &QObject::deleteLater);
    m_presence.animateTo(0, motion);
    // Covers a run that is already over when animateTo() returns. A second deleteLater() on the
    // same object does no harm.
    if (!m_presence.isMoving())
        deleteLater();
}

void WidgetChoice::followPresence(qreal presence) {
    // Clamped so that a value beyond the range can neither widen the slot past its full size nor
    // ask for a negative width. At presence 0.5 the slot is half of tile and gap together.
    setFixedWidth(int(std::lround((m_width + kRowGap) * std::clamp(presence, 0.0, 1.0))));
    update();
}

void WidgetChoice::setFits(bool fits) {
    if (fits == m_fits)
        return;
    m_fits = fits;
    const QString name = label(m_widget);
    if (fits)
        describe(help(m_widget), name, L("Zur Seite hinzufügen"));
    else
        describe(L("%@: kein Platz — erst ein Widget entfernen oder verkleinern", name), name,
                 L("Kein Platz auf dieser Seite"));
    update();
}

QSize WidgetChoice::sizeHint() const {
    // Measured at m_width, not at the current width(), so the caption does not wrap anew and
    // change the height while the slot narrows.
    const qreal height = kPlateSide + kSpacing + labelHeight(label(m_widget), m_width, *this);
    return QSize(width(), int(std::ceil(height)));
}

// The tile stands centred in its slot, the gap after it shrinking with the
// slot, so a closing slot draws in the tile toward its middle.
void WidgetChoice::paintTile(QPainter& painter, const QRectF& area) const {
    const qreal presence = std::clamp(m_presence.value(), 0.0, 1.0);
    // With the slot fully open the left edge comes to 0, apart from rounding; as it closes the
    // edge goes negative and the tile is cut on both sides.
    const QRectF frame((area.width() - kRowGap * presence - m_width) / 2, area.top(), m_width, area.height());
    painter.setOpacity(presence);
    // Presence 0 gives 0.9, 0.5 gives 0.95 and 1 gives full size.
    const qreal scale = kHiddenScale + (1 - kHiddenScale) * presence;
    painter.translate(frame.center());
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    painter.drawPixmap(frame.topLeft(), picture(painter.device()->devicePixelRatioF(), frame.height()));
}

// The tile is drawn once per look: it is painted again whenever anything
// next to it is, a rocking widget's label above the strip among them, and
// its texts are the costly part.
const QPixmap& WidgetChoice::picture(qreal ratio, qreal height) const {
    // The cache is keyed by pixel size, ratio and the fits flag; whatever else is made to alter
    // the tile's look has to join this test. A tile 48 wide takes 96 pixels at a ratio of 2.
    const QSize size = (QSizeF(m_width, height) * ratio).toSize();
    if (m_picture.size() == size && m_picture.devicePixelRatio() == ratio && m_pictureFits == m_fits)
        return m_picture;
    m_picture = QPixmap(size);
    // Set before the painter opens, so the drawing below is in the tile's logical units.
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    m_pictureFits = m_fits;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate((m_width - kPlateSide) / 2, 0, kPlateSide, kPlateSide);
    paintPlate(painter, plate, kPlateRadius, kPlateOpacity, false);
    kWidgetChoiceSymbol.draw(painter, plate, symbol(m_widget), Ink::white(m_fits ? 0.9 : 0.3));
    paintLabel(painter, QRectF(0, plate.bottom() + kSpacing, m_width, height - plate.bottom() - kSpacing),
               label(m_widget), Ink::white(m_fits ? 0.7 : 0.3));
    return m_picture;
}

}  // namespace kelto
