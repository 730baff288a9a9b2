#pragma once

#include "model/pages/WidgetSize.h"
#include "model/widgetdata/NotchCalendar.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/calendar/CalendarContext.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace kelto {

class MinuteTicks;
class PressableButton;
class TextStyle;
class WhileShowing;

// The calendar widget at every size: the full list at `large`, the agenda
// board at `largeMedium` and the wide board at `wideLarge`; below them a
// face of today and the next event: a round button with the weekday and the
// day (one cell), the next event as a line (one row), the day over when the
// next event happens (two cells stacked), or the day over the next two
// events (four cells). Without access to the calendars the small faces are
// one button that asks for it. While its page is shown the calendar reloads
// and the faces that show the day follow the clock by the minute.
class CalendarSizes : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kLineSpacing = Spacing::large;
    static constexpr QSizeF kLineBar{3.5, 26};
    static constexpr qreal kHalfSpacing = Spacing::large;
    static constexpr int kHalfFreeLines = 2;
    static constexpr qreal kTallSpacing = Spacing::tiny;
    static constexpr qreal kTallStatusPadding = Spacing::small;
    static constexpr qreal kSmallSpacing = Spacing::medium;
    static constexpr qreal kSmallDaySpacing = Spacing::smallPlus;
    static constexpr int kSmallLines = 2;

    CalendarSizes(WidgetSize size, const CalendarContext& context, QWidget* parent = nullptr);
    ~CalendarSizes() override;


    // When the event happens, as the small faces say it.
    static QString when(const NotchCalendar::Event& event, const QDateTime& now);

    // The full list or the board at the large sizes; none below them.
    QWidget* full() const { return m_full; }
    // Whether the small face is the button that asks for access.
    bool isGated() const { return m_gated; }
    // The clickable parts of the small face, in order: the access button,
    // or the face's button, or one per event line.
    const QList<PressableButton*>& buttons() const { return m_buttons; }
    // The events the face shows now.
    const QList<NotchCalendar::Event>& shown() const { return m_shown; }
    // Whether the minute's redraws run.
    bool isTicking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDateTime now() const;
    std::optional<NotchCalendar::Event> next() const;
    void follow();
    void rebuild();
    void label();
    void place();
    PressableButton* makeGate();
    PressableButton* makeLine(int index, const TextStyle& titleStyle);
    qreal smallHeaderHeight() const;
    qreal lineHeight(const TextStyle& titleStyle) const;
    QString nextHelp(const QString& otherwise) const;
    void paintIconFace(QPainter& painter, const QRectF& frame) const;
    void paintTall(QPainter& painter, const QRectF& frame) const;
    void paintSmallHeader(QPainter& painter) const;
    void paintHalfFree(QPainter& painter) const;
    void paintLine(QPainter& painter, const QRectF& frame, const NotchCalendar::Event& event,
                   const TextStyle& titleStyle) const;

    const WidgetSize m_size;
    const CalendarContext m_context;
    NotchCalendar& m_calendar;
    QWidget* m_full = nullptr;
    QList<PressableButton*> m_buttons;
    QList<NotchCalendar::Event> m_shown;
    bool m_gated = false;
    bool m_built = false;
    MinuteTicks* m_ticks = nullptr;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
