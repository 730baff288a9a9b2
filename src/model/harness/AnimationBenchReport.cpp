/*
 * Groups the gaps above the spike limit by phase and writes them below the bench's summary lines.
 */
#include "model/harness/AnimationBenchReport.h"

#include <QHash>
#include <QStringList>

namespace kelto {

QString AnimationBenchReport::text() const {
    QStringList order;
    QHash<QString, QStringList> spikes;
    for (const FrameTicks::Tick& tick : ticks) {
        if (tick.gap <= FrameTicks::spikeSeconds)
            continue;
        // Has to come before the append: operator[] creates the phase's entry, after which it
        // would no longer count as new and would be missing from `order`.
        if (!spikes.contains(tick.phase))
            order.append(tick.phase);
        // Cut, not rounded: a gap of 0.0339 s prints as "33 ms".
        spikes[tick.phase].append(QString::number(qint64(tick.gap * 1000)) + QStringLiteral(" ms"));
    }
    const auto verdict = [](bool holds) { return holds ? QStringLiteral("ja") : QStringLiteral("NEIN"); };
    // The 25 ms is fixed text while the filter uses FrameTicks::spikeSeconds, so the two have to
    // change together.
    QString text = QStringLiteral("ticks %1, Phasen mit Rucklern > 25 ms: %2\n").arg(ticks.size()).arg(order.size());
    text += QString::asprintf("Zeigerbewegung: %.1f µs pro Ereignis\n", pointerMoveMicroseconds);
    text += QStringLiteral("Nah-Bereich enthält Auslösezone, Karte, Hardware-Notch: ") + verdict(nearHoldsTrigger) +
            QStringLiteral(", ") + verdict(nearHoldsCard) + QStringLiteral(", ") + verdict(nearHoldsHousing) + u'\n';
    for (const QString& phase : order)
        text += phase + QStringLiteral(": ") + spikes.value(phase).join(QStringLiteral(", ")) + u'\n';
    return text;
}

}  // namespace kelto
