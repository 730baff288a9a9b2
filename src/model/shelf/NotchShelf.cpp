#include "model/shelf/NotchShelf.h"

#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkLog.h"
#include "core/WorkPool.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/ShelfFiles.h"
#include "model/shelf/ShelfFolder.h"
#include "model/shelf/ShelfThumbnail.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace kelto {

namespace {

// What the shelf keeps: a file (a link to one gives its file), or a folder
// with all that is in it (a link to one is not followed).
bool isShelvable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() || (info.isDir() && !info.isSymLink());
}

QString missingNotice() {
    return L("Eine Datei ist nicht mehr verfügbar oder kelto darf nicht darauf zugreifen.");
}

QString failedCopyNotice() {
    return L("Nicht alle Dateien konnten abgelegt werden. Prüfe, ob sie noch verfügbar sind und kelto darauf "
             "zugreifen darf.");
}

}  // namespace

NotchShelf::NotchShelf(QString folder, Defaults& defaults, Clock& clock, Pasteboard& pasteboard, WorkPool& pool,
                       QObject* parent)
    : QObject(parent),
      m_folder(QDir::cleanPath(folder)),
      m_defaults(defaults),
      m_clock(clock),
      m_pasteboard(pasteboard),
      m_pool(pool),
      m_throwAway([](const QString& path) { QFile::moveToTrash(path); }),
      m_imageWatch(clock.makeTimer()),
      m_noticeTimer(clock.makeTimer()) {
    connect(m_imageWatch.get(), &ClockTimer::timeout, this, [this] {
        m_imageWatch->start(copiedImagePollMs / 1000.0);
        checkClipboardNow();
    });
    connect(m_noticeTimer.get(), &ClockTimer::timeout, this, [this] { m_state.setNotice(std::nullopt); });
    connect(this, &NotchShelf::itemsChanged, this, &NotchShelf::forgetGoneThumbnails);
    load();
    cleanWorkFolder();
}

NotchShelf::~NotchShelf() = default;

QString NotchShelf::standardFolder() {
    return QString(AppPaths::applicationFolder() % QStringLiteral("/Ablage"));
}

// --- Loading and saving ------------------------------------------------------

// An absent list is an empty shelf. A list that cannot be read is rebuilt
// from the item folders, so the copies stay on the shelf instead of lying
// forgotten in the folder once the next save overwrites the list.
void NotchShelf::load() {
    if (!ShelfSettings::paths.isSet(m_defaults))
        return;
    const std::optional<QStringList> stored = ShelfSettings::paths.value(m_defaults);
    m_items = stored ? loadPaths(*stored) : ShelfFolder::scan(m_folder);
    if (stored)
        m_items = unlisted(m_items) + m_items;
    if (!stored || *stored != paths())
        save();
    for (const ShelfItem& item : std::as_const(m_items))
        makeThumbnail(item);
}

QList<ShelfItem> NotchShelf::unlisted(const QList<ShelfItem>& listed) const {
    QSet<QUuid> known;
    for (const ShelfItem& item : listed)
        known.insert(item.id);
    QList<ShelfItem> found;
    for (const ShelfItem& item : ShelfFolder::scan(m_folder))
        if (!known.contains(item.id) && !item.fileName().startsWith(ShelfFolder::unfinishedPrefix) &&
            isShelvable(item.path))
            found.append(item);
    return found;
}

// What file actions left in their work folder is not needed any more.
void NotchShelf::cleanWorkFolder() {
    const QString work = workFolder();
    m_pool.start([work] {
        const QFileInfoList entries =
            QDir(work).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    });
}

// Paths whose files are gone are dropped; a file outside the layout gets a
// fresh copy in its own item folder.
QList<ShelfItem> NotchShelf::loadPaths(const QStringList& paths) {
    QList<ShelfItem> items;
    for (const QString& path : paths) {
        if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
            continue;
        if (const std::optional<ShelfItem> item = ShelfFolder::itemAt(m_folder, path))
            items.append(*item);
        else if (const std::optional<ShelfItem> copy = ShelfFolder::copyIn(m_folder, QDir::cleanPath(path), false))
            items.append(*copy);
    }
    return items;
}

