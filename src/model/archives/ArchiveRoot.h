#pragma once

#include <QString>

#include <mutex>
#include <optional>

namespace kelto {

// The folder an agent's archive reads: a folder below the home folder, or a
// folder put in its place (tests, developer tools). Safe to use from the
// background tasks that list sessions while another thread sets it.
class ArchiveRoot {
public:
    explicit ArchiveRoot(QString belowHome) : m_belowHome(std::move(belowHome)) {}

    QString path() const;
    void setOverride(const std::optional<QString>& folder);

private:
    const QString m_belowHome;
    mutable std::mutex m_mutex;
    std::optional<QString> m_override;
};

}  // namespace kelto
