#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace kelto {
class SessionFileIndex;
}

namespace kelto::test {

// A fresh, empty home for one test: HOME and every XDG folder point into a
// temporary folder that is removed afterwards, so nothing a test does can
// reach the real user's files. The previous values come back on destruction.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    QString home() const;          // $HOME
    QString configHome() const;    // $XDG_CONFIG_HOME
    QString dataHome() const;      // $XDG_DATA_HOME
    QString cacheHome() const;     // $XDG_CACHE_HOME
    QString runtimeDir() const;    // $XDG_RUNTIME_DIR (0700)
    QString path(const QString& relative) const;  // a path below $HOME

    // Writes a file below $HOME, creating its folders.
    void writeFile(const QString& relative, const QByteArray& content) const;

    // The index of the agents' session folders in this home, as the
    // program keeps it.
    const SessionFileIndex& sessionFiles() const;

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_dir;
    QHash<QByteArray, std::optional<QByteArray>> m_saved;
    mutable std::unique_ptr<SessionFileIndex> m_sessionFiles;
};

// The command line of Kelto started without arguments, for a settings store
// that reads no argument domain.
inline const QStringList plainCommandLine{QStringLiteral("kelto")};

}  // namespace kelto::test
