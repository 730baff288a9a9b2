#pragma once

#include "app/TimedSteps.h"

#include <QDir>
#include <QObject>

#include <memory>

namespace kelto {

class WeatherStore;
class WidgetSheetDrawing;

// The developer's sheet of how the widgets fit their sizes: asks the
// weather to refresh, waits for the live stores to settle, writes
// "widgets.txt" (every kind at every size, its frame against its view's
// need), then draws every kind at every size as one grid into
// "widgets.png", and last writes "done.txt". It changes no setting and
// leaves the panel alone. Main thread; failures are skipped.
class WidgetSheetRun : public QObject {
    Q_OBJECT

public:
    // `weather` may be null. `pace` scales the waits (1: the waits the live
    // stores need).
    WidgetSheetRun(WeatherStore* weather, std::unique_ptr<WidgetSheetDrawing> drawing, const QString& folder,
                   double pace = 1.0, QObject* parent = nullptr);
    ~WidgetSheetRun() override;

    void start();

Q_SIGNALS:
    void finished();

private:
    void writeReport();
    void writePicture();
    void write(const QString& name, const QByteArray& data);

    WeatherStore* m_weather;
    std::unique_ptr<WidgetSheetDrawing> m_drawing;
    const QDir m_folder;
    TimedSteps m_steps;
};

}  // namespace kelto
