/*
 * Plans, writes and measures a synthetic home folder of Claude Code and Codex sessions. One seeded
 * random stream per agent fixes sizes, folders, ids and times in a list of plans before any
 * session is written; the plans then drive folder creation, the small Codex files and, last, the
 * session writers running in parallel. Since each plan carries its own seed, the order in which
 * threads take the jobs has no part in the planning. The steps of `write` depend on each other:
 * files need their folders, and jobs point into the plan lists.
 */
#include "AgentCorpus.h"

#include "ClaudeSessionWriter.h"
#include "CodexSessionWriter.h"
#include "CorpusFile.h"
#include "CorpusRandom.h"
#include "CorpusText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <numeric>

namespace kelto {

namespace {

// Each tag starts a separate random stream from the one seed, so the draws for one purpose leave
// the others alone. Both planners use the folder tag, which gives the two agents the same working
// folders. The values must stay distinct, and changing one changes the corpus a seed gives.
constexpr quint64 claudeTag = 1;
constexpr quint64 codexTag = 2;
constexpr quint64 folderTag = 3;
constexpr quint64 loginTag = 4;

constexpr double smallestFile = 3000;
constexpr double largestFile = 48 << 20;
// The deviation of the sizes' logarithm: half of the files lie within a
// factor of about 3.4 of the typical size.
constexpr double sizeSpread = 1.8;
constexpr qint64 minuteMs = 60000;
constexpr qint64 dayMs = 86400000;

// Sizes that add up to `total`, spread as the sessions of real use are:
// log-normally (a typical session some hundred kilobytes, many of a few
// kilobytes, a few of tens of megabytes), within the smallest and the largest
// size. The middle of the spread is chosen so that the sizes add up.
std::vector<qint64> fileSizes(int count, qint64 total, CorpusRandom& random) {
    // Without files there is no sum to scale by, so the division further down is never reached
    // with an empty list.
    if (count <= 0)
        return {};
    // A quarter of the total caps a single file, so that one giant can't swallow a small corpus: a
    // total of 40 MB caps at 10 MB. The outer maximum keeps the cap at 6000 or more, above the
    // lower bound, as std::clamp requires.
    const double high = std::max(smallestFile * 2, std::min(largestFile, double(total) / 4));
    std::vector<double> draws(static_cast<size_t>(count));
    // The draws are made once and reused for every trial middle. With fresh draws the sum would
    // jump about between trials and the halving below could not close in on the total.
    for (double& draw : draws)
        draw = random.normal();
    const auto sizesFor = [&](double middle) {
        std::vector<double> sizes;
        sizes.reserve(draws.size());
        for (double draw : draws)
            sizes.push_back(std::clamp(std::exp(middle + sizeSpread * draw), smallestFile, high));
        return sizes;
    };
    const auto sum = [](const std::vector<double>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), 0.0); };
    // The sum grows with the middle; halve the range until it fits.
    double low = std::log(smallestFile) - 4 * sizeSpread, highMiddle = std::log(high) + 4 * sizeSpread;
    // The range is at most about 24 wide, so sixty halvings take it down to the precision of a
    // double. `low` moves only to middles whose sum is still below the total, and is the one used
    // afterwards.
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + highMiddle) / 2;
        (sum(sizesFor(middle)) < double(total) ? low : highMiddle) = middle;
    }
    std::vector<double> sizes = sizesFor(low);
    // Beyond what the clamped spread can reach, scale to the total.
    const double scale = double(total) / sum(sizes);
    // Scaling can leave the clamp's bounds. A single file with a total of 40 MB is capped at 10
    // MB, then multiplied by 4 to give the 40 MB again. In the other direction, a total too small
    // for the count scales files below 3000 bytes, where 500 is the floor; the sum then exceeds
    // the total.
    std::vector<qint64> result;
    result.reserve(sizes.size());
    for (double size : sizes)
        result.push_back(std::max<qint64>(500, qint64(size * scale)));
    return result;
}

// Which files were changed in the last minutes: `recent` of the larger ones.
std::vector<bool> recentFlags(const std::vector<qint64>& sizes, int recent, CorpusRandom& random) {
    // Indexes are sorted, not the sizes, since the flags have to line up with the caller's list.
    // The stable sort gives files of equal size a fixed order, which keeps the choice repeatable.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    const size_t wanted = size_t(std::clamp<qint64>(recent, 0, qint64(sizes.size())));
    // The pool is three times the wanted number or a fifth of all files, whichever is larger. For
    // 1500 files and 30 recent ones that is max(90, 300), so the 30 come from the 300 largest. It
    // is never smaller than `wanted`, which keeps the divisor in the loop above zero.
    const size_t pool = std::min(order.size(), std::max(wanted * 3, order.size() / 5));
    std::vector<bool> flags(sizes.size(), false);
    // A partial shuffle: step i swaps a random entry of the pool's remainder into place i and
    // later steps don't touch it again. No file is picked twice, so exactly `wanted` flags are
    // set.
    for (size_t i = 0; i < wanted; ++i) {
        std::swap(order[i], order[i + size_t(random.next() % quint64(pool - i))]);
        flags[order[i]] = true;
    }
    return flags;
}

