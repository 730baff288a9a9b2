#pragma once

#include "platform/CursorControl.h"

#include <QList>

namespace kelto {

// A cursor that records every call made to it. Warping moves its location,
// as it moves the real pointer.
class FakeCursorControl : public CursorControl {
public:
    enum class Action { Warp, Hide, Show, Associate, Dissociate, AllowBackgroundControl };

    struct Call {
        Action action;
        QPointF point;  // where a warp went; null otherwise
        bool operator==(const Call&) const = default;
    };

    QPointF location() const override { return m_location; }
    void warp(QPointF point) override;
    void hide() override;
    void show() override;
    void setAssociated(bool associated) override;
    bool allowBackgroundControl() override;

    // Moves the pointer as the mouse would.
    void setLocation(QPointF location) { m_location = location; }

    QList<Call> calls() const { return m_calls; }
    int count(Action action) const;
    // Hides not yet undone by a show; negative after a show without a hide.
    int hideDepth() const { return m_hideDepth; }
    bool isAssociated() const { return m_associated; }
    void resetCalls() { m_calls.clear(); }

private:
    QPointF m_location;
    QList<Call> m_calls;
    int m_hideDepth = 0;
    bool m_associated = true;
};

}  // namespace kelto
