/*
 * Builds the sessions widget, or one of its rows, on a test rig with invented sessions and tasks,
 * then checks what it lists, where the rows lie, what they paint and what opening them does.
 * Sessions are handed to the rig when it is constructed, tasks are published to it afterwards, and
 * the widget draws on both through the rig's context. Effects are read back from the rig: the
 * mirror's filter and the counters for windows brought forward and tasks opened. Qt Test runs a
 * slot once per row of the matching _data slot, and each run builds a fresh rig, so counts do not
 * carry over.
 */
#include "SessionsRig.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/widgets/SessionsLiveLine.h"
#include "ui/widgets/SessionsTaskLine.h"
#include "ui/widgets/SessionsWidget.h"

#include <QTest>

using namespace kelto;
using test::finishedTask;
using test::runningSession;
using test::SessionsRig;
using State = AgentTask::State;

namespace {

// Numbers start at 1 and the agents alternate: odd sessions are idle with the first agent, even
// ones busy with the second. The click test relies on this when it expects /work/s2 to open for
// Codex.
QList<AgentSession> manySessions(int count) {
    QList<AgentSession> list;
    for (int index = 1; index <= count; ++index)
        list << runningSession(index, index % 2 ? QStringLiteral("Claude") : QStringLiteral("Codex"),
                               QStringLiteral("/work/s%1").arg(index), index % 2 == 0);
    return list;
}

// Newest first: t1 changed a minute ago, t2 two minutes ago, and so on.
QList<AgentTask> tasksIn(const QList<State>& states, const QDateTime& now) {
    QList<AgentTask> tasks;
    // The id is the position in the list of states, counted from 1, and so is the age in minutes.
    // Running tasks use up a number too, so an expected "t2" means the second state given, not the
    // second row listed.
    for (qsizetype index = 0; index < states.size(); ++index)
        tasks << finishedTask(QStringLiteral("t%1").arg(index + 1), states[index], int(index + 1), now);
    return tasks;
}

// Turns the rows into text that can be compared: a session becomes "number:folder", a task its id.
// A row of neither type adds nothing, so it shows up as a missing entry in the comparison.
QStringList listed(const SessionsWidget& view) {
    QStringList rows;
    for (QWidget* row : view.rows()) {
        if (auto* line = qobject_cast<SessionsLiveLine*>(row))
            rows << QStringLiteral("%1:%2").arg(line->number()).arg(line->session().folder);
        else if (auto* task = qobject_cast<SessionsTaskLine*>(row))
            rows << task->task().session.id;
    }
    return rows;
}

QSize largeTile(WidgetSize size) {
    switch (size) {
    case WidgetSize::LargeMedium: return {420, 200};
    case WidgetSize::WideLarge: return {640, 200};
    default: return {220, 200};
    }
}

}  // namespace

