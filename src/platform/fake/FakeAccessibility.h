#pragma once

#include "platform/Accessibility.h"

#include <atomic>

namespace kelto {

// Trust as a test sets it; requests are counted and, when told to, grant it.
// Thread-safe.
class FakeAccessibility : public Accessibility {
public:
    bool isTrusted() const override { return m_trusted; }
    void requestTrust() override;

    void setTrusted(bool trusted) { m_trusted = trusted; }
    void setGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    int trustRequests() const { return m_requests; }

private:
    std::atomic<bool> m_trusted = false;
    std::atomic<bool> m_grantOnRequest = false;
    std::atomic<int> m_requests = 0;
};

}  // namespace kelto
