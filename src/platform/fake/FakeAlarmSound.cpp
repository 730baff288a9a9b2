/*
 * Runs playFirstInTheme() with a callback that logs each event before judging it, so a failing
 * server still leaves the attempted event on record.
 */
#include "platform/fake/FakeAlarmSound.h"

namespace kelto {

void FakeAlarmSound::play(const QString& description) {
    m_descriptions.append(description);
    const QString sounded = playFirstInTheme([this](const QString& eventId) {
        m_tried.append(eventId);
        if (m_failing)
            return Outcome::Failed;
        return m_theme.contains(eventId) ? Outcome::Played : Outcome::NotInTheme;
    });
    m_sounded.append(sounded);
    Q_EMIT played(sounded);
}

}  // namespace kelto
