#pragma once

#include <QString>

#include <string>

namespace kelto {

// What one generated session file is to be: where it lies, whose session it
// is, the time its lines span and the size it reaches. The writers fill it
// with lines; the same plan always gives the same file.
struct SessionPlan {
    QString path;
    std::string id;
    std::string cwd;
    qint64 startMs = 0;
    // The time of the last line, and the file's modification time.
    qint64 endMs = 0;
    // The size to reach; the last line may pass it.
    qint64 bytes = 0;
    quint64 seed = 0;
    // Started from the agent's desktop application rather than its tool.
    bool fromDesktop = false;
    // The name the person gave the session; empty when none.
    std::string title;
};

}  // namespace kelto
