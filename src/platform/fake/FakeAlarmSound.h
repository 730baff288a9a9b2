#pragma once

#include "platform/AlarmSound.h"

#include <QStringList>

namespace kelto {

// An alarm sound that counts its plays. Its sound theme holds every event
// of eventIds() unless the test takes some away; it follows the backends'
// fallback rule (playFirstInTheme) and reports at once, before play()
// returns.
class FakeAlarmSound : public AlarmSound {
    Q_OBJECT

public:
    // The events the theme has a sound for.
    void setThemeSounds(QStringList eventIds) { m_theme = std::move(eventIds); }
    // A failing sound server: nothing plays, whatever the theme has.
    void setFailing(bool failing) { m_failing = failing; }

    void play(const QString& description) override;

    // How often play() was called.
    int plays() const { return int(m_descriptions.size()); }
    // The description of each play.
    QStringList descriptions() const { return m_descriptions; }
    // What each play sounded: an event, or an empty text for none.
    QStringList soundedEvents() const { return m_sounded; }
    // Every event looked up, in order, across all plays.
    QStringList triedEvents() const { return m_tried; }

private:
    QStringList m_theme = eventIds();
    bool m_failing = false;
    QStringList m_descriptions;
    QStringList m_sounded;
    QStringList m_tried;
};

}  // namespace kelto
