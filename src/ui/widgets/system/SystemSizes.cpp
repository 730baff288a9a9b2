/*
 * Shows the machine's load at one fixed size, either through a SystemWidget that fills the area or
 * through one to three LoadRings. The constructor makes that choice once; follow() then copies
 * each reading into the rings, and place() lays out whichever view exists. The monitor is held by
 * reference and has to outlive the widget.
 */
#include "ui/widgets/system/SystemSizes.h"

#include "model/pages/WidgetFrame.h"
#include "model/widgetdata/SystemMonitor.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/system/LoadRing.h"
#include "ui/widgets/system/SystemLoad.h"
#include "ui/widgets/system/SystemWidget.h"

#include <cmath>
#include <utility>

namespace kelto {

SystemSizes::SystemSizes(WidgetSize size, SystemMonitor& monitor, Animator& animator, QWidget* parent)
    : QWidget(parent), m_size(size), m_monitor(monitor) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The full view follows readings and starts and stops the monitor itself, so returning here
    // leaves m_rings empty and m_showing null instead of pairing a second start() and stop().
    if (isLarge(size)) {
        m_full = new SystemWidget(monitor, animator, this);
        return;
    }
    switch (size) {
    case WidgetSize::Icon: m_rings << new LoadRing(kIconSide, kIconLine, this); break;
    case WidgetSize::TallHalf:
        for (int index = 0; index < 2; ++index)
            m_rings << new LoadRing(kTallSide, kLine, this);
        break;
    default:
        for (int index = 0; index < 3; ++index)
            m_rings << new LoadRing(kHalfSide, kLine, this);
        break;
    }
    connect(&monitor, &SystemMonitor::readingChanged, this, &SystemSizes::follow);
    follow();
    SystemMonitor* shared = &monitor;
    m_showing = std::make_unique<WhileShowing>(*this, [shared] { shared->start(); }, [shared] { shared->stop(); });
}

// Defined here because unique_ptr needs the complete WhileShowing to delete it, and the header
// just declares that class.
SystemSizes::~SystemSizes() = default;

void SystemSizes::follow() {
    const QList<SystemLoad::Entry> entries = SystemLoad::entries(m_monitor.reading());
    // Rings take the entries in order: one ring shows the processor, a second adds memory. More
    // than three would run past the list.
    for (qsizetype index = 0; index < m_rings.size(); ++index)
        m_rings[index]->setEntry(entries.at(index));
}

QSize SystemSizes::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::System, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void SystemSizes::resizeEvent(QResizeEvent*) { place(); }

// The rings stand in a row (a column at two cells stacked), centred.
void SystemSizes::place() {
    if (m_full) {
        m_full->setGeometry(rect());
        return;
    }
    if (m_rings.isEmpty())
        return;
    const bool column = m_size == WidgetSize::TallHalf;
    const qreal side = m_rings.first()->side();
    // Three rings of 36 take 108 plus two gaps.
    const qreal length = m_rings.size() * side + (m_rings.size() - 1) * kSpacing;
    const QPointF centre = QRectF(rect()).center();
    QPointF at = column ? QPointF(centre.x() - side / 2, centre.y() - length / 2)
                        : QPointF(centre.x() - length / 2, centre.y() - side / 2);
    // Rounding happens per ring while `at` keeps its fraction, so errors do not add up along the
    // row.
    for (LoadRing* ring : std::as_const(m_rings)) {
        ring->move(at.toPoint());
        at += column ? QPointF(0, side + kSpacing) : QPointF(side + kSpacing, 0);
    }
}

}  // namespace kelto
