#include "app/ScriptLaunch.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/DragLog.h"
#include "core/Log.h"
#include "model/harness/ScriptRun.h"
#include "model/harness/ScriptStep.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "platform/UnavailableInput.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kelto {

namespace {

KELTO_LOG_CATEGORY(logScript, "devtools")

constexpr double defaultDelaySeconds = 10;

double delaySeconds() {
    if (!qEnvironmentVariableIsSet("KELTO_SCRIPT_DELAY"))
        return defaultDelaySeconds;
    const std::optional<double> seconds = ScriptStep::number(qEnvironmentVariable("KELTO_SCRIPT_DELAY"));
    if (!seconds || !std::isfinite(*seconds))
        return defaultDelaySeconds;
    // A day at most: the timer counts milliseconds in an int.
    return std::clamp(*seconds, 0.0, 86400.0);
}

// The end of a run that reports through the exit status: no quitting in
// order, as a crash-free stop of a test program.
[[noreturn]] void exitAtOnce(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

void run(AppServices& services, const QString& script, bool exitOnEnd) {
    const DeveloperTools& tools = services.developerTools();
    std::shared_ptr<SyntheticInput> input;
    if (tools.syntheticInputMaker())
        input = tools.syntheticInputMaker()();
    if (!input || !input->isAvailable())
        qCWarning(logScript, "this session cannot make pointer or key events; a script's events will fail");
    if (!input)
        input = std::make_shared<UnavailableInput>();
    ScriptRun::Options options{.exitOnEnd = exitOnEnd, .exit = exitAtOnce, .log = DragLog::note};
    auto* scriptRun = new ScriptRun(services.notchPanel(), *input, std::move(options), &services.model());
    QObject::connect(scriptRun, &ScriptRun::finished, scriptRun, [scriptRun, input] { scriptRun->deleteLater(); });
    scriptRun->start(script);
}

// The panel opens itself once, unseen, right after it is shown: a script
// that began meanwhile would find the card held open by that warm-up.
void runWhenSettled(AppServices& services, const QString& script, bool exitOnEnd) {
    if (services.notchPanel().hover().warmingUp()) {
        constexpr int lookAgainMs = 50;
        QTimer::singleShot(lookAgainMs, &services.model(),
                           [&services, script, exitOnEnd] { runWhenSettled(services, script, exitOnEnd); });
        return;
    }
    run(services, script, exitOnEnd);
}

}  // namespace

void launchScript(AppServices& services, const QString& script) {
    const bool exitOnEnd = qEnvironmentVariable("KELTO_SCRIPT_EXIT") == QStringLiteral("1");
    QTimer::singleShot(int(delaySeconds() * 1000), &services.model(),
                       [&services, script, exitOnEnd] { runWhenSettled(services, script, exitOnEnd); });
}

}  // namespace kelto
