#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace kelto {

// A developer run as a list of steps, each after a pause, on the main
// thread: the application goes on between them. Steps may plan further
// steps while they run, at the end or right after themselves.
class TimedSteps : public QObject {
    Q_OBJECT

public:
    // `pace` scales every pause (1: the pauses a person's eye needs).
    explicit TimedSteps(double pace = 1.0, QObject* parent = nullptr) : QObject(parent), m_pace(pace) {}

    // Adds a step at the end.
    void then(double pause, std::function<void()> act) { m_steps.append({pause, std::move(act)}); }
    // Adds a step to run before everything still planned; while a step
    // runs, steps added so run right after it, the last added first.
    void next(double pause, std::function<void()> act) { m_steps.prepend({pause, std::move(act)}); }
    void clear() { m_steps.clear(); }
    // Runs the steps; `finished` comes after the last.
    void start() { runNext(); }

Q_SIGNALS:
    void finished();

private:
    struct Step {
        double pause = 0;  // seconds before the step
        std::function<void()> act;
    };

    void runNext();

    const double m_pace;
    QList<Step> m_steps;
};

}  // namespace kelto
