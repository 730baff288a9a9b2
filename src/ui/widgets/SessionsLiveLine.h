#pragma once

#include "model/sessions/AgentSession.h"

#include <QAbstractButton>

namespace kelto {

class Animator;
class ProviderIcons;
class PressableStyle;
class RowPlate;

// A running session in the sessions list: the agent's icon, the project
// over a coloured state word and the hosting application, and the number
// key that opens it. Compact rows (the wider tiles) are smaller throughout.
class SessionsLiveLine : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 38;

    struct Measures {
        qreal icon;
        qreal spacing;
        qreal titlePoints;
        qreal statusPoints;
        QSizeF badge;
    };
    static Measures measures(bool compact);

    SessionsLiveLine(Animator& animator, ProviderIcons* icons, const AgentSession& session, int number, bool compact,
                QWidget* parent = nullptr);

    const AgentSession& session() const { return m_session; }
    int number() const { return m_number; }
    const RowPlate& plate() const { return *m_plate; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProviderIcons* m_icons;
    const AgentSession m_session;
    const int m_number;
    const Measures m_measures;
    RowPlate* m_plate;
    PressableStyle* m_press;
};

}  // namespace kelto
