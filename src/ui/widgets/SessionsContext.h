#pragma once

namespace kelto {

class AgentSessions;
class AgentTaskTracker;
class Animator;
class Clock;
class Defaults;
class NotchChrome;
class ProviderIcons;
class SessionMirror;

// What the sessions widget draws from and acts on: the running sessions,
// the agents' recent tasks listed beside them, and the session mirror that
// opens a session's project. The stores must outlive the views.
struct SessionsContext {
    AgentSessions& sessions;
    AgentTaskTracker& tasks;
    SessionMirror& mirror;
    // The panel's view state, whose number keys open a listed session.
    NotchChrome& chrome;
    // The setting of how closely the session watch rescans while shown.
    Defaults& defaults;
    ProviderIcons& icons;
    Animator& animator;
    const Clock& clock;
};

}  // namespace kelto
