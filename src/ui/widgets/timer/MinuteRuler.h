#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace kelto {

// The sideways ruler that sets the length of the next timer run: a strip of
// ticks, one per length on the minute scale, labels over the major ticks
// and a fixed pointer in the middle. Dragging slides the strip under the
// pointer and writes the length under it at each step; the wheel under the
// pointer and the arrow keys step one tick. There is no momentum: the length
// under the pointer when the button is let go is the result.
class MinuteRuler : public QWidget {
    Q_OBJECT

public:
    // Offers the lengths of the scale within `low` … `high` and hands each
    // length the user picks (always a value of the scale) to `write`; the
    // caller stores it and shows stored lengths through setMinutes().
    MinuteRuler(QColor accent, int low, int high, std::function<void(int minutes)> write, QWidget* parent = nullptr);

    void setMinutes(qint64 minutes);
    qint64 minutes() const { return m_minutes; }
    const QList<int>& values() const { return m_values; }
    // The fractional index under the pointer: the drag's while one is in
    // progress, else the shown length's.
    double position() const;
    bool isDragging() const { return m_live.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dragBy(double translation);
    void endDrag();
    void pick(int minutes);
    void paintTick(QPainter& painter, int index, bool labelled, double position) const;

    const QColor m_accent;
    const int m_low;
    const int m_high;
    const QList<int> m_values;
    std::function<void(int)> m_write;
    qint64 m_minutes = 1;
    std::optional<double> m_live;
    std::optional<double> m_grabbed;
    double m_pressX = 0;
    int m_wheelRest = 0;  // eighths of a degree not yet turned into a step
};

}  // namespace kelto
