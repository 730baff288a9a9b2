#pragma once

#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kelto::test {

// The lines of a developer run's report file (the last one empty when the
// text ends in a line feed); none without a file.
inline QStringList reportLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// Starts a developer run (a class with start() and finished()) and waits
// for its end, a minute at the most.
template <typename Run>
void runToEnd(Run& run) {
    QSignalSpy finished(&run, &Run::finished);
    run.start();
    QVERIFY(finished.wait(60000));
}

}  // namespace kelto::test
