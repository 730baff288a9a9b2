#pragma once

#include "core/ClockTimer.h"
#include "model/shelf/CopiedImage.h"
#include "model/shelf/FileAction.h"
#include "model/shelf/ShelfItem.h"
#include "model/shelf/ShelfState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QSize>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class FileOperations;
class Pasteboard;
class WorkPool;
class Workspace;

// The file shelf: an ordered list of private copies of files, front (index
// 0) newest, each alone in an item folder inside the shelf folder. The list
// is kept as the copies' paths under "notchShelfPaths"; the capacity rule
// sends the oldest copies away; copied images can be collected from the
// clipboard. Main thread.
class NotchShelf : public QObject {
    Q_OBJECT

public:
    static constexpr int copiedImagePollMs = 600;

    // Loads the list from `defaults`. The capacity is read from `defaults`
    // too; `clock` names untitled copied images and times the clipboard poll.
    // Copied images are read from `pasteboard` and written on `pool`.
    NotchShelf(QString folder, Defaults& defaults, Clock& clock, Pasteboard& pasteboard, WorkPool& pool,
               QObject* parent = nullptr);
    ~NotchShelf() override;

    // "Ablage" in the data folder: where the program keeps its shelf.
    static QString standardFolder();

    const QList<ShelfItem>& items() const { return m_items; }
    ShelfState& state() { return m_state; }
    const ShelfState& state() const { return m_state; }
    const QString& folder() const { return m_folder; }

    // --- Capacity ----------------------------------------------------------
    // Used instead of "notchShelfCapacity" when set (throw-away shelves).
    void setCapacityOverride(std::optional<int> capacity) { m_capacityOverride = capacity; }
    // The override, else the stored setting; anything below 2 counts as 1.
    int capacity() const;
    // Sends the oldest items away when the shelf holds more than its
    // capacity, and saves. For a changed or reset setting.
    void applyCapacity();

    // --- Adding ------------------------------------------------------------
    // Shelves copies of the files at `paths`: a file already on the shelf
    // (the copy itself or the same file elsewhere) moves to the front; the
    // others are copied in the background, shown as pending names meanwhile,
    // and land in front in the given order. `then` gets the moved items
    // followed by the new ones. Missing files and failed copies are told in
    // the notice; the other files are shelved all the same.
    void add(const QStringList& paths, std::function<void(const QList<ShelfItem>&)> then = {});
    // A drop of `files` on the notch, on the target `action` or none: true
    // when the drop is taken (its files are shelved as add() does); false
    // when it carries no local file that could be kept (none readable, or
    // no room for them), so the drag source never hears of a copy that
    // will not be there.
    bool accept(const QList<QUrl>& files, std::optional<FileAction> action);
    // Runs a file action on shelved items; none runs while it is not set.
    // Returns whether the action started.
    std::function<bool(FileAction, const QList<ShelfItem>&)> perform;
    // Whether a file action is running now.
    std::function<bool()> actionRunning = [] { return false; };
    // Cancels the running file action; nothing while none runs or it is not set.
    std::function<void()> cancelAction;
    // Items a running action works on: never trimmed away.
    void setBusy(const QSet<QUuid>& busy) { m_busy = busy; }
    // The end of an action: no item is busy any more, and the oldest beyond
    // the capacity go (the list is saved by the next change).
    void releaseBusy();
    // "Ablage-Arbeit" beside the shelf folder: the file actions' work folders.
    QString workFolder() const;

    // The notice line under the shelf for 4 seconds; a newer one replaces
    // it and gets its own 4 seconds.
    void show(const QString& text);
    static constexpr double noticeSeconds = 4;

    // Shows the drop targets as a drag would, without one (developer
    // preview); off hides them.
    void previewDrop(bool on, std::optional<FileAction> target);

    // The box thumbnails are made for, in pixels.
    void setThumbnailBox(QSize box) { m_thumbnailBox = box; }
    // What draws the thumbnails of PDFs and HEIF photos, on the work pool;
    // while unset those get none. Items already shelved are drawn once they
    // arrive. It must outlive the pool's work.
    void setFileOperations(FileOperations* operations);

    // --- Removal -----------------------------------------------------------
    // How a shelved copy is disposed of; the standard moves it to the Trash.
    void setThrowAway(std::function<void(const QString& path)> throwAway) { m_throwAway = std::move(throwAway); }
    // Removes the items with these ids, disposes of their copies, drops them
    // from the selection and saves; ids not on the shelf change nothing.
    void remove(const QSet<QUuid>& ids);
    void clear();