// When the session ran: recent ones ended minutes ago, the others days to
// months ago.
void planTimes(SessionPlan& plan, bool recent, qint64 nowMs, CorpusRandom& random) {
    if (recent) {
        // The end is drawn first and the start counted back from it, so the end stays tied to the
        // corpus's present however long the session ran.
        plan.endMs = nowMs - qint64(random.logBetween(0.3, 40) * double(minuteMs));
        plan.startMs = plan.endMs - qint64(random.logBetween(20, 300) * double(minuteMs));
    } else {
        plan.endMs = nowMs - qint64((1 + 179 * random.unit()) * double(dayMs));
        plan.startMs = plan.endMs - qint64(random.logBetween(2, 600) * double(minuteMs));
    }
}

// Builds `count` paths from a root, a name and a part. The first 16 carry no number and may
// coincide; from index 16 on, the index is appended to tell further folders apart, as in
// "/home/dev/src/atlas-cli-16".
std::vector<std::string> workingFolders(int count, CorpusRandom& random) {
    static constexpr std::array roots{"/home/dev/src/", "/home/dev/work/", "/home/dev/projects/", "/home/dev/code/"};
    static constexpr std::array names{"kelto", "atlas",  "harbor", "lumen",           "quill", "relay",
                                      "orbit", "cedar",  "ember",  "nimbus",          "pylon", "vertex",
                                      "sable", "tundra", "willow", "site.example.org"};
    static constexpr std::array parts{"api", "app", "cli", "web", "core", "tools", "docs", "infra", "bench", "ui"};
    std::vector<std::string> folders;
    for (int i = 0; i < count; ++i) {
        // Now and then a scratch folder of a quick experiment.
        std::string folder = random.chance(0.03) ? std::string("/tmp/scratch-") : std::string(random.pick(roots));
        folder.append(random.pick(names)).append("-").append(random.pick(parts));
        if (i >= int(names.size()))
            CorpusText::appendNumber(folder.append("-"), i);
        folders.push_back(std::move(folder));
    }
    return folders;
}

// Claude Code's folder name for a working folder: every character other
// than a letter or digit becomes "-".
std::string projectFolderName(const std::string& cwd) {
    std::string name = cwd;
    for (char& c : name) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char can
        // hold for bytes beyond ASCII. "/home/dev/src/kelto-api" becomes
        // "-home-dev-src-kelto-api".
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '-';
    }
    return name;
}

// Working folders are not used evenly: a few see most of the sessions.
const std::string& someFolder(const std::vector<std::string>& folders, CorpusRandom& random) {
    // Squaring the draw pulls it towards the front of the list: with 50 folders, a draw of 0.5
    // gives 50 * 0.25, index 12, so draws up to one half share the first quarter. The minimum
    // guards the end of the list. The list must not be empty, or size() - 1 would wrap around; the
    // planners ask for at least 4 folders.
    const double draw = random.unit();
    return folders[std::min(folders.size() - 1, size_t(double(folders.size()) * draw * draw))];
}

// Splits the total by file count: with 1500 files against 500, the first agent gets three quarters
// of the bytes. Without files on either side the share is 0 instead of a division by zero.
qint64 agentShare(qint64 total, int files, int otherFiles) {
    const int all = files + otherFiles;
    return all > 0 ? qint64(double(total) * double(files) / double(all)) : 0;
}

// Writes `text` as the whole content and hands the modification time to `finish`. The error is
// read after `finish`, so that a failure recorded there is returned as well.
QString writeSmallFile(const QString& path, const std::string& text, qint64 modifiedMs, int mode = 0644) {
    CorpusFile file(path, mode);
    file.out() = text;
    file.finish(modifiedMs);
    return file.error();
}

}  // namespace

// The present is fixed once here, so that both agents' sessions, the index and the login record
// count back from the same moment. Without a valid `now` the times follow the clock, and two runs
// with one seed differ in them.
AgentCorpus::AgentCorpus(const Options& options)
    : m_options(options),
      m_nowMs(options.now.isValid() ? options.now.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch()) {}

