#pragma once

#include "core/settings/Setting.h"

namespace kelto::ChatSettings {

// The agent the one-line chat talks to (a raw provider id); Claude while unset.
inline constexpr Setting<QString> provider{"notchChatProvider", "claude", OnReset::Keep, Registered::No};
// Whether the chat card stays as it was left (an open transcript or the
// one-line chat) when its page is hidden, instead of going back to the
// session list.
inline constexpr Setting<bool> rememberOpen{"notchChatRememberOpen", false, OnReset::Keep, Registered::Yes};
// Per agent (the member is the agent id, then "." and the account's
// fingerprint once it is known): the transcript, the session to resume
// and the model.
inline constexpr SettingFamily<QByteArray> lines{"notchChatLines.", OnReset::Keep};
inline constexpr SettingFamily<QString> session{"notchChatSession.", OnReset::Keep};
inline constexpr SettingFamily<QString> model{"notchChatModel.", OnReset::Keep};
// Per agent and shared by all its accounts (the member is the agent id, "."
// and the option's name: "model", "effort", "mode" or "folder"): the options
// a chat turn starts with.
inline constexpr SettingFamily<QString> options{"notchChatOpt.", OnReset::Keep};

}  // namespace kelto::ChatSettings
