// How long a program takes from its start until its first window is mapped,
// and how much memory it holds once it idles, beside a bare Qt Widgets window
// measured the same way.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session --
//       build/release/bench/kelto-bench-startup build/release/src/kelto [--runs=N] [--idle-ms=MS]
//   (one command line)
//
// Each run starts the program in a fresh, empty home whose first launch is
// already behind it (so the panel is what appears, not the first-run window),
// waits for the first top-level window to be mapped on the display, lets the
// program idle and reads its resident memory. Figures are medians over the
// runs. `--bare-window` makes this program the bare window itself.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>

namespace {

struct Run {
    double mappedMs = 0;
    double residentMb = 0;
};

struct Options {
    std::string program;
    int runs = 7;
    int idleMs = 3000;
};

int bareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(200, 32);
    window.show();
    return QApplication::exec();
}

std::optional<double> residentMegabytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return std::nullopt;
}

// A home in which the first launch has happened, so the program shows its
// panel at once.
void prepareHome(const QString& home) {
    const QString config = home + QStringLiteral("/.config/kelto");
    QDir().mkpath(config);
    QFile defaults(config + QStringLiteral("/defaults.json"));
    if (defaults.open(QIODevice::WriteOnly))
        defaults.write(R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true})");
}

// Waits up to `limitMs` for a top-level window to be mapped; the elapsed
// milliseconds since `clock` started, or none.
std::optional<double> waitForMap(xcb_connection_t* connection, const QElapsedTimer& clock, int limitMs) {
    pollfd fromServer{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (clock.elapsed() < limitMs) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            // Nothing queued: wait for the server's next message.
            poll(&fromServer, 1, int(std::max<qint64>(0, limitMs - clock.elapsed())));
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped)
            return clock.nsecsElapsed() / 1e6;
    }
    return std::nullopt;
}

std::optional<Run> measureOnce(xcb_connection_t* connection, const QString& program, const QStringList& arguments,
                               int idleMs) {
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    prepareHome(home.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/.local/state"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    xcb_flush(connection);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return std::nullopt;
    const std::optional<double> mapped = waitForMap(connection, clock, 20000);
    std::optional<double> resident;
    if (mapped) {
        QThread::msleep(idleMs);
        resident = residentMegabytes(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    if (!mapped || !resident)
        return std::nullopt;
    return Run{*mapped, *resident};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Summary {
    double mappedMs = 0;
    double residentMb = 0;
};

Summary report(const char* name, const std::vector<Run>& runs) {
    std::vector<double> mapped, resident;
    for (const Run& run : runs) {
        mapped.push_back(run.mappedMs);
        resident.push_back(run.residentMb);
    }
    const Summary summary{median(mapped), median(resident)};
    std::printf("%-12s runs %zu  first map %.1f ms (min %.1f, max %.1f)  idle resident %.1f MB\n", name, runs.size(),
                summary.mappedMs, *std::min_element(mapped.begin(), mapped.end()),
                *std::max_element(mapped.begin(), mapped.end()), summary.residentMb);
    return summary;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument.rfind("--runs=", 0) == 0)
            options.runs = std::max(1, std::atoi(argument.c_str() + 7));
        else if (argument.rfind("--idle-ms=", 0) == 0)
            options.idleMs = std::max(0, std::atoi(argument.c_str() + 10));
        else if (!argument.empty() && argument[0] != '-' && options.program.empty())
            options.program = argument;
        else
            return std::nullopt;
    }
    if (options.program.empty())
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s PROGRAM [--runs=N] [--idle-ms=MS]   (under a display and a session bus)\n",
                     argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display to measure on\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString program = QString::fromStdString(options->program);
    std::vector<Run> bare, measured;
    for (int run = 0; run < options->runs; ++run) {
        // Alternating keeps both under the same load of the machine.
        if (const auto figure = measureOnce(connection, self, {QStringLiteral("--bare-window")}, options->idleMs))
            bare.push_back(*figure);
        if (const auto figure = measureOnce(connection, program, {}, options->idleMs))
            measured.push_back(*figure);
    }
    xcb_disconnect(connection);
    if (bare.empty() || measured.empty()) {
        std::fprintf(stderr, "a program never mapped a window\n");
        return 1;
    }
    const Summary bareSummary = report("bare window", bare);
    const Summary programSummary = report("program", measured);
    std::printf("first map ratio %.2f, extra resident %.1f MB\n", programSummary.mappedMs / bareSummary.mappedMs,
                programSummary.residentMb - bareSummary.residentMb);
    return 0;
}
