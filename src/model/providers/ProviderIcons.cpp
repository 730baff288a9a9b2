/*
 * Finds a provider's icon and keeps the answer per raw value in two tables, one for icons and one
 * for bitmaps rendered from them. image() builds on icon(), so asking for a bitmap fills both
 * tables. The provider registry is consulted only on a miss, so newly loaded definitions show up
 * only after reset().
 */
#include "model/providers/ProviderIcons.h"

#include "core/BoundedRead.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/TildePath.h"
#include "platform/AppDirectory.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace kelto {

namespace {

std::optional<QIcon> imageFileIcon(const QString& path) {
    QFile file;
    if (BoundedRead::open(file, TildePath::expand(path)) != BoundedRead::Failure::None)
        return std::nullopt;
    // The reader draws from the open file, so `file` must stay alive until read() has returned.
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

std::optional<QIcon> ProviderIcons::installedAppIcon(const QStringList& appIds) const {
    for (const QString& appId : appIds) {
        if (!m_apps.isInstalled(appId))
            continue;
        const QIcon icon = m_apps.icon(appId);
        // The first installed application decides: when its icon is null, later ids are not tried
        // and the caller falls back to the document's image.
        return icon.isNull() ? std::nullopt : std::optional<QIcon>(icon);
    }
    return std::nullopt;
}

std::optional<QIcon> ProviderIcons::icon(const ProviderKind& kind) {
    const auto cached = m_icons.constFind(kind.rawValue());
    // A found entry may itself hold nothing, which means "looked up, no icon"; it is returned as
    // it is, so the search is not repeated.
    if (cached != m_icons.cend())
        return *cached;
    std::optional<QIcon> icon = installedAppIcon(kind.appBundleIDs());
    if (!icon && !ProviderKind::isBuiltIn(kind.rawValue())) {
        const std::optional<CustomProvider> provider = ProviderRegistry::definition(kind.rawValue());
        if (provider && provider->icon)
            icon = imageFileIcon(*provider->icon);
    }
    m_icons.insert(kind.rawValue(), icon);
    return icon;
}

std::optional<QImage> ProviderIcons::image(const ProviderKind& kind) {
    const auto cached = m_images.constFind(kind.rawValue());
    if (cached != m_images.cend())
        return *cached;
    std::optional<QImage> image;
    if (const std::optional<QIcon> found = icon(kind)) {
        // 64 points at scale 2 ask for 128 × 128 pixels.
        const QImage bitmap = found->pixmap(QSize(64, 64), 2.0).toImage();
        if (!bitmap.isNull())
            image = bitmap;
    }
    m_images.insert(kind.rawValue(), image);
    return image;
}

// Both tables go together: a bitmap left behind would still show the icon it was rendered from.
void ProviderIcons::reset() {
    m_icons.clear();
    m_images.clear();
}

}  // namespace kelto
