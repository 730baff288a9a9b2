#include "model/clipboard/FrontApplicationReader.h"

#include "platform/LinuxDesktopEntry.h"
#include "platform/LinuxProcessTable.h"
#include "platform/WindowFocus.h"

namespace kelto {

FrontApplicationReader::FrontApplicationReader(WindowFocus& focus,
                                               std::shared_ptr<DesktopApplicationIndex> applications)
    : m_focus(focus), m_applications(std::move(applications)) {}

std::optional<ClipboardWatch::FrontApplication> FrontApplicationReader::read() {
    const qint64 process = m_focus.activeProcessId();
    if (process <= 0)
        return std::nullopt;
    if (process == m_lastProcess)
        return m_lastAnswer;
    m_lastProcess = process;
    m_lastAnswer = std::nullopt;
    const QString program = LinuxProcessTable().link(qint32(process), "exe");
    if (program.isEmpty())
        return std::nullopt;
    if (const auto application = m_applications->find(LinuxProcessTable::fileName(program)))
        m_lastAnswer =
            ClipboardWatch::FrontApplication{application->name, LinuxDesktopEntry::bareId(application->desktopId)};
    return m_lastAnswer;
}

}  // namespace kelto