void NotchShelf::save() {
    WorkLog::note(QStringLiteral("Ablage: speichern"));
    ShelfSettings::paths.set(m_defaults, paths());
}

QStringList NotchShelf::paths() const {
    QStringList paths;
    for (const ShelfItem& item : m_items)
        paths.append(item.path);
    return paths;
}

// --- The list ------------------------------------------------------------------

qsizetype NotchShelf::indexOf(const QUuid& id) const {
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [&](const ShelfItem& item) { return item.id == id; });
    return found == m_items.cend() ? -1 : qsizetype(found - m_items.cbegin());
}

void NotchShelf::moveToFront(qsizetype index) {
    if (index == 0)
        return;
    m_items.move(index, 0);
    Q_EMIT itemsChanged();
}

void NotchShelf::insertAtFront(const QList<ShelfItem>& items) {
    m_items = items + m_items;
    Q_EMIT itemsChanged();
}

// --- Adding --------------------------------------------------------------------

// The item that is `path` already: its copy itself, or the same file
// elsewhere; -1 for none.
qsizetype NotchShelf::indexOfShelved(const QString& path) const {
    const auto shelved = std::find_if(m_items.cbegin(), m_items.cend(), [&path](const ShelfItem& item) {
        return item.path == path || ShelfFiles::sameFile(item.path, path);
    });
    return shelved == m_items.cend() ? -1 : shelved - m_items.cbegin();
}

void NotchShelf::add(const QStringList& paths, std::function<void(const QList<ShelfItem>&)> then) {
    QList<ShelfItem> moved;
    QStringList candidates;
    bool missing = false;
    bool changed = false;
    for (const QString& given : paths) {
        const QString path = QDir::cleanPath(given);
        const qsizetype shelved = indexOfShelved(path);
        if (shelved >= 0) {
            const ShelfItem item = m_items.at(shelved);
            moveToFront(shelved);
            if (!moved.contains(item))
                moved.append(item);
            changed = true;
        } else if (QDir::isAbsolutePath(path) && isShelvable(path) && QFileInfo(path).isReadable()) {
            if (!candidates.contains(path))
                candidates.append(path);
        } else {
            missing = true;
        }
    }
    if (changed)
        save();
    if (missing)
        show(missingNotice());
    if (candidates.isEmpty()) {
        if (then)
            then(moved);
        return;
    }
    QStringList names;
    for (const QString& candidate : std::as_const(candidates))
        names.append(QFileInfo(candidate).fileName());
    m_state.addPending(names);
    m_pool.run(
        this,
        [folder = m_folder, candidates] {
            QList<ShelfItem> copies;
            for (const QString& candidate : candidates)
                if (const std::optional<ShelfItem> copy = ShelfFolder::copyIn(folder, candidate, false))
                    copies.append(*copy);
            return copies;
        },
        [this, names, count = candidates.size(), moved, then](const QList<ShelfItem>& copies) {
            landAdded(names, copies, count, moved, then);
        });
}

void NotchShelf::landAdded(const QStringList& names, const QList<ShelfItem>& copies, qsizetype candidates,
                           QList<ShelfItem> moved, const std::function<void(const QList<ShelfItem>&)>& then) {
    m_state.removePending(names);
    if (!copies.isEmpty()) {
        insertAtFront(copies);
        Q_EMIT landed();
        trimToCapacity();
        save();
        for (const ShelfItem& copy : copies)
            makeThumbnail(copy);
    }
    if (copies.size() < candidates)
        show(failedCopyNotice());
    // Items moved to the front may have left the shelf while the copies ran.
    moved.removeIf([this](const ShelfItem& item) { return indexOf(item.id) < 0; });
    if (then)
        then(moved + copies);
}

