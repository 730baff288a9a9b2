#pragma once

#include "core/AtomicFile.h"
#include "core/SerialQueue.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QTimer;

namespace kelto {

class KeyNotifier;

// The settings store: typed values under keys, in three domains that reads
// consult in this order:
//   1. the argument domain: "-Key value" pairs of the command line, read only;
//   2. stored values, kept in a JSON file;
//   3. the registration domain: defaults registered at each launch, never stored.
//
// Values are bool, qint64, double, QString, QByteArray (data), and
// QVariantList / QVariantMap of these. Each keeps its type through the file: a
// bool stays a bool, a double 1.0 stays a double. Other integer and floating
// types are taken as qint64 and double, a QStringList as a list of strings.
//
// The file is one JSON object whose members are the keys; data is written as
// {"$data": "<base64>"}. Changes are written atomically, shortly after they
// are made (many changes in a row make one write) on a writer thread of the
// store's own, so a large file never holds up the caller; flush() and the
// store's destruction write at once and return when the file is written. A file that cannot be read or parsed is moved aside
// ("<file>.corrupt-<UTC time>") and the store starts empty; when it cannot be
// moved aside, the store never writes the file, so nothing in it is lost.
//
// Reads and writes are safe from any thread; changed(key) is emitted on the
// store's own thread for every set and remove.
//
// Code reads and writes a value through its typed declaration (core/settings/Setting.h,
// the tables of core/settings/); the values by key name are reached only
// through RawDefaults (core/settings/RawDefaults.h).
class Defaults : public QObject {
    Q_OBJECT

public:
    // `arguments` as QCoreApplication::arguments() gives them: the program
    // first, then its arguments.
    Defaults(QString filePath, const QStringList& arguments, QObject* parent = nullptr);
    ~Defaults() override;

    QString filePath() const { return m_filePath; }

    // Writes pending changes now; false when the file could not be written.
    bool flush();

Q_SIGNALS:
    // Emitted with the key's name; the typed settings listen to it through
    // their own watchers.
    void changed(const QString& key);

private:
    // The values by key name, reached only through RawDefaults: the typed
    // settings of core/settings/ read and write them, so
    // no other code spells a key.
    template <class Store>
    friend class RawDefaults;

    // --- Reading -----------------------------------------------------------
    // The value of the first domain that holds the key; invalid when none does.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    // The value stored in the file's domain only; invalid when none is stored.
    QVariant storedValue(const QString& key) const;

    // true for a bool true, a non-zero number, and the texts "YES" and "true"
    // (any case) or an integer text other than 0; otherwise false.
    bool boolean(const QString& key) const;
    // A number (a double cut toward zero; 0 when out of range), a bool as 1
    // or 0, or a text holding a number; otherwise 0.
    qint64 integer(const QString& key) const;
    // A number, a bool as 1 or 0, or a text holding a finite number; otherwise 0.
    double number(const QString& key) const;
    // A text, or the text of a number (a bool gives "1" or "0"); otherwise none.
    std::optional<QString> string(const QString& key) const;
    // Only values of the named type; otherwise none.
    std::optional<QVariantList> array(const QString& key) const;
    // A list whose elements are all texts.
    std::optional<QStringList> stringArray(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    // --- Writing -----------------------------------------------------------
    // Adds to the registration domain; keys registered before keep their
    // value unless `defaults` names them again.
    void registerDefaults(const QVariantMap& defaults);
    // Stores `value` under `key`. An invalid QVariant removes the key. A value
    // of another type, or a non-finite double anywhere in it, is refused with
    // a warning and false.
    bool set(const QString& key, const QVariant& value);
    // Removes the stored value; reads then fall back to the registration domain.
    void remove(const QString& key);

    // The signal emitted with changed(key) for `key` alone; made on first
    // use, on the store's thread, and kept as long as the store.
    const KeyNotifier& notifier(const QString& key) const;

    QVariant lookup(const QString& key) const;
    void load();
    void setAsideUnusableFile(const QString& reason);
    void announce(const QString& key);
    void emitChanged(const QString& key);
    void scheduleWrite();
    void writeInBackground();
    AtomicFile::Result writeFile(const QVariantMap& stored) const;

    const QString m_filePath;
    mutable QMutex m_mutex;        // guards the domains and m_dirty
    QMutex m_writeMutex;           // keeps file writes in the order of their snapshots
    QVariantMap m_arguments;
    QVariantMap m_stored;
    QVariantMap m_registered;
    bool m_dirty = false;
    bool m_fileBlocked = false;    // an unusable file could not be moved aside
    QTimer* m_writeTimer;
    mutable QHash<QString, KeyNotifier*> m_notifiers;  // the store's thread only
    // Declared last, so it finishes its writes before the rest goes.
    SerialQueue m_writer{QStringLiteral("app.kelto.mac.defaults.writer")};
};

}  // namespace kelto
