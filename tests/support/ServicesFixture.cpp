/*
 * Keeps a Defaults object of its own until the first services() call hands it, with the fakes and
 * the options, to a new AppServices. defaults() follows that handover, so a test can call it
 * before and after.
 */
#include "support/ServicesFixture.h"

#include "model/shell/Prefs.h"

namespace kelto::test {

ServicesFixture::ServicesFixture(Time time)
    : m_defaults(std::make_unique<Defaults>(m_home.path(QStringLiteral("defaults.json")),
                                            plainCommandLine)) {
    // What a test prepares reads the program's defaults too.
    Prefs::registerDefaults(*m_defaults);
    // With Time::Machine the clock option keeps its default and m_clock is not handed over.
    if (time == Time::Manual)
        m_options.clock = &m_clock;
}

ServicesFixture::~ServicesFixture() = default;

Defaults& ServicesFixture::defaults() { return m_services ? m_services->defaults() : *m_defaults; }

AppServices& ServicesFixture::services() {
    if (!m_services)
        m_services = std::make_unique<AppServices>(std::move(m_defaults), m_fakes.take(), m_options);
    return *m_services;
}

ProviderBoardModel::UsageRound ServicesFixture::quietUsageRound() {
    return [](qint64, std::function<void(const QList<ProviderStatus>&)> done) { done({}); };
}

}  // namespace kelto::test
