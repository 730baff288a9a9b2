#pragma once

#include "model/batteries/BatteryHistory.h"

#include "ui/kit/Spacing.h"

#include <QDateTime>
#include <QTimeZone>
#include <QWidget>

#include <optional>

namespace kelto {

// Today's course of the internal battery: one bar per hour that has
// samples (green where it charged), over the whole calendar day on a fixed
// 0–100 scale, with "Heute" and today's consumption above and a legend (or
// the note that the history could not be saved) below. Pointing at an hour
// shows its level in the header and marks its bar. Hours without samples
// stay empty.
class BatteryDayChart : public QWidget {
    Q_OBJECT

public:
    explicit BatteryDayChart(QWidget* parent = nullptr);

    static constexpr qreal chartHeight = 85;
    static constexpr qreal spacing = Spacing::small;

    void setInputs(const BatteryHistory& history, const QDateTime& date, bool saveFailed);
    // The time pointed at, as the pointer would choose it.
    void select(const std::optional<QDateTime>& time);

    // The hour pointed at, when it has samples.
    std::optional<BatteryHistory::Hour> selected() const;
    QString headerText() const;
    QString footnote() const;
    QList<BatteryHistory::Hour> hours() const { return m_history.hours(m_date, zone()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Day {
        QDateTime start;
        QDateTime end;
    };
    static QTimeZone zone();
    Day day() const;
    QRectF headerFrame() const;
    QRectF plotFrame() const;
    QRectF footnoteFrame() const;
    qreal xOf(const QDateTime& time, const QRectF& plot) const;
    void paintGrid(QPainter& painter, const QRectF& plot) const;
    void paintBars(QPainter& painter, const QRectF& plot) const;
    void paintHourLabels(QPainter& painter, const QRectF& plot) const;

    BatteryHistory m_history;
    QDateTime m_date;
    bool m_saveFailed = false;
    std::optional<QDateTime> m_selectedDate;
};

}  // namespace kelto