// Whether a drop of `paths` would leave something on the shelf: a file on
// it already, or one that can be read and that fits where the copies go.
// The drag source hears "copied" only then.
bool NotchShelf::wouldKeep(const QStringList& paths) const {
    QString existing = m_folder;
    while (!QFileInfo(existing).exists() && QFileInfo(existing).path() != existing)
        existing = QFileInfo(existing).path();
    const QFileInfo target(existing);
    const bool writable = target.isDir() && target.isWritable();
    const qint64 room = writable ? QStorageInfo(existing).bytesAvailable() : 0;
    for (const QString& given : paths) {
        const QString path = QDir::cleanPath(given);
        if (indexOfShelved(path) >= 0)
            return true;
        // A folder's size is not added up here, in the drop itself: a folder
        // too large for the disk is told when its copy fails.
        const QFileInfo file(path);
        if (writable && QDir::isAbsolutePath(path) && isShelvable(path) && file.isReadable() &&
            (file.isDir() || file.size() < room))
            return true;
    }
    return false;
}

bool NotchShelf::accept(const QList<QUrl>& files, std::optional<FileAction> action) {
    QStringList paths;
    for (const QUrl& file : files)
        if (file.isLocalFile() && !file.toLocalFile().isEmpty())
            paths.append(file.toLocalFile());
    if (paths.isEmpty() || !wouldKeep(paths))
        return false;
    if (!action) {
        add(paths);
        return true;
    }
    ++m_holdTrim;
    add(paths, [this, action = *action](const QList<ShelfItem>& items) { runDropped(action, items); });
    return true;
}

// The action of a drop target runs on the dropped files once they are on
// the shelf; trimming waits until then, so none of them is thrown away first.
void NotchShelf::runDropped(FileAction action, const QList<ShelfItem>& dropped) {
    QList<ShelfItem> remaining;
    for (const ShelfItem& item : dropped)
        if (indexOf(item.id) >= 0)
            remaining.append(item);
    if (!remaining.isEmpty()) {
        if (actionRunning())
            show(L("Abgelegt — „%@“ wartet nicht, es läuft schon eine Aktion", label(action)));
        else if (perform)
            perform(action, remaining);
    }
    m_holdTrim = std::max(0, m_holdTrim - 1);
    trimToCapacity();
    save();
}

QString NotchShelf::workFolder() const {
    return QFileInfo(m_folder).path() + QStringLiteral("/Ablage-Arbeit");
}

void NotchShelf::releaseBusy() {
    m_busy.clear();
    trimToCapacity();
}

void NotchShelf::show(const QString& text) {
    m_state.setNotice(text);
    m_noticeTimer->start(noticeSeconds);
}

// --- Thumbnails ----------------------------------------------------------------

void NotchShelf::makeThumbnail(const ShelfItem& item) {
    WorkLog::note(QStringLiteral("Ablage: Vorschaubild"));
    m_pool.run(
        this,
        [thumbnail = ShelfThumbnail(m_fileOperations), path = item.path, box = m_thumbnailBox] {
            return thumbnail.make(path, box);
        },
        [this, id = item.id](const QImage& image) {
            if (!image.isNull() && indexOf(id) >= 0)
                m_state.setThumbnail(id, image);
        });
}

void NotchShelf::setFileOperations(FileOperations* operations) {
    m_fileOperations = operations;
    if (!operations)
        return;
    // The items loaded at start had their pictures asked for before.
    for (const ShelfItem& item : std::as_const(m_items))
        if (!m_state.thumbnails().contains(item.id) && ShelfThumbnail::drawnByOperations(item.path))
            makeThumbnail(item);
}

void NotchShelf::forgetGoneThumbnails() {
    const QList<QUuid> ids = m_state.thumbnails().keys();
    for (const QUuid& id : ids)
        if (indexOf(id) < 0)
            m_state.dropThumbnail(id);
}

void NotchShelf::previewDrop(bool on, std::optional<FileAction> target) {
    m_state.setDropPreview(on);
    m_state.drop().preview(on, target);
}

// --- Capacity ------------------------------------------------------------------

