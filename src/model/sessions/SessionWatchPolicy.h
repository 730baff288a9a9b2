#pragma once

#include "model/pages/NotchSlotPlace.h"

class QObject;

namespace kelto {

class AgentSessions;
class Defaults;

// Whether the side places beside the notch need the loose session watch.
// A place needs it when it may be taken over automatically and sessions are
// not barred from that ("notchSlotBlocked"), or when the kind chosen for it
// is the sessions reading. Nothing else counts: which kind a place happens
// to show right now, or whether a sessions view is on screen.
namespace SessionWatchPolicy {

bool placeNeedsWatch(const Defaults& defaults, NotchSlotPlace place, bool sessionsBlocked);
bool watchNeeded(const Defaults& defaults);

// Runs `sessions` loosely while a place needs it, else stops its watch. A
// view that asked for the close watch calls this when it goes away.
void update(const Defaults& defaults, AgentSessions& sessions);

// Calls update() whenever a place's kind, its automatic flag or the barred
// kinds change, for as long as `receiver` lives.
void follow(const Defaults& defaults, AgentSessions& sessions, QObject* receiver);

}  // namespace SessionWatchPolicy
}  // namespace kelto
