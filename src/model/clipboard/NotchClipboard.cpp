#include "model/clipboard/NotchClipboard.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/SetAside.h"
#include "core/WorkLog.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardDocument.h"
#include "model/clipboard/ClipboardTextMatch.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/shelf/CopiedImage.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <limits>

namespace kelto {

KELTO_LOG_CATEGORY(logClipboard, "clipboard")

namespace {


constexpr qint64 smallestLimit = 10;
constexpr qsizetype largestImageBytes = 30'000'000;
constexpr qint64 secondsPerDay = 86400;
// Far more than a history within the limits takes; a larger file is set
// aside unread.
constexpr qint64 largestHistoryBytes = 256 * 1024 * 1024;

QStringList imageFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Whether a history that could not be read is kept beside `store`.
bool setAsideHistoryKept(const QString& store) {
    const QFileInfo info(store);
    return !SetAside::kept(info.path(), info.completeBaseName()).isEmpty();
}

// Deletes every file in `folder` that no entry names. Folders in it, and the
// targets of links in it, are left alone.
void removeUnnamedImages(const QString& folder, const QSet<QString>& named) {
    const QDir dir(folder);
    for (const QString& name : imageFiles(folder)) {
        if (!named.contains(name))
            QFile::remove(dir.filePath(name));
    }
}

}  // namespace

NotchClipboard::NotchClipboard(QString storePath, Defaults& defaults, const Clock& clock, Pasteboard& pasteboard,
                               WorkPool& pool, QObject* parent)
    : QObject(parent),
      m_storePath(std::move(storePath)),
      m_defaults(defaults),
      m_clock(clock),
      m_pool(pool),
      m_watch(new ClipboardWatch(*this, defaults, pasteboard, clock, this)),
      m_writer(QStringLiteral("app.kelto.mac.clipboard-store")) {
    m_watch->setImageReader([this](const QMimeData& content) -> std::optional<ClipboardWatch::Image> {
        const std::optional<CopiedImage> image = CopiedImage::fromMimeData(&content);
        if (!image)
            return std::nullopt;
        return ClipboardWatch::Image{image->data, image->fileExtension,
                                     image->sourceName.value_or(CopiedImage::untitledName(m_clock.now()))};
    });
    // The writer runs on its own thread; what is queued when the program
    // quits is written before it ends, a cleared history included.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &NotchClipboard::waitForWrites);
    m_enabled = ClipboardSettings::enabled.value(m_defaults).value_or(false);
    m_entries = load();
    if (dropExpired(m_clock.now()))
        save();
    if (m_enabled)
        m_watch->start();
}

NotchClipboard::~NotchClipboard() = default;

QString NotchClipboard::defaultStorePath() {
    return AppPaths::applicationFolder() + QStringLiteral("/Kopiert.json");
}

QString NotchClipboard::imageFolder() const {
    return QFileInfo(m_storePath).path() + QStringLiteral("/Kopiert-Bilder");
}

QList<ClipboardEntry> NotchClipboard::ordered() const {
    QList<ClipboardEntry> list;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(list),
                 [](const ClipboardEntry& entry) { return entry.pinned; });
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(list),
                 [](const ClipboardEntry& entry) { return !entry.pinned; });
    return list;
}

void NotchClipboard::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    ClipboardSettings::enabled.set(m_defaults, enabled);
    if (enabled)
        m_watch->start();
    else
        m_watch->stop();
    Q_EMIT enabledChanged(enabled);
}

// --- Loading -----------------------------------------------------------------

QList<ClipboardEntry> NotchClipboard::load() {
    const BoundedRead::Content content = BoundedRead::read(m_storePath, largestHistoryBytes);
    if (content.failure == BoundedRead::Failure::Missing)
        return migrate();
    if (content.bytes) {
        if (std::optional<QList<ClipboardEntry>> entries = ClipboardDocument::decode(*content.bytes))
            return *entries;
    }
    setAsideUnreadableFile();
    return {};
}

// Every unreadable history is kept under a name of its own, and the images
// stay while it is kept (save), for the user to recover.
void NotchClipboard::setAsideUnreadableFile() {
    const std::optional<QString> broken = SetAside::move(m_storePath);
    // Starting empty and saving would write over the only copy of the history.
    m_storeBlocked = !broken;
    if (broken)
        qCWarning(logClipboard, "The clipboard history could not be read; it was moved to %s and a new one begun",
                  qPrintable(*broken));
    else
        qCWarning(logClipboard, "The clipboard history %s could not be read nor moved aside; it is left as it is",
                  qPrintable(m_storePath));
}

