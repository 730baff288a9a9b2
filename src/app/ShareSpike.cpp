/*
 * Pins the card, turns to the shelf page and then logs the card's and the application's state at
 * set times. start() queues the set-up and show(); show() adds the checks to the same queue while
 * it is running. Without a panel, show() writes one line and queues no checks, so the run ends
 * there.
 */
#include "app/ShareSpike.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/WorkLogRun.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/PanelWindow.h"

#include <QGuiApplication>

namespace kelto {

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

bool applicationActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// Seconds since the card was set up and the wait before each check.
struct Check {
    int label;
    double wait;
};

// `wait` counts from the check before, `label` from show(): 2, then 2 + 8 = 10, then 10 + 20 = 30.
// Changing one wait shifts all later checks, so their labels have to change with it.
constexpr Check checks[] = {{2, 2}, {10, 8}, {30, 20}};

}  // namespace

ShareSpike::ShareSpike(AppServices& services, const QString& logPath, QObject* parent)
    : QObject(parent), m_services(services), m_log(logPath), m_steps(1.0, this) {
    connect(&m_steps, &TimedSteps::finished, this, &ShareSpike::finished);
}

void ShareSpike::start() {
    // Emptied before anything is queued, so the log holds this run alone.
    m_log.clear();
    m_steps.then(3, [this] {
        m_services.notchPanel().setPinned(true, true);
        WorkLogRun::showPageOf(m_services, NotchWidget::Shelf);
    });
    m_steps.then(1, [this] { show(); });
    m_steps.start();
}

void ShareSpike::show() {
    const PanelWindow* window = m_services.notchPanel().panel();
    if (!window) {
        m_log.write(QStringLiteral("kein Panel"));
        return;
    }
    m_log.write(QStringLiteral("nicht verfügbar: dieses System hat kein Teilen-Menü · App aktiv ") +
                flag(applicationActive()));
    for (const Check& next : checks)
        m_steps.then(next.wait, [this, label = next.label] { check(label); });
}

void ShareSpike::check(int label) {
    const bool pinned = m_services.notchPanel().chrome().card().pinned();
    m_log.write(QStringLiteral("nach %1 s: Karte angeheftet ").arg(label) + flag(pinned) +
                QStringLiteral(" · App aktiv ") + flag(applicationActive()));
}

}  // namespace kelto
