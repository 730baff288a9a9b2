/*
 * Turns the state of the reminders store into child widgets and keeps the two in step. Changes of
 * the items or of the access both end in follow(), which derives the state, builds or removes
 * children for it, lays them out and repaints. The notice and the field with its rows exclude each
 * other, and while waiting there is neither. "Nichts mehr offen" has no child of its own:
 * paintEvent() draws it below the field. Rows are matched to reminders by id, so that a reload
 * does not disturb a row in use.
 */
#include "ui/widgets/reminders/RemindersWidget.h"

#include "core/Localization.h"
#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/WhileShowing.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/reminders/ReminderAddField.h"
#include "ui/widgets/reminders/RemindersAccess.h"
#include "ui/widgets/reminders/TodoLine.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace kelto {

// An access that is already settled counts as known at once; only NotDetermined leaves the view
// waiting for accessChanged. The initialiser reads m_reminders, so that member has to stay
// declared before m_accessKnown.
RemindersWidget::RemindersWidget(const RemindersContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_reminders(context.reminders),
      m_accessKnown(m_reminders.access() != EventStore::Access::NotDetermined) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_reminders, &NotchReminders::itemsChanged, this, &RemindersWidget::follow);
    // The access is read in the background: "not determined" from before
    // the first answer would offer to ask for a permission that may well
    // be given.
    connect(&m_reminders, &NotchReminders::accessChanged, this, [this] {
        m_accessKnown = true;
        follow();
    });
    NotchReminders* reminders = &m_reminders;
    m_showing = new WhileShowing(*this, [reminders] { reminders->reload(); }, {});
    // Shows what the store already holds, without waiting for its next signal.
    follow();
}

// The watcher was given this widget, so it goes while the widget's members and its QWidget part
// are still whole.
RemindersWidget::~RemindersWidget() { delete m_showing; }

// m_accessKnown never falls back to false, so a NotDetermined read after the first answer means
// that the user has not been asked. Every access other than that and FullAccess counts as refused.
RemindersWidget::State RemindersWidget::state() const {
    if (!m_accessKnown)
        return State::Waiting;
    switch (m_reminders.access()) {
    case EventStore::Access::NotDetermined: return State::NotAsked;
    case EventStore::Access::FullAccess: return m_reminders.items().isEmpty() ? State::AllDone : State::Open;
    default: return State::Refused;
    }
}

// The list is synced on every call, since the items can change while the state stays Open. A
// notice is built only when the state differs from m_shown, so a mere change of items leaves it
// and its chip in place. m_shown starts empty and therefore differs from any first state.
void RemindersWidget::follow() {
    const State now = state();
    const bool withAccess = now == State::Open || now == State::AllDone;
    if (withAccess)
        showList();
    else if (now == State::Waiting)
        clear();
    else if (m_shown != now)
        showNotice(now);
    // Set only after the comparison above; paintEvent() reads it too, so what is painted matches
    // the children just built.
    m_shown = now;
    place();
    update();
}

// Harmless when nothing is built, as deleting null does nothing. The chip is only forgotten, not
// deleted, because it was handed to the notice.
void RemindersWidget::clear() {
    delete m_field;
    m_field = nullptr;
    qDeleteAll(m_rows);
    // qDeleteAll leaves the dangling pointers in the list, so it has to be emptied as well.
    m_rows.clear();
    delete m_notice;
    m_notice = nullptr;
    m_chip = nullptr;
}

