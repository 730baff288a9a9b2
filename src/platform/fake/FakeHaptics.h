#pragma once

#include "platform/Haptics.h"

#include <QList>

namespace kelto {

// Records every feedback asked for.
class FakeHaptics : public Haptics {
public:
    struct Call {
        HapticPattern pattern;
        HapticTiming timing;
        bool operator==(const Call&) const = default;
    };

    bool isAvailable() const override { return m_available; }
    // Like the real service, an unavailable one plays nothing.
    void perform(HapticPattern pattern, HapticTiming timing) override {
        if (m_available)
            m_calls.append({pattern, timing});
    }

    void setAvailable(bool available) { m_available = available; }

    QList<Call> calls() const { return m_calls; }
    int count(HapticPattern pattern) const;
    void reset() { m_calls.clear(); }

private:
    QList<Call> m_calls;
    bool m_available = true;
};

}  // namespace kelto
