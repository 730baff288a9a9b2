#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kelto::test {

// A small file system of its own (tmpfs) at a folder while it lives, for what a read-only or full volume does to a
// write. Mounting needs the right to mount (root, as in CI); where it is missing the volume is not there and the
// test says so with a skip.
class SmallVolume {
public:
    // `options` as for mount(8), for example "size=64k" or "ro,size=1m"; the folder is made when missing.
    SmallVolume(const QString& path, const QByteArray& options);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool isMounted() const { return m_mounted; }
    // Fills the volume so that only about `bytes` stay free (in whole pages, as tmpfs counts them).
    bool fillLeaving(qint64 bytes) const;

private:
    QString m_path;
    bool m_mounted = false;
};

}  // namespace kelto::test
