#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kelto::test {

// A private PulseAudio server for one test: its socket, state and
// configuration live in a folder of the test, it plays into null sinks only,
// takes no cookie and reaches no session bus. The server stops with the
// object (and with the test process, whatever happens to it).
class PulseDaemon {
public:
    struct Sink {
        QString name;         // the sink's name, e.g. "speakers"
        QString description;  // what people see, e.g. "Speakers"
    };

    // Whether the pulseaudio and pactl programs are installed.
    static bool isInstalled();

    // `folder` must exist and stay while the server runs.
    explicit PulseDaemon(QString folder);
    ~PulseDaemon();
    PulseDaemon(const PulseDaemon&) = delete;
    PulseDaemon& operator=(const PulseDaemon&) = delete;

    // Starts the server with these sinks, the first being the default, and
    // waits until it lists them all. false (see log()) when it did not.
    bool start(const QList<Sink>& sinks);
    void stop();

    // The server's address as libpulse takes it.
    QString server() const;
    // Runs pactl against the server; true when it succeeded. What it printed
    // goes to `output` when given.
    bool pactl(const QStringList& arguments, QByteArray* output = nullptr) const;
    // The volume of each channel of `sink` in percent, as pactl shows it;
    // empty when it could not be read.
    QList<int> channelPercents(const QString& sink) const;
    // What the server wrote about itself.
    QString log() const;

private:
    QString path(const QString& name) const;
    QProcessEnvironment environment() const;
    bool writeScript(const QList<Sink>& sinks) const;
    bool waitForSinks(const QList<Sink>& sinks);

    QString m_folder;
    QProcess m_process;
};

}  // namespace kelto::test
