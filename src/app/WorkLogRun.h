#pragma once

#include "app/TimedSteps.h"
#include "core/SpikeLog.h"
#include "model/pages/NotchWidget.h"

#include <QObject>

namespace kelto {

class AppServices;

// Moves the live panel through timed phases (closed and idle, open on the
// agents, on the shelf, on the copied items, closed again) and writes for
// each phase how often each work item was noted during it, one line per
// phase, into the log file. The long phases last `phaseSeconds`, the
// others a fixed time. Main thread; the program keeps running.
class WorkLogRun : public QObject {
    Q_OBJECT

public:
    WorkLogRun(AppServices& services, const QString& logPath, double phaseSeconds, QObject* parent = nullptr);

    void start();

    // The card shows the first stored page holding `widget`; nothing when
    // no page holds it.
    static void showPageOf(AppServices& services, NotchWidget widget);

Q_SIGNALS:
    void finished();

private:
    void phase(const QString& name, double seconds, std::function<void()> before = {});
    void shown();

    AppServices& m_services;
    const SpikeLog m_log;
    const double m_phaseSeconds;
    TimedSteps m_steps;
};

}  // namespace kelto
