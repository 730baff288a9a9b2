/*
 * Paints processor, memory and free disk as three ring gauges with texts. Each monitor reading
 * calls follow(), which sends three MotionValues towards shares(); their changes request repaints,
 * and paintEvent() draws the arcs from the moving values. Texts and colours are worked out from
 * the current reading at each paint, so they jump to the new state while the arcs still travel.
 * The index 0, 1, 2 means the same column in the entries, texts, arcs and frames.
 */
#include "ui/widgets/system/SystemWidget.h"

#include "core/Localization.h"
#include "model/widgetdata/SystemMonitor.h"
#include "ui/kit/Ink.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/WhileShowing.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/system/SystemLoad.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
constexpr TextStyle systemCentreStyle =
    TextRole::title3.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.7);
constexpr TextStyle systemCaptionStyle = TextRole::caption.withMinimumScale(0.8);
constexpr qreal systemTrackOpacity = 0.12;
constexpr qreal systemSmallestArc = 0.01;
constexpr double systemMoveSeconds = 0.3;

// The NaN test comes first because std::clamp would hand NaN back, and it would then reach the
// arc's angle.
double clampedShare(double share) { return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0); }
}  // namespace

SystemWidget::SystemWidget(SystemMonitor& monitor, Animator& animator, QWidget* parent)
    : QWidget(parent), m_monitor(monitor) {
    setAttribute(Qt::WA_TranslucentBackground);
    for (MotionValue*& value : m_shown) {
        // The loop variable is a reference to the pointer, so this fills m_shown itself, which
        // follow() below relies on.
        value = new MotionValue(animator, 0, this);
        connect(value, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    }
    connect(&monitor, &SystemMonitor::readingChanged, this, [this] { follow(true); });
    // The first reading is set without motion, so the arcs do not sweep up from 0 when the widget
    // is created.
    follow(false);
    SystemMonitor* shared = &monitor;
    m_showing = std::make_unique<WhileShowing>(*this, [shared] { shared->start(); }, [shared] { shared->stop(); });
}

SystemWidget::~SystemWidget() = default;

std::array<double, 3> SystemWidget::shares() const {
    const QList<SystemLoad::Entry> entries = SystemLoad::entries(m_monitor.reading());
    return {clampedShare(entries[0].fraction), clampedShare(entries[1].fraction), clampedShare(entries[2].fraction)};
}

QStringList SystemWidget::centreTexts() const {
    const SystemMonitor::Reading& reading = m_monitor.reading();
    const QList<SystemLoad::Entry> entries = SystemLoad::entries(reading);
    const QString cpu = reading.cpu ? L("%lld", SystemLoad::percent(*reading.cpu)) : QStringLiteral("…");
    return {L("%@ %", cpu), L("%@ %", L("%lld", SystemLoad::percent(entries[1].fraction))),
            L("%@ %", L("%lld", SystemLoad::percent(entries[2].fraction)))};
}

QStringList SystemWidget::captions() const {
    const SystemMonitor::Reading& reading = m_monitor.reading();
    return {L("Prozessor"),
            L("%@ von %@", SystemLoad::gigabytes(reading.memoryUsed), SystemLoad::gigabytes(reading.memoryTotal)),
            L("%@ frei", SystemLoad::gigabytes(reading.diskFree))};
}

// at() throws for an index outside 0 to 2, negative ones included.
double SystemWidget::shownShare(int index) const { return m_shown.at(index)->value(); }

void SystemWidget::follow(bool animated) {
    const std::array<double, 3> targets = shares();
    for (size_t index = 0; index < m_shown.size(); ++index) {
        if (animated)
            m_shown[index]->animateTo(targets[index], Motion::easeOut(systemMoveSeconds));
        else
            m_shown[index]->setValue(targets[index]);
    }
    // Needed besides the repaints from the moving arcs: when the processor goes from unknown to a
    // measured 0, the arc's target stays 0 but the text changes from "…" to a percentage.
    update();
}

qreal SystemWidget::columnHeight() const {
    return kRing + kCaptionSpacing + systemCaptionStyle.lineHeight(*this);
}

// Centres the ring in its column and the ring with its caption in the height. A column 100 wide
// leaves (100 - 62) / 2 = 19 on either side of the ring.
QRectF SystemWidget::ringFrame(int index) const {
    // Three columns share the row equally.
    const qreal column = (width() - 2 * kColumnSpacing) / 3;
    const qreal left = index * (column + kColumnSpacing);
    const qreal top = (height() - columnHeight()) / 2;
    return {left + (column - kRing) / 2, top, kRing, kRing};
}

void SystemWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList centres = centreTexts();
    const QStringList texts = captions();
    const std::array<double, 3> targets = shares();
    // The disk ring shows the free share but warns by the used one.
    const std::array<double, 3> pressures = {targets[0], targets[1], 1 - targets[2]};
    for (int index = 0; index < 3; ++index)
        paintColumn(painter, index, centres[index], texts[index], SystemLoad::color(pressures[index]));
}

void SystemWidget::paintColumn(QPainter& painter, int index, const QString& centre, const QString& caption,
                               const QColor& tint) const {
    const QRectF frame = ringFrame(index);
    // A pen draws half its width on each side of the path. Moving in by 3 keeps the stroke of 6
    // inside the frame and makes the path 56 wide.
    const QRectF ring = frame.adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2);
    painter.setPen(QPen(Ink::white(systemTrackOpacity), kLine, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    // The floor of 0.01 leaves a small round dot at an empty share. Angles are in sixteenths of a
    // degree: 0.25 gives 1440, a quarter turn, and the negative sign below makes it run clockwise.
    const double share = std::max(systemSmallestArc, std::clamp(shownShare(index), 0.0, 1.0));
    painter.setPen(QPen(tint, kLine, Qt::SolidLine, Qt::RoundCap));
    // From twelve o'clock clockwise; Qt counts angles anticlockwise.
    painter.drawArc(ring, 90 * 16, -int(std::lround(share * 360 * 16)));
    // Leaves 44 of the 56 for the text, which keeps it 3 clear of the stroke's inner edge at the
    // ring's widest point.
    const QRectF inside = ring.adjusted(kLine, 0, -kLine, 0);
    systemCentreStyle.drawLine(painter, inside, centre, WidgetInk::primary());
    const qreal column = (width() - 2 * kColumnSpacing) / 3;
    // The caption gets the whole column, not just the ring's width, since two amounts need more
    // room. The column width has to match the one in ringFrame().
    const QRectF captionFrame(index * (column + kColumnSpacing), frame.bottom() + kCaptionSpacing, column,
                              systemCaptionStyle.lineHeight(*this));
    systemCaptionStyle.drawLine(painter, captionFrame, caption, WidgetInk::secondary());
}

}  // namespace kelto
