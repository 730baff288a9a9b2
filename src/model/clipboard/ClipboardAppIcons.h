#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class AppDirectory;
class WorkPool;

// The icons of the applications that clipboard entries were copied from,
// found once per program run (misses too) by the entry's application id or,
// without one, its name. The icon's file is found and decoded on `pool`,
// within ClipboardPicture's limits; the table is read and written on the main
// thread only.
class ClipboardAppIcons : public QObject {
    Q_OBJECT

public:
    // Pixels of the longest side of a kept icon (32 points at twice the scale).
    static constexpr int iconPixels = 64;

    // Where the desktop keeps its icon themes.
    struct IconThemes {
        QString theme;
        QStringList searchPaths;
        QStringList fallbackPaths;
    };

    // `applications` and `pool` must outlive the table.
    ClipboardAppIcons(const AppDirectory& applications, WorkPool& pool, QObject* parent = nullptr);

    // The key an entry's icon is kept under: its id, else its name; none
    // when neither is usable.
    static std::optional<QString> key(const std::optional<QString>& bundle, const std::optional<QString>& name);

    // Until the desktop's themes are set, only icons that an application
    // names by their path are found.
    void setIconThemes(const IconThemes& themes);

    // The icon while the table holds it; none while it is being found, or
    // when there is none. Asking starts finding it once.
    std::optional<QImage> image(const std::optional<QString>& bundle, const std::optional<QString>& name);
    // Starts finding the icons of several entries at once.
    void warm(const QList<std::pair<std::optional<QString>, std::optional<QString>>>& sources);
    // Whether `key` has been looked up (found or not).
    bool isKnown(const QString& key) const { return m_icons.contains(key); }

    // Where an icon named `iconName` lies: itself when it is a path, else the
    // best file in the icon themes under `searchPaths` (theme `theme`, then
    // hicolor), else in `fallbackPaths`. Empty when none. Reads the disk.
    static QString iconFile(const QString& iconName, const QString& theme, const QStringList& searchPaths,
                            const QStringList& fallbackPaths);

Q_SIGNALS:
    void ready(const QString& key);

private:
    QString iconNameOf(const std::optional<QString>& bundle, const std::optional<QString>& name) const;
    void find(const QString& key, const QString& iconName);

    const AppDirectory& m_applications;
    WorkPool& m_pool;
    // A key with a null image was looked up and has no icon.
    QHash<QString, QImage> m_icons;
    QHash<QString, bool> m_finding;
    IconThemes m_themes;
};

}  // namespace kelto
