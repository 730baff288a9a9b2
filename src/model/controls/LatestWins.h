#pragma once

#include "model/controls/WriteLane.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelto {

// A write lane that writes only the newest value: one write at a time, and
// every value sent while a write runs replaces the one waiting, so a burst
// of values ends in at most two writes and the last value sent is always
// the last one written. Writes are asynchronous: `write` starts one and
// calls its `done` when the system has answered (on the main thread), so
// the main thread never waits for the system. Main thread only.
template <typename Value>
class LatestWins final : public WriteLane {
public:
    using Done = std::function<void()>;
    using Write = std::function<void(const Value& value, Done done)>;
    using Stamps = std::function<ControlsStamp()>;

    LatestWins(Stamps stamps, Write write)
        : m_state(std::make_shared<State>(State{std::move(stamps), std::move(write)})) {}

    void send(Value value) {
        m_state->pending = std::move(value);
        if (!m_state->busy)
            drain(m_state);
    }

    bool settled(ControlsStamp since) const override {
        return !m_state->busy && !m_state->pending && m_state->finishedAt < since;
    }

    bool busy() const { return m_state->busy; }
    // How many writes the lane has started.
    std::uint64_t writes() const { return m_state->writes; }

private:
    struct State {
        Stamps stamps;
        Write write;
        std::optional<Value> pending{};
        bool busy = false;
        ControlsStamp finishedAt = 0;
        std::uint64_t writes = 0;
        std::uint64_t answered = 0;
    };

    // A write answered after the lane is gone finds no state and does
    // nothing.
    static void drain(const std::shared_ptr<State>& state) {
        if (!state->pending) {
            state->busy = false;
            return;
        }
        state->busy = true;
        Value value = std::move(*state->pending);
        state->pending.reset();
        const std::uint64_t number = ++state->writes;
        std::weak_ptr<State> weak = state;
        state->write(value, [weak, number] {
            const std::shared_ptr<State> alive = weak.lock();
            // A second answer to the same write changes nothing.
            if (!alive || !alive->busy || alive->writes != number || alive->answered == number)
                return;
            alive->answered = number;
            alive->finishedAt = alive->stamps();
            drain(alive);
        });
    }

    std::shared_ptr<State> m_state;
};

}  // namespace kelto
