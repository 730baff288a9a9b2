#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

namespace kelto {

// The "Desktop Entry" group of a .desktop file: the keys that describe an
// application (Name, Icon, Exec, Hidden, …). Other groups are ignored.
class LinuxDesktopEntry {
public:
    // None when the file cannot be read.
    static std::optional<LinuxDesktopEntry> load(const QString& path);
    static LinuxDesktopEntry parse(const QByteArray& content, const QString& path = {});

    // Where the entry was read from (empty when parsed from memory).
    QString path() const { return m_path; }

    bool contains(const QString& key) const { return m_values.contains(key); }
    // The value with its escapes (\s \n \t \r \\) resolved.
    QString string(const QString& key) const;
    // The value for the language of `locale` (Name[de_DE], then Name[de]),
    // else the untranslated one.
    QString localeString(const QString& key, const QLocale& locale = QLocale()) const;
    // True only for the value "true".
    bool boolean(const QString& key) const;

private:
    static QString unescape(const QString& raw);

    QString m_path;
    QHash<QString, QString> m_values;
};

}  // namespace kelto
