/*
 * Walks the process folder and looks through the open descriptors of each other process for a link
 * to a video device, stopping at the first match. Nothing is cached, so each call is a new scan.
 */
#include "platform/linux/LinuxCameraUse.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <utility>

namespace kelto {

LinuxCameraUse::LinuxCameraUse(QString procRoot, QString devicePrefix)
    : m_procRoot(std::move(procRoot)), m_devicePrefix(std::move(devicePrefix)) {}

bool LinuxCameraUse::cameraInUse() const {
    const QString self = QString::number(::getpid());
    const QStringList pids = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool numeric = false;
        // Only numeric names are processes; this skips entries such as "self" and "sys".
        pid.toUInt(&numeric);
        if (numeric && pid != self && holdsDevice(pid))
            return true;
    }
    return false;
}

// A process that ended in between, or one of another user, lists nothing.
bool LinuxCameraUse::holdsDevice(const QString& pid) const {
    const QString folder = m_procRoot + u'/' + pid + QStringLiteral("/fd");
    // QDir::System is needed to list links to device files, which QDir::Files alone leaves out.
    const QStringList descriptors = QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& descriptor : descriptors) {
        if (QFile::symLinkTarget(folder + u'/' + descriptor).startsWith(m_devicePrefix))
            return true;
    }
    return false;
}

}  // namespace kelto
