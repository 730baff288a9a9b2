#pragma once

#include "model/widgetdata/NotchCalendar.h"
#include "ui/widgets/calendar/CalendarContext.h"

#include "ui/kit/Spacing.h"

#include <QAbstractButton>

namespace kelto {

class PressableButton;
class RowPlate;

// One event of the calendar list: a bar of its calendar's colour, its title
// over when it happens (orange while it runs), and a "Beitreten" button when
// it has a meeting link. A click on the row opens the calendar application;
// the button opens the link.
class EventLine : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 38;
    static constexpr qreal kSpacing = Spacing::xLarge;
    static constexpr QSizeF kBar{4, 32};
    static constexpr qreal kLineGap = Spacing::hairline;
    static constexpr qreal kJoinHeight = 24;
    static constexpr qreal kJoinPadding = Spacing::xLarge;

    EventLine(const CalendarContext& context, const NotchCalendar::Event& event, QWidget* parent = nullptr);

    const NotchCalendar::Event& event() const { return m_event; }
    // When the event happens, seen from now.
    QString when() const;
    // The join button; none without a meeting link.
    PressableButton* joinButton() const { return m_join; }
    const RowPlate& plate() const { return *m_plate; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDateTime now() const;

    const CalendarContext m_context;
    const NotchCalendar::Event m_event;
    RowPlate* m_plate;
    PressableButton* m_join = nullptr;
};

}  // namespace kelto
