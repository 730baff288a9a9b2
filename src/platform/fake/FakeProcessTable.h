/*
 * Answers process queries from a hash that the test fills and edits. Most getters use value(),
 * which yields a default Process for an undeclared id and adds nothing to the table.
 */
#pragma once

#include "platform/ProcessTable.h"

#include <QHash>

namespace kelto {

// Processes a test declares; every other process id answers empty.
class FakeProcessTable : public ProcessTable {
    Q_OBJECT

public:
    struct Process {
        ProcessStatus status;
        bool own = true;
        QString executable;
        QString workingFolder;
        std::optional<QString> terminal;
    };

    void add(qint32 pid, const Process& process) { m_processes.insert(pid, process); }
    void remove(qint32 pid) { m_processes.remove(pid); }
    // The process as declared, for changing it in place.
    Process& process(qint32 pid) { return m_processes[pid]; }

    // The order is that of the hash, so tests should not rely on it.
    QList<qint32> processIds() const override { return m_processes.keys(); }
    bool isOwn(qint32 pid) const override { return m_processes.value(pid).own; }
    // Looks the entry up itself to tell an undeclared process (none) from a declared one with a
    // default status.
    std::optional<ProcessStatus> status(qint32 pid) const override {
        const auto found = m_processes.constFind(pid);
        return found == m_processes.cend() ? std::nullopt : std::optional<ProcessStatus>(found->status);
    }
    QString executable(qint32 pid) const override { return m_processes.value(pid).executable; }
    QString workingFolder(qint32 pid) const override { return m_processes.value(pid).workingFolder; }
    // The second argument is ignored; the process id alone decides the answer.
    std::optional<QString> terminalName(qint32 pid, quint64) const override {
        return m_processes.value(pid).terminal;
    }

private:
    QHash<qint32, Process> m_processes;
};

}  // namespace kelto
