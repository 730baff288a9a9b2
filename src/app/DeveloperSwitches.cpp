#include "app/DeveloperSwitches.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/DiagnosticRuns.h"
#include "app/DownloadSpike.h"
#include "app/MediaKeySelfTestRun.h"
#include "app/ScriptLaunch.h"
#include "app/SlotSheetRun.h"
#include "app/SnapshotRun.h"
#include "app/WidgetSheetRun.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/SessionFileIndex.h"
#include "model/archives/ArchiveMemos.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"
#include "model/controls/SystemControls.h"
#include "model/devtools/DeveloperValue.h"
#include "model/devtools/WidgetSheetDrawing.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/sessions/SessionMirror.h"
#include "model/shelf/FileAction.h"
#include "model/shelf/NotchShelf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <optional>

namespace kelto::DeveloperSwitches {

namespace {

KELTO_LOG_CATEGORY(logDevtools, "devtools")

std::optional<QString> variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

// Runs `work` on the main thread `seconds` after now, while the model lives
// (a timer bound to the model does not fire after it is gone).
void after(AppModel& model, double seconds, std::function<void()> work) {
    QTimer::singleShot(int(seconds * 1000), &model, std::move(work));
}

// Shows the newest session of `agent` that has been quiet for 90 s; one
// still being written is skipped so the mirror does not show a moving target.
void showQuietSession(AppServices& services, ArchiveAgent agent, std::function<void()> then) {
    SessionMirror& mirror = services.sessionMirror();
    const Clock& clock = services.clock();
    const SessionFileIndex& files = services.sessionFiles();
    ArchiveMemos& memos = services.archiveMemos();
    services.generalPool().run(
        &mirror,
        [agent, &files, &memos] {
            if (agent == ArchiveAgent::Codex)
                return CodexArchive::sessions(20, files, memos.codexRoot, memos.codex);
            return ClaudeCodeArchive::sessions(20, files, memos.claudeRoot, memos.claude);
        },
        [&mirror, &clock, then = std::move(then)](const QList<ArchiveSession>& sessions) {
            const QDateTime quietBefore = clock.now().addSecs(-90);
            for (const ArchiveSession& session : sessions) {
                if (session.updated <= quietBefore) {
                    mirror.show(session);
                    break;
                }
            }
            then();
        });
}

// Calls `then` once the mirror is set up, after the session list was read
// when one is to be shown.
void openMirror(AppServices& services, std::function<void()> then) {
    const std::optional<QString> mirror = variable("KELTO_MIRROR");
    if (!mirror) {
        then();
        return;
    }
    const ArchiveAgent agent = variable("KELTO_MIRROR_AGENT") == QStringLiteral("codex") ? ArchiveAgent::Codex
                                                                                          : ArchiveAgent::Claude;
    services.sessionMirror().setAgent(agent);
    services.sessionMirror().setOpen(true);
    if (*mirror == QStringLiteral("open"))
        showQuietSession(services, agent, std::move(then));
    else
        then();
}

void editFirstPage(AppServices& services) {
    if (!variable("KELTO_HOME_EDIT"))
        return;
    after(services.model(), 0.6, [&services] {
        const QList<NotchPage>& pages = services.pages().pages();
        if (!pages.isEmpty())
            services.pageEditing().begin(pages.first(), false);
    });
}

// Pins the card open for work by eye, optionally on a section, with the
// session mirror or the page editor.
void pinOpen(AppServices& services, const QString& value) {
    AppModel& model = services.model();
    after(model, 2.5, [&services, &model, value] {
        model.notchPanel().setPinned(true, !variable("KELTO_PINOPEN_QUIET").has_value());
        after(model, 0.4, [&services, &model, value] {
            if (const std::optional<qint64> section = DeveloperValue::wholeNumber(value))
                model.notchPanel().chrome().section().request(NotchSectionRequest::jump(int(*section)));
            openMirror(services, [&services] { editFirstPage(services); });
        });
    });
}

// One complete reading of the system controls as text, written to `path`;
// then the program ends. Every service answers or gives up within its
// time-out, so the reads are waited for at most that long.
void dumpControls(AppServices& services, const QString& path) {
    constexpr int kCheckMs = 50;
    constexpr int kLongestMs = 5000;
    SystemControls& controls = services.systemControls();
    controls.start();
    auto* check = new QTimer(&controls);
    check->setInterval(kCheckMs);
    QObject::connect(check, &QTimer::timeout, &controls, [&controls, check, path, waited = 0]() mutable {
        waited += kCheckMs;
        if (controls.isReading() && waited < kLongestMs)
            return;
        check->stop();
        AtomicFile::write(path, controlsDumpText(controls.reading()).toUtf8());
        QCoreApplication::exit(0);
    });
    check->start();
}

void writeSnapshots(AppServices& services, const QString& folder) {
    AppModel& model = services.model();
    auto* run = new SnapshotRun(
        {model, services.shelf(), services.defaults(), services.alerts(), services.pages(), model.settingsImageMaker()},
        folder, 1.0,
        &model);
    QObject::connect(run, &SnapshotRun::finished, run, &QObject::deleteLater);
    run->start();
}

void writeSlotSheet(AppServices& services, const QString& folder) {
    auto* run = new SlotSheetRun(services, folder, 1.0, &services.model());
    QObject::connect(run, &SlotSheetRun::finished, run, &QObject::deleteLater);
    run->start();
}

void writeWidgetSheet(AppServices& services, const QString& folder) {
    AppModel& model = services.model();
    if (!model.widgetSheetDrawingMaker()) {
        qCWarning(logDevtools, "KELTO_WIDGETSHEET is set, but nothing draws the widgets");
        return;
    }
    const WidgetSheetRun::Stores stores{&services.weather(), &services.calendar(), &services.reminders(),
                                        &services.systemMonitor()};
    auto* run = new WidgetSheetRun(stores, model.widgetSheetDrawingMaker()(), folder, 1.0, &model);
    QObject::connect(run, &WidgetSheetRun::finished, run, &QObject::deleteLater);
    run->start();
}

// The developer tools that this build does not carry yet: their switch is
// reported instead of being silently ignored.
const char* const laterTools[] = {
    "KELTO_ANIMBENCH", "KELTO_CLICKTEST",
    "KELTO_SWIPEBENCH", "KELTO_SWIPETEST",
    "KELTO_SENDCLICKS",
};

}  // namespace

void start(AppServices& services) {
    // The shelf's drop targets shown without a drag, the one named lit.
    if (const std::optional<QString> target = variable("KELTO_DROPPREVIEW"))
        services.shelf().previewDrop(true, fileActionFromRaw(*target));
    if (const std::optional<QString> value = variable("KELTO_PINOPEN"))
        pinOpen(services, *value);
    if (const std::optional<QString> folder = variable("KELTO_SNAPSHOT"))
        writeSnapshots(services, *folder);
    if (const std::optional<QString> folder = variable("KELTO_SLOTSHEET"))
        writeSlotSheet(services, *folder);
    if (const std::optional<QString> folder = variable("KELTO_WIDGETSHEET"))
        writeWidgetSheet(services, *folder);
    if (const std::optional<QString> script = variable("KELTO_SCRIPT"))
        launchScript(services, *script);
    if (const std::optional<QString> path = variable("KELTO_WORKLOG"))
        DiagnosticRuns::startWorkLog(services, *path);
    if (const std::optional<QString> path = variable("KELTO_DOWNLOADSPIKE"))
        DownloadSpike::start(*path);
    if (const std::optional<QString> path = variable("KELTO_SHARESPIKE"))
        DiagnosticRuns::startShareSpike(services, *path);
    if (const std::optional<QString> path = variable("KELTO_HUDTEST"))
        MediaKeySelfTestRun::start(services, *path);
    if (const std::optional<QString> path = variable("KELTO_CONTROLS_DUMP"))
        dumpControls(services, *path);
    for (const char* name : laterTools) {
        if (variable(name))
            qCWarning(logDevtools, "%s is set, but this build has no such developer tool", name);
    }
}

}  // namespace kelto::DeveloperSwitches
