#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace kelto {

// The append-only log file of a developer run: one line per message, the
// local time of day in the user's locale, two blanks, the message. No
// handle is kept between writes, so copies and concurrent writers never
// share one.
class SpikeLog {
public:
    explicit SpikeLog(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    // Empties the file, creating it when missing; a failure is ignored (the
    // lines that follow are then dropped).
    void clear() const;
    // Appends the message's line to the file; the line is dropped when the
    // file does not exist or cannot be written. The file is not created.
    void write(const QString& message) const;

    // The line of `message` at `time`, line break included.
    static QString line(const QTime& time, const QString& message, const QLocale& locale = QLocale());

private:
    QString m_path;
};

}  // namespace kelto