// Draws everything about the Claude Code sessions from one stream, in a fixed order: sizes, recent
// flags, then the fields of plan after plan. Adding, dropping or moving a draw shifts all that
// come after it and so changes the corpus for every seed.
std::vector<SessionPlan> AgentCorpus::claudePlans(const QString& home) const {
    CorpusRandom random(CorpusRandom::derive(m_options.seed, claudeTag));
    CorpusRandom folderRandom(CorpusRandom::derive(m_options.seed, folderTag));
    // One folder per 60 sessions of both agents together, between 4 and 200: the default 3000
    // sessions share 50. `codexPlans` must use the same formula and tag for the two agents to work
    // in the same folders.
    const std::vector<std::string> folders =
        workingFolders(std::clamp((m_options.claudeFiles + m_options.codexFiles) / 60, 4, 200), folderRandom);
    const std::vector<qint64> sizes = fileSizes(
        m_options.claudeFiles, agentShare(m_options.totalBytes, m_options.claudeFiles, m_options.codexFiles), random);
    const std::vector<bool> recent = recentFlags(sizes, m_options.recentClaudeFiles, random);
    const QString projects = home + QStringLiteral("/.claude/projects/");
    std::vector<SessionPlan> plans(sizes.size());
    for (size_t i = 0; i < plans.size(); ++i) {
        SessionPlan& plan = plans[i];
        plan.cwd = someFolder(folders, random);
        plan.id = random.uuid();
        plan.path = projects + QString::fromStdString(projectFolderName(plan.cwd)) + QLatin1Char('/') +
                    QString::fromStdString(plan.id) + QStringLiteral(".jsonl");
        plan.bytes = sizes[i];
        // The session's own seed depends on its index and not on the stream's position, so its
        // content can be generated on any thread in any order.
        plan.seed = CorpusRandom::derive(m_options.seed, claudeTag, i);
        plan.fromDesktop = random.chance(0.05);
        if (random.chance(0.05))
            plan.title = CorpusText::shared().words(random, int(random.between(2, 5)));
        planTimes(plan, recent[i], m_nowMs, random);
    }
    return plans;
}

// Works as `claudePlans` does, on its own stream and with its own chances for titles and desktop
// sessions. The folder and file names hold the start time, which ties the path to the plan's
// times.
std::vector<SessionPlan> AgentCorpus::codexPlans(const QString& home) const {
    CorpusRandom random(CorpusRandom::derive(m_options.seed, codexTag));
    CorpusRandom folderRandom(CorpusRandom::derive(m_options.seed, folderTag));
    const std::vector<std::string> folders =
        workingFolders(std::clamp((m_options.claudeFiles + m_options.codexFiles) / 60, 4, 200), folderRandom);
    const std::vector<qint64> sizes = fileSizes(
        m_options.codexFiles, agentShare(m_options.totalBytes, m_options.codexFiles, m_options.claudeFiles), random);
    const std::vector<bool> recent = recentFlags(sizes, m_options.recentCodexFiles, random);
    const QString sessions = home + QStringLiteral("/.codex/sessions/");
    std::vector<SessionPlan> plans(sizes.size());
    for (size_t i = 0; i < plans.size(); ++i) {
        SessionPlan& plan = plans[i];
        plan.cwd = someFolder(folders, random);
        plan.id = random.uuid();
        plan.bytes = sizes[i];
        plan.seed = CorpusRandom::derive(m_options.seed, codexTag, i);
        plan.fromDesktop = random.chance(0.1);
        if (random.chance(0.5))
            plan.title = CorpusText::shared().words(random, int(random.between(2, 6)));
        // The times have to be planned before the path is built, since the dated folders and the
        // file name come from `startMs`. UTC keeps the paths the same whatever the machine's time
        // zone.
        planTimes(plan, recent[i], m_nowMs, random);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(plan.startMs, Qt::UTC);
        plan.path = sessions + start.toString(QStringLiteral("yyyy/MM/dd/")) + QStringLiteral("rollout-") +
                    start.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss-")) + QString::fromStdString(plan.id) +
                    QStringLiteral(".jsonl");
    }
    return plans;
}

// Lists the titled sessions, one JSON object per line, oldest start first. The pointers refer into
// `codex`, which must not change meanwhile. Ids and titles go in unescaped, so they must hold no
// quote, backslash or control character.
QString AgentCorpus::writeCodexIndex(const QString& home, const std::vector<SessionPlan>& codex) const {
    std::vector<const SessionPlan*> named;
    for (const SessionPlan& plan : codex) {
        if (!plan.title.empty())
            named.push_back(&plan);
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const SessionPlan* a, const SessionPlan* b) { return a->startMs < b->startMs; });
    std::string text;
    qint64 newest = 0;
    for (const SessionPlan* plan : named) {
        text.append("{\"id\":\"").append(plan->id).append("\",\"thread_name\":\"").append(plan->title);
        text.append("\",\"updated_at\":\"");
        CorpusText::appendIsoTime(text, plan->startMs);
        text.append("\"}\n");
        newest = std::max(newest, plan->startMs);
    }
    // The index is dated to the newest start it lists. With no titled session `newest` is still 0,
    // and the corpus's present is used in place of 1970.
    return writeSmallFile(home + QStringLiteral("/.codex/session_index.jsonl"), text, newest > 0 ? newest : m_nowMs);
}

