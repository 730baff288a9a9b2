#pragma once

#include "app/TimedSteps.h"
#include "core/settings/KeptSettings.h"
#include "model/harness/FrameTicks.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

class AppServices;
class NotchPanelController;

// Measures the panel's animations: opening and closing (also after idle
// pauses), every side-slot kind closed and beside the open card, the side
// widths, the appearances, the focus timer taking over a side place and
// every page tab, while a timer on the main loop notes each late tick under
// the step in progress. Before, it times one pointer move through the
// panel; after, it checks that the near zone holds the trigger zone, the
// card and the camera housing. With a frames folder it also films four
// transitions as PNG frames. The settings it changes are put back at the
// end. Main thread.
class AnimationBenchRun : public QObject {
    Q_OBJECT

public:
    // `pace` scales every pause (1: the real programme).
    AnimationBenchRun(AppServices& services, const QString& reportPath, std::optional<QString> framesFolder,
                      double pace = 1.0, QObject* parent = nullptr);

    void start();

    static constexpr int pointerMoves = 5000;
    static constexpr int framesPerFilm = 18;

Q_SIGNALS:
    void finished();

private:
    void step(double pause, std::optional<QString> phase, std::function<void()> act);
    void open(bool open);
    void setSlot(NotchSlot kind, const QList<NotchSlotPlace>& places);
    void refresh();
    void measurePointerMove();
    void planOpenings();
    void planSlots();
    void planLooks();
    void planTakeover();
    void planTabs();
    void planFilms();
    void film(const QString& name, std::function<void()> action);
    void finish();
    NotchPanelController& panel() const;

    AppServices& m_services;
    const QString m_reportPath;
    const std::optional<QDir> m_frames;
    TimedSteps m_steps;
    FrameTicks m_ticks;
    KeptSettings m_kept;
    bool m_timerWasRunning = false;
    double m_pointerMoveMicroseconds = 0;
};

}  // namespace kelto
