#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace kelto::test {

// Writes a shell script to `path` (its folder made when missing) that only
// its owner may read, write and run: a tool that does what `body` says.
inline void writeToolScript(const QString& path, const QByteArray& body) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray script = "#!/bin/sh\n" + body;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        qFatal("cannot write the tool %s", qPrintable(path));
}

}  // namespace kelto::test