int NotchShelf::capacity() const {
    const qint64 value = m_capacityOverride ? *m_capacityOverride : ShelfSettings::capacity.value(m_defaults);
    return value < 2 ? 1 : int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

void NotchShelf::applyCapacity() {
    if (m_items.size() <= capacity())
        return;
    trimToCapacity();
    save();
}

// The oldest items beyond the capacity go; the caller saves.
void NotchShelf::trimToCapacity() {
    const int keep = capacity();
    if (m_holdTrim > 0 || m_items.size() <= keep)
        return;
    QList<ShelfItem> oldest;
    for (qsizetype index = keep; index < m_items.size(); ++index)
        if (!m_busy.contains(m_items.at(index).id))
            oldest.append(m_items.at(index));
    if (oldest.isEmpty())
        return;
    m_items.removeIf([&oldest](const ShelfItem& item) { return oldest.contains(item); });
    Q_EMIT itemsChanged();
    for (const ShelfItem& item : oldest)
        discard(item);
}

// --- Removal -------------------------------------------------------------------

void NotchShelf::remove(const QSet<QUuid>& ids) {
    QList<ShelfItem> kept;
    QList<ShelfItem> gone;
    for (const ShelfItem& item : std::as_const(m_items))
        (ids.contains(item.id) ? gone : kept).append(item);
    if (gone.isEmpty())
        return;
    m_items = kept;
    Q_EMIT itemsChanged();
    for (const ShelfItem& item : gone)
        discard(item);
    m_state.setSelection(m_state.selection() - ids);
    save();
}

void NotchShelf::clear() {
    QSet<QUuid> all;
    for (const ShelfItem& item : std::as_const(m_items))
        all.insert(item.id);
    remove(all);
}

// Only a copy in a real item folder of this shelf is ever disposed of; a
// path that leads elsewhere, also through a linked item folder, is left alone.
void NotchShelf::discard(const ShelfItem& item) {
    if (!ShelfFolder::owns(m_folder, item))
        return;
    const QFileInfo copy(item.path);
    if (copy.exists() || copy.isSymLink())
        m_throwAway(item.path);
    ShelfFolder::removeItemFolder(m_folder, item);
}

// --- Selection -----------------------------------------------------------------

void NotchShelf::selectOnly(const ShelfItem& item) {
    m_state.setSelection({item.id});
    m_state.setAnchor(item.id);
}

void NotchShelf::selectAll() {
    QSet<QUuid> all;
    for (const ShelfItem& item : std::as_const(m_items))
        all.insert(item.id);
    m_state.setSelection(all);
}

void NotchShelf::toggle(const ShelfItem& item) {
    QSet<QUuid> selection = m_state.selection();
    if (!selection.remove(item.id))
        selection.insert(item.id);
    m_state.setSelection(selection);
    m_state.setAnchor(item.id);
}

void NotchShelf::extendTo(const ShelfItem& item) {
    const std::optional<QUuid> anchor = m_state.anchor();
    const qsizetype from = anchor ? indexOf(*anchor) : -1;
    const qsizetype to = indexOf(item.id);
    if (from < 0 || to < 0) {
        selectOnly(item);
        return;
    }
    QSet<QUuid> range;
    for (qsizetype index = std::min(from, to); index <= std::max(from, to); ++index)
        range.insert(m_items.at(index).id);
    m_state.setSelection(range);
}

QList<ShelfItem> NotchShelf::selectedItems() const {
    QList<ShelfItem> selected;
    for (const ShelfItem& item : m_items) {
        if (m_state.selection().contains(item.id))
            selected.append(item);
    }
    return selected;
}

QList<ShelfItem> NotchShelf::targets(const ShelfItem& item) const {
    return m_state.selection().contains(item.id) ? selectedItems() : QList<ShelfItem>{item};
}

// --- Handing files to the desktop ----------------------------------------------

namespace {
QStringList pathsOf(const QList<ShelfItem>& items) {
    QStringList paths;
    for (const ShelfItem& item : items)
        paths.append(item.path);
    return paths;
}
}  // namespace

void NotchShelf::refresh() {
    bool changed = false;
    QList<ShelfItem> kept;
    for (const ShelfItem& item : std::as_const(m_items)) {
        if (isShelvable(item.path)) {
            kept.append(item);
            continue;
        }
        changed = true;
        if (const std::optional<ShelfItem> renamed = renamedCopy(item)) {
            kept.append(*renamed);
            continue;
        }
        m_state.dropThumbnail(item.id);
        ShelfFolder::removeItemFolder(m_folder, item);
    }
    if (!changed)
        return;
    QSet<QUuid> ids;
    for (const ShelfItem& item : std::as_const(kept))
        ids.insert(item.id);
    m_items = kept;
    m_state.setSelection(m_state.selection() & ids);
    Q_EMIT itemsChanged();
    save();
}

// The one file left in the item's own folder, when its copy was renamed.
std::optional<ShelfItem> NotchShelf::renamedCopy(const ShelfItem& item) const {
    if (!ShelfFolder::owns(m_folder, item))
        return std::nullopt;
    const QFileInfoList entries = QDir(item.folder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                    QDir::Hidden | QDir::System);
    if (entries.size() != 1 || entries.first().isSymLink() || !isShelvable(entries.first().filePath()))
        return std::nullopt;
    return ShelfItem{item.id, QDir::cleanPath(entries.first().absoluteFilePath())};
}

QList<ShelfItem> NotchShelf::present(const QList<ShelfItem>& items) {
    refresh();
    QList<ShelfItem> found;
    for (const ShelfItem& item : items) {
        const qsizetype index = indexOf(item.id);
        if (index >= 0)
            found.append(m_items.at(index));
    }
    return found;
}

void NotchShelf::open(const QList<ShelfItem>& items) {
    if (!m_workspace)
        return;
    for (const ShelfItem& item : present(items))
        m_workspace->openFile(item.path);
}

void NotchShelf::reveal(const QList<ShelfItem>& items) {
    const QList<ShelfItem> found = present(items);
    if (m_workspace && !found.isEmpty())
        m_workspace->revealFiles(pathsOf(found));
}

void NotchShelf::quickLook(const QList<ShelfItem>& items) {
    const QList<ShelfItem> found = present(items);
    if (m_workspace && !found.isEmpty())
        m_workspace->previewFiles(pathsOf(found));
}

void NotchShelf::copyToPasteboard(const QList<ShelfItem>& items) {
    auto* content = new QMimeData;
    QList<QUrl> urls;
    QByteArray copied("copy");
    for (const ShelfItem& item : present(items)) {
        const QUrl url = QUrl::fromLocalFile(item.path);
        urls.append(url);
        copied += '\n' + url.toEncoded();
    }
    if (!urls.isEmpty()) {
        content->setUrls(urls);
        // How GNOME's file managers tell a copy from a cut.
        content->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    }
    m_pasteboard.setContent(content);
}

// --- Copied images -------------------------------------------------------------

void NotchShelf::watchCopiedImages(bool on) {
    m_imageWatch->stop();
    if (!on)
        return;
    m_seenClipboardChange = m_pasteboard.changeCount();
    m_imageWatch->start(copiedImagePollMs / 1000.0);
}

// A change is looked at once: one passed by (no shelf shown, no image) is
// not taken up again later.
void NotchShelf::checkClipboardNow() {
    const int changes = m_pasteboard.changeCount();
    if (changes == m_seenClipboardChange)
        return;
    m_seenClipboardChange = changes;
    // Asked at every change, so the applications in front are looked at
    // copy by copy.
    const bool excluded = m_copyExcluded && m_copyExcluded();
    if (excluded || !m_shelfShown())
        return;
    if (const std::optional<CopiedImage> image = CopiedImage::fromMimeData(m_pasteboard.content()))
        addCopied(*image);
}

// An image shelved before in this run only comes to the front again; a new
// one is written in the background and lands when its file is complete.
void NotchShelf::addCopied(const CopiedImage& image) {
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(image.data, QCryptographicHash::Sha256).toHex());
    if (const auto known = m_copiedImages.constFind(digest); known != m_copiedImages.cend()) {
        if (const qsizetype index = indexOf(*known); index >= 0) {
            moveToFront(index);
            save();
            return;
        }
    }
    m_pool.run(
        this,
        [folder = m_folder, name = image.fileName(m_clock.now()), data = image.data] {
            return ShelfFolder::write(folder, name, data);
        },
        [this, digest](const std::optional<ShelfItem>& item) { landCopied(digest, item); });
}

void NotchShelf::landCopied(const QString& digest, const std::optional<ShelfItem>& item) {
    if (!item)
        return;
    m_copiedImages.insert(digest, item->id);
    insertAtFront({*item});
    Q_EMIT landed();
    trimToCapacity();
    save();
}

}  // namespace kelto
