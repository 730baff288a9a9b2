/*
 * Fills a fixed grid with running sessions and then with recent tasks, and keeps it in step with
 * both stores. A change in either store runs the same pass, which works out the wanted entries,
 * takes over old rows that still match, builds the missing ones, deletes the rest and lays out the
 * grid. Clicks and number keys lead from a row to the session mirror or the task tracker. The row
 * list is the shared state: its order is the order of the cells, and resizing places the same rows
 * again without rebuilding them.
 */
#include "ui/widgets/SessionsWidget.h"

#include "core/Localization.h"
#include "model/sessions/AgentSessions.h"
#include "model/panel/NotchChrome.h"
#include "model/tasks/AgentTaskTracker.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/SessionsLiveLine.h"
#include "ui/widgets/SessionsOpening.h"
#include "ui/widgets/SessionsTaskLine.h"

#include <algorithm>

namespace kelto {

SessionsWidget::Grid SessionsWidget::grid(WidgetSize size) {
    switch (size) {
    case WidgetSize::LargeMedium: return {6, 2, true};
    case WidgetSize::WideLarge: return {9, 3, true};
    default: return {3, 1, false};
    }
}

// The signals report later changes only, so the constructor ends with a first pass of its own.
// That pass needs the notice, which the initialiser list has already made.
SessionsWidget::SessionsWidget(WidgetSize size, const SessionsContext& context, QWidget* parent)
    : QWidget(parent),
      m_grid(grid(size)),
      m_context(context),
      m_notice(new EmptyNotice(QStringLiteral("rectangle.stack"), L("Keine Sitzung"),
                               L("Starte Claude Code oder Codex im Terminal"), TextStyle::Design::Default, nullptr,
                               this)) {
    connect(&context.sessions, &AgentSessions::sessionsChanged, this, &SessionsWidget::follow);
    connect(&context.tasks, &AgentTaskTracker::tasksChanged, this, &SessionsWidget::follow);
    // The step's direction carries the number of the session to open.
    connect(&context.chrome.keyboard(), &NotchKeyboardState::sessionKeyChanged, this,
            [this](NotchKeyboardState::WheelStep step) { openNumber(step.direction); });
    m_showing = SessionsOpening::watchWhileShowing(*this, context.sessions, &context.defaults);
    follow();
}

// The watch's stop reaches only the stores; it is let go here all the same,
// before the rows it might outlive.
SessionsWidget::~SessionsWidget() { delete m_showing; }

QList<AgentSession> SessionsWidget::visible() const { return m_context.sessions.sessions().mid(0, m_grid.slots); }

QList<AgentTask> SessionsWidget::recent() const {
    // Six slots with four sessions leave two for tasks; with the grid full the loop below stops
    // before it adds one.
    const qsizetype free = std::max<qsizetype>(m_grid.slots - visible().size(), 0);
    QList<AgentTask> tasks;
    for (const AgentTask& task : m_context.tasks.tasks()) {
        if (tasks.size() >= free)
            break;
        // A running task is skipped without using up a slot; queued and waiting ones are listed
        // like finished ones.
        if (task.state != AgentTask::State::Running)
            tasks << task;
    }
    return tasks;
}

void SessionsWidget::openNumber(int number) {
    // The key signal is connected for the widget's whole life, so a press can arrive while another
    // page is shown.
    if (!PageActivity::isActive(*this))
        return;
    const QList<AgentSession> listed = visible();
    // Numbers count from 1 and the list from 0: 2 opens listed[1], while 0 or a number past the
    // end does nothing.
    if (number >= 1 && number <= listed.size())
        SessionsOpening::open(m_context.mirror, listed[number - 1]);
}

// A row that shows the same entry as before is kept, so its hover plate
// stays lit while the list around it changes.
QWidget* SessionsWidget::rowFor(const AgentSession& session, int number, QList<QWidget*>& spare) {
    for (QWidget* old : spare) {
        auto* line = qobject_cast<SessionsLiveLine*>(old);
        // The number has to match too, so a session that moves from place 1 to place 2 gets a new
        // row.
        if (line && line->session() == session && line->session().agent == session.agent && line->number() == number) {
            // Taking the row out of the spares saves it from deletion in follow(). It changes the
            // list being looped over, so the function must return right after.
            spare.removeOne(old);
            return line;
        }
    }
    auto* line = new SessionsLiveLine(m_context.animator, &m_context.icons, session, number, m_grid.compact,
                                      this);
    // The session is captured by value, as the store's list may change before the click.
    connect(line, &QAbstractButton::clicked, this, [this, session] {
        SessionsOpening::open(m_context.mirror, session);
    });
    return line;
}

// Task rows carry no number, so one is kept even when it moves to another cell.
QWidget* SessionsWidget::rowFor(const AgentTask& task, QList<QWidget*>& spare) {
    for (QWidget* old : spare) {
        auto* line = qobject_cast<SessionsTaskLine*>(old);
        if (line && line->task() == task) {
            spare.removeOne(old);
            return line;
        }
    }
    auto* line = new SessionsTaskLine(m_context.animator, &m_context.icons, m_context.clock, task, this);
    connect(line, &QAbstractButton::clicked, this, [this, agent = task.session.agent, id = task.session.id] {
        m_context.tasks.open(agent, id);
    });
    return line;
}

void SessionsWidget::follow() {
    QList<QWidget*> spare = m_rows;
    QList<QWidget*> rows;
    const QList<AgentSession> sessions = visible();
    for (qsizetype index = 0; index < sessions.size(); ++index)
        rows << rowFor(sessions[index], int(index + 1), spare);
    for (const AgentTask& task : recent())
        rows << rowFor(task, spare);
    // What no entry claimed is deleted at once. Until the next line m_rows still points at those
    // rows, so nothing may read it in between.
    qDeleteAll(spare);
    m_rows = rows;
    m_notice->setVisible(m_rows.isEmpty());
    // A child added to a parent that is already visible stays hidden until it is shown.
    for (QWidget* row : std::as_const(m_rows))
        row->show();
    place();
}

void SessionsWidget::resizeEvent(QResizeEvent*) { place(); }

void SessionsWidget::place() {
    m_notice->setGeometry(rect());
    // The rows' hover plates reach beyond them; the grid leaves that room.
    const QRectF area = QRectF(rect()).adjusted(RowPlate::kReach, 0, -RowPlate::kReach, 0);
    const int columns = m_grid.columns;
    // Three columns have two gaps between them; the width left over is shared equally and never
    // falls below zero.
    const qreal cell = std::max<qreal>((area.width() - (columns - 1) * kColumnSpacing) / columns, 0);
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        // Filled row by row: in three columns, index 4 lands in row 1, column 1, both counted from
        // 0.
        const qsizetype row = index / columns;
        const qsizetype column = index % columns;
        const QRectF frame(area.left() + column * (cell + kColumnSpacing),
                           area.top() + row * (kRowHeight + kRowSpacing), cell, kRowHeight);
        // Edges rounded on their own, so the columns stay equal and the last
        // one ends at the tile's edge.
        const QRectF reach = frame.adjusted(-RowPlate::kReach, 0, RowPlate::kReach, 0);
        // A QRect made from two points includes its bottom right corner, hence the minus one:
        // edges at 0 and 100 give pixels 0 to 99, a width of 100.
        m_rows[index]->setGeometry(QRect(QPoint(qRound(reach.left()), qRound(reach.top())),
                                         QPoint(qRound(reach.right()) - 1, qRound(reach.bottom()) - 1)));
    }
}

}  // namespace kelto
