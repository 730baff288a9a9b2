// One usage round over the agents' session files, on a warm page cache: the
// round's background half (all cards) and the Claude estimate and the Codex
// card alone. The round reads only the tails of the newest files, so its time
// should hardly depend on how large the session folders are; the folder walk
// that finds the newest files is what grows with the number of files.
//
// Own flags (the others go to the benchmark library):
//   --home=DIR         measure the session files of an existing home folder
//   --corpus-size=MB   otherwise generate a corpus of this size (default 1024)
//                      into a temporary folder, removed afterwards
#include "AgentCorpus.h"

#include "model/usage/ProviderUsageReader.h"
#include "platform/Platform.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace kelto;

namespace {

// The token budget of the Claude estimate, so that it computes a share.
constexpr qint64 tokenBudget = 5'000'000;
// Generated session files per agent and megabyte of corpus: 1.5 files per
// megabyte gives some thousand files per gigabyte.
constexpr qint64 filesPerThousandMegabytes = 1500;

struct Flags {
    QString home;
    qint64 corpusMegabytes = 1024;
    QString problem;
};

// Takes this program's own flags out of argv, leaving the others for the
// benchmark library.
Flags takeOwnFlags(int& argc, char** argv) {
    Flags flags;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--home="))) {
            flags.home = QDir(argument.mid(7)).absolutePath();
        } else if (argument.startsWith(QLatin1String("--corpus-size="))) {
            bool ok = false;
            flags.corpusMegabytes = argument.mid(14).toLongLong(&ok);
            if (!ok || flags.corpusMegabytes < 1)
                flags.problem = QStringLiteral("--corpus-size takes a whole number of megabytes (at least 1)");
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!flags.home.isEmpty() && !QFileInfo(flags.home).isDir())
        flags.problem = QStringLiteral("no folder at %1").arg(flags.home);
    return flags;
}

// The readers find everything through the home folder and the XDG folders,
// which follow it.
void useHome(const QString& home) {
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
}

// The round also asks for Grok's desktop application; here it is simply not
// installed, a quick answer that keeps the figures about the session files.
void installPlatformServices() {
    Platform::install<AppDirectory>(std::make_shared<FakeAppDirectory>());
    Platform::install<RunningApplications>(std::make_shared<FakeRunningApplications>());
    Platform::install<Accessibility>(std::make_shared<FakeAccessibility>());
}

QString generate(const QString& home, qint64 megabytes) {
    AgentCorpus::Options options;
    options.totalBytes = megabytes << 20;
    options.claudeFiles = int(std::max<qint64>(40, megabytes * filesPerThousandMegabytes / 1000));
    options.codexFiles = options.claudeFiles;
    std::printf("generating %lld MB into %s …\n", static_cast<long long>(megabytes), qPrintable(home));
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    const QString error = AgentCorpus(options).write(home);
    if (error.isEmpty()) {
        const double seconds = double(timer.elapsed()) / 1000;
        std::printf("generated in %.1f s (%.0f MB/s)\n", seconds, double(megabytes) / std::max(seconds, 0.001));
    }
    return error;
}

void printCorpus(const QString& home) {
    const AgentCorpus::Size size = AgentCorpus::measure(home);
    const auto megabytes = [](qint64 bytes) { return double(bytes) / double(1 << 20); };
    std::printf("corpus %s: %.0f MB in %d files; Claude Code %d files, %.0f MB; Codex %d files, %.0f MB\n",
                qPrintable(home), megabytes(size.claudeBytes + size.codexBytes), size.claudeFiles + size.codexFiles,
                size.claudeFiles, megabytes(size.claudeBytes), size.codexFiles, megabytes(size.codexBytes));
}

QString describe(const ProviderStatus& card) {
    QString text = card.id % QStringLiteral(": ") % card.headline % QStringLiteral(" / ") % card.detail;
    if (card.fraction)
        text += QStringLiteral(" / share %1").arg(*card.fraction, 0, 'f', 3);
    text += QStringLiteral(" / %1 windows").arg(card.windows.size());
    if (card.stale)
        text += QStringLiteral(" / stale");
    if (card.signIn)
        text += QStringLiteral(" / sign in");
    return text;
}

const ProviderStatus* findCard(const QList<ProviderStatus>& cards, const QString& id) {
    for (const ProviderStatus& card : cards) {
        if (card.id == id)
            return &card;
    }
    return nullptr;
}

// A generated corpus must give a Codex card with its windows and a Claude
// estimate; otherwise the figures would be about something else.
bool readersFoundCorpus(const QList<ProviderStatus>& cards) {
    const ProviderStatus* codex = findCard(cards, QStringLiteral("codex"));
    const ProviderStatus* claude = findCard(cards, QStringLiteral("claude"));
    return codex && !codex->windows.isEmpty() && !codex->signIn && claude && claude->windows.isEmpty() &&
           !claude->signIn && claude->fraction.has_value();
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("UsageRound/cards", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ProviderUsageReader::cards(ClaudeUsageAttempt{}, tokenBudget));
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("UsageRound/claude", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ProviderUsageReader::claude(tokenBudget));
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("UsageRound/codex", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ProviderUsageReader::codex());
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    const Flags flags = takeOwnFlags(argc, argv);
    if (!flags.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(flags.problem));
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    QCoreApplication app(argc, argv);

    std::optional<QTemporaryDir> generated;
    QString home = flags.home;
    if (home.isEmpty()) {
        generated.emplace(QDir::tempPath() + QStringLiteral("/kelto-usage-corpus-XXXXXX"));
        if (!generated->isValid()) {
            std::fprintf(stderr, "cannot create a temporary folder: %s\n", qPrintable(generated->errorString()));
            return 1;
        }
        home = generated->path();
        if (const QString error = generate(home, flags.corpusMegabytes); !error.isEmpty()) {
            std::fprintf(stderr, "generating the corpus failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    useHome(home);
    installPlatformServices();
    printCorpus(home);

    // The first round warms the page cache and shows what the readers found.
    QElapsedTimer timer;
    timer.start();
    const QList<ProviderStatus> cards = ProviderUsageReader::cards(ClaudeUsageAttempt{}, tokenBudget);
    std::printf("first round: %lld ms\n", static_cast<long long>(timer.elapsed()));
    for (const ProviderStatus& card : cards)
        std::printf("  %s\n", qPrintable(describe(card)));
    const bool found = readersFoundCorpus(cards);
    std::printf("sanity: %s\n", found ? "Codex card with windows and a Claude estimate"
                                      : "MISSING the Codex windows or the Claude estimate");
    std::fflush(stdout);
    if (generated && !found)
        return 1;

    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
