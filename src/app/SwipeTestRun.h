#pragma once

#include "app/TimedSteps.h"
#include "model/harness/SwipeTrace.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelto {

class AppServices;
class NotchPanelController;

// Plays eight named trackpad gestures into the pinned card's own scroll
// handling (drags, flicks with momentum, a diagonal start, a vertical
// scroll), traces every position of the page strip and every change of the
// agents' usage window, judges the page each gesture leaves the strip on
// and writes the verdicts, the turns and the whole trace to a report.
// Presumes five pages or more; changes no setting. Main thread.
class SwipeTestRun : public QObject {
    Q_OBJECT

public:
    // `pace` scales every pause (1: the real gestures).
    SwipeTestRun(AppServices& services, const QString& reportPath, double pace = 1.0, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    // Scroll phase numbers as the gestures write them.
    enum EventPhase { NoPhase = 0, PhaseBegan = 1, PhaseChanged = 2, PhaseEnded = 4, PhaseMayBegin = 128 };
    enum EventMomentum { NoMomentum = 0, MomentumBegan = 1, MomentumChanged = 2, MomentumEnded = 3 };

    void then(double pause, std::function<void()> act);
    // One scroll event, then `pauseAfter` seconds before the next step.
    void event(double dx, double dy, int phase, int momentum, double pauseAfter);
    void scroll(double dx, double dy, int phase, int momentum);
    void flick(double mirror);
    void drag(int steps, double dx, double pause);
    void diagonal();
    void verticalScroll();
    void scene(const QString& name, int expect, const std::function<void()>& gesture);
    void judge(const QString& name, int expect);
    void jumpToFirst(double pause);
    void record();
    void finish();
    NotchPanelController& panel() const;

    AppServices& m_services;
    const QString m_reportPath;
    TimedSteps m_steps;
    double m_pauseBefore = 0;
    SwipeTrace m_trace;
    QStringList m_lines;
    int m_pageBefore = 0;
    QList<QMetaObject::Connection> m_recorders;
};

}  // namespace kelto
