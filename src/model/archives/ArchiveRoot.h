#pragma once

#include <QString>

#include <mutex>
#include <optional>

namespace kelto {

// The folder an agent's archive reads: a folder below the home folder, or a
// folder put in its place (tests, developer tools). The program keeps one per
// agent (ArchiveMemos). Safe to use from the background tasks that list
// sessions while another thread sets it.
class ArchiveRoot {
public:
    explicit ArchiveRoot(const char* belowHome) : m_belowHome(QString::fromLatin1(belowHome)) {}

    // The folder below the home folder of the moment, or the one put in its place.
    QString path() const;
    // Reads `folder` in place of the one below the home folder while set.
    void setOverride(const std::optional<QString>& folder);

private:
    const QString m_belowHome;
    mutable std::mutex m_mutex;
    std::optional<QString> m_override;
};

}  // namespace kelto
