#pragma once

#include "model/providers/ProviderKind.h"

#include <QHash>
#include <QIcon>
#include <QImage>

#include <optional>

namespace kelto {

class AppDirectory;

// The icons of the providers: the icon of a provider's first installed
// application, else the image file its document names. Each kind is looked
// up once and kept (also when it has none) until reset(). Main thread only.
class ProviderIcons {
public:
    // `apps` must outlive the icons.
    explicit ProviderIcons(const AppDirectory& apps) : m_apps(apps) {}

    std::optional<QIcon> icon(const ProviderKind& kind);
    // icon() as a 64 × 64-point bitmap at scale 2; kept the same way.
    std::optional<QImage> image(const ProviderKind& kind);
    // Forgets every kept icon, so changed documents take effect.
    void reset();

private:
    std::optional<QIcon> installedAppIcon(const QStringList& appIds) const;

    const AppDirectory& m_apps;
    QHash<QString, std::optional<QIcon>> m_icons;
    QHash<QString, std::optional<QImage>> m_images;
};

}  // namespace kelto
