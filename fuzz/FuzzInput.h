#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: the input as Qt bytes, a file holding it for
// readers that take a path, a Qt application object for code that needs one,
// and a check that stops the run on a broken property.
namespace kelto::fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Qt's text codecs, locales and time zones want an application object;
// image and PDF readers a GUI one, here on the offscreen platform.
template <typename Application = QCoreApplication>
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "kelto-fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new Application(argc, argv);
}

// A private folder for the run, removed at exit.
inline const QString& scratchFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kelto-fuzz-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

// Writes the input to `name` in the scratch folder and gives its path.
inline QString inputFile(const QByteArray& content, const QString& name) {
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(content);
    return path;
}

// A property that must hold for every input.
inline void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

}  // namespace kelto::fuzz
