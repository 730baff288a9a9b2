/*
 * Asks on the pool's worker and publishes the answer only when it differs from the last one.
 */
#include "model/shell/AccessibilityTrust.h"

#include "core/WorkPool.h"
#include "platform/Accessibility.h"

namespace kelto {

AccessibilityTrust::AccessibilityTrust(const Accessibility& accessibility, WorkPool& pool, QObject* parent)
    : QObject(parent), m_accessibility(accessibility), m_pool(pool) {}

void AccessibilityTrust::refresh() {
    const quint64 generation = ++m_generation;
    // Copied out so that the worker's function does not touch this object.
    const Accessibility* accessibility = &m_accessibility;
    m_pool.run(
        this, [accessibility] { return accessibility->isTrusted(); },
        [this, generation](bool trusted) {
            // After two quick refreshes, the first answer carries 1 against 2 and is dropped.
            if (generation != m_generation || m_trusted == trusted)
                return;
            m_trusted = trusted;
            Q_EMIT trustedChanged();
        });
}

}  // namespace kelto
