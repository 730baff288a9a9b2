// One usage round over the agents' session files, on a warm page cache: the
// round's background half (all cards) and the Claude estimate and the Codex
// card alone. The round reads only the tails of the newest files, so its time
// should hardly depend on how large the session folders are; the folder walk
// that finds the newest files is what grows with the number of files. The
// first round walks them for the session file index; the "indexed" figures
// are the steady rounds that read the index, the "walking" ones walk the
// folders each time, as where they cannot be watched.
//
// Own flags (the others go to the benchmark library):
//   --home=DIR         measure the session files of an existing home folder
//   --corpus-size=MB   otherwise generate a corpus of this size (default 1024)
//                      into a temporary folder, removed afterwards
//   --keep             keep the generated corpus for a later --home
#include "BenchHome.h"

#include "core/Clock.h"
#include "core/SessionFileIndex.h"
#include "model/providers/ProviderRoster.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageSources.h"
#include "platform/fake/FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace kelto;

namespace {

// The token budget of the Claude estimate, so that it computes a share.
constexpr qint64 tokenBudget = 5'000'000;
// Generated session files per agent and megabyte of corpus: 1.5 files per
// megabyte gives some thousand files per gigabyte.
constexpr qint64 filesPerThousandMegabytes = 1500;

// The round also asks for Grok's desktop application; here it is simply not
// installed, a quick answer that keeps the figures about the session files.
// Each set of sources keeps its own memo of the Claude lines it counted.
UsageSources fakeDesktop(const Clock& clock, const FakePlatform& fakes, const SessionFileIndex& files,
                         GrokMenuSpacing& grokMenu, ProviderUsageReader::ClaudeLinesMemo& claudeLines) {
    return {clock,
            fakes.secretStore(),
            fakes.appDirectory(),
            fakes.accessibility(),
            fakes.runningApplications(),
            fakes.accessibleTree(),
            fakes.windowFocus(),
            files,
            grokMenu,
            claudeLines};
}

// The built-in providers all enabled, so the round reads Grok too.
ProviderRoster everyProvider() {
    ProviderRoster roster = ProviderRoster::defaultRoster();
    for (const ProviderKind& kind : {ProviderKind::claude(), ProviderKind::codex(), ProviderKind::grok()})
        roster.set(kind, true);
    return roster;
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

// Each figure with the index kept current (the steady rounds of the running
// program) and with a walk of the folders on every round, as where the
// folders cannot be watched.
void registerBenchmarks(const UsageSources& indexed, const UsageSources& walking) {
    for (const auto& [name, sources] : {std::pair{"indexed", &indexed}, std::pair{"walking", &walking}}) {
        const std::string suffix = std::string("/") + name;
        const ProviderUsageReader::Readers readers = ProviderUsageReader::Readers::standard(*sources, everyProvider());
        benchmark::RegisterBenchmark(("UsageRound/cards" + suffix).c_str(), [readers](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ProviderUsageReader::cards(ClaudeUsageAttempt{}, tokenBudget, readers));
        })->Unit(benchmark::kMillisecond)->UseRealTime();
        const SessionFileIndex& files = sources->sessionFiles;
        ProviderUsageReader::ClaudeLinesMemo& memo = sources->claudeLines;
        benchmark::RegisterBenchmark(("UsageRound/claude" + suffix).c_str(), [&files, &memo](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ProviderUsageReader::claude(tokenBudget, files, memo, Clock::system()));
        })->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("UsageRound/codex" + suffix).c_str(), [&files](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ProviderUsageReader::codex(files, Clock::system()));
        })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchHome::Flags flags = BenchHome::takeOwnFlags(argc, argv, 1024);
    if (!flags.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(flags.problem));
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    QCoreApplication app(argc, argv);

    BenchHome home;
    AgentCorpus::Options options;
    options.claudeFiles = int(std::max<qint64>(40, flags.corpusMegabytes * filesPerThousandMegabytes / 1000));
    options.codexFiles = options.claudeFiles;
    if (const QString error = home.prepare(flags, options, QStringLiteral("kelto-usage-corpus")); !error.isEmpty()) {
        std::fprintf(stderr, "generating the corpus failed: %s\n", qPrintable(error));
        return 1;
    }
    home.use();
    const SystemClock clock;
    const FakePlatform fakes;
    const SessionFileIndex index(SessionFileIndex::agentRoots(home.path()));
    const SessionFileIndex noIndex{QList<QByteArray>()};
    GrokMenuSpacing grokMenu(GrokBotScreen::menuSpacingSeconds);
    ProviderUsageReader::ClaudeLinesMemo indexedLines;
    ProviderUsageReader::ClaudeLinesMemo walkingLines;
    const UsageSources indexed = fakeDesktop(clock, fakes, index, grokMenu, indexedLines);
    const UsageSources walking = fakeDesktop(clock, fakes, noIndex, grokMenu, walkingLines);
    const ProviderUsageReader::Readers readers = ProviderUsageReader::Readers::standard(indexed, everyProvider());
    home.printSize();

    // The first round walks the folders for the index, warms the page cache
    // and shows what the readers found.
    QElapsedTimer timer;
    timer.start();
    const QList<ProviderStatus> cards = ProviderUsageReader::cards(ClaudeUsageAttempt{}, tokenBudget, readers);
    std::printf("first round (walk): %lld ms\n", static_cast<long long>(timer.elapsed()));
    for (const ProviderStatus& card : cards)
        std::printf("  %s\n", qPrintable(describe(card)));
    const bool found = readersFoundCorpus(cards);
    std::printf("sanity: %s\n", found ? "Codex card with windows and a Claude estimate"
                                      : "MISSING the Codex windows or the Claude estimate");
    std::fflush(stdout);
    if (home.generated() && !found)
        return 1;

    registerBenchmarks(indexed, walking);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