void RemindersWidget::showNotice(State state) {
    clear();
    const bool refused = state == State::Refused;
    const bool toSettings = refused && RemindersAccess::hasSettingsPane();
    // Only the title depends on the settings pane; the chip runs the same RemindersAccess::ask()
    // under either title.
    const QString chipTitle = toSettings ? L("Systemeinstellungen öffnen") : L("Zugriff erlauben");
    m_chip = new NoticeChip(m_context.animator, chipTitle, std::nullopt, TextStyle::Design::Default,
                            [this] { RemindersAccess::ask(m_reminders, m_context); });
    // A Linux desktop refuses only by its calendar service not answering:
    // the notice says so, since no settings can change that.
    const QString subtitle = refused && m_reminders.access() == EventStore::Access::Restricted && !toSettings
                                 ? L("Der Kalenderdienst (Evolution Data Server) antwortet nicht.")
                                 : QString();
    m_notice = new EmptyNotice(QStringLiteral("checklist"),
                               refused ? L("Kein Zugriff auf Erinnerungen")
                                       : L("kelto braucht Zugriff auf deine Erinnerungen"),
                               subtitle, TextStyle::Design::Default, m_chip, this);
    // Qt keeps a child hidden when it is added to a parent that is already visible, hence the
    // explicit show() here and for the field and rows.
    m_notice->show();
}

void RemindersWidget::showList() {
    if (m_notice) {
        delete m_notice;
        m_notice = nullptr;
        m_chip = nullptr;
    }
    // The field is kept from one call to the next, so a reload does not throw away what is being
    // typed.
    if (!m_field) {
        m_field = new ReminderAddField(m_reminders, &m_context.chrome, m_context.releaseKeyboard, this);
        m_field->show();
    }
    syncRows();
}

// Rows follow the reminders by identity: a row whose reminder is still
// shown keeps its tick while its completion is under way.
void RemindersWidget::syncRows() {
    // With fewer reminders than kMostRows the list is just shorter; with none, every row is
    // deleted below.
    const QList<NotchReminders::Item> shown = m_reminders.items().mid(0, kMostRows);
    QList<TodoLine*> rows;
    for (const NotchReminders::Item& item : shown) {
        const auto kept = std::find_if(m_rows.begin(), m_rows.end(),
                                       [&](const TodoLine* row) { return row->item().id == item.id; });
        if (kept != m_rows.end()) {
            (*kept)->setItem(item);
            rows << *kept;
            // A kept row leaves m_rows, so what remains there after the loop are the rows to
            // delete. With rows A, B and reminders B, C, row B is reused, C is built and A is
            // deleted. The erase must follow the last use of `kept`, which it invalidates.
            m_rows.erase(kept);
            continue;
        }
        auto* row = new TodoLine(m_reminders, m_context.clock, m_context.animator, item, this);
        row->show();
        rows << row;
    }
    qDeleteAll(m_rows);
    m_rows = rows;
}

void RemindersWidget::resizeEvent(QResizeEvent*) { place(); }

QRectF RemindersWidget::belowField() const {
    const qreal top = ReminderAddField::kHeight + kSpacing;
    return QRectF(0, top, width(), std::max<qreal>(height() - top, 0));
}

void RemindersWidget::place() {
    if (m_notice)
        m_notice->setGeometry(rect());
    // Without a field there are no rows either: showList() makes the field first and clear()
    // removes both.
    if (!m_field)
        return;
    m_field->setGeometry(QRectF(0, 0, width(), ReminderAddField::kHeight).toAlignedRect());
    qreal top = belowField().top();
    for (TodoLine* row : std::as_const(m_rows)) {
        row->setGeometry(QRectF(0, top, width(), TodoLine::kHeight).toAlignedRect());
        top += TodoLine::kHeight + kRowSpacing;
    }
}

void RemindersWidget::paintEvent(QPaintEvent*) {
    if (m_shown != State::AllDone)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SymbolStyle symbol(kDoneSymbolPoints);
    const qreal title = WidgetInk::title.lineHeight(*this);
    const QRectF area = belowField();
    // Symbol, gap and title are centred as one block: 60 points of them around a centre at 100
    // start at 70.
    const qreal top = area.center().y() - (symbol.side() + kDoneSpacing + title) / 2;
    symbol.draw(painter, QRectF(area.left(), top, area.width(), symbol.side()), QStringLiteral("checkmark.circle"),
                Ink::white(kDoneSymbolOpacity));
    WidgetInk::title.drawLine(painter, QRectF(area.left(), top + symbol.side() + kDoneSpacing, area.width(), title),
                              L("Nichts mehr offen"), WidgetInk::primary());
}

}  // namespace kelto
