#pragma once

#include <QString>
#include <QStringList>

namespace kelto::Relaunch {

// Set in the environment of a program started by start(): the new program
// waits for this one to give up the session bus name instead of handing
// itself over to it as a second start would.
inline constexpr char successorVariable[] = "KELTO_RELAUNCHED";
// Set beside it when the new program opens its settings window at once: the
// raw name of the page to show.
inline constexpr char settingsPageVariable[] = "KELTO_RELAUNCH_SETTINGS";

// The arguments a new start of the program gets, from `commandLine` as
// QCoreApplication::arguments() gives it (the program first): the same
// "-Key value" settings, without the interface language, which the new
// start reads from the stored settings, and without the kelto: URLs, whose
// requests this start has already carried out.
QStringList arguments(const QStringList& commandLine);

// Starts `program` with `arguments` on its own, without a shell, marked as
// the successor of this process; with a `settingsPage` (its raw name) the
// successor opens its settings window at that page. False when it could not
// be started.
bool start(const QString& program, const QStringList& arguments, const QString& settingsPage = {});

struct SuccessorMark {
    bool relaunched = false;
    QString settingsPage;  // empty: the settings window stays closed
};

// Whether this process was started by start(), and what it was asked to
// show; the marks are taken out of the environment, so programs this one
// starts do not inherit them.
SuccessorMark takeSuccessorMark();

}  // namespace kelto::Relaunch
