#pragma once

#include "core/SerialQueue.h"
#include "core/WorkPool.h"
#include "model/clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace kelto {

class Clock;
class ClipboardWatch;
class Pasteboard;
class Defaults;
struct ClipboardTextMatch;

// The clipboard history: the remembered copies, newest first, kept within
// the user's limit ("notchClipboardLimit", at least 10 unpinned entries) and
// retention ("notchClipboardRetentionDays", below 1 never), stored in the
// history file with the images in the folder "Kopiert-Bilder" beside it.
// While it is switched on ("notchClipboardEnabled"), its watch captures new
// copies of the desktop's clipboard.
//
// Everything is called on the main thread and changes the list at once,
// except a copied text the watch hands over, which is checked on the work
// pool first; the files are written afterwards, in order, on a writer
// thread. File errors are not reported: the list in memory stays
// authoritative and the next save writes it again. An unreadable history
// file is moved aside under a name of its own ("<name>.kaputt.json", then
// "<name>.kaputt-2.json", …), which is logged, and the history starts
// empty; when it cannot be moved aside, the history is not written over it.
// While a set-aside history lies beside the history file, no save deletes
// an image: the entries naming them may be in the part that could not be
// read, and the user can recover it whole. Clearing the history deletes the
// set-aside histories with the images.
class NotchClipboard : public QObject {
    Q_OBJECT

public:
    // Copied texts are checked and compared with the history on `pool`.
    NotchClipboard(QString storePath, Defaults& defaults, const Clock& clock, Pasteboard& pasteboard, WorkPool& pool,
                   QObject* parent = nullptr);
    ~NotchClipboard() override;

    // "Kopiert.json" in the data folder: where the program keeps its history.
    static QString defaultStorePath();

    QString storePath() const { return m_storePath; }
    QString imageFolder() const;
    ClipboardWatch& watch() { return *m_watch; }

    // Newest first.
    const QList<ClipboardEntry>& entries() const { return m_entries; }
    // Pinned entries first, each group newest first.
    QList<ClipboardEntry> ordered() const;

    bool enabled() const { return m_enabled; }
    // Stores the setting and starts or stops the watch; setting the value it
    // already has does nothing.
    void setEnabled(bool enabled);

    // Remembers a copied text: an entry with the same text (of any kind)
    // goes, and a new one at the front keeps its pinned flag.
    void add(const QString& text, const std::optional<QString>& app, const std::optional<QString>& bundle);
    // Remembers a copied text as add() does when it passes the capture rules
    // (ClipboardWatch::keepableText). Checking and comparing a long text
    // takes time, so that runs on the work pool and the list changes once it
    // is done, unless another copy was remembered or the history cleared in
    // the meantime.
    void addInBackground(const QString& copied, const std::optional<QString>& app,
                         const std::optional<QString>& bundle);
    // Remembers a copied image under a file named by its content; the same
    // image copied again replaces its entry and keeps its pinned flag.
    // Images of more than 30,000,000 bytes are not kept.
    void addImage(const QByteArray& data, const QString& fileExtension, const QString& title,
                  const std::optional<QString>& app, const std::optional<QString>& bundle);

    // Trims to the limit now and saves when anything went.
    void applyLimit();
    // Removes the unpinned entries older than the retention; true when any
    // went. Does not save.
    bool dropExpired(const QDateTime& now);
    void save();

    void togglePin(const ClipboardEntry& entry);
    void remove(const ClipboardEntry& entry);
    // Forgets everything, pinned entries too, and deletes the history's files.
    void clear();

    // Puts an entry back on the clipboard without remembering it again. An
    // image entry whose file cannot be read does nothing.
    void copy(const ClipboardEntry& entry);

    // Blocks until the files queued so far are written.
    void waitForWrites();

Q_SIGNALS:
    void entriesChanged();
    void enabledChanged(bool enabled);
    // A new image entry's bytes and file name, before its file is written.
    void imageAdded(const QByteArray& data, const QString& fileName);

private:
    QList<ClipboardEntry> load();
    void setAsideUnreadableFile();
    QList<ClipboardEntry> migrate();
    std::optional<QList<ClipboardEntry>> legacyLinks() const;
    bool trimToLimit();
    void record(const ClipboardTextMatch& match, const std::optional<QString>& app,
                const std::optional<QString>& bundle);
    bool pinnedAndRemoved(const std::function<bool(const ClipboardEntry&)>& matches);
    void insertNewest(ClipboardEntry entry);
    void forgetComposedFormsOfRemovedEntries();
    void queueImageWrite(const QByteArray& data, const QString& fileName);

    const QString m_storePath;
    Defaults& m_defaults;
    const Clock& m_clock;
    QList<ClipboardEntry> m_entries;
    bool m_enabled = false;
    // The history file could not be read nor moved aside: never write over it.
    bool m_storeBlocked = false;
    // The entries' texts in composed form, as far as they were worked out.
    QHash<QUuid, QString> m_composed;
    // The newest text being remembered; an older one still under way when a
    // newer copy or clearing comes is dropped.
    Generation m_textCaptures;
    WorkPool& m_pool;
    ClipboardWatch* m_watch;
    SerialQueue m_writer;
};

}  // namespace kelto
