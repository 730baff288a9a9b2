/*
 * Mounts a tmpfs at a folder, detaches it on destruction if the mount succeeded, and can fill it
 * up to a chosen remainder.
 */
#include "support/SmallVolume.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace kelto::test {

SmallVolume::SmallVolume(const QString& path, const QByteArray& options) : m_path(path) {
    QDir().mkpath(path);
    m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallVolume::~SmallVolume() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool SmallVolume::fillLeaving(qint64 bytes) const {
    QFile filler(m_path + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray page(4096, 'f');
    // flush() pushes each page out of QFile's buffer, so a full volume ends the loop here.
    while (filler.write(page) == page.size() && filler.flush()) {
    }
    filler.close();
    // Cutting off the tail frees the space: a filler of 65536 bytes with 8192 asked for shrinks to
    // 57344.
    return filler.resize(qMax<qint64>(0, filler.size() - bytes));
}

}  // namespace kelto::test
