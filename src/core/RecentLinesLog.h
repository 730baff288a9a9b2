#pragma once

#include <QDateTime>
#include <QString>

namespace kelto {

// A small diagnostic file that keeps only its newest lines, each the time of
// writing (UTC, internet form, whole seconds), one blank and the message.
// It is rewritten whole on every line, atomically; every failure (no
// folder, an unwritable file) is ignored, since a diagnostic log must never
// change what the program does.
namespace RecentLinesLog {

inline constexpr int keptLines = 20;

// Appends `message` to the file at `path`, creating its folder, and keeps
// the newest `keptLines` lines; empty lines already in the file disappear.
void note(const QString& path, const QString& message, const QDateTime& now);

}  // namespace RecentLinesLog
}  // namespace kelto