    // --- Selection ---------------------------------------------------------
    void selectOnly(const ShelfItem& item);
    void selectAll();
    void toggle(const ShelfItem& item);
    // Selects the items from the anchor to `item`, both included; without a
    // usable anchor it selects just `item`.
    void extendTo(const ShelfItem& item);
    // The selected items in shelf order.
    QList<ShelfItem> selectedItems() const;
    // What an action on `item` works on: the selection when `item` is in it,
    // else `item` alone.
    QList<ShelfItem> targets(const ShelfItem& item) const;

    // Follows what happened to the copies behind the shelf's back: an item
    // whose copy was renamed in its folder takes the new name, one whose
    // copy is gone leaves the shelf. Saves when anything changed.
    void refresh();

    // --- Handing files to the desktop ------------------------------------
    // Where files are opened, shown and previewed; nothing is while unset.
    void setWorkspace(Workspace* workspace) { m_workspace = workspace; }
    // Each copy with its default application.
    // These act only on copies still there.
    void open(const QList<ShelfItem>& items);
    // All copies selected in the file manager.
    void reveal(const QList<ShelfItem>& items);
    // The desktop's quick previewer for the copies, or closes it.
    void quickLook(const QList<ShelfItem>& items);
    // The copies' files onto the clipboard, as a file manager copies them;
    // an empty list leaves the clipboard cleared.
    void copyToPasteboard(const QList<ShelfItem>& items);

    // --- Copied images -----------------------------------------------------
    // Stops the clipboard poll and, when `on`, starts it anew: whatever is on
    // the clipboard now is left alone; each later copied image is shelved
    // once per run, and copying it again brings its item to the front.
    void watchCopiedImages(bool on);
    bool watchesCopiedImages() const { return m_imageWatch->isActive(); }
    // Whether a page shows the shelf; copies made while none does are passed by.
    void setShelfShown(std::function<bool()> shelfShown) { m_shelfShown = std::move(shelfShown); }
    // Whether the copy now on the clipboard was made in an application whose
    // copies are left alone (a password manager): its images stay off the
    // shelf, as they stay out of the clipboard history.
    void setCopyExcluded(std::function<bool()> copyExcluded) { m_copyExcluded = std::move(copyExcluded); }
    // One poll of the clipboard (the watch's timer calls it).
    void checkClipboardNow();

Q_SIGNALS:
    void itemsChanged();
    // New items arrived at the front.
    void landed();

private:
    void cleanWorkFolder();
    bool wouldKeep(const QStringList& paths) const;
    void landAdded(const QStringList& names, const QList<ShelfItem>& copies, qsizetype candidates,
                   QList<ShelfItem> moved, const std::function<void(const QList<ShelfItem>&)>& then);
    void runDropped(FileAction action, const QList<ShelfItem>& dropped);
    void makeThumbnail(const ShelfItem& item);
    void forgetGoneThumbnails();
    // Item folders left out of the stored list (the program ended before
    // the list was written): their copies come back at the front.
    QList<ShelfItem> unlisted(const QList<ShelfItem>& listed) const;
    // The items' copies that are still there, after a refresh.
    QList<ShelfItem> present(const QList<ShelfItem>& items);
    std::optional<ShelfItem> renamedCopy(const ShelfItem& item) const;
    void load();
    QList<ShelfItem> loadPaths(const QStringList& paths);
    void save();
    QStringList paths() const;
    qsizetype indexOf(const QUuid& id) const;
    qsizetype indexOfShelved(const QString& path) const;
    void moveToFront(qsizetype index);
    void insertAtFront(const QList<ShelfItem>& items);
    void trimToCapacity();
    void discard(const ShelfItem& item);
    void addCopied(const CopiedImage& image);
    void landCopied(const QString& digest, const std::optional<ShelfItem>& item);

    const QString m_folder;
    Defaults& m_defaults;
    Clock& m_clock;
    Pasteboard& m_pasteboard;
    Workspace* m_workspace = nullptr;
    FileOperations* m_fileOperations = nullptr;
    WorkPool& m_pool;
    QList<ShelfItem> m_items;
    ShelfState m_state;
    std::optional<int> m_capacityOverride;
    std::function<void(const QString&)> m_throwAway;
    std::function<bool()> m_shelfShown = [] { return true; };
    std::function<bool()> m_copyExcluded;
    std::unique_ptr<ClockTimer> m_imageWatch;
    int m_seenClipboardChange = 0;  // the clipboard change last handled by the watch
    QHash<QString, QUuid> m_copiedImages;  // SHA-256 hex of an image -> its item
    QSet<QUuid> m_busy;
    int m_holdTrim = 0;  // drops with an action that has not started yet
    std::unique_ptr<ClockTimer> m_noticeTimer;
    QSize m_thumbnailBox{280, 290};
};

}  // namespace kelto
