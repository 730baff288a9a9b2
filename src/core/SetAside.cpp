/*
 * Finds a free numbered name by probing the disk, then renames a file to it or writes bytes there.
 * No counter is stored, so a number whose copy was deleted is used again. Before writing, the
 * existing copies are compared with the content, and a match is returned instead.
 */
#include "core/SetAside.h"

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kelto::SetAside {

namespace {

QString nameFor(const QString& base, int number) {
    return number == 1 ? base + QStringLiteral(".kaputt.json")
                       : base + QStringLiteral(".kaputt-%1.json").arg(number);
}

bool taken(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, whose name is occupied all the same.
    return info.exists() || info.isSymLink();
}

QString freePath(const QString& folder, const QString& base) {
    int number = 1;
    while (taken(folder + u'/' + nameFor(base, number)))
        ++number;
    return folder + u'/' + nameFor(base, number);
}

}  // namespace

QStringList kept(const QString& folder, const QString& base) {
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(base) +
                                     QStringLiteral("\\.kaputt(-[0-9]+)?\\.json$"));
    QStringList paths;
    const QDir dir(folder);
    // Sorted as text, not by number: "-10" comes before "-2".
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (pattern.match(name).hasMatch())
            paths << dir.filePath(name);
    }
    return paths;
}

std::optional<QString> move(const QString& path) {
    const QFileInfo file(path);
    // A rename never replaces a file that came in between; the next name
    // is tried then.
    for (;;) {
        // Only the last suffix goes: "a.b.json" gives the base "a.b", hence "a.b.kaputt.json".
        const QString target = freePath(file.path(), file.completeBaseName());
        if (QFile::rename(path, target))
            return target;
        // A target that is still free means the rename failed for another reason, so trying again
        // could loop forever.
        if (!taken(target))
            return std::nullopt;
    }
}

std::optional<QString> keep(const QString& folder, const QString& base, const QByteArray& content) {
    for (const QString& path : kept(folder, base)) {
        if (BoundedRead::regularFile(path, content.size()) == content)
            return path;
    }
    const QString target = freePath(folder, base);
    if (!AtomicFile::write(target, content, AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create))
        return std::nullopt;
    return target;
}

}  // namespace kelto::SetAside
