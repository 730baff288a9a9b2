/*
 * Opens the log anew for each call and appends one UTF-8 line, which works only once the file
 * exists, for instance after clear().
 */
#include "core/SpikeLog.h"

#include <QFile>

namespace kelto {

namespace {

// The locale's time of day with seconds and without the time zone.
QString timeOfDayFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == u'\'')
            quoted = !quoted;
        // Outside quotes "t" stands for the time zone: "HH:mm:ss tttt" becomes "HH:mm:ss " and is
        // then trimmed.
        if (!quoted && c == u't')
            continue;
        kept.append(c);
    }
    return kept.trimmed();
}

}  // namespace

void SpikeLog::clear() const {
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

void SpikeLog::write(const QString& message) const {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return;
    file.write(line(QTime::currentTime(), message).toUtf8());
    file.close();
}

QString SpikeLog::line(const QTime& time, const QString& message, const QLocale& locale) {
    return locale.toString(time, timeOfDayFormat(locale)) + QStringLiteral("  ") + message + u'\n';
}

}  // namespace kelto
