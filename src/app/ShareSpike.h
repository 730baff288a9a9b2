#pragma once

#include "app/TimedSteps.h"
#include "core/SpikeLog.h"

#include <QObject>

namespace kelto {

class AppServices;

// The probe of sharing from the card: it pins the card open on the shelf
// and writes whether the card stays pinned and the program stays active
// 2, 10 and 30 seconds later. The Linux desktop has no share picker to
// open from the card; the probe says so instead of showing one.
class ShareSpike : public QObject {
    Q_OBJECT

public:
    ShareSpike(AppServices& services, const QString& logPath, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    void show();
    void check(int label);

    AppServices& m_services;
    const SpikeLog m_log;
    TimedSteps m_steps;
};

}  // namespace kelto
