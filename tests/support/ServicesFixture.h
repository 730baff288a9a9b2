#pragma once

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/ProviderBoardModel.h"
#include "app/StartSequence.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "platform/fake/FakePlatform.h"
#include "support/TestHome.h"

#include <memory>

namespace kelto::test {

// The program's composition root over a fake of every platform service, in
// a fresh home and on a manual clock (or, when asked, the machine's). The
// settings can be prepared before services() makes the services; from then
// on they are the services' own.
class ServicesFixture {
public:
    enum class Time { Manual, Machine };

    explicit ServicesFixture(Time time = Time::Manual);
    ~ServicesFixture();
    ServicesFixture(const ServicesFixture&) = delete;
    ServicesFixture& operator=(const ServicesFixture&) = delete;

    Defaults& defaults();
    // What the services are made with; changes count until services().
    AppServices::Options& options() { return m_options; }
    // Made on the first call.
    AppServices& services();
    // A usage round that finds nothing, at once, for the tests that are not
    // about usage.
    static ProviderBoardModel::UsageRound quietUsageRound();
    // The fakes stay valid as long as the services live.
    FakePlatform& fakes() { return m_fakes; }
    ManualClock& clock() { return m_clock; }
    TestHome& home() { return m_home; }

private:
    TestHome m_home;
    ManualClock m_clock;
    AppServices::Options m_options;
    FakePlatform m_fakes;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<AppServices> m_services;
};

}  // namespace kelto::test
