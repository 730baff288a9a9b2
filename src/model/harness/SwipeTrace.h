#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelto {

// What the swipe test saw: every position of the page strip with the time
// (seconds since the trace began) and the scene in force, and every change
// of the agents' usage-window label. Judges one scene from its positions.
class SwipeTrace {
public:
    struct Point {
        double time = 0;
        double x = 0;
        QString scene;
    };

    // The figures of one scene's positions.
    struct Figures {
        int positions = 0;
        double largestStep = 0;  // points
        int reversals = 0;
    };

    // The outcome of one scene, for its report line.
    struct Verdict {
        QString scene;
        int pageBefore = 0;
        int pageAfter = 0;
        int expected = 0;
        QString section;
        bool resting = true;
        bool cardClosed = false;
    };

    explicit SwipeTrace(double start) : m_start(start) {}

    void setScene(const QString& scene) { m_scene = scene; }
    const QString& scene() const { return m_scene; }
    void recordPosition(double now, double x) { m_points.append({now - m_start, x, m_scene}); }
    // A label of none is written "–".
    void recordLabel(const QString* label);

    const QList<Point>& points() const { return m_points; }
    const QStringList& turns() const { return m_turns; }

    // A step over half a point sets the direction; a reversal is a step
    // against a direction already taken.
    Figures figures(const QString& scene) const;
    // "<scene>: page A → B (expected E) OK|WRONG, section S, N positions,
    // largest step L pt, reversals R, rests|still moving[, CARD CLOSED]".
    QString sceneLine(const Verdict& verdict) const;
    // "5 h ↔ Woche turns: " and the turns, or "none".
    QString turnsLine() const;
    // One line per position: time, offset and scene.
    QString dump() const;

private:
    double m_start = 0;
    QString m_scene = QStringLiteral("start");
    QList<Point> m_points;
    QStringList m_turns;
};

}  // namespace kelto