// The history from its older homes in the settings, written to the history
// file; the settings keep them until that write has succeeded.
QList<ClipboardEntry> NotchClipboard::migrate() {
    std::optional<QList<ClipboardEntry>> entries;
    if (const std::optional<QByteArray> legacy = ClipboardSettings::retiredEntries.value(m_defaults))
        entries = ClipboardDocument::decode(*legacy);
    if (!entries)
        entries = legacyLinks().value_or(QList<ClipboardEntry>{});
    if (entries->isEmpty())
        return {};
    const AtomicFile::Result written = AtomicFile::write(m_storePath, ClipboardDocument::encode(*entries),
                                                         AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
    if (written) {
        ClipboardSettings::retiredEntries.remove(m_defaults);
        ClipboardSettings::retiredLinks.remove(m_defaults);
    }
    return *entries;
}

std::optional<QList<ClipboardEntry>> NotchClipboard::legacyLinks() const {
    const std::optional<QByteArray> links = ClipboardSettings::retiredLinks.value(m_defaults);
    return links ? ClipboardDocument::decodeLinks(*links) : std::nullopt;
}

// --- Limit and retention -----------------------------------------------------

bool NotchClipboard::trimToLimit() {
    const qint64 limit = std::max(ClipboardSettings::limit.value(m_defaults), smallestLimit);
    qint64 unpinned = 0;
    const qsizetype removed = m_entries.removeIf(
        [&](const ClipboardEntry& entry) { return !entry.pinned && ++unpinned > limit; });
    return removed > 0;
}

void NotchClipboard::applyLimit() {
    if (!trimToLimit())
        return;
    save();
    Q_EMIT entriesChanged();
}

bool NotchClipboard::dropExpired(const QDateTime& now) {
    const qint64 days = ClipboardSettings::retentionDays.value(m_defaults);
    // A retention too long to reach back from now expires nothing.
    if (days < 1 || days > std::numeric_limits<qint64>::max() / secondsPerDay / 1000)
        return false;
    const QDateTime cutOff = now.addSecs(-days * secondsPerDay);
    if (!cutOff.isValid())
        return false;
    const qsizetype removed =
        m_entries.removeIf([&](const ClipboardEntry& entry) { return !entry.pinned && entry.copied < cutOff; });
    if (removed > 0)
        Q_EMIT entriesChanged();
    return removed > 0;
}

// --- Adding ------------------------------------------------------------------

void NotchClipboard::add(const QString& text, const std::optional<QString>& app, const std::optional<QString>& bundle) {
    m_textCaptures.next();
    record(ClipboardTextMatch::find(text, m_entries, m_composed), app, bundle);
}

void NotchClipboard::addInBackground(const QString& copied, const std::optional<QString>& app,
                                     const std::optional<QString>& bundle) {
    const quint64 capture = m_textCaptures.next();
    m_pool.run(
        this,
        [copied, entries = m_entries, known = m_composed]() -> std::optional<ClipboardTextMatch> {
            const std::optional<QString> text = ClipboardWatch::keepableText(copied);
            if (!text)
                return std::nullopt;
            return ClipboardTextMatch::find(*text, entries, known);
        },
        [this, capture, app, bundle](const std::optional<ClipboardTextMatch>& match) {
            // A newer copy or a cleared history may have changed the list
            // this one was compared with.
            if (match && m_textCaptures.isCurrent(capture))
                record(*match, app, bundle);
        });
}

// Puts the text at the front in place of the entries it matched; its pinned
// flag stays.
void NotchClipboard::record(const ClipboardTextMatch& match, const std::optional<QString>& app,
                            const std::optional<QString>& bundle) {
    const bool pinned =
        pinnedAndRemoved([&](const ClipboardEntry& entry) { return match.equal.contains(entry.id); });
    ClipboardEntry entry{QUuid::createUuid(), match.text, m_clock.now(), pinned, app, bundle, std::nullopt};
    m_composed = match.composedForms;
    m_composed.insert(entry.id, match.composed);
    insertNewest(std::move(entry));
    forgetComposedFormsOfRemovedEntries();
}

void NotchClipboard::addImage(const QByteArray& data, const QString& fileExtension, const QString& title,
                              const std::optional<QString>& app, const std::optional<QString>& bundle) {
    if (data.size() > largestImageBytes)
        return;
    m_textCaptures.next();
    const QString fileName = ClipboardDocument::imageFileName(data, fileExtension);
    const bool pinned = pinnedAndRemoved([&](const ClipboardEntry& entry) { return entry.image == fileName; });
    // The image is queued before the save, whose clean-up then finds it named.
    queueImageWrite(data, fileName);
    Q_EMIT imageAdded(data, fileName);
    insertNewest({QUuid::createUuid(), title, m_clock.now(), pinned, app, bundle, fileName});
}

// Removes the entries that match and tells whether any of them was pinned.
bool NotchClipboard::pinnedAndRemoved(const std::function<bool(const ClipboardEntry&)>& matches) {
    const bool pinned = std::any_of(m_entries.begin(), m_entries.end(),
                                    [&](const ClipboardEntry& entry) { return entry.pinned && matches(entry); });
    m_entries.removeIf(matches);
    return pinned;
}

void NotchClipboard::forgetComposedFormsOfRemovedEntries() {
    QSet<QUuid> present;
    for (const ClipboardEntry& entry : std::as_const(m_entries))
        present.insert(entry.id);
    m_composed.removeIf([&present](const auto& form) { return !present.contains(form.key()); });
}

void NotchClipboard::insertNewest(ClipboardEntry entry) {
    m_entries.prepend(std::move(entry));
    dropExpired(m_clock.now());
    trimToLimit();
    save();
    Q_EMIT entriesChanged();
}

void NotchClipboard::queueImageWrite(const QByteArray& data, const QString& fileName) {
    // While the history file cannot be written, nothing would ever clean up
    // an image written for it.
    const std::optional<QString> path = AppPaths::childPath(imageFolder(), fileName);
    if (!path || m_storeBlocked)
        return;
    m_writer.run([path = *path, data] {
        if (!QFileInfo::exists(path))
            AtomicFile::write(path, data, AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
    });
}

// --- Saving and removing -----------------------------------------------------

void NotchClipboard::save() {
    WorkLog::note(QStringLiteral("Kopiert: speichern"));
    if (m_storeBlocked)
        return;
    const QByteArray document = ClipboardDocument::encode(m_entries);
    QSet<QString> named;
    for (const ClipboardEntry& entry : std::as_const(m_entries)) {
        if (entry.image)
            named.insert(*entry.image);
    }
    m_writer.run([path = m_storePath, folder = imageFolder(), document, named] {
        AtomicFile::write(path, document, AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
        // The entries that named an image may be in the part of a set-aside
        // history that could not be read.
        if (!setAsideHistoryKept(path))
            removeUnnamedImages(folder, named);
    });
}

void NotchClipboard::togglePin(const ClipboardEntry& entry) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const ClipboardEntry& candidate) { return candidate.id == entry.id; });
    if (found == m_entries.end())
        return;
    found->pinned = !found->pinned;
    save();
    Q_EMIT entriesChanged();
}

