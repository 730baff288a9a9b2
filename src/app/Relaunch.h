#pragma once

#include <QString>
#include <QStringList>

namespace kelto::Relaunch {

// Set in the environment of a program started by start(): the new program
// waits for this one to give up the session bus name instead of handing
// itself over to it as a second start would.
inline constexpr char successorVariable[] = "KELTO_RELAUNCHED";

// The arguments a new start of the program gets, from `commandLine` as
// QCoreApplication::arguments() gives it (the program first): the same
// "-Key value" settings, without the interface language, which the new
// start reads from the stored settings, and without the kelto: URLs, whose
// requests this start has already carried out.
QStringList arguments(const QStringList& commandLine);

// Starts `program` with `arguments` on its own, without a shell, marked as
// the successor of this process. False when it could not be started.
bool start(const QString& program, const QStringList& arguments);

// Whether this process was started by start(); the mark is taken out of the
// environment, so programs this one starts do not inherit it.
bool takeSuccessorMark();

}  // namespace kelto::Relaunch
