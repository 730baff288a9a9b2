#pragma once

#include "model/panel/NotchPanelController.h"

#include <QObject>

namespace kelto {

class AppServices;

// The order in which the long-lived services start: the stored values are
// brought up to date, the task tracker and the status object are linked,
// the panel's window is asked for, and what the panel's first frame does
// not need starts once the event loop turns, after the map. Main thread only.
class StartSequence : public QObject {
    Q_OBJECT

public:
    // `services` owns the sequence and outlives it.
    explicit StartSequence(AppServices& services, QObject* parent = nullptr);

    // Makes the panel's window; without one the panel has no window. The
    // view layer sets it before start().
    void setPanelWindowFactory(NotchPanelController::WindowFactory factory) {
        m_makePanelWindow = std::move(factory);
    }

    // Starts everything once; later calls do nothing.
    void start();
    bool started() const { return m_started; }

private:
    void startTaskTracker();
    void showNotchPanel();
    // What starts once the panel's window is on its way to the screen.
    void startBehindPanel();
    void startSystemWatches();
    void warmSideSlotReadings();

    AppServices& m_services;
    bool m_started = false;
    NotchPanelController::WindowFactory m_makePanelWindow;
};

}  // namespace kelto
