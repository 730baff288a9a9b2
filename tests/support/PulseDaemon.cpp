/*
 * Runs a PulseAudio server with null sinks from a generated script and queries it through the
 * pactl program. `start` writes the script, launches the server in an environment built from
 * scratch, waits for its socket and then checks the sink list. Server and pactl share that
 * environment, and everything they keep, from socket to log, lies under the given folder.
 */
#include "support/PulseDaemon.h"

#include "support/ChildProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <utility>

namespace kelto::test {

namespace {
// Used twice in `start`, once for the process and once for its socket; with the pactl query the
// limits add up to about 12 s.
constexpr int startMs = 4000;
constexpr int pactlMs = 4000;
}  // namespace

bool PulseDaemon::isInstalled() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty()
           && !QStandardPaths::findExecutable("pactl").isEmpty();
}

PulseDaemon::PulseDaemon(QString folder) : m_folder(std::move(folder)) {}

PulseDaemon::~PulseDaemon() {
    stop();
}

bool PulseDaemon::start(const QList<Sink>& sinks) {
    if (!writeScript(sinks))
        return false;
    QDir(m_folder).mkpath("runtime");
    QDir(m_folder).mkpath("state");
    m_process.setProcessEnvironment(environment());
    m_process.setWorkingDirectory(m_folder);
    m_process.setStandardOutputFile(path("pulseaudio.log"));
    // Both streams share one file; appending keeps this one from truncating what the other wrote.
    m_process.setStandardErrorFile(path("pulseaudio.log"), QIODevice::Append);
    bindToTestProcess(m_process);
    // -n skips the default script so that only server.pa is loaded, and an idle time of -1 keeps
    // the server from exiting while no client is connected.
    m_process.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                   "--log-target=stderr", "-F", path("server.pa")});
    return m_process.waitForStarted(startMs) && waitForSinks(sinks);
}

void PulseDaemon::stop() {
    stopProcessGroups({&m_process});
}

QString PulseDaemon::server() const {
    return "unix:" + path("native");
}

bool PulseDaemon::pactl(const QStringList& arguments, QByteArray* output) const {
    QProcess process;
    QProcessEnvironment environment = this->environment();
    environment.insert("PULSE_SERVER", server());
    process.setProcessEnvironment(environment);
    // Merged so that the warning below also shows what pactl wrote to standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    bindToTestProcess(process);
    process.start("pactl", arguments);
    const bool done = process.waitForFinished(pactlMs);
    // A pactl that hangs is stopped before its output is read, so it does not linger after the
    // call.
    if (!done)
        stopProcessGroups({&process});
    const QByteArray printed = process.readAll();
    if (!done || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("pactl %s: %s", qPrintable(arguments.join(' ')), printed.constData());
        return false;
    }
    if (output)
        *output = printed;
    return true;
}

QList<int> PulseDaemon::channelPercents(const QString& sink) const {
    QByteArray listed;
    if (!pactl({"get-sink-volume", sink}, &listed))
        return {};
    // "Volume: front-left: 52429 /  80% / -5.81 dB,   front-right: …", then
    // the balance on a line of its own.
    static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
    QList<int> percents;
    // Only the first line holds channels. With 80% on the left and 75% on the right the result is
    // [80, 75]; raw values such as 52429 do not match because no percent sign follows them.
    for (const QRegularExpressionMatch& match : percent.globalMatch(QString::fromUtf8(listed).section(u'\n', 0, 0)))
        percents.append(match.captured(1).toInt());
    return percents;
}

QString PulseDaemon::log() const {
    QFile file(path("pulseaudio.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString PulseDaemon::path(const QString& name) const {
    return m_folder + '/' + name;
}

QProcessEnvironment PulseDaemon::environment() const {
    // Starts empty instead of from the system environment, so settings of the user's own sound
    // server, such as PULSE_SERVER, do not get in.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", m_folder);
    environment.insert("XDG_RUNTIME_DIR", m_folder);
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("PULSE_RUNTIME_PATH", path("runtime"));
    environment.insert("PULSE_STATE_PATH", path("state"));
    // No bus to register on and no display to find one through.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-bus"));
    return environment;
}

bool PulseDaemon::writeScript(const QList<Sink>& sinks) const {
    // Anonymous access is what lets pactl connect without a cookie.
    QString script = "load-module module-native-protocol-unix auth-anonymous=1 socket=" + path("native") + '\n';
    for (const Sink& sink : sinks) {
        script += "load-module module-null-sink sink_name=" + sink.name + " sink_properties='device.description=\""
                  + sink.description + "\"'\n";
    }
    // Without sinks there is no default to set, and first() must not be called on an empty list.
    if (!sinks.isEmpty())
        script += "set-default-sink " + sinks.first().name + '\n';
    QFile file(path("server.pa"));
    return file.open(QIODevice::WriteOnly) && file.write(script.toUtf8()) == script.toUtf8().size();
}

bool PulseDaemon::waitForSinks(const QList<Sink>& sinks) {
    // The socket comes first, while the server still reads its script.
    const bool listening = QTest::qWaitFor(
        [this] { return QFileInfo::exists(path("native")) || m_process.state() == QProcess::NotRunning; }, startMs);
    // The wait also ends when the server exits, and a socket file alone does not prove that it
    // still runs, so the state is checked again.
    if (!listening || m_process.state() == QProcess::NotRunning)
        return false;
    // The server answers once it has carried out its whole script: then
    // every sink of it is there.
    QByteArray listed;
    if (!pactl({"list", "short", "sinks"}, &listed))
        return false;
    for (const Sink& sink : sinks) {
        // pactl separates the columns with tabs. Including them makes the whole name match, so
        // "speakers" is not found in "speakers2".
        if (!listed.contains(QByteArray("\t" + sink.name.toUtf8() + "\t"))) {
            qWarning("pulseaudio lists no sink %s: %s", qPrintable(sink.name), listed.constData());
            return false;
        }
    }
    return true;
}

}  // namespace kelto::test
