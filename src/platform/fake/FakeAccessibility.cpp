/*
 * Counts every trust request, granting trust only when set to.
 */
#include "platform/fake/FakeAccessibility.h"

namespace kelto {

void FakeAccessibility::requestTrust() {
    ++m_requests;
    if (m_grantOnRequest)
        m_trusted = true;
}

}  // namespace kelto
