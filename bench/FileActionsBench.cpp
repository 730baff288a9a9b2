// How long the shelf's document actions take beside the command-line tools
// people would otherwise use on the same inputs: joining two PDFs of 20 pages,
// and one of 2000 pages with one of 20 (qpdf --empty --pages … --), and packing a folder of 500 files (zip -r).
// After the figures it prints each pair's ratio (ours / the tool's).
#include "model/shelf/FileActionResult.h"
#include "model/shelf/PdfJoin.h"
#include "model/shelf/ZipPack.h"
#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace kelto;

namespace {

// A PDF of `pages` empty A6 pages.
void writeEmptyPages(const QString& path, int pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    QPainter painter(&writer);
    for (int page = 1; page < pages; ++page)
        writer.newPage();
}

struct Fixtures {
    QTemporaryDir root;
    QStringList pdfs;
    QString longPdf;
    QString folder;

    Fixtures() {
        longPdf = root.filePath(QStringLiteral("Lang.pdf"));
        writeEmptyPages(longPdf, 2000);
        for (const QString& name : {QStringLiteral("Erster.pdf"), QStringLiteral("Zweiter.pdf")}) {
            pdfs << root.filePath(name);
            QPdfWriter writer(pdfs.last());
            QPainter painter(&writer);
            for (int page = 0; page < 20; ++page) {
                if (page > 0)
                    writer.newPage();
                painter.drawRect(QRect(100 + page * 10, 100, 800, 600));
            }
        }
        folder = root.filePath(QStringLiteral("Ordner"));
        QDir().mkpath(folder);
        QRandomGenerator random(7);
        for (int index = 0; index < 500; ++index) {
            QFile file(folder + QStringLiteral("/Datei %1.txt").arg(index));
            if (!file.open(QIODevice::WriteOnly))
                continue;
            QByteArray text;
            for (int word = 0; word < 600; ++word)
                text += QByteArray::number(random.bounded(100000)) + ' ';
            file.write(text);
        }
    }
};

Fixtures& fixtures() {
    static Fixtures made;
    return made;
}

// A fresh, empty work folder per iteration, made and removed off the clock.
QString freshWork(benchmark::State& state) {
    state.PauseTiming();
    const QString work = fixtures().root.filePath(QStringLiteral("work"));
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    state.ResumeTiming();
    return work;
}

void runTool(benchmark::State& state, const QString& program, const QStringList& arguments,
             const QString& folder = {}) {
    QProcess tool;
    if (!folder.isEmpty())
        tool.setWorkingDirectory(folder);
    tool.start(program, arguments);
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
        state.SkipWithError("the tool failed");
}

// The program's own writers of PDF and zip files, as the shelf reaches them.
FileOperations& operations() {
    static LinuxFileOperations operations{QString()};
    return operations;
}

void BM_JoinPdf(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        QList<FileActionFailure> skipped;
        if (!PdfJoin::make(operations(), fixtures().pdfs, work, skipped).ok())
            state.SkipWithError("the join failed");
    }
}
BENCHMARK(BM_JoinPdf)->Unit(benchmark::kMillisecond);

void BM_JoinPdfQpdfTool(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        runTool(state, QStringLiteral("qpdf"),
                QStringList{QStringLiteral("--empty"), QStringLiteral("--pages")} + fixtures().pdfs +
                    QStringList{QStringLiteral("--"), work + QStringLiteral("/joined.pdf")});
    }
}
BENCHMARK(BM_JoinPdfQpdfTool)->Unit(benchmark::kMillisecond);

// A document of 2000 pages, joined with a second of 20.
void BM_JoinLongPdf(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        QList<FileActionFailure> skipped;
        if (!PdfJoin::make(operations(), {fixtures().longPdf, fixtures().pdfs.first()}, work, skipped).ok())
            state.SkipWithError("the join failed");
    }
}
BENCHMARK(BM_JoinLongPdf)->Unit(benchmark::kMillisecond);

void BM_JoinLongPdfQpdfTool(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        runTool(state, QStringLiteral("qpdf"),
                {QStringLiteral("--empty"), QStringLiteral("--pages"), fixtures().longPdf, fixtures().pdfs.first(),
                 QStringLiteral("--"), work + QStringLiteral("/joined.pdf")});
    }
}
BENCHMARK(BM_JoinLongPdfQpdfTool)->Unit(benchmark::kMillisecond);

void BM_Zip(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        QList<FileActionFailure> skipped;
        if (!ZipPack::make(operations(), {fixtures().folder}, work, skipped).ok())
            state.SkipWithError("the archive failed");
    }
}
BENCHMARK(BM_Zip)->Unit(benchmark::kMillisecond);

void BM_ZipTool(benchmark::State& state) {
    for (auto _ : state) {
        const QString work = freshWork(state);
        runTool(state, QStringLiteral("zip"),
                {QStringLiteral("-r"), QStringLiteral("-q"), work + QStringLiteral("/Ordner.zip"),
                 QStringLiteral("Ordner")},
                fixtures().root.path());
    }
}
BENCHMARK(BM_ZipTool)->Unit(benchmark::kMillisecond);

// The pairs whose ratio is printed: our action, then the tool it is
// measured against. The image actions add their rows here.
struct Pair {
    const char* ours;
    const char* tool;
};
constexpr Pair comparedPairs[] = {
    {"BM_JoinPdf", "BM_JoinPdfQpdfTool"},
    {"BM_JoinLongPdf", "BM_JoinLongPdfQpdfTool"},
    {"BM_Zip", "BM_ZipTool"},
};

// The console figures as usual, and each run's time per iteration kept for
// the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        std::printf("\n%-24s %-24s %10s\n", "ours", "tool", "ratio");
        for (const Pair& pair : comparedPairs) {
            const auto ours = m_times.find(pair.ours);
            const auto tool = m_times.find(pair.tool);
            if (ours == m_times.end() || tool == m_times.end() || tool->second <= 0)
                continue;
            std::printf("%-24s %-24s %10.2f\n", pair.ours, pair.tool, ours->second / tool->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    // Pages are drawn through QPdfWriter, which needs the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
