#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace kelto {

// The desktop's icons of shelved files by path, looked up once per file (by
// its type, from the icon theme) and kept, so that drawing a tile again
// touches no disk.
class ShelfIcons {
public:
    static constexpr int side = 128;

    QImage icon(const QString& path);
    // Drops the icons of files not among `paths`.
    void keepOnly(const QStringList& paths);

private:
    static QImage lookUp(const QString& path);

    QHash<QString, QImage> m_icons;
};

}  // namespace kelto
