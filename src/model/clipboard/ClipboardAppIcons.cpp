/*
 * Resolves an application's icon in two stages: its icon name is looked up at once, then a pool
 * job searches the disk and decodes the file. Both image() and warm() lead to find(), which notes
 * running jobs in m_finding and finished ones, misses included, in m_icons, so a key is not
 * searched twice. When a job ends, its result enters the table before ready() announces the key.
 * The themes belong in place before the first lookup, because a miss recorded without them stays
 * in the table.
 */
#include "model/clipboard/ClipboardAppIcons.h"

#include "core/WorkPool.h"
#include "model/clipboard/ClipboardPicture.h"
#include "platform/AppDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace kelto {

namespace {

// Icon sizes near the kept size come first; scalable ones serve at any size.
const QStringList& sizeFolders() {
    static const QStringList folders{QStringLiteral("64x64"),   QStringLiteral("scalable"), QStringLiteral("48x48"),
                                     QStringLiteral("96x96"),   QStringLiteral("128x128"),  QStringLiteral("256x256"),
                                     QStringLiteral("32x32"),   QStringLiteral("512x512"),  QStringLiteral("24x24"),
                                     QStringLiteral("16x16")};
    return folders;
}

const QStringList& extensions() {
    // Order matters: within one folder a PNG wins over an SVG of the same name.
    static const QStringList list{QStringLiteral(".png"), QStringLiteral(".svg"), QStringLiteral(".xpm")};
    return list;
}

// Names are joined to folder paths, so "../x" or "a/b" would reach outside the icon folder. Dots
// further in, as in "org.demo.Editor", are fine.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.startsWith(u'.') && !name.contains(QChar(0));
}

// The extension is appended, not swapped in, so "org.demo.Editor" becomes "org.demo.Editor.png"
// and keeps its last part.
QString existing(const QString& base) {
    for (const QString& extension : extensions()) {
        const QString path = base + extension;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

}  // namespace

ClipboardAppIcons::ClipboardAppIcons(const AppDirectory& applications, WorkPool& pool, QObject* parent)
    : QObject(parent), m_applications(applications), m_pool(pool) {}

std::optional<QString> ClipboardAppIcons::key(const std::optional<QString>& bundle,
                                              const std::optional<QString>& name) {
    const QString key = bundle ? *bundle : name.value_or(QString());
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

std::optional<QImage> ClipboardAppIcons::image(const std::optional<QString>& bundle,
                                               const std::optional<QString>& name) {
    const std::optional<QString> k = key(bundle, name);
    if (!k)
        return std::nullopt;
    const auto found = m_icons.constFind(*k);
    // A null image records a finished search without a result; it is answered as none and starts
    // no new search.
    if (found != m_icons.constEnd())
        return found->isNull() ? std::nullopt : std::optional<QImage>(*found);
    find(*k, iconNameOf(bundle, name));
    return std::nullopt;
}

void ClipboardAppIcons::warm(const QList<std::pair<std::optional<QString>, std::optional<QString>>>& sources) {
    for (const auto& [bundle, name] : sources) {
        const std::optional<QString> k = key(bundle, name);
        // A key still being searched passes this test, but find() turns it away.
        if (k && !m_icons.contains(*k))
            find(*k, iconNameOf(bundle, name));
    }
}

// The application is looked up by its id, and by its name when the id is
// unknown here; a name with a "/" is never looked up.
QString ClipboardAppIcons::iconNameOf(const std::optional<QString>& bundle,
                                      const std::optional<QString>& name) const {
    if (bundle && !bundle->isEmpty()) {
        const QString icon = m_applications.iconName(*bundle);
        if (!icon.isEmpty())
            return icon;
    }
    if (name && isPlainName(*name))
        return m_applications.iconName(*name);
    return {};
}

void ClipboardAppIcons::setIconThemes(const IconThemes& themes) {
    m_themes = themes;
}

void ClipboardAppIcons::find(const QString& key, const QString& iconName) {
    if (m_finding.contains(key))
        return;
    // Without an icon name the miss is recorded at once, with no job and no ready(): image()
    // answers none both before and after.
    if (iconName.isEmpty()) {
        m_icons.insert(key, QImage());
        return;
    }
    m_finding.insert(key, true);
    // The job works on its own copies of the name and the themes, so it touches no member, and a
    // later setIconThemes() does not affect it.
    m_pool.run(
        this,
        [iconName, themes = m_themes] {
            const auto& [theme, searchPaths, fallbackPaths] = themes;
            const QString file = iconFile(iconName, theme, searchPaths, fallbackPaths);
            // A file that cannot be decoded ends as a null image, just like a file that was not
            // found.
            return file.isEmpty() ? QImage() : ClipboardPicture::decodeFile(file, iconPixels).image.value_or(QImage());
        },
        [this, key](const QImage& icon) {
            m_finding.remove(key);
            // A lookup made in the meantime is not overwritten.
            if (!m_icons.contains(key))
                m_icons.insert(key, icon);
            // Sent for misses too, and only after the table is filled, so a slot that calls
            // image() gets the final answer.
            Q_EMIT ready(key);
        });
}

QString ClipboardAppIcons::iconFile(const QString& iconName, const QString& theme, const QStringList& searchPaths,
                                    const QStringList& fallbackPaths) {
    if (QDir::isAbsolutePath(iconName))
        return QFileInfo(iconName).isFile() ? iconName : QString();
    if (!isPlainName(iconName))
        return {};
    QStringList themes;
    if (!theme.isEmpty())
        themes << theme;
    themes << QStringLiteral("hicolor");
    // Theme outranks root, and root outranks size: a 16x16 icon in the chosen theme wins over a
    // 64x64 one in hicolor.
    for (const QString& themeName : std::as_const(themes)) {
        for (const QString& root : searchPaths) {
            // Paths that start with ":" are Qt resources inside the program, not folders on the
            // disk.
            if (root.startsWith(u':'))
                continue;
            for (const QString& size : sizeFolders()) {
                const QString found = existing(root + u'/' + themeName + u'/' + size + QStringLiteral("/apps/") + iconName);
                if (!found.isEmpty())
                    return found;
            }
        }
    }
    // These folders are flat, with neither theme nor size below them.
    for (const QString& root : fallbackPaths) {
        const QString found = existing(root + u'/' + iconName);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace kelto
