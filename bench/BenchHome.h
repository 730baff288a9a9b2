#pragma once

#include "AgentCorpus.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace kelto {

// The home folder a benchmark program measures: one given with --home=DIR,
// or a corpus it generates into a temporary folder (removed afterwards)
// with --corpus-size=MB (kept with --keep). Its own flags are taken out of argv before the
// benchmark library sees them.
class BenchHome {
public:
    struct Flags {
        QString home;
        qint64 corpusMegabytes = 1024;
        // --keep: a generated corpus stays where it was made, to be measured
        // again with --home.
        bool keep = false;
        QString problem;
    };

    static Flags takeOwnFlags(int& argc, char** argv, qint64 defaultMegabytes);

    // Generates the corpus unless a home was given; empty on success, else
    // what failed. `options.totalBytes` is set from the flags.
    QString prepare(const Flags& flags, AgentCorpus::Options options, const QString& tempName);
    bool generated() const { return m_generated.has_value(); }
    QString path() const { return m_path; }

    // HOME and the XDG folders point into the home, as the readers expect.
    void use() const;
    void printSize() const;

private:
    std::optional<QTemporaryDir> m_generated;
    QString m_path;
};

}  // namespace kelto
