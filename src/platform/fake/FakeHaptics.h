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

    bool isAvailable() const override { return true; }
    void perform(HapticPattern pattern, HapticTiming timing) override { m_calls.append({pattern, timing}); }

    QList<Call> calls() const { return m_calls; }
    int count(HapticPattern pattern) const;
    void reset() { m_calls.clear(); }

private:
    QList<Call> m_calls;
};

}  // namespace kelto