// The full sessions list: which sessions and tasks fill the slots, how the
// grid lies, what the rows draw, and where clicks and number keys lead.
class SessionsWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runningSessionsComeFirstThenTasksNotRunning_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<QList<State>>("tasks");
        QTest::addColumn<QStringList>("rows");
        // None of these is Running, so each could be listed; which ones appear depends on the
        // slots the sessions leave free.
        const QList<State> five{State::Completed, State::Failed, State::Cancelled, State::WaitingForInput,
                                State::Queued};
        QTest::newRow("large: two sessions, then the newest task")
            << int(WidgetSize::Large) << 2 << five << QStringList{"1:/work/s1", "2:/work/s2", "t1"};
        // The large size has three slots, so the fourth session and all five tasks drop out.
        QTest::newRow("large: sessions take every slot")
            << int(WidgetSize::Large) << 4 << five << QStringList{"1:/work/s1", "2:/work/s2", "3:/work/s3"};
        // t1 and t3 are running and are passed over, and the ids of the other two keep the gaps.
        QTest::newRow("largeMedium: a running task is never listed")
            << int(WidgetSize::LargeMedium) << 1
            << QList<State>{State::Running, State::Completed, State::Running, State::Failed}
            << QStringList{"1:/work/s1", "t2", "t4"};
        QTest::newRow("wideLarge: nine numbered sessions of ten")
            << int(WidgetSize::WideLarge) << 10 << five
            << QStringList{"1:/work/s1", "2:/work/s2", "3:/work/s3", "4:/work/s4", "5:/work/s5",
                           "6:/work/s6", "7:/work/s7", "8:/work/s8", "9:/work/s9"};
        // Both tasks are left out and there is no session, so this is the row that reaches the
        // empty notice.
        QTest::newRow("no session, only running tasks")
            << int(WidgetSize::Large) << 0 << QList<State>{State::Running, State::Running} << QStringList{};
    }

    void runningSessionsComeFirstThenTasksNotRunning() {
        QFETCH(int, size);
        QFETCH(int, sessions);
        QFETCH(QList<State>, tasks);
        QFETCH(QStringList, rows);
        SessionsRig rig(manySessions(sessions));
        rig.publishTasks(tasksIn(tasks, rig.motion.clock.now()));
        SessionsWidget view(WidgetSize(size), rig.context());
        view.resize(largeTile(WidgetSize(size)));
        QCOMPARE(listed(view), rows);
        // The view itself is not shown here, so isVisible would be false either way; isVisibleTo
        // tells whether the notice would appear along with the view.
        QCOMPARE(view.notice()->isVisibleTo(&view), rows.isEmpty());
        if (rows.isEmpty()) {
            // Being unhidden is not enough: the notice must also paint something bright.
            const QImage image = test::renderedOnBlack(view);
            QVERIFY(!test::brightArea(image, 150).isEmpty());
        }
    }

    // Rows fill the grid row by row in equal columns, 38 points high; the
    // wider tiles use the compact session row.
    void theGridFillsRowByRow() {
        // Nine sessions are enough to fill the slots of each size tried, so no tasks are needed.
        SessionsRig rig(manySessions(9));
        for (const WidgetSize size : {WidgetSize::Large, WidgetSize::LargeMedium, WidgetSize::WideLarge}) {
            SessionsWidget view(size, rig.context());
            view.resize(largeTile(size));
            // Qt holds back the resize event of a hidden widget until it is shown, so the frames
            // are read after this.
            view.show();
            const SessionsWidget::Grid grid = SessionsWidget::grid(size);
            QCOMPARE(view.rows().size(), grid.slots);
            const QList<QWidget*>& rows = view.rows();
            for (qsizetype index = 0; index < rows.size(); ++index) {
                const QRect frame = rows[index]->geometry();
                // The first row widget on the same grid line. With three columns, index 5 gives 5
                // - 5 % 3 = 3.
                const QRect first = rows[index - index % grid.columns]->geometry();
                QCOMPARE(frame.height(), 38);
                QCOMPARE(frame.top(), first.top());
                // A width that does not divide evenly leaves columns a pixel apart.
                QVERIFY(std::abs(frame.width() - rows.first()->width()) <= 1);
                if (index % grid.columns)
                    QVERIFY(frame.left() >= rows[index - 1]->geometry().right());
                // QRect::bottom is the last pixel inside, hence the 1 before the gap of 6: a row
                // from 0 to 37 puts the next one at 44.
                if (index >= grid.columns)
                    QCOMPARE(frame.top(), rows[index - grid.columns]->geometry().bottom() + 1 + 6);
            }
            QVERIFY(rows.last()->geometry().right() <= view.width());
        }
        QCOMPARE(SessionsLiveLine::measures(true).icon, 22.0);
        QCOMPARE(SessionsLiveLine::measures(false).icon, 30.0);
    }

    // A busy session's dot and word are orange, an idle one's green; a
    // task's symbol and label take its state's colour.
    void rowsDrawTheirStateColours_data() {
        QTest::addColumn<int>("kind");  // -1 busy session, -2 idle session, else a task state
        QTest::addColumn<QColor>("present");
        QTest::addColumn<QColor>("absent");
        QTest::newRow("busy session") << -1 << Ink::orange() << Ink::green();
        QTest::newRow("idle session") << -2 << Ink::green() << Ink::orange();
        QTest::newRow("failed task") << int(State::Failed) << QColor(242, 107, 97) << Ink::green();
        QTest::newRow("waiting task") << int(State::WaitingForInput) << Ink::orange() << Ink::green();
        QTest::newRow("completed task") << int(State::Completed) << Ink::green() << Ink::orange();
    }

    void rowsDrawTheirStateColours() {
        QFETCH(int, kind);
        QFETCH(QColor, present);
        QFETCH(QColor, absent);
        SessionsRig rig;
        // Declared after the rig so that it is destroyed first, as the row is built on the rig's
        // animator and clock.
        std::unique_ptr<QWidget> row;
        // Sessions use negative kinds to share a column with the task states, which works as long
        // as no state has a negative value.
        if (kind < 0)
            row = std::make_unique<SessionsLiveLine>(
                rig.motion.animator, nullptr,
                runningSession(7, QStringLiteral("Codex"), QStringLiteral("/work/app"), kind == -1), 1, false);
        else
            row = std::make_unique<SessionsTaskLine>(
                rig.motion.animator, nullptr, rig.motion.clock,
                finishedTask(QStringLiteral("x"), State(kind), 5, rig.motion.clock.now()));
        row->resize(260, 38);
        const QImage image = test::renderedOnBlack(*row);
        // The expected colour needs more than a few pixels, while a single pixel of the other one
        // fails the test.
        QVERIFY(test::pixelsLike(image, present) > 3);
        QCOMPARE(test::pixelsLike(image, absent), 0);
    }

    // The line after a task's state: its folder's last component and age;
    // an empty folder leaves an empty name between the separators.
    void aTaskNamesItsFolderAndAge() {
        SessionsRig rig;
        AgentTask task = finishedTask(QStringLiteral("x"), State::Completed, 5, rig.motion.clock.now());
        task.session.folder = QStringLiteral("/home/me/kelto");
        QCOMPARE(SessionsTaskLine(rig.motion.animator, nullptr, rig.motion.clock, task).detail(),
                 L("· %@ · %@", QStringLiteral("kelto"), L("vor %lld Min.", 5)));
        // Only the folder changes, so the second text must keep both separators and the same age.
        task.session.folder.clear();
        QCOMPARE(SessionsTaskLine(rig.motion.animator, nullptr, rig.motion.clock, task).detail(),
                 L("· %@ · %@", QString(), L("vor %lld Min.", 5)));
    }

    // A click on a session opens its project for its agent; a click on a
    // task opens the transcript through the tracker; number keys open the
    // numbered session while the page is shown, and nothing else.
    void clicksAndNumberKeysOpenSessions() {
        SessionsRig rig(manySessions(2));
        rig.publishTasks(tasksIn({State::Completed}, rig.motion.clock.now()));
        // Sends the digit through the keyboard object, the path a real number key takes, rather
        // than calling the view.
        const auto press = [&rig](int digit) { rig.chrome.keyboard().requestSessionKey(digit); };
        QWidget page;
        PageActivity::set(page, true);
        auto* view = new SessionsWidget(WidgetSize::Large, rig.context(), &page);
        view->resize(largeTile(WidgetSize::Large));
        QCOMPARE(view->rows().size(), 3);

        // The second row is session 2, which is even and therefore belongs to Codex.
        QTest::mouseClick(view->rows()[1], Qt::LeftButton, {}, view->rows()[1]->rect().center());
        QCOMPARE(rig.mirror.filterFolder(), std::optional<QString>(QStringLiteral("/work/s2")));
        QCOMPARE(rig.mirror.filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Codex));
        QCOMPARE(rig.broughtForward, 1);

        QTest::mouseClick(view->rows()[2], Qt::LeftButton, {}, view->rows()[2]->rect().center());
        QCOMPARE(rig.tasksOpened, 1);
        // Still 1: opening a task is counted separately and does not go through the session path.
        QCOMPARE(rig.broughtForward, 1);

        press(1);
        QCOMPARE(rig.mirror.filterFolder(), std::optional<QString>(QStringLiteral("/work/s1")));
        QCOMPARE(rig.mirror.filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Claude));
        // Below the first number, the task's position, and past the end. The count of 2 below
        // comes from the click and the key 1 alone.
        for (const int ignored : {0, 3, 10})
            view->openNumber(ignored);
        QCOMPARE(rig.broughtForward, 2);
        press(3);  // a task has no number
        QCOMPARE(rig.broughtForward, 2);
        press(1);  // the same digit again opens it again
        QCOMPARE(rig.broughtForward, 3);
        PageActivity::set(page, false);
        // Session 2 exists and opened by click before, so the hidden page is what stops this key.
        press(2);
        QCOMPARE(rig.broughtForward, 3);
    }

    // A refresh that keeps an entry keeps its row, and so its hover plate.
    void aRefreshKeepsTheRowsOfUnchangedEntries() {
        SessionsRig rig(manySessions(1));
        SessionsWidget view(WidgetSize::Large, rig.context());
        view.resize(largeTile(WidgetSize::Large));
        // Kept to compare addresses later: a row that was rebuilt would be a different object.
        QWidget* row = view.rows().first();
        rig.publishTasks(tasksIn({State::Completed}, rig.motion.clock.now()));
        // No event loop runs in between, so the view must take up the published task at once.
        QCOMPARE(view.rows().size(), 2);
        QCOMPARE(view.rows().first(), row);
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included after the
// definition.
KELTO_TEST(SessionsWidgetTest)
#include "SessionsWidgetTest.moc"
