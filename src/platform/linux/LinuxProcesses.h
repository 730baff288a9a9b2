#pragma once

#include "platform/ProcessTable.h"
#include "platform/linux/LinuxProcessTable.h"

namespace kelto {

// The process table of /proc: the fields of each process's "stat", its
// links, and its terminal as its standard streams name it.
class LinuxProcesses : public ProcessTable {
    Q_OBJECT

public:
    bool isAvailable() const override { return m_table.isOpen(); }

    QList<qint32> processIds() const override { return m_table.processIds(); }
    bool isOwn(qint32 pid) const override { return m_table.isOwn(pid); }
    std::optional<ProcessStatus> status(qint32 pid) const override;
    QString executable(qint32 pid) const override { return m_table.link(pid, "exe"); }
    QString workingFolder(qint32 pid) const override { return m_table.link(pid, "cwd"); }
    std::optional<QString> terminalName(qint32 pid, quint64 terminal) const override;

    // The status in the text of /proc/<pid>/stat; `ticksPerSecond` and
    // `bootTime` (seconds since 1970) date the start. None when the text is
    // not such a line.
    static std::optional<ProcessStatus> parseStat(const QByteArray& text, long ticksPerSecond, qint64 bootTime);

private:
    const LinuxProcessTable m_table;
};

}  // namespace kelto
