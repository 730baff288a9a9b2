#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace kelto {

// The applications that came to the front since the last look at the
// clipboard. A copy counts as made in each of them: an application that was
// in front only between two looks must not slip through.
class FrontApplicationTrail {
public:
    // `id` came to the front.
    void note(const QString& id);
    // Everything noted since the last take, with the application in front
    // now, which also starts the next trail.
    QSet<QString> take(const std::optional<QString>& frontId);
    void clear() { m_ids.clear(); }

private:
    QSet<QString> m_ids;
};

}  // namespace kelto
