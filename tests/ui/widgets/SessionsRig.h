/*
 * Builds the world the sessions widgets are tested in, with fakes for processes, applications and
 * haptics, a clock moved by hand and a throwaway home. A test constructs the rig with the sessions
 * it wants, passes context() to a view, then reads the mirror's filter or the two counters to see
 * what a click did. The free functions make sessions and tasks with predictable order and age, and
 * count pixels of a colour in a rendered image.
 */
#pragma once

#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/panel/NotchChrome.h"
#include "model/providers/ProviderIcons.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionMirror.h"
#include "model/shell/HapticFeedback.h"
#include "model/tasks/AgentTaskTracker.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/widgets/SessionsContext.h"

#include <QColor>
#include <QImage>
#include <QTimeZone>

#include <cstdlib>

#include <memory>

namespace kelto::test {

// What the sessions views draw from and act on: a session watch holding the
// given sessions (whose scans find no process), a session mirror that
// records being brought forward, and a task tracker fed by hand.
struct SessionsRig {
    // Members are initialised in the order they stand here, and later ones use earlier ones: the
    // settings need a path in the home, and the mirror and tracker need settings, clock and pool.
    // Moving a line can hand out an object that is not yet built.
    TestHome home;
    Defaults defaults{home.path(QStringLiteral("defaults.json")), plainCommandLine};
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    FakeProcessTable processes;
    FakeAppDirectory apps;
    ManualMotion motion;
    WorkPool pool{QStringLiteral("sessions-test"), 1};
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    ChatProjectTurns projectTurns;
    SessionMirror mirror{defaults, motion.clock, pool, projectTurns, {}};
    AgentTaskTracker tracker{defaults, trackerDependencies(motion.clock), pool};
    FakeProcessActivities activities;
    NotchChrome chrome{defaults, motion.frames, motion.clock, feedback, activities};
    ProviderIcons icons{apps};
    std::unique_ptr<AgentSessions> sessions;
    int broughtForward = 0;
    // Times the tracker brought a task's transcript forward.
    int tasksOpened = 0;

    explicit SessionsRig(const QList<AgentSession>& running = {}) {
        motion.clock.setNow(QDateTime(QDate(2026, 5, 4), QTime(12, 0), QTimeZone::utc()));
        ChatCardPresenter presenter;
        // Both pinning the card and asking for settings add to the same counter, so a test sees
        // that something came forward but not which of the two.
        presenter.pinCard = [this] { ++broughtForward; };
        presenter.pages = [] { return QList<NotchPage>{}; };
        presenter.showSettings = [this](SettingsPage) { ++broughtForward; };
        mirror.setPresenter(presenter);
        // The copy keeps the empty page list and replaces only the two counting callbacks, so what
        // tasks open is counted apart from what sessions open.
        ChatCardPresenter taskPresenter = presenter;
        taskPresenter.pinCard = [this] { ++tasksOpened; };
        taskPresenter.showSettings = [this](SettingsPage) { ++tasksOpened; };
        tracker.setPresenter(taskPresenter);
        sessions = std::make_unique<AgentSessions>(
            feedback, motion.clock, pool, claudeRoot,
            std::make_unique<AgentProcessScanner>(processes, apps, home.sessionFiles()), running);
    }
    // A destructor's body runs before the members are destroyed, so the pool is drained while
    // everything its jobs may refer to still exists.
    ~SessionsRig() { pool.drain(); }

    // Static, because it is called while the members are still being initialised. It stores the
    // clock's address, so the clock must outlive the tracker, and its lister finds nothing, which
    // leaves publishTasks() as the source of tasks.
    static AgentTaskTracker::Dependencies trackerDependencies(const Clock& clock) {
        AgentTaskTracker::Dependencies dependencies;
        dependencies.clock = &clock;
        dependencies.lister = [](ArchiveAgent, int) { return QList<ArchiveSession>{}; };
        return dependencies;
    }

    SessionsContext context() {
        return {.sessions = *sessions,
                .tasks = tracker,
                .mirror = mirror,
                .chrome = chrome,
                .defaults = defaults,
                .icons = icons,
                .animator = motion.animator,
                .clock = motion.clock};
    }

    // Publishes these tasks, all under no account, changed minutes ago.
    void publishTasks(const QList<AgentTask>& tasks) {
        QList<AgentTaskTracker::Result> results;
        for (const AgentTask& task : tasks)
            results << AgentTaskTracker::Result{task.session, task};
        tracker.apply(results, {});
    }
};

inline AgentSession runningSession(qint32 id, const QString& agent, const QString& folder, bool busy) {
    AgentSession session;
    session.id = id;
    session.agent = agent;
    session.folder = folder;
    session.host = QStringLiteral("Terminal");
    session.busy = busy;
    // A higher id means an earlier start: id 101 starts at 899 and id 102 at 898. Sessions made
    // with rising ids are thus already in newest-first order.
    session.startedAt = 1000 - id;
    return session;
}

// The id also serves as folder name, title and turn, so one string identifies the task everywhere:
// "a" with 5 minutes gives /work/a, "Task a" and a time 300 seconds before `now`.
inline AgentTask finishedTask(const QString& id, AgentTask::State state, int minutesAgo, const QDateTime& now) {
    AgentTask task;
    task.session.agent = ArchiveAgent::Claude;
    task.session.id = id;
    task.session.folder = QStringLiteral("/work/") + id;
    task.session.title = QStringLiteral("Task ") + id;
    task.session.updated = now.addSecs(-60 * minutesAgo);
    task.state = state;
    task.turn = id;
    return task;
}

// Whether `color` is within a small distance of `wanted` on every channel.
inline bool closeTo(const QColor& color, const QColor& wanted, int tolerance = 40) {
    // The limit is inclusive and alpha is not compared. With the default of 40, a red of 200
    // matches a wanted 160 but not 159.
    return std::abs(color.red() - wanted.red()) <= tolerance && std::abs(color.green() - wanted.green()) <= tolerance &&
           std::abs(color.blue() - wanted.blue()) <= tolerance;
}

// How many pixels in `area` of `image` are close to `wanted`.
inline int pixelsLike(const QImage& image, const QColor& wanted, QRect area = {}) {
    // A null area stands for the whole image. Others are clipped to it, so pixel() is never asked
    // for a point outside, and an area that misses the image counts 0.
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (closeTo(QColor(image.pixel(x, y)), wanted, 30))
                ++count;
    return count;
}

}  // namespace kelto::test
