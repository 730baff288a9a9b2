/*
 * Counts recorded calls by pattern alone, whatever their timing, since the last reset.
 */
#include "platform/fake/FakeHaptics.h"

#include <algorithm>

namespace kelto {

int FakeHaptics::count(HapticPattern pattern) const {
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [pattern](const Call& call) { return call.pattern == pattern; }));
}

}  // namespace kelto
