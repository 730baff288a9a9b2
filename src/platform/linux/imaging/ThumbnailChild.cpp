#include "platform/linux/imaging/ThumbnailChild.h"

#include "platform/FileOperations.h"
#include "platform/linux/imaging/ChildRun.h"
#include "platform/linux/imaging/ThumbnailPixels.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace kelto {

QImage ThumbnailChild::draw(const QString& thumbnailer, ThumbnailDrawing::Kind kind, const QString& path, QSize box) {
    if (!FileOperations::isDrawableBox(box))
        return {};
    ChildProcess::Launch launch;
    launch.program = QFile::encodeName(thumbnailer);
    launch.arguments = {argument(kind), QByteArray::number(box.width()), QByteArray::number(box.height()),
                        QFile::encodeName(QFileInfo(path).absoluteFilePath())};
    for (const QString& variable : QProcessEnvironment::systemEnvironment().toStringList())
        launch.environment << QFile::encodeName(variable);
    launch.folder = QByteArrayLiteral("/");
    const std::optional<ChildRun> run = ChildRun::finish(launch, timeLimitMs);
    if (!run || run->status != 0)
        return {};
    return ThumbnailPixels::received(run->output, box);
}

}  // namespace kelto
