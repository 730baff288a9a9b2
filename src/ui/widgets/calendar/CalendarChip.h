#pragma once

#include "model/widgetdata/NotchCalendar.h"
#include "ui/widgets/calendar/CalendarContext.h"

#include "ui/kit/Spacing.h"

#include <QAbstractButton>

namespace kelto {

class Animator;
class PressableStyle;

// One event of the agenda board as a capsule 22 points high: its start time
// on the 24-hour clock (a dot of its calendar's colour for an all-day event)
// and its title, on the calendar's colour (translucent white for an all-day
// event). A click joins its meeting when it has a link and otherwise opens
// the calendar application.
class CalendarChip : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 22;
    static constexpr qreal kPadding = Spacing::largePlus;
    static constexpr qreal kSpacing = Spacing::medium;
    static constexpr qreal kDot = 8;

    CalendarChip(const CalendarContext& context, const NotchCalendar::Event& event, QWidget* parent = nullptr);

    const NotchCalendar::Event& event() const { return m_event; }
    // Whether a colour is light enough for dark text: its relative
    // luminance is above 0.18. A colour with no sRGB form is not.
    static bool isLight(const QColor& color);
    // The colour of the chip's texts.
    QColor textColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    const CalendarContext m_context;
    const NotchCalendar::Event m_event;
    PressableStyle* m_press;
};

}  // namespace kelto
