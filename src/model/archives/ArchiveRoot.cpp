/*
 * Reads and replaces the optional folder under one mutex; setting none brings back the folder
 * below home.
 */
#include "model/archives/ArchiveRoot.h"

#include <QDir>

namespace kelto {

QString ArchiveRoot::path() const {
    std::lock_guard lock(m_mutex);
    return m_override.value_or(QDir::homePath() + u'/' + m_belowHome);
}

void ArchiveRoot::setOverride(const std::optional<QString>& folder) {
    std::lock_guard lock(m_mutex);
    m_override = folder;
}

}  // namespace kelto
