#pragma once

#include "platform/GlobalHotKey.h"

#include <QList>

#include <optional>

namespace kelto {

// Keeps the registered combination instead of asking a system, answers
// with a chosen result, and lets a test press the combination.
class FakeGlobalHotKey : public GlobalHotKey {
public:
    Registration registerCombo(const HotKeyCombo& combo) override;
    void unregister() override;

    // The answer to the following registrations (Registered at first); any
    // other answer leaves nothing registered.
    void setAnswer(Registration answer) { m_answer = answer; }
    std::optional<HotKeyCombo> registered() const { return m_registered; }
    // Every combination asked for, in order, accepted or not.
    QList<HotKeyCombo> requests() const { return m_requests; }
    int unregisterCount() const { return m_unregisterCount; }

    // Presses the registered combination; nothing happens while none is.
    void press();

private:
    Registration m_answer = Registration::Registered;
    std::optional<HotKeyCombo> m_registered;
    QList<HotKeyCombo> m_requests;
    int m_unregisterCount = 0;
};

}  // namespace kelto
