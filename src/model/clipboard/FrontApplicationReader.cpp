/*
 * Goes from the active window's process id to its executable, from that file's name to an
 * installed application, and from there to a name and bare desktop id. The process and its answer
 * are remembered together, so the later steps run only when the process id changes.
 */
#include "model/clipboard/FrontApplicationReader.h"

#include "platform/AppDirectory.h"
#include "platform/ProcessTable.h"
#include "platform/WindowFocus.h"

namespace kelto {

FrontApplicationReader::FrontApplicationReader(const WindowFocus& focus, const ProcessTable& processes,
                                               const AppDirectory& applications)
    : m_focus(focus), m_processes(processes), m_applications(applications) {}

std::optional<ClipboardWatch::FrontApplication> FrontApplicationReader::read() {
    const qint64 process = m_focus.activeProcessId();
    if (process <= 0)
        return std::nullopt;
    if (process == m_lastProcess)
        return m_lastAnswer;
    m_lastProcess = process;
    // Cleared before the lookup, so a process that cannot be named is remembered as unknown
    // instead of inheriting the previous answer.
    m_lastAnswer = std::nullopt;
    const QString program = m_processes.executable(qint32(process));
    if (program.isEmpty())
        return std::nullopt;
    const QString programName = program.mid(program.lastIndexOf(u'/') + 1);
    if (const auto application = m_applications.applicationOfProgram(programName))
        m_lastAnswer = ClipboardWatch::FrontApplication{application->name, AppDirectory::bareId(application->desktopId)};
    return m_lastAnswer;
}

}  // namespace kelto
