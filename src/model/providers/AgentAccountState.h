#pragma once

#include <QString>

#include <optional>

class QDebug;

namespace kelto {

// The sign-in state of a built-in coding agent.
struct AgentAccountState {
    enum class Kind {
        SignedIn,         // signed in; `account` is the text to show, if any
        Unknown,          // could not be read; also right after a login process ended
        Missing,          // the tool (or application) is not installed
        SignedOut,        // the tool reports no login
        NeedsPermission,  // the application is there but cannot be read without accessibility
        SigningIn,        // a login process runs
    };

    Kind kind = Kind::Unknown;
    std::optional<QString> account;

    static AgentAccountState signedIn(std::optional<QString> account = std::nullopt) {
        return {Kind::SignedIn, std::move(account)};
    }
    static AgentAccountState unknown() { return {Kind::Unknown, std::nullopt}; }
    static AgentAccountState missing() { return {Kind::Missing, std::nullopt}; }
    static AgentAccountState signedOut() { return {Kind::SignedOut, std::nullopt}; }
    static AgentAccountState needsPermission() { return {Kind::NeedsPermission, std::nullopt}; }
    static AgentAccountState signingIn() { return {Kind::SigningIn, std::nullopt}; }

    bool isSignedIn() const { return kind == Kind::SignedIn; }
    bool operator==(const AgentAccountState&) const = default;
};

QDebug operator<<(QDebug debug, const AgentAccountState& state);

}  // namespace kelto