void NotchClipboard::remove(const ClipboardEntry& entry) {
    m_entries.removeIf([&](const ClipboardEntry& candidate) { return candidate.id == entry.id; });
    save();
    Q_EMIT entriesChanged();
}

void NotchClipboard::clear() {
    m_entries.clear();
    m_composed.clear();
    m_textCaptures.next();
    // Clearing on purpose also ends the protection of an unreadable file.
    m_storeBlocked = false;
    m_writer.run([path = m_storePath, folder = imageFolder()] {
        QFile::remove(path);
        const QFileInfo store(path);
        for (const QString& kept : SetAside::kept(store.path(), store.completeBaseName()))
            QFile::remove(kept);
        QDir(folder).removeRecursively();
    });
    Q_EMIT entriesChanged();
}

// --- Copying back ------------------------------------------------------------

void NotchClipboard::copy(const ClipboardEntry& entry) {
    if (!entry.image) {
        m_watch->writeText(entry.text);
        return;
    }
    // The stored name comes from a file people may edit: it must not lead
    // out of the image folder.
    const std::optional<QString> path = AppPaths::childPath(imageFolder(), *entry.image);
    if (!path)
        return;
    const std::optional<QByteArray> data = BoundedRead::regularFile(*path, largestImageBytes);
    if (!data)
        return;
    m_watch->writeImage(*data, QFileInfo(*path).suffix());
}

void NotchClipboard::waitForWrites() {
    m_writer.waitForDone();
}

}  // namespace kelto
