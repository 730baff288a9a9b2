/*
 * Switches the process's numeric locale for the lifetime of an object, trying the system's German
 * locale first and one built by localedef second.
 */
#include "support/GermanNumbers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <memory>

namespace kelto::test {

// A null locale only asks for the current name. It is copied because later setlocale calls may
// overwrite the returned text.
GermanNumbers::GermanNumbers() : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
    m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || loadBuiltLocale();
}

GermanNumbers::~GermanNumbers() { std::setlocale(LC_NUMERIC, m_previous.constData()); }

bool GermanNumbers::loadBuiltLocale() {
    // Shared by the whole process, so a failed build isn't repeated either.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QProcess::execute("localedef", {"-c", "-i", "de_DE", "-f", "UTF-8", folder->filePath("de_DE.UTF-8")});
    }
    // LOCPATH is changed only around the setlocale call, and an unset variable is told apart from
    // an empty one when it is put back.
    const QByteArray previousPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(folder->path()));
    const bool loaded = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (previousPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", previousPath);
    return loaded;
}

}  // namespace kelto::test
