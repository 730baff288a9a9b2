#include "platform/linux/imaging/ExifTool.h"

#include "platform/linux/imaging/ChildRun.h"
#include "platform/linux/imaging/FileOutcome.h"

#include <QFile>
#include <QStandardPaths>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

// The entries ImageMetadata counts as a location, in ExifTool's names: the GPS block, every tag of any group that
// names coordinates (XMP and maker notes included), and the place names of the IPTC and XMP schemas.
const QByteArrayList locationDeletions = {
    "-gps:all=",
    "-*gps*=",
    "-*latitude*=",
    "-*longitude*=",
    "-*altitude*=",
    "-*geotag*=",
    "-xmp-photoshop:city=",
    "-xmp-photoshop:state=",
    "-xmp-photoshop:country=",
    "-xmp-iptccore:location=",
    "-xmp-iptccore:countrycode=",
    "-xmp-iptcext:location*=",
    "-iptc:city=",
    "-iptc:sub-location=",
    "-iptc:province-state=",
    "-iptc:country-primarylocationcode=",
    "-iptc:country-primarylocationname=",
    "-iptc:contentlocationcode=",
    "-iptc:contentlocationname=",
};

// Its messages are a line or two; a runaway one is cut.
constexpr qsizetype messageLength = 300;

QString messageOf(const QByteArray& output) {
    QString message = QString::fromUtf8(output).trimmed();
    message = message.section(u'\n', 0, 0).trimmed();
    return message.left(messageLength);
}

}  // namespace

QString ExifTool::program() { return QStandardPaths::findExecutable(QStringLiteral("exiftool")); }

FileOperations::Outcome ExifTool::writeWithoutLocation(const QString& folder, const QString& source,
                                                       const QString& output) {
    const QString tool = program();
    if (tool.isEmpty())
        return failed(Failure::CannotWrite);
    ChildProcess::Launch launch;
    launch.program = QFile::encodeName(tool);
    // An empty configuration must come first, before ExifTool reads any other argument.
    launch.arguments = QByteArrayList{"-config", "", "-quiet", "-quiet"} + locationDeletions;
    launch.arguments << "-o" << "./" + QFile::encodeName(output) << "./" + QFile::encodeName(source);
    launch.folder = QFile::encodeName(folder);
    launch.mergeErrors = true;
    const std::optional<ChildRun> run = ChildRun::finish(launch, timeLimitMs);
    const QString written = folder + u'/' + output;
    if (run && run->status == 0 && QFile::exists(written))
        return done();
    QFile::remove(written);
    return failed(Failure::CannotWrite, run ? messageOf(run->output) : QString());
}

}  // namespace kelto
