/*
 * Builds a folder tree in a temporary directory and points HOME and the XDG variables at it,
 * saving each former value in m_saved for the destructor to put back. The path methods derive
 * everything from m_dir, so the variables and the files a test writes agree. The session index is
 * made only when first asked for.
 */
#include "support/TestHome.h"

#include "core/SessionFileIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelto::test {

TestHome::TestHome() : m_dir(QDir::tempPath() + "/kelto-test-XXXXXX") {
    if (!m_dir.isValid())
        qFatal("TestHome: cannot create a temporary folder");
    const QString root = m_dir.path();
    for (const char* sub : {"home", "home/.config", "home/.local/share", "home/.cache",
                            "home/.local/state", "runtime"})
        QDir().mkpath(root + "/" + sub);
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setVariable("HOME", home());
    setVariable("XDG_CONFIG_HOME", configHome());
    setVariable("XDG_DATA_HOME", dataHome());
    setVariable("XDG_CACHE_HOME", cacheHome());
    setVariable("XDG_STATE_HOME", root + "/home/.local/state");
    setVariable("XDG_RUNTIME_DIR", runtimeDir());
}

TestHome::~TestHome() {
    // The variables are restored before the members go, so none still names the folder when m_dir
    // removes it. Homes may nest, as one inside the test program's own does; the inner one must go
    // first, or the outer values would not be the last restored.
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
}

QString TestHome::home() const { return m_dir.path() + "/home"; }
QString TestHome::configHome() const { return home() + "/.config"; }
QString TestHome::dataHome() const { return home() + "/.local/share"; }
QString TestHome::cacheHome() const { return home() + "/.cache"; }
QString TestHome::runtimeDir() const { return m_dir.path() + "/runtime"; }
QString TestHome::path(const QString& relative) const { return home() + "/" + relative; }

void TestHome::writeFile(const QString& relative, const QByteArray& content) const {
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("TestHome: cannot write %s", qPrintable(target));
}

void TestHome::setVariable(const char* name, const QString& value) {
    // Only the value from before the first change is kept, so setting a name twice still restores
    // the original. nullopt records a variable that was unset, which differs from one set to an
    // empty text.
    if (!m_saved.contains(name))
        m_saved.insert(name, qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt);
    qputenv(name, value.toLocal8Bit());
}

const SessionFileIndex& TestHome::sessionFiles() const {
    if (!m_sessionFiles)
        m_sessionFiles = std::make_unique<SessionFileIndex>(SessionFileIndex::agentRoots(home()));
    return *m_sessionFiles;
}

}  // namespace kelto::test
