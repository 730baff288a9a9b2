/*
 * Sets up the home folder a benchmark runs against, either an existing one or a freshly generated
 * corpus. The order of calls matters: `takeOwnFlags` first, then a look at `problem`, then
 * `prepare`, which settles the path, and only then `use` and `printSize`, which rely on it.
 */
#include "BenchHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kelto {

BenchHome::Flags BenchHome::takeOwnFlags(int& argc, char** argv, qint64 defaultMegabytes) {
    Flags flags;
    flags.corpusMegabytes = defaultMegabytes;
    // Arguments that aren't ours move down over the ones taken out, starting after the program's
    // name. `kept` never passes `i`, so no argument is overwritten before it is read.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--home="))) {
            // Made absolute because `use` puts the path into the environment, where a relative one
            // would change meaning with the current folder.
            flags.home = QDir(argument.mid(7)).absolutePath();
        } else if (argument == QLatin1String("--keep")) {
            flags.keep = true;
        } else if (argument.startsWith(QLatin1String("--corpus-size="))) {
            bool ok = false;
            // A failed conversion leaves 0 here, so the size must not be used while `problem` is
            // set.
            flags.corpusMegabytes = argument.mid(14).toLongLong(&ok);
            if (!ok || flags.corpusMegabytes < 1)
                flags.problem = QStringLiteral("--corpus-size takes a whole number of megabytes (at least 1)");
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps the rule that argv ends in a null pointer, for whoever parses the shortened list next.
    argv[argc] = nullptr;
    if (!flags.home.isEmpty() && !QFileInfo(flags.home).isDir())
        flags.problem = QStringLiteral("no folder at %1").arg(flags.home);
    return flags;
}

QString BenchHome::prepare(const Flags& flags, AgentCorpus::Options options, const QString& tempName) {
    if (!flags.home.isEmpty()) {
        m_path = flags.home;
        return {};
    }
    // The object owns the folder: it is removed when this BenchHome is destroyed, unless `--keep`
    // turns that off below. It must therefore outlive all reading of the corpus.
    m_generated.emplace(QDir::tempPath() + u'/' + tempName + QStringLiteral("-XXXXXX"));
    if (!m_generated->isValid())
        return QStringLiteral("cannot create a temporary folder: ") + m_generated->errorString();
    m_generated->setAutoRemove(!flags.keep);
    m_path = m_generated->path();
    // Megabytes of 1024 * 1024 bytes: 1024 of them give 1073741824.
    options.totalBytes = flags.corpusMegabytes << 20;
    std::printf("generating %lld MB into %s …\n", static_cast<long long>(flags.corpusMegabytes), qPrintable(m_path));
    // Shows the line before the long run of writing even when the output is buffered, as in a
    // pipe.
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    const QString error = AgentCorpus(options).write(m_path);
    if (error.isEmpty() && flags.keep)
        std::printf("the corpus is kept: measure it again with --home=%s\n", qPrintable(m_path));
    if (error.isEmpty()) {
        const double seconds = double(timer.elapsed()) / 1000;
        std::printf("generated in %.1f s (%.0f MB/s)\n", seconds,
                    double(flags.corpusMegabytes) / std::max(seconds, 0.001));
    }
    return error;
}

// Changes the environment of the whole process, so it has to run before anything looks up these
// folders; what was looked up earlier still points to the user's real home.
void BenchHome::use() const {
    qputenv("HOME", QFile::encodeName(m_path));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_path + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_path + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_path + QStringLiteral("/.cache")));
}

// Reports what is found on disk, not what was asked for, so it serves a home given with `--home`
// as well.
void BenchHome::printSize() const {
    const AgentCorpus::Size size = AgentCorpus::measure(m_path);
    const auto megabytes = [](qint64 bytes) { return double(bytes) / double(1 << 20); };
    std::printf("corpus %s: %.0f MB in %d files; Claude Code %d files, %.0f MB; Codex %d files, %.0f MB\n",
                qPrintable(m_path), megabytes(size.claudeBytes + size.codexBytes), size.claudeFiles + size.codexFiles,
                size.claudeFiles, megabytes(size.claudeBytes), size.codexFiles, megabytes(size.codexBytes));
}

}  // namespace kelto
