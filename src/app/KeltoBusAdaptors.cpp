/*
 * Turns D-Bus calls into calls on the program's actions. A slot first has its caller admitted,
 * then any ranged argument checked, and only then acts; when a check fails the bus object has
 * already sent the error reply, so the slot simply returns.
 */
#include "app/KeltoBusAdaptors.h"

#include "app/KeltoBus.h"


namespace kelto {


IntentsAdaptor::IntentsAdaptor(QObject* busObject, KeltoBus& bus) : QDBusAbstractAdaptor(busObject), m_bus(bus) {}

void IntentsAdaptor::ShowNotchMessage(const QString& title, const QString& subtitle, const QString& symbol) {
    if (m_bus.admitCaller())
        m_bus.actions().showNotchMessage(title, subtitle, symbol);
}

void IntentsAdaptor::OpenNotch(int page) {
    // Zero skips the range check: 0 and 1 to 9 pass, while -1 or 10 is answered with an error.
    if (!m_bus.admitCaller() || (page != 0 && !m_bus.checkRange("page", page, minPage, maxPage)))
        return;
    if (!m_bus.actions().openNotch(page == 0 ? std::nullopt : std::optional<int>(page)))
        m_bus.refuseUnavailable(QStringLiteral("the notch panel is not available"));
}

void IntentsAdaptor::StartTimer(int minutes) {
    if (m_bus.admitCaller() && m_bus.checkRange("minutes", minutes, minMinutes, maxMinutes))
        m_bus.actions().startTimer(minutes);
}

void IntentsAdaptor::OpenSettings() {
    if (m_bus.admitCaller())
        m_bus.actions().openSettings();
}

ApplicationAdaptor::ApplicationAdaptor(QObject* busObject, KeltoBus& bus)
    : QDBusAbstractAdaptor(busObject), m_bus(bus) {}

void ApplicationAdaptor::Open(const QStringList& urls) {
    if (m_bus.admitCaller())
        m_bus.actions().openUrls(urls);
}

void ApplicationAdaptor::Reopen() {
    if (m_bus.admitCaller())
        m_bus.actions().reopen();
}

}  // namespace kelto
