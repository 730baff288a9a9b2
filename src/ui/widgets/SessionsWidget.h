#pragma once

#include "model/pages/WidgetSize.h"
#include "model/panel/NotchKeyboardState.h"
#include "model/sessions/AgentSession.h"
#include "model/tasks/AgentTask.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/SessionsContext.h"

#include <QList>
#include <QWidget>

namespace kelto {

class EmptyNotice;

// The full sessions list of a large tile: the running agent sessions (the
// most recently started first), then, in the slots they leave free, the
// newest tasks that are not running. Three slots in one column, six in two
// or nine in three, filled row by row. A click on a session opens its
// project in the session mirror, the number keys 1 to 9 open the numbered
// session while the page is shown, and a click on a task opens its
// transcript. While its page is shown the session watch rescans closely.
class SessionsWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kColumnSpacing = Spacing::xxLarge;
    static constexpr qreal kRowSpacing = Spacing::medium;
    static constexpr qreal kRowHeight = 38;

    struct Grid {
        int slots;
        int columns;
        bool compact;
    };
    // The slots, columns and row form of a size; the small sizes are drawn
    // as `large`.
    static Grid grid(WidgetSize size);

    SessionsWidget(WidgetSize size, const SessionsContext& context, QWidget* parent = nullptr);
    ~SessionsWidget() override;

    // The running sessions listed, at most one per slot.
    QList<AgentSession> visible() const;
    // The tasks that are not running, in the slots the sessions leave free.
    QList<AgentTask> recent() const;

    // The rows in the order of the grid: sessions first, then tasks.
    const QList<QWidget*>& rows() const { return m_rows; }
    // The empty notice, shown while nothing is listed.
    EmptyNotice* notice() const { return m_notice; }

    // Opens the n-th listed session (from 1) while the page is shown;
    // anything else is ignored.
    void openNumber(int number);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    QWidget* rowFor(const AgentSession& session, int number, QList<QWidget*>& spare);
    QWidget* rowFor(const AgentTask& task, QList<QWidget*>& spare);
    void place();

    const Grid m_grid;
    const SessionsContext m_context;
    EmptyNotice* m_notice;
    QList<QWidget*> m_rows;
    QObject* m_showing = nullptr;
};

}  // namespace kelto
