/*
 * Turns a path into an icon image and remembers the answer, the fallback symbol included. A kept
 * image is not looked up again until its path has been dropped from the cache.
 */
#include "ui/shelf/ShelfIcons.h"

#include "core/WorkLog.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolFont.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QSet>

namespace kelto {

QImage ShelfIcons::icon(const QString& path) {
    if (const auto known = m_icons.constFind(path); known != m_icons.cend())
        return *known;
    WorkLog::note(QStringLiteral("Ablage: Symbol von Platte"));
    const QImage found = lookUp(path);
    m_icons.insert(path, found);
    return found;
}

void ShelfIcons::keepOnly(const QStringList& paths) {
    // A set makes each test quick, however many paths are kept.
    const QSet<QString> kept(paths.cbegin(), paths.cend());
    m_icons.removeIf([&kept](const auto& entry) { return !kept.contains(entry.key()); });
}

// The type is judged by the name alone: no file is opened for it.
QImage ShelfIcons::lookUp(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // The icon of the exact type is tried first, then that of its broader family.
    QIcon themed = QIcon::fromTheme(type.iconName());
    if (themed.isNull())
        themed = QIcon::fromTheme(type.genericIconName());
    if (!themed.isNull()) {
        const QImage image = themed.pixmap(QSize(side, side)).toImage();
        // A theme icon can exist and still render nothing, so the image is tested too before the
        // symbol takes over.
        if (!image.isNull())
            return image;
    }
    return SymbolFont::image(QStringLiteral("doc.on.doc"), side, Ink::white(0.7));
}

}  // namespace kelto
