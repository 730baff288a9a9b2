#pragma once

#include "model/providers/AgentAccountChecked.h"
#include "model/providers/ProviderTools.h"

#include <QStringList>
#include <QUrl>


namespace kelto {

// Codex, the coding agent, as the program uses it: its command-line tool
// `codex`, how it reports its login, its login record and how it signs in.
namespace Codex {

inline constexpr const char* tool = "codex";

// Reports the login in one line, on standard output or standard error.
QStringList statusCommand();
inline constexpr double statusTimeoutSeconds = 15;

// A login process; its output may show the address of the login page.
QStringList loginCommand();

// Where the tool is obtained.
QUrl installPage();

// ~/.codex/auth.json: "tokens" → "account_id" names the account.
QString authFile();

// What the status command said. Signed in only when it exited with 0 and its
// text says "logged in" but not "not logged in" (in any case); the account
// shown is the trimmed text without "Logged in using ". Anything else,
// including a tool that could not be started or timed out, is signed out.
AgentAccountState readStatus(const RunResult& result);

// Checks the login with the tool; signed in, the identity is that of the
// login record. Blocking: call it off the main thread.
AgentAccountChecked checkAccount();

}  // namespace Codex
}  // namespace kelto
