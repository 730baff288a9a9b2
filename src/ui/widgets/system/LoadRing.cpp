/*
 * Holds one load entry and paints it as a ValueRing, with tooltip and accessibility texts renewed
 * only when the entry changes.
 */
#include "ui/widgets/system/LoadRing.h"

#include "core/Localization.h"
#include "ui/kit/ValueRing.h"

#include <QPainter>

#include <cmath>

namespace kelto {

LoadRing::LoadRing(qreal side, qreal line, QWidget* parent) : QWidget(parent), m_side(side), m_line(line) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

void LoadRing::setEntry(const SystemLoad::Entry& entry) {
    // A first entry may equal the default one; the accessible name, still empty then, makes sure
    // the texts are set once.
    if (entry == m_entry && !accessibleName().isEmpty())
        return;
    m_entry = entry;
    setToolTip(SystemLoad::tip(entry));
    setAccessibleName(entry.label);
    setAccessibleDescription(L("%lld Prozent", SystemLoad::percent(entry.fraction)));
    update();
}

QSize LoadRing::sizeHint() const {
    // Rounded up so the ring is not cut short: a side of 25.5 takes 26.
    const int side = int(std::ceil(m_side));
    return {side, side};
}

void LoadRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ValueRing ring{m_entry.fraction, SystemLoad::color(m_entry.pressure),
                         L("%lld", SystemLoad::percent(m_entry.fraction)), m_line};
    ring.paint(painter, QRectF(rect()));
}

}  // namespace kelto
