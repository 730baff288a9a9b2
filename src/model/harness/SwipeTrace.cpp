/*
 * Condenses a recorded swipe into report text. Positions and label changes are stored with the
 * scene in force when they arrive, so setScene() has to be called before the recordings that
 * belong to a scene. figures() later picks out one scene's points by name, and sceneLine() joins
 * those figures with the verdict it is given.
 */
#include "model/harness/SwipeTrace.h"

#include <cmath>

namespace kelto {

void SwipeTrace::recordLabel(const QString* label) {
    m_turns.append(QString(m_scene + QStringLiteral(": ") + (label ? *label : QStringLiteral("–"))));
}

SwipeTrace::Figures SwipeTrace::figures(const QString& scene) const {
    constexpr double still = 0.5;
    Figures figures;
    // Empty until the scene's first point, which has nothing to be compared with and so adds a
    // position but no step.
    std::optional<double> previous;
    int direction = 0;
    for (const Point& point : m_points) {
        if (point.scene != scene)
            continue;
        ++figures.positions;
        if (previous) {
            const double step = point.x - *previous;
            figures.largestStep = std::max(figures.largestStep, std::abs(step));
            // A step of half a point or less keeps the direction, so jitter is no reversal.
            // Positions 0, 10, 9.8, 4 make the steps 10, -0.2 and -5.8: the direction stays 1 over
            // the second and turns at the third, which gives one reversal and a largest step of
            // 10.
            const int now = step > still ? 1 : step < -still ? -1 : direction;
            if (direction != 0 && now == -direction)
                ++figures.reversals;
            direction = now;
        }
        previous = point.x;
    }
    return figures;
}

QString SwipeTrace::sceneLine(const Verdict& verdict) const {
    const Figures shown = figures(verdict.scene);
    QString motion = verdict.resting ? QStringLiteral("rests") : QStringLiteral("still moving");
    if (verdict.cardClosed)
        motion += QStringLiteral(", CARD CLOSED");
    // OK or WRONG rests on the page alone; a strip still moving or a closed card is reported but
    // does not change that word.
    return verdict.scene +
           QString::asprintf(": page %d → %d (expected %d) ", verdict.pageBefore, verdict.pageAfter,
                             verdict.expected) +
           (verdict.pageAfter == verdict.expected ? QStringLiteral("OK") : QStringLiteral("WRONG")) +
           QStringLiteral(", section ") + verdict.section +
           QString::asprintf(", %d positions, largest step %.1f pt, reversals %d, ", shown.positions,
                             shown.largestStep, shown.reversals) +
           motion;
}

QString SwipeTrace::turnsLine() const {
    return QStringLiteral("5 h ↔ Woche turns: ") +
           (m_turns.isEmpty() ? QStringLiteral("none") : m_turns.join(QStringLiteral("; ")));
}

QString SwipeTrace::dump() const {
    QStringList lines;
    for (const Point& point : m_points)
        lines.append(QString(QString::asprintf("%8.3f  %8.1f  ", point.time, point.x) + point.scene));
    return lines.join(u'\n');
}

}  // namespace kelto
