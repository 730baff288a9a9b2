/*
 * Draws the resting notch at a reduced scale where needed, with its hover zone on top and a
 * caption giving the zone's real size. draw() measures the notch for a display and place, computes
 * the zone once at drawn size and once at real size, and hands the first to the inner Drawing and
 * the second to the caption. Drawing keeps the old and new zone and paints a mix of them while its
 * progress runs from 0 to 1. Displays and animator may be null: the notch is then measured without
 * a display, or the zone jumps to its place.
 */
#include "ui/settings/notch/TriggerZonePreview.h"

#include "core/Localization.h"
#include "model/notchview/NotchShape.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchGeometry.h"
#include "model/settings/TriggerZoneDrawing.h"
#include "ui/kit/Ink.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace kelto {

namespace {

// Both notch radii are for full size and are multiplied by the scale in draw(); the zone's radius
// is used as it is.
constexpr qreal zonePreviewNotchTopRadius = Radius::small;
constexpr qreal zonePreviewNotchBottomRadius = Radius::xxLarge;
constexpr qreal zonePreviewZoneRadius = Radius::xSmall;
constexpr qreal zonePreviewZoneFill = 0.3;
constexpr qreal zonePreviewZoneLine = 0.85;
constexpr qreal zonePreviewPlateRadius = Radius::medium;
constexpr qreal zonePreviewPlateOpacity = 0.12;
constexpr QMarginsF zonePreviewPlatePadding(10, 8, 10, 8);
constexpr double zonePreviewZoneSeconds = 0.12;

QColor zonePreviewToned(QColor colour, qreal opacity) {
    colour.setAlphaF(float(opacity));
    return colour;
}

// Moves each edge on its own, so position and size change together. Halfway from a left edge of 0
// to one of 10 gives 5.
QRectF zonePreviewBetween(const QRectF& from, const QRectF& to, qreal progress) {
    const auto mix = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    return QRectF(QPointF(mix(from.left(), to.left()), mix(from.top(), to.top())),
                  QPointF(mix(from.right(), to.right()), mix(from.bottom(), to.bottom())));
}

}  // namespace

// The notch and its zone on a faint plate, exactly as large as drawn. Only
// the zone moves: from where it stands to its new place, easing out.
class TriggerZonePreview::Drawing : public QWidget {
public:
    Drawing(Animator* animator, QWidget* parent) : QWidget(parent) {
        // Leaves m_progress null, which draw() and shownZone() check.
        if (!animator)
            return;
        // Starts at 1, the finished state, so nothing moves until a zone changes.
        m_progress = new MotionValue(*animator, 1, this);
        connect(m_progress, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    }

    void draw(QSizeF size, const NotchShape& shape, const QRectF& zone) {
        m_size = size;
        m_shape = shape;
        if (zone != m_zone) {
            // A null rectangle means nothing has been drawn yet, so the first zone appears in
            // place without a move.
            const bool first = m_zone.isNull();
            // Has to be read before m_zone is replaced. If a move from 0 to 10 is interrupted at
            // 5, the next one starts from 5 and does not jump.
            m_from = first ? zone : shownZone();
            m_zone = zone;
            if (m_progress && !first) {
                m_progress->setValue(0);
                m_progress->animateTo(1, Motion::easeOut(zonePreviewZoneSeconds));
            }
        }
        // The padding adds 20 to the width and 16 to the height, so a drawn notch of 200 × 32 gets
        // a plate of 220 × 48.
        setFixedSize(QSizeF(size.grownBy(zonePreviewPlatePadding)).toSize());
        // Needed even when the zone is unchanged, as the size or shape may differ.
        update();
    }

    QRectF shownZone() const {
        return m_progress ? zonePreviewBetween(m_from, m_zone, m_progress->value()) : m_zone;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()), zonePreviewPlateRadius, zonePreviewPlateRadius);
        painter.fillPath(plate, zonePreviewToned(palette().color(QPalette::PlaceholderText), zonePreviewPlateOpacity));
        // From here on the origin is the notch's corner, which is what the zone's coordinates
        // count from.
        painter.translate(zonePreviewPlatePadding.left(), zonePreviewPlatePadding.top());
        painter.fillPath(m_shape.path(QRectF(QPointF(), m_size)), Ink::black());
        const QColor accent = palette().color(QPalette::Highlight);
        QPainterPath zone;
        // A line of width 1 is centred on its path. Inset by half, a zone from 0 to 40 is stroked
        // along 0.5 and 39.5 and stays within its bounds.
        zone.addRoundedRect(shownZone().adjusted(0.5, 0.5, -0.5, -0.5), zonePreviewZoneRadius, zonePreviewZoneRadius);
        painter.fillPath(zone, zonePreviewToned(accent, zonePreviewZoneFill));
        painter.strokePath(zone, QPen(zonePreviewToned(accent, zonePreviewZoneLine), 1));
    }

private:
    MotionValue* m_progress = nullptr;
    QSizeF m_size;
    NotchShape m_shape;
    // Where the current move began; with m_zone as its end, it is what shownZone() mixes by
    // progress.
    QRectF m_from;
    QRectF m_zone;
};

TriggerZonePreview::TriggerZonePreview(const Defaults& defaults, const NotchDisplays* displays, Animator* animator,
                                       QWidget* parent)
    : QWidget(parent), m_defaults(defaults), m_displays(displays) {
    m_drawing = new Drawing(animator, this);
    m_drawing->setAccessibleName(L("Auslösebereich"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("zoneCaption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(TextRole::caption.withMonospacedDigits().font(*m_caption));
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Spacing::small, 0, Spacing::small);
    layout->setSpacing(Spacing::medium);
    layout->addWidget(m_drawing, 0, Qt::AlignHCenter);
    layout->addWidget(m_caption, 0, Qt::AlignHCenter);
}

void TriggerZonePreview::draw(NotchPlacement placement, std::optional<quint32> screenId, NotchTrigger trigger) {
    const QList<NotchDisplay> none;
    const NotchDisplay* display = NotchGeometry::screen(m_displays ? m_displays->list() : none, screenId);
    const NotchMetrics metrics =
        NotchGeometry::metrics(display, placement, currentNotchPresentation(m_defaults), m_defaults);
    const NotchEdge side = edge(placement);
    // With a hole in the notch the whole shape opens it, and the zone is computed for that case.
    const bool wholeNotch = metrics.hole > 0;
    m_resting = NotchGeometry::restingSize(metrics, side);
    m_scale = TriggerZoneDrawing::scale(m_resting);
    const QSizeF drawn = m_resting * m_scale;
    m_zone = TriggerZoneDrawing::zone(drawn, trigger, placement, wholeNotch);
    const NotchShape shape{zonePreviewNotchTopRadius * m_scale, zonePreviewNotchBottomRadius * m_scale, side, false};
    m_drawing->draw(drawn, shape, m_zone);

    // The same calculation on the unscaled size, so the caption gives real points however small
    // the drawing is.
    const QRectF real = TriggerZoneDrawing::zone(m_resting, trigger, placement, wholeNotch);
    QString text = L("%lld × %lld von %lld × %lld Punkten", qint64(std::lround(real.width())),
                     qint64(std::lround(real.height())), qint64(std::lround(m_resting.width())),
                     qint64(std::lround(m_resting.height())));
    if (m_scale < 1)
        text += L(" (verkleinert gezeichnet)");
    m_caption->setText(text);
}

QString TriggerZonePreview::caption() const { return m_caption->text(); }

// During a move this is the rectangle on screen at that moment, not yet the final zone.
QRectF TriggerZonePreview::shownZone() const { return m_drawing->shownZone(); }

}  // namespace kelto
