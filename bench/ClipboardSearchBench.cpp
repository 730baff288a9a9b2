// How long the clipboard pane takes to find the matching entries on each
// keystroke, over a history of 10,000 entries of mixed lengths and
// applications. The pane's budget is 5 ms per keystroke.
#include "model/clipboard/ClipboardSearch.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace kelto;

namespace {

QList<ClipboardEntry> history(int count) {
    const QStringList words = QStringLiteral("Café meeting notes https://example.org/path #ff8800 Straße résumé "
                                             "build error kelto clipboard lorem ipsum dolor")
                                  .split(u' ');
    const QStringList apps = QStringLiteral("Browser Editor Terminal Mail Notes").split(u' ');
    QRandomGenerator random(42);
    QList<ClipboardEntry> entries;
    for (int i = 0; i < count; ++i) {
        QStringList text;
        const int length = 3 + int(random.bounded(60));
        for (int w = 0; w < length; ++w)
            text << words[int(random.bounded(words.size()))];
        entries.append({QUuid::createUuid(), text.join(u' ') + QString::number(i), QDateTime::currentDateTimeUtc(),
                        false, apps[int(random.bounded(apps.size()))]});
    }
    return entries;
}

// Typing "meeting café" a letter at a time, the keys of each entry already
// folded (as they are once the pane has shown its entries).
void BM_FilterPerKeystroke(benchmark::State& state) {
    const QList<ClipboardEntry> entries = history(int(state.range(0)));
    ClipboardSearch search;
    search.matching(entries, QStringLiteral("x"));
    const QString typed = QStringLiteral("meeting café");
    qsizetype found = 0;
    int key = 0;
    for (auto _ : state) {
        key = key % typed.size() + 1;
        found = search.matching(entries, typed.left(key)).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["entries"] = double(entries.size());
}
BENCHMARK(BM_FilterPerKeystroke)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The first search after the history changed: every key folded anew.
void BM_FirstFilter(benchmark::State& state) {
    const QList<ClipboardEntry> entries = history(int(state.range(0)));
    for (auto _ : state) {
        ClipboardSearch search;
        benchmark::DoNotOptimize(search.matching(entries, QStringLiteral("notes")).size());
    }
}
BENCHMARK(BM_FirstFilter)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
