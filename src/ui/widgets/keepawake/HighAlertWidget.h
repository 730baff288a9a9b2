#pragma once

#include "model/pages/WidgetSize.h"

#include <QWidget>

#include <memory>

class QMenu;

namespace kelto {

class Animator;
class Clock;
class ClockTimer;
class HighAlert;
class HighAlertMark;
class PressableButton;
class WhileShowing;

// The keep-awake widget: the keep-awake mark as a round button that
// switches keep-awake on without limit, or off; beside it (one row) or
// below it (two cells and more) a state line with the time left, "an", or
// what is off. Its context menu offers the durations and, while on,
// "Ausschalten". It draws the same switch as the mark beside the notch, so
// both change together whoever switches. While a timed keep-awake runs and
// the page is shown, the state line follows the minutes. Where the session
// offers no way to keep awake, the switch and the durations take no click
// and the state line says it is not available.
class HighAlertWidget : public QWidget {
    Q_OBJECT

public:
    HighAlertWidget(WidgetSize size, HighAlert& alert, const Clock& clock, Animator& animator,
                    QWidget* parent = nullptr);
    ~HighAlertWidget() override;

    // On without limit when off, off when on.
    void toggle();
    // The state line; empty at one cell, which has none.
    QString stateLine() const;
    // The durations, then, while on, a divider and "Ausschalten".
    void fillMenu(QMenu& menu);

    PressableButton& button() const { return *m_button; }
    HighAlertMark& mark() const { return *m_mark; }
    bool isTicking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void follow();
    void place();
    void scheduleTick();
    QRectF titleFrame() const;
    QRectF stateFrame() const;
    bool stateWraps() const;
    qreal stateHeight() const;
    qreal markSide() const;

    const WidgetSize m_size;
    HighAlert& m_alert;
    const Clock& m_clock;
    PressableButton* m_button;
    HighAlertMark* m_mark;
    bool m_showing = false;
    std::unique_ptr<ClockTimer> m_minuteTick;
    // Declared last: it stops the ticks before the timer goes.
    std::unique_ptr<WhileShowing> m_whileShowing;
};

}  // namespace kelto
