#pragma once

#include "app/TimedSteps.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kelto {

class NotchPanelController;

// Clicks a list of screen points in the pinned card, each press and release
// handed straight to the panel window (the pointer does not move), and logs
// the page shown before and after each click. The points are those of
// ClickPoints. Main thread; the card stays pinned.
class SentClicksRun : public QObject {
    Q_OBJECT

public:
    using Log = std::function<void(const QString& line)>;

    // `pace` scales every pause (1: the real waits).
    SentClicksRun(NotchPanelController& panel, const QString& points, Log log, double pace = 1.0,
                  QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void finished();

private:
    void click(QPointF point);
    QString section() const;

    NotchPanelController& m_panel;
    const QString m_points;
    const Log m_log;
    TimedSteps m_steps;
};

}  // namespace kelto
