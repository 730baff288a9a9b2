/*
 * Pairs a child TickOffButton with a title painted by the row itself. The item lives in the
 * button, which item() reads, and a changed tick repaints the row so that the title follows it.
 */
#include "ui/widgets/reminders/TodoTick.h"

#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"
#include "ui/widgets/reminders/ReminderTitle.h"
#include "ui/widgets/reminders/TickOffButton.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr TextStyle todoTickTitleStyle = TextRole::callout.withWeight(QFont::DemiBold);

}  // namespace

TodoTick::TodoTick(NotchReminders& reminders, const Clock& clock, Animator& animator,
                   const NotchReminders::Item& item, QWidget* parent)
    : QWidget(parent),
      m_tick(new TickOffButton(reminders, clock, animator, item, kTickPoints, kTickSide, this)) {
    connect(m_tick, &TickOffButton::doneChanged, this, qOverload<>(&QWidget::update));
}

const NotchReminders::Item& TodoTick::item() const { return m_tick->item(); }

// The button repaints only itself, so the row needs its own update for a changed title.
void TodoTick::setItem(const NotchReminders::Item& item) {
    m_tick->setItem(item);
    update();
}

QSize TodoTick::sizeHint() const { return QSize(int(kTickSide), int(kHeight)); }

void TodoTick::resizeEvent(QResizeEvent*) {
    // At the row's own height of 30 the 22-point circle starts at 4.
    m_tick->setGeometry(QRectF(0, (height() - kTickSide) / 2, kTickSide, kTickSide).toAlignedRect());
}

void TodoTick::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = kTickSide + kSpacing;
    // The title gets the full height and what width is left after circle and gap, at least 0.
    ReminderTitle::paint(painter, QRectF(left, 0, std::max<qreal>(width() - left, 0), height()), todoTickTitleStyle,
                         item().title, m_tick->isDone(), SizeInk::primary());
}

}  // namespace kelto
