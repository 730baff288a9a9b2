/*
 * Carries a file action from the shelf through the pool and back. perform() marks the shelf as
 * working and queues the work, land() shelves the outputs, and finish() clears the work folder and
 * the shelf's state. The shared cancel flag doubles as the sign that a run is under way: it is
 * made in perform() and dropped in finish(), so running() stays true while the outputs are being
 * added.
 */
#include "model/shelf/ShelfActionRunner.h"

#include "core/WorkPool.h"
#include "model/shelf/FileActionWork.h"
#include "model/shelf/NotchShelf.h"
#include "platform/Pasteboard.h"

#include <QDir>
#include <QMimeData>
#include <QUuid>

namespace kelto {

ShelfActionRunner::ShelfActionRunner(NotchShelf& shelf, FileOperations& operations, Pasteboard& pasteboard,
                                     WorkPool& pool, QObject* parent)
    : QObject(parent), m_shelf(shelf), m_operations(operations), m_pasteboard(pasteboard), m_pool(pool) {
    shelf.perform = [this](FileAction action, const QList<ShelfItem>& items) { return perform(action, items); };
    shelf.actionRunning = [this] { return running(); };
    shelf.cancelAction = [this] { cancel(); };
    shelf.state().drop().accepts = [](FileAction action, const QList<QUrl>& files) {
        QStringList paths;
        for (const QUrl& file : files)
            paths << file.toLocalFile();
        return accepts(action, paths);
    };
}

ShelfActionRunner::~ShelfActionRunner() {
    // The worker holds its own share of the flag, so it can still read it after this object is
    // gone.
    if (m_cancelled)
        *m_cancelled = true;
    m_shelf.perform = nullptr;
    // Still callable afterwards, unlike the hooks set to null: the shelf simply hears that nothing
    // runs.
    m_shelf.actionRunning = [] { return false; };
    m_shelf.cancelAction = nullptr;
    m_shelf.state().drop().accepts = nullptr;
}

bool ShelfActionRunner::perform(FileAction action, const QList<ShelfItem>& items) {
    if (running() || items.isEmpty())
        return false;
    QStringList paths;
    QSet<QUuid> ids;
    for (const ShelfItem& item : items) {
        paths << item.path;
        ids << item.id;
    }
    const QString folder =
        m_shelf.workFolder() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_shelf.state().setWorking(working(action));
    m_shelf.state().setNotice(std::nullopt);
    m_shelf.setBusy(ids);
    // A new flag for each run, so an earlier cancel cannot stop this one.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    // The worker gets this pointer instead of `this`, so it never touches the runner; the
    // operations must outlive the work.
    FileOperations* operations = &m_operations;
    m_pool.run(
        this,
        [operations, action, paths, folder, cancelled = m_cancelled] {
            // A folder that cannot be made shows as the outputs' failures.
            QDir().mkpath(folder);
            return FileActionWork(*operations).perform(action, paths, folder, *cancelled);
        },
        [this, folder](const FileActionResult& result) { land(result, folder); });
    return true;
}

void ShelfActionRunner::cancel() {
    if (m_cancelled)
        *m_cancelled = true;
}

void ShelfActionRunner::land(const FileActionResult& result, const QString& folder) {
    // A cancelled run goes straight to finish() even if it has outputs, so none are shelved.
    if (result.cancelled || result.outputs.isEmpty()) {
        finish(result, folder);
        return;
    }
    // finish() deletes the folder holding the outputs, so it waits until the shelf reports them
    // added.
    m_shelf.add(result.outputs, [this, result, folder](const QList<ShelfItem>&) { finish(result, folder); });
}

void ShelfActionRunner::finish(const FileActionResult& result, const QString& folder) {
    m_pool.start([folder] { QDir(folder).removeRecursively(); });
    if (!result.cancelled && result.text) {
        auto* content = new QMimeData;
        content->setText(*result.text);
        m_pasteboard.setContent(content);
    }
    m_shelf.state().setWorking(std::nullopt);
    // Reset before the signal below, so a slot called directly by finished() can already start the
    // next run.
    m_cancelled.reset();
    m_shelf.releaseBusy();
    m_shelf.show(result.summary());
    Q_EMIT finished(result);
}

}  // namespace kelto
