/*
 * Refreshes the stores it was given, waits, then writes a text report on the widgets, a picture of
 * their grid and a closing done.txt into the folder. start() queues both stages on TimedSteps,
 * whose finished signal is passed on as this object's own.
 */
#include "app/WidgetSheetRun.h"

#include "model/batteries/BatteryStore.h"
#include "model/devtools/WidgetSheetDrawing.h"
#include "model/devtools/WidgetSheetReport.h"
#include "model/weather/WeatherStore.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "model/widgetdata/SystemMonitor.h"

#include <QBuffer>
#include <QSaveFile>

namespace kelto {

WidgetSheetRun::WidgetSheetRun(Stores stores, std::unique_ptr<WidgetSheetDrawing> drawing, const QString& folder,
                               double pace, QObject* parent)
    : QObject(parent), m_stores(stores), m_drawing(std::move(drawing)), m_folder(folder), m_steps(pace) {
    connect(&m_steps, &TimedSteps::finished, this, &WidgetSheetRun::finished);
}

WidgetSheetRun::~WidgetSheetRun() {
    // Stops only sampling that this run started; without a monitor the flag is never set.
    if (m_sampling)
        m_stores.monitor->stop();
}

void WidgetSheetRun::start() {
    QDir().mkpath(m_folder.path());
    if (m_stores.weather)
        m_stores.weather->refreshIfNeeded();
    if (m_stores.calendar)
        m_stores.calendar->reload();
    if (m_stores.reminders)
        m_stores.reminders->reload();
    if (m_stores.batteries)
        m_stores.batteries->refresh();
    if (m_stores.monitor && !m_sampling) {
        m_stores.monitor->start();
        m_sampling = true;
    }
    // The pause gives the refreshes above time to bring in data; at pace 0.5 it lasts 2 seconds.
    m_steps.then(4, [this] {
        writeReport();
        m_drawing->buildGrid();
    });
    m_steps.then(2, [this] {
        // done.txt is written last, so whoever waits for it knows both other outputs have been
        // attempted; a null picture leaves widgets.png out.
        writePicture();
        write(QStringLiteral("done.txt"), QByteArrayLiteral("done"));
    });
    m_steps.start();
}

void WidgetSheetRun::writeReport() {
    const WidgetOffers offers = m_stores.offers ? *m_stores.offers : WidgetOffers();
    const QString report = WidgetSheetReport::text(
        offers, [this](NotchWidget widget, WidgetSize size) { return m_drawing->need(widget, size); });
    write(QStringLiteral("widgets.txt"), report.toUtf8());
}

void WidgetSheetRun::writePicture() {
    const QImage picture = m_drawing->gridPicture();
    if (picture.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.save(&buffer, "PNG"))
        write(QStringLiteral("widgets.png"), png);
}

void WidgetSheetRun::write(const QString& name, const QByteArray& data) {
    // QSaveFile puts the file in place at commit, so a reader does not find it half written.
    QSaveFile file(m_folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(data);
        file.commit();
    }
}

}  // namespace kelto
