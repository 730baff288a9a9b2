#pragma once

#include "model/tasks/AgentTask.h"

#include <QAbstractButton>
#include <QColor>

namespace kelto {

class Animator;
class Clock;
class ProviderIcons;
class PressableStyle;
class RowPlate;

// A finished, failed, cancelled or waiting agent task in the sessions list:
// the agent's icon, the session's title over the state in its colour, the
// project folder and how long ago the session last changed.
class SessionsTaskLine : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 38;
    static constexpr qreal kIcon = 30;
    static constexpr qreal kIconOpacity = 0.8;

    SessionsTaskLine(Animator& animator, ProviderIcons* icons, const Clock& clock, const AgentTask& task,
                     QWidget* parent = nullptr);

    const AgentTask& task() const { return m_task; }
    // The symbol and colour of a state.
    static QString symbol(AgentTask::State state);
    static QColor tint(AgentTask::State state);
    // "· folder · age" after the state.
    QString detail() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProviderIcons* m_icons;
    const Clock& m_clock;
    const AgentTask m_task;
    RowPlate* m_plate;
    PressableStyle* m_press;
};

}  // namespace kelto
