#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kelto::test {

// The lines of a developer run's report file (the last one empty when the
// text ends in a line feed); none without a file.
inline QStringList reportLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// Starts a developer run (a class with start() and finished()) and waits
// for its end, a minute at the most.
template <typename Run>
void runToEnd(Run& run) {
    QSignalSpy finished(&run, &Run::finished);
    run.start();
    QVERIFY(finished.wait(60000));
}

// Runs the built program under X with `settings` added to this process's
// environment and a script (`KELTO_SCRIPT` among them) that ends the program
// when it is done; its exit code, or -1 when it crashed or ran four minutes.
inline int runScriptedProgram(const QProcessEnvironment& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("KELTO_SCRIPT_DELAY", "0");
    environment.insert("KELTO_SCRIPT_EXIT", "1");
    environment.insert(settings);
    QProcess kelto;
    kelto.setProcessEnvironment(environment);
    kelto.setProcessChannelMode(QProcess::ForwardedChannels);
    kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"), {});
    if (!kelto.waitForFinished(240000)) {
        kelto.kill();
        kelto.waitForFinished();
        return -1;
    }
    return kelto.exitStatus() == QProcess::NormalExit ? kelto.exitCode() : -1;
}

// Runs the built program under X with `settings` added to this process's
// environment until `done` holds (looked at while the event loop runs) or
// `timeoutMs` pass, then stops it. How long it ran before `done` held, in
// milliseconds, or -1 when it never did (or the program ended first).
template <typename Done>
qint64 runProgramUntil(const QProcessEnvironment& settings, Done done, int timeoutMs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(settings);
    QProcess kelto;
    kelto.setProcessEnvironment(environment);
    kelto.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer waited;
    waited.start();
    kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"), {});
    if (!kelto.waitForStarted())
        return -1;
    bool held = false;
    (void)QTest::qWaitFor([&] { return (held = done()) || kelto.state() != QProcess::Running; },
                          int(qMax<qint64>(0, timeoutMs - waited.elapsed())));
    const qint64 ran = waited.elapsed();
    kelto.terminate();
    if (!kelto.waitForFinished(10000)) {
        kelto.kill();
        kelto.waitForFinished();
    }
    return held ? ran : -1;
}

}  // namespace kelto::test
