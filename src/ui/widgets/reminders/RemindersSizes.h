#pragma once

#include "model/pages/WidgetSize.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/reminders/RemindersContext.h"

#include <QList>
#include <QWidget>

namespace kelto {

class RemindersWidget;
class SymbolButton;
class TodoTick;

// The reminders widget at every size: the full view at the three large
// sizes; below them a compact face of the open reminders: a ring with their
// number that opens the to-do application (one cell, and over "offen" in
// two cells stacked), the first reminder with the number of the others
// (one row), or the first three (four cells), each with its tick-off
// circle; "Nichts mehr offen" when none is. Without access every small
// face is one button that asks for it. The reminders reload each time the
// page comes on show.
class RemindersSizes : public QWidget {
    Q_OBJECT

public:
    // Waiting: nothing, until the task lists first say whether they may be
    // read.
    enum class Face { Full, Waiting, Access, Count, Rows, AllDone };

    static constexpr qreal kLine = 3.5;
    static constexpr qreal kRingOpacity = 0.5;
    static constexpr qreal kMarkPoints = 8;
    static constexpr qreal kMarkLift = 3;
    static constexpr qreal kAccessPoints = 20;
    static constexpr qreal kAccessOpacity = 0.55;
    static constexpr qreal kTallRing = 52;
    static constexpr qreal kTallSpacing = Spacing::large;
    static constexpr qreal kRowSpacing = Spacing::tiny;
    static constexpr int kMostRows = 3;
    static constexpr qreal kDoneSpacing = Spacing::large;
    static constexpr qreal kDonePoints = 20;
    static constexpr qreal kDoneOpacity = 0.45;
    static constexpr qreal kDoneMinimumScale = 0.8;

    RemindersSizes(WidgetSize size, const RemindersContext& context, QWidget* parent = nullptr);
    ~RemindersSizes() override;

    Face face() const { return m_face; }
    // The full view at the large sizes; none below them.
    RemindersWidget* full() const { return m_full; }
    // The access or count button; none at the other faces.
    SymbolButton* button() const { return m_button; }
    // The reminder rows shown, in order.
    const QList<TodoTick*>& rows() const { return m_rows; }
    // "+3" after the first reminder at one row; empty when there are no
    // others or at other sizes.
    QString othersText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Face chooseFace() const;
    void follow();
    void showButton(Face face);
    void syncRows();
    void place();
    void paintCount(QPainter& painter, const QRectF& frame) const;
    void paintAllDone(QPainter& painter) const;
    QRectF tallWordFrame() const;
    qreal othersWidth() const;

    const WidgetSize m_size;
    const RemindersContext m_context;
    NotchReminders& m_reminders;
    Face m_face = Face::Full;
    bool m_accessKnown;
    RemindersWidget* m_full = nullptr;
    SymbolButton* m_button = nullptr;
    QList<TodoTick*> m_rows;
    QObject* m_showing = nullptr;
};

}  // namespace kelto
