#pragma once

#include "core/Clock.h"
#include "model/usage/ProviderStatus.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace kelto {

// One line that shows a provider's allowance: the caller's normal text while
// nothing is used up, otherwise when it is usable again: a running countdown
// on the page being shown, "voll" elsewhere or without a known time, and "↻"
// once the time has passed and new usage is still being read. The caller
// styles it like any label.
class AgentAllowanceValue : public QLabel {
    Q_OBJECT

public:
    explicit AgentAllowanceValue(const Clock& clock, QWidget* parent = nullptr);

    void setStatus(const ProviderStatus& status);
    // Shown exactly as given while nothing is used up.
    void setNormal(const QString& normal);
    // Whether the page holding the value is the one being shown; only then
    // does a countdown run.
    void setActive(bool active);

    bool isTicking() const { return m_evaluation.isActive(); }

private:
    void reconsider();
    void evaluate();
    void showCountdown();

    const Clock& m_clock;
    ProviderStatus m_status;
    QString m_normal;
    bool m_active = false;
    bool m_ticking = false;
    QDateTime m_countdownTarget;  // valid while a countdown is shown
    QTimer m_evaluation;          // once a minute while ticking
    QTimer m_countdown;           // once a second while a countdown is shown
};

}  // namespace kelto
