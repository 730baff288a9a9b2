#pragma once

#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotView.h"

#include <memory>

namespace kelto {

class NotchReminders;
class WhileShowing;

// The number of open reminders beside the notch: a checklist symbol and the
// count, or the count alone where the two do not fit; faint when none is
// open. Reloads the reminders each time it comes on screen.
class RemindersSlot : public SlotView {
    Q_OBJECT

public:
    // `reminders` must outlive the view.
    RemindersSlot(NotchReminders& reminders, const SlotStyle& style, QWidget* parent = nullptr);
    ~RemindersSlot() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SlotRow fullRow() const;
    SlotRow countRow() const;
    QColor ink() const;

    NotchReminders& m_reminders;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
