#pragma once

#include "app/TimedSteps.h"
#include "model/harness/ClickTestReport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWindow>

#include <optional>

namespace kelto {

class ArrangeTargets;

class NotchPanelController;
class SyntheticInput;

// Clicks the open card the way a person's mouse does, with real input
// events: the gear (does a new window come up?) and then every 8 pt along
// the tab row (which pages does the card reach?). Writes the report of
// ClickTestReport, puts the pointer back and leaves the card closed. Main
// thread.
class ClickTestRun : public QObject {
    Q_OBJECT

public:
    // `pace` scales every pause (1: the real waits).
    ClickTestRun(NotchPanelController& panel, SyntheticInput& input, const QString& reportPath, double pace = 1.0,
                 QObject* parent = nullptr);

    void start();

    // Where the run clicks, in Qt's global coordinates: the gear, then the
    // tab row's points in order, all from the open card's frame.
    struct Points {
        QPointF gear;
        QList<QPointF> tabs;
    };
    static Points points(const QRectF& qtCard);
    // The points moved onto the tab pill whose gear and page tabs the
    // targets hold (in the panel window, whose top left is `windowOrigin`);
    // of the tab row only the points over the page tabs are kept.
    static Points onPill(Points points, const ArrangeTargets& targets, QPointF windowOrigin);
    // The height of the pill's page tabs (or, without them, of its gear) in
    // Qt's global coordinates; none while the pill reported neither.
    static std::optional<double> tabRow(const ArrangeTargets& targets, QPointF windowOrigin);

Q_SIGNALS:
    void finished();

private:
    void followPill();
    void tap(QPointF point);
    void checkGear();
    void sweep(int index);
    void finish();

    NotchPanelController& m_panel;
    SyntheticInput& m_input;
    const QString m_reportPath;
    TimedSteps m_steps;
    Points m_points;
    QPointF m_savedPointer;
    QList<QPointer<QWindow>> m_windowsBefore;
    QString m_previousSection;
    ClickTestReport m_report;
};

}  // namespace kelto
