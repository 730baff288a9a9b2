/*
 * Writes a sign-in state to a debug stream as one word for its kind, followed by the account in
 * parentheses when there is one.
 */
#include "model/providers/AgentAccountState.h"

#include <QDebug>

namespace kelto {

namespace {
const char* name(AgentAccountState::Kind kind) {
    switch (kind) {
    case AgentAccountState::Kind::SignedIn: return "signedIn";
    case AgentAccountState::Kind::Unknown: return "unknown";
    case AgentAccountState::Kind::Missing: return "missing";
    case AgentAccountState::Kind::SignedOut: return "signedOut";
    case AgentAccountState::Kind::NeedsPermission: return "needsPermission";
    case AgentAccountState::Kind::SigningIn: return "signingIn";
    }
    // Reached only by a value outside the enumerators, since each kind has its own case above.
    return "?";
}
}  // namespace

QDebug operator<<(QDebug debug, const AgentAccountState& state) {
    QDebugStateSaver saver(debug);
    debug.nospace() << name(state.kind);
    if (state.account)
        debug << '(' << *state.account << ')';
    return debug;
}

}  // namespace kelto
