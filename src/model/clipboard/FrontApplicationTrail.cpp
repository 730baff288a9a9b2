/*
 * Gathers application ids in a set, where repeats merge, until take() hands them over.
 */
#include "model/clipboard/FrontApplicationTrail.h"

#include <utility>

namespace kelto {

void FrontApplicationTrail::note(const QString& id) {
    if (!id.isEmpty())
        m_ids.insert(id);
}

// With A noted and B in front, this returns both and leaves only B for the next call.
QSet<QString> FrontApplicationTrail::take(const std::optional<QString>& frontId) {
    QSet<QString> taken = std::exchange(m_ids, {});
    if (frontId && !frontId->isEmpty()) {
        taken.insert(*frontId);
        m_ids.insert(*frontId);
    }
    return taken;
}

}  // namespace kelto
