/*
 * Shows a checklist symbol with the number of reminders. The list is reloaded each time the view
 * comes on screen, and itemsChanged leads to follow(). The rows are built from the current items
 * whenever they are needed, so no count is stored here.
 */
#include "ui/slots/RemindersSlot.h"

#include "core/Symbols.h"
#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>

namespace kelto {

RemindersSlot::RemindersSlot(NotchReminders& reminders, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_reminders(reminders) {
    connect(&m_reminders, &NotchReminders::itemsChanged, this, &RemindersSlot::follow);
    // The hide callback is empty because showing starts nothing that would have to be stopped.
    m_showing = std::make_unique<WhileShowing>(*this, [this] { m_reminders.reload(); }, [] {});
}

RemindersSlot::~RemindersSlot() = default;

QColor RemindersSlot::ink() const {
    return slotInk(style().ink, m_reminders.items().isEmpty() ? 0.35 : 0.9);
}

SlotRow RemindersSlot::fullRow() const {
    SlotRow row;
    row.symbol(SymbolName("checklist"), style().base - 1, ink());
    // An empty list shows the fainter symbol without a "0".
    const qsizetype count = m_reminders.items().size();
    if (count >= 1)
        row.text(QString::number(count), TextStyle(style().base, QFont::DemiBold).withMonospacedDigits(), ink());
    return row;
}

// The fallback for narrow views. With no items it is an empty row.
SlotRow RemindersSlot::countRow() const {
    SlotRow row;
    const qsizetype count = m_reminders.items().size();
    if (count >= 1)
        row.text(QString::number(count), TextStyle(style().base, QFont::DemiBold).withMonospacedDigits(), ink());
    return row;
}

QSize RemindersSlot::sizeHint() const {
    return fullRow().hint(*this);
}

void RemindersSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half point of tolerance below absorbs fractions: a row 30.4 wide still counts as fitting
    // in 30, one of 30.6 does not.
    const SlotRow full = fullRow();
    // The symbol and count stay at their ideal size; where they do not fit
    // the count stands alone.
    if (full.idealSize(*this).width() <= width() + 0.5)
        full.draw(painter, rect());
    else
        countRow().draw(painter, rect());
}

}  // namespace kelto
