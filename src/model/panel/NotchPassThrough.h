#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class CursorControl;

// Carries the pointer across a camera housing at the top of a display, so
// that moving along the menu bar does not lose it behind the housing. When
// the pointer reaches a side of the housing moving towards it, the cursor is
// hidden and uncoupled from the mouse, and an invisible virtual point travels
// through the housing by the mouse's movements; when that point leaves the
// housing, the cursor reappears there.
//
// Points and rectangles are in the displays' y-up coordinates. A capture
// that receives no movement ends after the watchdog interval (1.2 s), and
// quitting the program or destroying this object ends one too, so the cursor
// is never left hidden.
class NotchPassThrough : public QObject {
    Q_OBJECT

public:
    // `cursor` must outlive this object. The watchdog runs on `clock`'s
    // steady time.
    NotchPassThrough(CursorControl& cursor, const Clock& clock, QObject* parent = nullptr);
    ~NotchPassThrough() override;

    // Takes one mouse movement: `delta` with x positive to the right and y
    // positive downwards, `last` the pointer's previous location, `notch` the
    // housing (empty when there is none). True when the movement was taken
    // over by the pass-through.
    bool handle(QPointF delta, std::optional<QPointF> last, QRectF notch);
    // Ends a capture, showing the cursor outside the housing.
    void release();

    bool isCaptured() const { return m_virtual.has_value(); }
    std::optional<QPointF> virtualPoint() const { return m_virtual; }
    bool isHidden() const { return m_hidden; }

    // How long a capture lasts without movement.
    static constexpr double watchdogSeconds = 1.2;

Q_SIGNALS:
    // A capture ended: the cursor is back, outside the housing.
    void captureEnded();

private:
    bool moveCaptured(QPointF delta);
    bool catchJumpAcross(QPointF delta, std::optional<QPointF> last, QPointF pointer);
    bool catchApproach(QPointF delta, QPointF pointer);
    void capture(QPointF virtualPoint, std::optional<QPointF> park);
    void releaseAt(QPointF point);
    QPointF exitPoint(QPointF point) const;
    void hideCursor();

    CursorControl& m_cursor;
    std::optional<QPointF> m_virtual;
    QRectF m_notch;
    std::unique_ptr<ClockTimer> m_watchdog;
    bool m_hidden = false;
    // Letting the program control the cursor while another application is
    // active is asked for once, at the first capture, whether or not it is
    // granted; the program has one pass-through.
    bool m_backgroundControlAsked = false;
};

}  // namespace kelto
