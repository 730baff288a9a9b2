// kelto-thumbnailer KIND WIDTH HEIGHT PATH: draws the picture of one shelved file (ThumbnailDrawing) and writes its
// pixels to standard output (ThumbnailPixels). It limits itself before it reads the file: the data it may map, its
// processor time, no core file. Exit status 0 when a picture was written.
#include "platform/linux/imaging/ThumbnailChild.h"
#include "platform/linux/imaging/ThumbnailDrawing.h"
#include "platform/linux/imaging/ThumbnailPixels.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

using namespace kelto;

namespace {

enum Status { drawn = 0, notDrawn = 1, unlimited = 2, misused = 3 };

// The data this process holds now, in bytes: what the kernel counts against the data limit.
std::optional<qint64> dataHeld() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (!line.startsWith("VmData:"))
            continue;
        bool ok = false;
        const qint64 kibibytes = line.mid(7).trimmed().chopped(2).trimmed().toLongLong(&ok);  // "  1234 kB"
        return ok ? std::optional<qint64>(kibibytes * 1024) : std::nullopt;
    }
    return std::nullopt;
}

bool setLimit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    return ::setrlimit(resource, &limit) == 0;
}

// The data limit counts from what the program holds at its start, which differs widely between builds: a sanitizer
// build starts with terabytes of shadow memory counted as data. Processor time runs out a little after the parent's
// time limit, so a thumbnailer whose parent is gone ends all the same.
bool limitSelf() {
    const std::optional<qint64> held = dataHeld();
    if (!held)
        return false;
    const auto data = rlim_t(*held + ThumbnailChild::dataBudget);
    const auto seconds = rlim_t(ThumbnailChild::timeLimitMs / 1000 + 1);
    return setLimit(RLIMIT_DATA, data, data) && setLimit(RLIMIT_CPU, seconds, seconds + 1) &&
           setLimit(RLIMIT_CORE, 0, 0);
}

int positive(const char* text) {
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok && value > 0 ? value : 0;
}

int serve(int argc, char** argv) {
    if (!limitSelf())
        return unlimited;
    const std::optional<ThumbnailDrawing::Kind> kind = argc == 5 ? ThumbnailChild::kindNamed(argv[1]) : std::nullopt;
    const QSize box(argc == 5 ? positive(argv[2]) : 0, argc == 5 ? positive(argv[3]) : 0);
    if (!kind || box.isEmpty())
        return misused;
    const QImage picture = ThumbnailDrawing::draw(*kind, QFile::decodeName(argv[4]), box);
    if (picture.isNull())
        return notDrawn;
    return ThumbnailPixels::send(picture, STDOUT_FILENO) ? drawn : notDrawn;
}

}  // namespace

int main(int argc, char** argv) {
    // Ends at once: the picture is written, and nothing of the libraries needs an orderly end.
    std::_Exit(serve(argc, argv));
}
