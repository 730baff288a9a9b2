#pragma once

#include "platform/RunningApplications.h"

#include <QHash>
#include <QStringList>

namespace kelto {

// Running applications from /proc: a process belongs to an application when
// the file name of its program (the executable, or the first word of its
// command line) is one of the application's program names. Processes of
// other users are never looked at.
class LinuxRunningApplications : public RunningApplications {
public:
    // The program names of the applications the program asks for.
    LinuxRunningApplications();
    // Program names per application identifier.
    explicit LinuxRunningApplications(QHash<QString, QStringList> programNames);

    QList<qint64> processIds(const QString& appId) const override;

private:
    QHash<QString, QStringList> m_programNames;
};

}  // namespace kelto
