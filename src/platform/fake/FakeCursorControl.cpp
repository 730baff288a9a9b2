/*
 * Appends each call to one log as well as updating the state, so a test can check both the order
 * of calls and their end result.
 */
#include "platform/fake/FakeCursorControl.h"

#include <algorithm>

namespace kelto {

void FakeCursorControl::warp(QPointF point) {
    m_calls.append({Action::Warp, point});
    m_location = point;
}

void FakeCursorControl::hide() {
    m_calls.append({Action::Hide, {}});
    ++m_hideDepth;
}

void FakeCursorControl::show() {
    m_calls.append({Action::Show, {}});
    // Two hides and one show leave a depth of 1.
    --m_hideDepth;
}

void FakeCursorControl::setAssociated(bool associated) {
    m_calls.append({associated ? Action::Associate : Action::Dissociate, {}});
    m_associated = associated;
}

bool FakeCursorControl::allowBackgroundControl() {
    m_calls.append({Action::AllowBackgroundControl, {}});
    return true;
}

int FakeCursorControl::count(Action action) const {
    // Covers the calls since the last resetCalls().
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [action](const Call& call) { return call.action == action; }));
}

}  // namespace kelto
