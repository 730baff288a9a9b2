#include "app/DeveloperSwitches.h"

#include "app/AppModel.h"
#include "app/AnimationBenchRun.h"
#include "app/AppServices.h"
#include "app/ClickTestRun.h"
#include "app/DiagnosticRuns.h"
#include "app/DownloadSpike.h"
#include "app/MediaKeySelfTestRun.h"
#include "app/ScriptLaunch.h"
#include "app/SentClicksRun.h"
#include "app/SlotSheetRun.h"
#include "app/SnapshotRun.h"
#include "app/SwipeBenchRun.h"
#include "app/SwipeTestRun.h"
#include "app/WidgetSheetRun.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/DragLog.h"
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
#include "platform/UnavailableInput.h"
#include "model/shelf/FileAction.h"
#include "model/shelf/NotchShelf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <memory>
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
    const WidgetSheetRun::Stores stores{&services.weather(),       &services.calendar(), &services.reminders(),
                                        &services.systemMonitor(), &services.batteries(), &services.widgetOffers()};
    auto* run = new WidgetSheetRun(stores, model.widgetSheetDrawingMaker()(), folder, 1.0, &model);
    QObject::connect(run, &WidgetSheetRun::finished, run, &QObject::deleteLater);
    run->start();
}

// The benches and self-tests begin once start-up has settled.
constexpr double benchDelaySeconds = 3;

// Starts `run` (a QObject with start() and finished()) after the benches'
// delay, on the panel of the model; nothing without a panel.
template <typename Run, typename Make>
void startBench(AppServices& services, const char* name, Make make) {
    AppModel& model = services.model();
    after(model, benchDelaySeconds, [&model, name, make = std::move(make)] {
        if (!model.hasNotchPanel()) {
            qCWarning(logDevtools, "%s is set, but there is no panel to run on", name);
            return;
        }
        Run* run = make();
        QObject::connect(run, &Run::finished, run, &QObject::deleteLater);
        run->start();
    });
}

void runAnimationBench(AppServices& services, const QString& path) {
    startBench<AnimationBenchRun>(services, "KELTO_ANIMBENCH", [&services, path] {
        // The frames folder is looked up when the bench begins.
        return new AnimationBenchRun(services, path, variable("KELTO_ANIMFRAMES"), 1.0, &services.model());
    });
}

void runSwipeBench(AppServices& services, const QString& path) {
    startBench<SwipeBenchRun>(services, "KELTO_SWIPEBENCH",
                              [&services, path] { return new SwipeBenchRun(services, path, 1.0, &services.model()); });
}

void runSwipeTest(AppServices& services, const QString& path) {
    startBench<SwipeTestRun>(services, "KELTO_SWIPETEST",
                             [&services, path] { return new SwipeTestRun(services, path, 1.0, &services.model()); });
}

// Real input events for a run that clicks as a person would; one that
// cannot make any when the session allows none.
std::shared_ptr<SyntheticInput> syntheticInput(AppModel& model) {
    std::shared_ptr<SyntheticInput> input;
    if (model.syntheticInputMaker())
        input = model.syntheticInputMaker()();
    if (!input)
        input = std::make_shared<UnavailableInput>();
    if (!input->isAvailable())
        qCWarning(logDevtools, "this session cannot make pointer events; the click test is unavailable");
    return input;
}

void runClickTest(AppServices& services, const QString& path) {
    startBench<ClickTestRun>(services, "KELTO_CLICKTEST", [&model = services.model(), path] {
        std::shared_ptr<SyntheticInput> input = syntheticInput(model);
        auto* run = new ClickTestRun(model.notchPanel(), *input, path, 1.0, &model);
        // The input lives as long as the run.
        QObject::connect(run, &QObject::destroyed, [input] {});
        return run;
    });
}

void sendClicks(AppServices& services, const QString& points) {
    startBench<SentClicksRun>(services, "KELTO_SENDCLICKS", [&model = services.model(), points] {
        return new SentClicksRun(model.notchPanel(), points, DragLog::note, 1.0, &model);
    });
}

}  // namespace

void start(AppServices& services) {
    // The shelf's drop targets shown without a drag, the one named lit.
    if (const std::optional<QString> target = variable("KELTO_DROPPREVIEW"))
        services.shelf().previewDrop(true, fromRaw<FileAction>(*target));
    if (const std::optional<QString> value = variable("KELTO_PINOPEN"))
        pinOpen(services, *value);
    if (const std::optional<QString> folder = variable("KELTO_SNAPSHOT"))
        writeSnapshots(services, *folder);
    if (const std::optional<QString> folder = variable("KELTO_SLOTSHEET"))
        writeSlotSheet(services, *folder);
    if (const std::optional<QString> folder = variable("KELTO_WIDGETSHEET"))
        writeWidgetSheet(services, *folder);
    if (const std::optional<QString> path = variable("KELTO_ANIMBENCH"))
        runAnimationBench(services, *path);
    if (const std::optional<QString> path = variable("KELTO_CLICKTEST"))
        runClickTest(services, *path);
    if (const std::optional<QString> script = variable("KELTO_SCRIPT"))
        launchScript(services, *script);
    if (const std::optional<QString> path = variable("KELTO_WORKLOG"))
        DiagnosticRuns::startWorkLog(services, *path);
    if (const std::optional<QString> path = variable("KELTO_DOWNLOADSPIKE"))
        DownloadSpike::start(*path);
    if (const std::optional<QString> path = variable("KELTO_SHARESPIKE"))
        DiagnosticRuns::startShareSpike(services, *path);
    if (const std::optional<QString> path = variable("KELTO_SWIPEBENCH"))
        runSwipeBench(services, *path);
    if (const std::optional<QString> path = variable("KELTO_SWIPETEST"))
        runSwipeTest(services, *path);
    if (const std::optional<QString> path = variable("KELTO_HUDTEST"))
        MediaKeySelfTestRun::start(services, *path);
    if (const std::optional<QString> path = variable("KELTO_CONTROLS_DUMP"))
        dumpControls(services, *path);
    if (const std::optional<QString> points = variable("KELTO_SENDCLICKS"))
        sendClicks(services, *points);
}

}  // namespace kelto::DeveloperSwitches
