#pragma once

#include <mutex>
#include <optional>

namespace kelto {

class Clock;

// When the Grok Bot application's account menu was last opened for a
// reading, on the boot clock (so neither a clock change nor a suspend holds
// it back): it is opened at most once in `seconds`. One per program, shared
// by every usage round; any thread.
class GrokMenuSpacing {
public:
    explicit GrokMenuSpacing(double seconds) : m_seconds(seconds) {}

    // Claims an opening now, unless the last one is less than `seconds` old.
    bool claim(const Clock& clock);

private:
    const double m_seconds;
    std::mutex m_mutex;
    std::optional<double> m_last;  // none before the first attempt
};

}  // namespace kelto
