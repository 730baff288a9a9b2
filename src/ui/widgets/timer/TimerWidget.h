#pragma once

#include "model/pages/WidgetSize.h"
#include "model/timer/FocusTimer.h"
#include "model/timer/TimerLengths.h"
#include "ui/kit/TextRole.h"
#include "ui/widgets/timer/TimerContext.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace kelto {

class ClockTimer;
class MinuteRuler;
class PressableButton;
class TimerDurationEditor;
class WhileShowing;

// The page widget that shows and drives the focus timer, with a face per
// size: a ring with the time for one cell (a click starts, pauses and
// resumes; its context menu opens the duration editor), the ring over a
// status line two cells high, a play button with the time for two cells
// across, and for the square and large sizes the phase pills, the minute
// ruler (idle) or the progress (running), and a row of round buttons with
// the time. A click on the time opens the typed duration editor in a popup.
//
// The countdown belongs to the timer; the widget keeps only the lengths of
// the two phases, the phase of the next run and the sound switch, in the
// settings. While a run counts down on a shown page it redraws each time
// the shown second changes; otherwise nothing ticks, and a change of the
// timer or of a setting redraws it.
class TimerWidget : public QWidget {
    Q_OBJECT

public:
    using Phase = FocusTimer::Phase;

    TimerWidget(WidgetSize size, const TimerContext& context, QWidget* parent = nullptr);
    ~TimerWidget() override;

    // The ring's text for `seconds` left: whole minutes rounded up from a
    // minute on ("2"), else seconds rounded up and "s" ("59s").
    static QString shortTime(double seconds);

    // What the faces show.
    bool running() const;
    bool paused() const;
    Phase shownPhase() const;
    QColor tint() const;
    double left() const;
    double ringFraction() const;
    double barFraction() const;
    QString ringText() const;
    QString timeText() const;
    QString playHelp() const;
    QString statusLine() const;

    // What the controls do.
    void startOrPause();
    void editTime();
    void pickPhase(Phase phase);
    void switchPick();
    void toggleSound();
    void stop();

    // The controls of the face (null where the face has none).
    PressableButton* ring() const { return m_ring; }
    PressableButton* playButton() const { return m_play; }
    PressableButton* soundButton() const { return m_sound; }
    PressableButton* stopButton() const { return m_stop; }
    PressableButton* timeDisplay() const { return m_time; }
    PressableButton* statusButton() const { return m_status; }
    const QList<PressableButton*>& pills() const { return m_pills; }
    MinuteRuler* ruler() const { return m_ruler; }
    // The open duration editor, if any.
    TimerDurationEditor* editor() const;
    // Where the progress is drawn while a run is on (square and large sizes).
    QRectF progressFrame() const { return m_middle; }
    // The width of the bar's fill in the progress.
    qreal barFill() const;
    bool isTicking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRing(qreal side);
    void buildStatus();
    void buildPlay();
    void buildTime(const TextStyle& style, Qt::Alignment alignment);
    void buildPills(bool compact);
    void buildRuler();
    PressableButton* addRound(std::function<QString()> symbol, std::function<QColor()> tint,
                              std::function<void()> action);
    void place();
    void placeTall();
    void placeHalf();
    void placeSquare(qreal pillHeight, qreal middleHeight);
    void refresh();
    void followTime();
    void closeEditor();
    void applyEditor(Phase phase, int minutes);
    void paintRing(QPainter& painter, const QRectF& frame) const;
    void paintProgress(QPainter& painter) const;
    void setPresenting(bool presenting);

    const WidgetSize m_size;
    const TimerContext m_context;
    FocusTimer& m_timer;
    TimerLengths m_lengths;
    PressableButton* m_ring = nullptr;
    PressableButton* m_play = nullptr;
    PressableButton* m_sound = nullptr;
    PressableButton* m_stop = nullptr;
    PressableButton* m_time = nullptr;
    PressableButton* m_status = nullptr;
    QList<PressableButton*> m_pills;
    MinuteRuler* m_ruler = nullptr;
    QRectF m_middle;
    TextStyle m_timeStyle = TextRole::body;
    QPointer<TimerDurationEditor> m_editor;
    std::unique_ptr<ClockTimer> m_tick;
    WhileShowing* m_showing = nullptr;
};

}  // namespace kelto
