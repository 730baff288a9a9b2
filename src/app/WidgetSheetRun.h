#pragma once

#include "app/TimedSteps.h"

#include <QDir>
#include <QObject>

#include <memory>

namespace kelto {

class BatteryStore;
class NotchCalendar;
class NotchReminders;
class SystemMonitor;
class WeatherStore;
class WidgetOffers;
class WidgetSheetDrawing;

// The developer's sheet of how the widgets fit their sizes: asks the
// weather to refresh, the calendar and the to-do list to read, the
// batteries to be read and the system monitor to sample (the sheet's views
// are never on a shown page, so they would not ask themselves), waits for
// the live stores to settle,
// writes
// "widgets.txt" (every kind at every size, its frame against its view's
// need), then draws every kind at every size as one grid into
// "widgets.png", and last writes "done.txt". It changes no setting and
// leaves the panel alone. Main thread; failures are skipped.
class WidgetSheetRun : public QObject {
    Q_OBJECT

public:
    // The live stores the sheet wakes; each may be null.
    struct Stores {
        WeatherStore* weather = nullptr;
        NotchCalendar* calendar = nullptr;
        NotchReminders* reminders = nullptr;
        SystemMonitor* monitor = nullptr;
        BatteryStore* batteries = nullptr;
        // The sizes the widgets offer now; null counts as no agent provider
        // shown.
        const WidgetOffers* offers = nullptr;
    };

    // `pace` scales the waits (1: the waits the live stores need).
    WidgetSheetRun(Stores stores, std::unique_ptr<WidgetSheetDrawing> drawing, const QString& folder,
                   double pace = 1.0, QObject* parent = nullptr);
    ~WidgetSheetRun() override;

    void start();

Q_SIGNALS:
    void finished();

private:
    void writeReport();
    void writePicture();
    void write(const QString& name, const QByteArray& data);

    Stores m_stores;
    bool m_sampling = false;
    std::unique_ptr<WidgetSheetDrawing> m_drawing;
    const QDir m_folder;
    TimedSteps m_steps;
};

}  // namespace kelto
