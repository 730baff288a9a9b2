#pragma once

#include "ui/slots/AgentSlotView.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class WhileShowing;

// The time until the primary agent's binding window starts afresh, beside
// the notch: a circling arrow and "… min", "… h" or "… T" in the provider's
// colour, with the window and the exact time as its tooltip. Without a
// coming reset only a faint arrow stands. It follows the clock at the start
// of every minute while it is shown.
class AgentResetSlot : public AgentSlotView {
    Q_OBJECT

public:
    AgentResetSlot(const NotchModel& notch, const Defaults& defaults, const Clock& clock, const SlotStyle& style,
                   QWidget* parent = nullptr);
    ~AgentResetSlot() override;

    // The time text drawn now; none while the faint arrow stands alone.
    std::optional<QString> text() const;
    QColor color() const;
    // Whether the minute timeline runs.
    bool isFollowingTheClock() const;

    QSize sizeHint() const override;

protected:
    void follow() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startMinutes();
    void scheduleNextMinute();
    QString helpText() const;
    qreal rowWidth(const QString& text) const;

    const Clock& m_clock;
    std::unique_ptr<ClockTimer> m_minute;
    WhileShowing* m_showing = nullptr;
};

}  // namespace kelto
