#pragma once

#include "core/ClockTimer.h"
#include "ui/slots/SlotStyle.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace kelto {

class Clock;
class HighAlert;
class WhileShowing;

// The keep-awake mark: a ring with a cup in its middle. While keep-awake is
// on, an amber arc runs clockwise from the top over the share of the chosen
// time still left (the whole ring without a limit); while it is off, a dim
// ring and a dim white cup, dimmer still where the session offers no way
// to keep awake. It redraws when the store changes and, while a
// timed keep-awake runs and the view is shown, at every full minute. Beside
// the notch it is at most 20 points across with a line of 2; the keep-awake
// widget sizes it with setMark(). Takes no clicks.
class HighAlertMark : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSlotSize = 20;
    static constexpr qreal kSlotLine = 2;

    HighAlertMark(HighAlert& alert, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~HighAlertMark() override;

    // Amber.
    static QColor accent();

    void setStyle(const SlotStyle& style);
    // The mark's width and height and its ring's line width, in points.
    void setMark(qreal size, qreal line);
    qreal markSize() const { return m_size; }
    qreal line() const { return m_line; }
    // The square the mark is drawn in, centred in the view.
    QRectF markFrame() const;
    bool isTicking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void storeChanged();
    void startTicking();
    void stopTicking();
    void scheduleTick();

    HighAlert& m_alert;
    const Clock& m_clock;
    SlotStyle m_style;
    qreal m_size = kSlotSize;
    qreal m_line = kSlotLine;
    bool m_showing = false;
    std::unique_ptr<ClockTimer> m_minuteTick;
    // Declared last: it stops the ticks before the timer goes.
    std::unique_ptr<WhileShowing> m_whileShowing;
};

}  // namespace kelto
