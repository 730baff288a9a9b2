#pragma once

#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotView.h"

namespace kelto {

class AgentSessions;

// The coding-agent sessions beside the notch: the project of a session
// that has just finished, in green with a check mark; otherwise a stack
// symbol and the number of busy sessions, orange while any is busy. It does
// not start the session watch; it follows what the watch publishes.
class SessionsCount : public SlotView {
    Q_OBJECT

public:
    // `sessions` must outlive the view.
    SessionsCount(AgentSessions& sessions, const SlotStyle& style, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void follow() override;

private:
    SlotRow row() const override;

    AgentSessions& m_sessions;
};

}  // namespace kelto