// Uses a stream of its own, so the record depends on the seed and the present but not on the
// number of sessions. The file is dated a day back, matching its `last_refresh`, and gets mode
// 0600: readable and writable by its owner alone.
QString AgentCorpus::writeCodexLogin(const QString& home) const {
    // Made-up tokens in the shape of a login record; nothing here signs in.
    CorpusRandom random(CorpusRandom::derive(m_options.seed, loginTag));
    std::string text = "{\n  \"OPENAI_API_KEY\": null,\n  \"tokens\": {\n    \"id_token\": \"bench-";
    random.appendHex(text, 64);
    text.append("\",\n    \"access_token\": \"bench-");
    random.appendHex(text, 64);
    text.append("\",\n    \"refresh_token\": \"bench-");
    random.appendHex(text, 32);
    text.append("\",\n    \"account_id\": \"");
    random.appendUuid(text);
    text.append("\"\n  },\n  \"last_refresh\": \"");
    CorpusText::appendIsoTime(text, m_nowMs - dayMs);
    text.append("\"\n}\n");
    return writeSmallFile(home + QStringLiteral("/.codex/auth.json"), text, m_nowMs - dayMs, 0600);
}

QString AgentCorpus::write(const QString& home) const {
    const std::vector<SessionPlan> claude = claudePlans(home);
    const std::vector<SessionPlan> codex = codexPlans(home);

    // The two base folders are put in by hand because an agent with no sessions adds none, and the
    // login and index files need `.codex` to exist. As a set, a folder shared by many sessions is
    // created once.
    QSet<QString> folders{home + QStringLiteral("/.claude/projects"), home + QStringLiteral("/.codex/sessions")};
    for (const std::vector<SessionPlan>* plans : {&claude, &codex}) {
        for (const SessionPlan& plan : *plans)
            folders.insert(QFileInfo(plan.path).path());
    }
    for (const QString& folder : std::as_const(folders)) {
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot create %1").arg(folder);
    }
    if (QString error = writeCodexLogin(home); !error.isEmpty())
        return error;
    if (QString error = writeCodexIndex(home, codex); !error.isEmpty())
        return error;

    // A job points into `claude` or `codex`, so both lists must stay unchanged until the parallel
    // run is over.
    struct Job {
        const SessionPlan* plan;
        bool claude;
    };
    std::vector<Job> jobs;
    for (const SessionPlan& plan : claude)
        jobs.push_back({&plan, true});
    for (const SessionPlan& plan : codex)
        jobs.push_back({&plan, false});
    // The largest first, so that no thread is left with a giant at the end.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.plan->bytes > b.plan->bytes; });

    // All threads share these two writers through const calls, so their `write` must stay callable
    // from several threads at once.
    const ClaudeSessionWriter claudeWriter(m_nowMs);
    const CodexSessionWriter codexWriter(m_options.seed);
    QMutex errorLock;
    QString firstError;
    std::atomic<bool> failed = false;
    // After a failure, jobs not yet begun return at once while those under way finish; files
    // already written stay. The lock lets one error in and keeps it, even when several threads
    // fail together. The call blocks until all jobs are done, so `firstError` can be read
    // afterwards without the lock.
    QtConcurrent::blockingMap(jobs, [&](const Job& job) {
        if (failed)
            return;
        const QString error = job.claude ? claudeWriter.write(*job.plan) : codexWriter.write(*job.plan);
        if (error.isEmpty())
            return;
        QMutexLocker locker(&errorLock);
        if (firstError.isEmpty())
            firstError = error;
        failed = true;
    });
    return firstError;
}

// Walks the two session trees and adds up what is on disk, so it also works for a home this class
// did not write. The Codex index is a .jsonl file too, but lies outside `sessions` and is not
// counted. A folder that doesn't exist counts as 0 files.
AgentCorpus::Size AgentCorpus::measure(const QString& home) {
    const auto count = [](const QString& folder, int& files, qint64& bytes) {
        QDirIterator walk(folder, {QStringLiteral("*.jsonl")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            walk.next();
            ++files;
            bytes += walk.fileInfo().size();
        }
    };
    Size size;
    count(home + QStringLiteral("/.claude/projects"), size.claudeFiles, size.claudeBytes);
    count(home + QStringLiteral("/.codex/sessions"), size.codexFiles, size.codexBytes);
    return size;
}

}  // namespace kelto
