#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <optional>

namespace kelto {

// The Claude usage reading's diagnostic log, which keeps its newest 20
// lines. The reading notes into it from the main thread and from the workers
// that read the login; the file is read, changed and written whole, so the
// notes are written one at a time under the log's own lock. The program has
// one (AppServices); no line holds any part of the login.
class ClaudeUsageLog {
public:
    // $XDG_CACHE_HOME/app.kelto.mac/claude-usage.txt
    static QString path();

    // Appends a line; no text does nothing. Safe from any thread.
    void note(const std::optional<QString>& text, const QDateTime& now);

private:
    QMutex m_writing;
};

}  // namespace kelto
