/*
 * Runs the media-key self-test once and ends the program when its report arrives. start() only
 * arms a timer bound to the model; run() then picks the input, builds the test from the live
 * services and leaves the rest to the report callback.
 */
#include "app/MediaKeySelfTestRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/AtomicFile.h"
#include "core/Log.h"
#include "model/controls/MediaKeySelfTest.h"
#include "platform/SyntheticInput.h"
#include "platform/UnavailableInput.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace kelto::MediaKeySelfTestRun {

namespace {

KELTO_LOG_CATEGORY(logSelfTest, "devtools")

constexpr int kDelayMs = 4000;

void run(AppServices& services, const QString& log) {
    const DeveloperTools& tools = services.developerTools();
    std::shared_ptr<SyntheticInput> input;
    if (tools.syntheticInputMaker())
        input = tools.syntheticInputMaker()();
    // The test runs even without usable input, so a report is still produced and the program still
    // ends.
    if (!input) {
        qCWarning(logSelfTest, "this session cannot make key events; the media-key self-test will fail");
        input = std::make_shared<UnavailableInput>();
    }
    // The test gets the input by dereference; the callback's copy of the shared pointer keeps it
    // alive.
    auto* test = new MediaKeySelfTest({.hud = services.mediaKeys(), .input = *input, .alerts = services.alerts()},
                                      &services.model());
    // A report that cannot be written is left unwritten; the run ends anyway.
    test->run([test, input, log](const QString& report) {
        AtomicFile::write(log, report.toUtf8());
        // The test is still calling this lambda, so its deletion waits for the event loop.
        test->deleteLater();
        QCoreApplication::exit(0);
    });
}

}  // namespace

void start(AppServices& services, const QString& log) {
    QTimer::singleShot(kDelayMs, &services.model(), [&services, log] { run(services, log); });
}

}  // namespace kelto::MediaKeySelfTestRun
