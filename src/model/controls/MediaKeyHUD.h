#pragma once

#include <QObject>

namespace kelto {

// The media-key level display: while it runs it takes the volume, mute and
// brightness keys, changes the level itself and shows it in the notch.
// Main thread only.
class MediaKeyHUD : public QObject {
    Q_OBJECT

public:
    explicit MediaKeyHUD(QObject* parent = nullptr);

    // Starts taking the keys; true while it runs. Without a way to change
    // the levels itself it does not take them at all, so the desktop's own
    // handling of the keys stays intact.
    bool start();
    void stop();
    bool isRunning() const { return m_running; }

private:
    bool m_running = false;
};

}  // namespace kelto
