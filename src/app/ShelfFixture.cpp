/*
 * Hands out either the normal shelf or one filled with generated files, depending on whether a
 * count is given. For the generated one, the folder is made anew before the settings and the shelf
 * get their paths below it. The files are then written through the work pool, and their list is
 * added to the shelf when it comes back. File names and contents depend on the index alone, so the
 * same count gives the same set each time.
 */
#include "app/ShelfFixture.h"

#include "core/AppPaths.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/WorkPool.h"
#include "model/devtools/DeveloperValue.h"
#include "model/shelf/NotchShelf.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace kelto {

KELTO_LOG_CATEGORY(logShelfFixture, "devtools")

namespace {

constexpr int pictureWidth = 1600;
constexpr int pictureHeight = 1000;
constexpr int circleSide = 500;

// Two pictures, then a note: indexes 0 and 1 are pictures, 2 is a note, 3 is a picture again.
// fileName() and write() both ask here, so ending and content agree.
bool isPicture(qint64 index) {
    return index % 3 != 2;
}

void writeNote(qint64 index, const QString& path) {
    // QSaveFile puts the text under `path` only on commit(), so no half-written note appears
    // there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("Testdatei %1 der Ablage-Füllung.\n").arg(index).toUtf8());
    file.commit();
}

}  // namespace

QString ShelfFixture::root() {
    const std::optional<QString> runtime = AppPaths::runtimeFolder();
    return runtime ? *runtime + QStringLiteral("/shelf-fixture") : QString();
}

// The fixture's folder made anew: one left by an earlier fixture of this
// process is deleted first, never following a link in its place or in it.
bool ShelfFixture::makeRoot(const QString& path) {
    if (path.isEmpty())
        return false;
    // A link is removed itself, not what it points to. isSymLink() is asked beside exists()
    // because exists() follows the link and is false for one whose target is gone.
    const QFileInfo earlier(path);
    if (earlier.isDir() && !earlier.isSymLink())
        QDir(path).removeRecursively();
    else if (earlier.exists() || earlier.isSymLink())
        QFile::remove(path);
    // mkdir() fails when the name is taken, so true means that this call made the folder, open to
    // its owner alone.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

std::optional<qint64> ShelfFixture::count() {
    // Read once per process; a later change of the environment has no effect.
    static const std::optional<qint64> value = []() -> std::optional<qint64> {
        if (!qEnvironmentVariableIsSet("KELTO_SHELF_FIXTURE"))
            return std::nullopt;
        return DeveloperValue::wholeNumber(qEnvironmentVariable("KELTO_SHELF_FIXTURE"));
    }();
    return value;
}

ShelfFixture::Made ShelfFixture::makeShelf(std::optional<qint64> count, Defaults& defaults, Clock& clock,
                                          Pasteboard& pasteboard, WorkPool& pool) {
    Made made;
    if (!count) {
        made.shelf = std::make_unique<NotchShelf>(NotchShelf::standardFolder(), defaults, clock, pasteboard, pool);
        return made;
    }
    const qint64 n = *count;
    if (!makeRoot(root()))
        qCWarning(logShelfFixture, "The shelf fixture's folder %s could not be made", qPrintable(root()));
    made.defaults = std::make_unique<Defaults>(root() + QStringLiteral("/defaults.json"), QStringList{});
    made.shelf = std::make_unique<NotchShelf>(root() + QStringLiteral("/Ablage"), *made.defaults, clock, pasteboard,
                                              pool);
    // Clamped before it is narrowed to int: 0 or a negative count gives 1, one beyond the int
    // range gives the largest int.
    made.shelf->setCapacityOverride(int(std::clamp<qint64>(n, 1, std::numeric_limits<int>::max())));
    made.shelf->setThrowAway([](const QString& path) { QFile::remove(path); });
    if (n >= 1) {
        NotchShelf* shelf = made.shelf.get();
        const QString sources = root() + QStringLiteral("/Quellen");
        // The writing function holds copies and never touches the shelf; only the second function,
        // which receives the finished paths, does.
        pool.run(shelf, [n, sources] { return write(n, sources); },
                 [shelf](const QStringList& files) { shelf->add(files); });
    }
    return made;
}

// Three digits are the least, not the most: index 2 gives `Notiz 002.txt`, index 3 `Bild 003.png`,
// index 1000 four digits.
QString ShelfFixture::fileName(qint64 index) {
    const QString number = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
    return isPicture(index) ? QStringLiteral("Bild ") + number + QStringLiteral(".png")
                            : QStringLiteral("Notiz ") + number + QStringLiteral(".txt");
}

QStringList ShelfFixture::write(qint64 n, const QString& folder) {
    QDir().mkpath(folder);
    QStringList files;
    for (qint64 index = 0; index < n; ++index) {
        const QString path = folder + u'/' + fileName(index);
        if (isPicture(index)) {
            if (picture(index, path))
                files.append(path);
        } else {
            writeNote(index, path);
            files.append(path);
        }
    }
    return files;
}

// A coloured ground with a white circle that moves right by 100 pixels per
// index, starting again every seventh.
bool ShelfFixture::picture(qint64 index, const QString& path) {
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // The hue goes round in twelve steps: index 3 gives 0.25, and index 12 has the colour of index
    // 0 again.
    image.fill(QColor::fromHsvF(float(index % 12) / 12.0f, 0.6f, 0.8f));
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The circle's place is given with the origin at the lower left.
        const int left = int(index % 7) * 100 + 300;
        const int bottom = 250;
        // Turned into Qt's top-left origin: 1000 - 250 - 500 = 250 from the top. `left` runs from
        // 300 to 900, so the circle ends at 1400 at most and stays inside the picture.
        painter.drawEllipse(QRect(left, pictureHeight - bottom - circleSide, circleSide, circleSide));
    }
    return image.save(path, "PNG");
}

}  // namespace kelto
