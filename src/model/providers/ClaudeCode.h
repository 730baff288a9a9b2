#pragma once

#include "model/providers/AgentAccountChecked.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

namespace kelto {

// Claude Code, the coding agent, as the program uses it: its command-line
// tool `claude`, how it reports its login and how it signs in.
namespace ClaudeCode {

inline constexpr const char* tool = "claude";

// Prints one JSON object: "loggedIn" (bool), and "email", "orgId" and
// "subscriptionType" (texts) when known.
QStringList statusCommand();
inline constexpr double statusTimeoutSeconds = 15;

// A login process; its output may show the address of the login page.
QStringList loginCommand();

// Where the tool is obtained.
QUrl installPage();

// What the status command's output says. Output that is not a JSON object
// (an error text, a truncated or empty reply) leaves the state unknown;
// "loggedIn" that is missing, not a bool, or false means signed out. Signed
// in, the account shown is the e-mail address, else the plan ("Claude Max"),
// and the identity is the e-mail address and organisation id joined by "|".
AgentAccountChecked readStatus(const QByteArray& output);

// Checks the login with the tool. Blocking: call it off the main thread.
AgentAccountChecked checkAccount();

// "max" → "Max", "team PLAN" → "Team Plan": each blank-separated word's first
// letter upper-case, the rest lower-case.
QString capitalized(const QString& text);

}  // namespace ClaudeCode
}  // namespace kelto
