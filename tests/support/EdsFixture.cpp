#include "support/EdsFixture.h"

#include <QFileInfo>
#include <QString>

namespace kelto::test {

namespace {

const QString registryProgram = QStringLiteral("/usr/libexec/evolution-source-registry");
const QString calendarProgram = QStringLiteral("/usr/libexec/evolution-calendar-factory");

}  // namespace

bool EdsFixture::isInstalled() {
    return QFileInfo(registryProgram).isExecutable() && QFileInfo(calendarProgram).isExecutable();
}

EdsFixture::EdsFixture(const QByteArray& calendar, const QByteArray& tasks)
    : m_home(std::make_unique<TestHome>()),
      // Keeps the service's settings in memory, away from any settings daemon.
      m_settings(std::make_unique<VariableGuard>("GSETTINGS_BACKEND", QByteArray("memory"))) {
    m_home->writeFile(QStringLiteral(".local/share/evolution/calendar/system/calendar.ics"), calendar);
    if (!tasks.isEmpty())
        m_home->writeFile(QStringLiteral(".local/share/evolution/tasks/system/tasks.ics"), tasks);
    m_bus = std::make_unique<PrivateBus>();
    m_running = m_bus->isRunning() &&
                m_bus->startProcess(registryProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Sources5")) &&
                m_bus->startProcess(calendarProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Calendar8"));
}

// The services go before the bus, the bus before the home they used.
EdsFixture::~EdsFixture() {
    m_bus.reset();
    m_settings.reset();
    m_home.reset();
}

}  // namespace kelto::test
