// One pass of the task tracker over the agents' session folders: list the 20
// newest sessions of each agent and read each listed session's latest turn.
// The readers take bounded heads and tails of each file, so a pass should
// not grow with the size of the session files; the listing's folder walk
// grows with their number.
//
// Figures (each "indexed", reading the session file index that the first
// pass built, and "walking", walking the folders on each pass):
//   first pass, page cache dropped: one timed pass right after the corpus's
//     pages were evicted, with the archives' memo still empty (printed);
//   TaskPass/listing: both listings, memo warm (an idle pass);
//   TaskPass/readAll: both listings and every listed session's turn read,
//     as the first pass after a launch does;
//   TaskPass/changed: the recently changed files get a new modification
//     time before each pass, so the listing reads them again.
//
// Own flags (the others go to the benchmark library):
//   --home=DIR         measure the session files of an existing home folder
//   --corpus-size=MB   otherwise generate a corpus of this size (default
//                      3072: 5,000 Claude Code and 5,000 Codex files, 20 of
//                      them changed minutes ago) into a temporary folder
//   --keep             keep the generated corpus for a later --home
#include "BenchHome.h"

#include "core/SessionFileIndex.h"
#include "model/archives/ArchiveMemos.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"
#include "model/tasks/AgentTaskReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace kelto;

namespace {

constexpr int listedPerAgent = 20;

// Files read before come from `memos`, as in the running program's passes.
QList<ArchiveSession> listBoth(const SessionFileIndex& files, ArchiveMemos& memos) {
    QList<ArchiveSession> sessions = ClaudeCodeArchive::sessions(listedPerAgent, files, memos.claudeRoot, memos.claude);
    sessions += CodexArchive::sessions(listedPerAgent, files, memos.codexRoot, memos.codex);
    return sessions;
}

int readTasks(const QList<ArchiveSession>& sessions) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int tasks = 0;
    for (const ArchiveSession& session : sessions)
        tasks += AgentTaskReader::task(session, now) ? 1 : 0;
    return tasks;
}

// Drops the cached pages of every session file, as after a reboot (the
// folders' own entries stay cached; that needs privileges).
void evictPageCache(const QString& home) {
    for (const QString& root : QStringList{home + QStringLiteral("/.claude"), home + QStringLiteral("/.codex")}) {
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const int descriptor = ::open(QFile::encodeName(files.next()).constData(), O_RDONLY);
            if (descriptor < 0)
                continue;
            ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
            ::close(descriptor);
        }
    }
}

void touchNewest(const QList<ArchiveSession>& sessions) {
    const QDateTime now = QDateTime::currentDateTime();
    for (const ArchiveSession& session : sessions) {
        if (session.updated.secsTo(now) > 3600)
            continue;
        QFile file(session.file);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(now, QFileDevice::FileModificationTime);
    }
}

// Each figure with the index kept current (the steady passes of the running
// program) and with a walk of the folders on every pass, as where the
// folders cannot be watched.
void registerBenchmarks(const SessionFileIndex& indexed, const SessionFileIndex& walking, ArchiveMemos& memos) {
    for (const auto& [name, index] : {std::pair{"indexed", &indexed}, std::pair{"walking", &walking}}) {
        const std::string suffix = std::string("/") + name;
        const SessionFileIndex& files = *index;
        benchmark::RegisterBenchmark(("TaskPass/listing" + suffix).c_str(), [&files, &memos](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(listBoth(files, memos));
        })->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("TaskPass/readAll" + suffix).c_str(), [&files, &memos](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(readTasks(listBoth(files, memos)));
        })->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("TaskPass/changed" + suffix).c_str(), [&files, &memos](benchmark::State& state) {
            for (auto _ : state) {
                state.PauseTiming();
                touchNewest(listBoth(files, memos));
                state.ResumeTiming();
                benchmark::DoNotOptimize(listBoth(files, memos));
            }
        })->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const BenchHome::Flags flags = BenchHome::takeOwnFlags(argc, argv, 3072);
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
    options.claudeFiles = 5000;
    options.codexFiles = 5000;
    options.recentClaudeFiles = 10;
    options.recentCodexFiles = 10;
    if (const QString error = home.prepare(flags, options, QStringLiteral("kelto-task-corpus")); !error.isEmpty()) {
        std::fprintf(stderr, "generating the corpus failed: %s\n", qPrintable(error));
        return 1;
    }
    home.use();
    home.printSize();

    const SessionFileIndex index(SessionFileIndex::agentRoots(home.path()));
    const SessionFileIndex noIndex{QList<QByteArray>()};
    evictPageCache(home.path());
    QElapsedTimer timer;
    timer.start();
    ArchiveMemos memos;
    const QList<ArchiveSession> sessions = listBoth(index, memos);
    const int tasks = readTasks(sessions);
    std::printf("first pass (walk), page cache dropped: %lld ms for %lld sessions and %d tasks\n",
                static_cast<long long>(timer.elapsed()), static_cast<long long>(sessions.size()), tasks);
    std::fflush(stdout);
    if (home.generated() && sessions.size() != 2 * listedPerAgent) {
        std::fprintf(stderr, "sanity: expected %d sessions, the archives listed %lld\n", 2 * listedPerAgent,
                     static_cast<long long>(sessions.size()));
        return 1;
    }

    registerBenchmarks(index, noIndex, memos);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
