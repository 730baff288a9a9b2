#pragma once

#include "ui/widgets/reminders/RemindersContext.h"

#include "ui/kit/Spacing.h"

#include <QList>
#include <QWidget>

namespace kelto {

class EmptyNotice;
class NoticeChip;
class ReminderAddField;
class TodoLine;

// The full reminders view of the large sizes: the field that adds a
// reminder over the first two open reminders, or over "Nichts mehr offen"
// when none is open. Without access to the task lists it shows instead
// what stands in the way and the one step that may clear it; until the
// task lists first answer it shows nothing. It reloads the reminders each
// time its page comes on show.
class RemindersWidget : public QWidget {
    Q_OBJECT

public:
    // Waiting: the task lists have not said yet whether they may be read.
    enum class State { Waiting, NotAsked, Refused, Open, AllDone };

    static constexpr qreal kSpacing = Spacing::medium;
    static constexpr qreal kRowSpacing = Spacing::tiny;
    static constexpr int kMostRows = 2;
    static constexpr qreal kDoneSpacing = Spacing::small;
    static constexpr qreal kDoneSymbolPoints = 24;
    static constexpr qreal kDoneSymbolOpacity = 0.45;

    RemindersWidget(const RemindersContext& context, QWidget* parent = nullptr);
    ~RemindersWidget() override;


    State state() const;
    // The add field; none without access.
    ReminderAddField* addField() const { return m_field; }
    // The rows shown, in order.
    const QList<TodoLine*>& rows() const { return m_rows; }
    // The access notice; none with access.
    EmptyNotice* notice() const { return m_notice; }
    NoticeChip* chip() const { return m_chip; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void clear();
    void showNotice(State state);
    void showList();
    void syncRows();
    void place();
    QRectF belowField() const;

    const RemindersContext m_context;
    NotchReminders& m_reminders;
    std::optional<State> m_shown;
    bool m_accessKnown;
    EmptyNotice* m_notice = nullptr;
    NoticeChip* m_chip = nullptr;
    ReminderAddField* m_field = nullptr;
    QList<TodoLine*> m_rows;
    QObject* m_showing = nullptr;
};

}  // namespace kelto
