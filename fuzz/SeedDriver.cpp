// Runs a fuzz target once over every file of the seed folders named on its
// command line, without libFuzzer: the test build compiles each target with
// this driver, so a target that no longer builds, or that breaks on one of its
// own seeds, fails the tests instead of waiting for the next long fuzz run.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>

// A target may leave out its initialiser, as libFuzzer allows.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QStringList seedFiles(const QString& folder) {
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files.append(entries.next());
    files.sort();
    return files;
}

bool runSeed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read seed %s\n", qPrintable(path));
        return false;
    }
    const QByteArray input = file.readAll();
    std::fprintf(stderr, "seed %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(input.size()));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), static_cast<size_t>(input.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed folder>...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int seeds = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& path : seedFiles(QString::fromLocal8Bit(argv[i]))) {
            if (!runSeed(path))
                return 1;
            ++seeds;
        }
    }
    if (seeds == 0) {
        std::fprintf(stderr, "no seeds found\n");
        return 1;
    }
    std::fprintf(stderr, "%d seeds ran clean\n", seeds);
    return 0;
}
