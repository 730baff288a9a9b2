#pragma once

#include "app/TimedSteps.h"
#include "model/harness/FrameTicks.h"

#include <QObject>
#include <QString>

namespace kelto {

class AppServices;
class NotchPanelController;

// Plays a fixed programme on the live panel (hover open and closed, pin,
// three drags of the page strip, jumps and wheel steps between sections,
// steps of the agents' usage window, unpin, hover cycles, file drags and
// shelf landings) while the frame-tick sampler watches the main thread,
// and writes the sampler's report. Checks nothing; main thread.
class SwipeBenchRun : public QObject {
    Q_OBJECT

public:
    // `pace` scales every pause (1: the real programme).
    SwipeBenchRun(AppServices& services, const QString& reportPath, double pace = 1.0, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    void step(double pause, std::function<QString()> phase, std::function<void()> act);
    void hover(bool open);
    void dragPass(int pass);
    void finish();
    NotchPanelController& panel() const;

    AppServices& m_services;
    const QString m_reportPath;
    TimedSteps m_steps;
    FrameTicks m_ticks;
};

}  // namespace kelto
