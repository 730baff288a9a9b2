#pragma once

#include "SessionPlan.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace kelto {

// A home folder's worth of coding-agent sessions, generated for benchmarks:
// Claude Code's session files below ~/.claude/projects (one folder per
// working folder), Codex's below ~/.codex/sessions (dated folders) with its
// session index and login record. File sizes run from a few kilobytes to
// tens of megabytes and add up to the requested total; most files were last
// changed days to months ago, the requested number of each agent minutes
// ago, and the times inside every file agree with its modification time.
// The same options always give the same files.
class AgentCorpus {
public:
    struct Options {
        int claudeFiles = 1500;
        int codexFiles = 1500;
        // Files changed in the last minutes (sessions being worked on); they
        // are among the larger files.
        int recentClaudeFiles = 30;
        int recentCodexFiles = 20;
        qint64 totalBytes = qint64(1) << 30;
        quint64 seed = 1;
        // The corpus's present; the current time when not valid.
        QDateTime now;
    };

    // The session files of a home folder.
    struct Size {
        int claudeFiles = 0;
        qint64 claudeBytes = 0;
        int codexFiles = 0;
        qint64 codexBytes = 0;
    };

    explicit AgentCorpus(const Options& options);

    // Writes the corpus below `home` (several threads at once). Empty on
    // success, else what failed first.
    QString write(const QString& home) const;

    // Counts the session files of both agents below `home`.
    static Size measure(const QString& home);

private:
    std::vector<SessionPlan> claudePlans(const QString& home) const;
    std::vector<SessionPlan> codexPlans(const QString& home) const;
    QString writeCodexIndex(const QString& home, const std::vector<SessionPlan>& codex) const;
    QString writeCodexLogin(const QString& home) const;

    Options m_options;
    qint64 m_nowMs = 0;
};

}  // namespace kelto
