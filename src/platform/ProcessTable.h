#pragma once

#include "platform/PlatformService.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// What the process table says of one process.
struct ProcessStatus {
    QString name;                 // the command name, as the kernel keeps it
    qint32 parent = 0;
    quint64 terminal = 0;         // the controlling terminal's device number; 0 for none
    quint64 cpuNanoseconds = 0;   // processor time used so far, user and system
    double startedAt = 0;         // seconds since 1970
    bool operator==(const ProcessStatus&) const = default;
};

// The processes of the machine. Only what the running user may see is read;
// a process that ended in between simply answers empty. Every call reads the
// table afresh and may block briefly: safe from any thread.
class ProcessTable : public PlatformService {
    Q_OBJECT

public:
    virtual QList<qint32> processIds() const = 0;
    // Whether the process belongs to the user running this program.
    virtual bool isOwn(qint32 pid) const = 0;
    virtual std::optional<ProcessStatus> status(qint32 pid) const = 0;
    // The program's file and the working folder; a file or folder removed
    // since (a program updated while it runs) is named as it was.
    virtual QString executable(qint32 pid) const = 0;
    virtual QString workingFolder(qint32 pid) const = 0;
    // The name of the process's terminal device `terminal` (as its status
    // gives it), such as "pts/3"; none when it has none.
    virtual std::optional<QString> terminalName(qint32 pid, quint64 terminal) const = 0;
};

}  // namespace kelto
