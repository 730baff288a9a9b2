#pragma once

#include "model/shelf/FileAction.h"
#include "model/shelf/FileActionResult.h"
#include "model/shelf/ShelfItem.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace kelto {

class FileOperations;
class NotchShelf;
class Pasteboard;
class WorkPool;

// Runs one file action at a time on shelved items: the work goes to `pool`
// in a work folder of its own, the progress line shows meanwhile, new files
// land at the front of the shelf, recognised text goes onto the clipboard,
// and the run's summary is the shelf's notice. The items worked on are never
// trimmed away while it runs. It gives the shelf its action hooks. Main thread.
class ShelfActionRunner : public QObject {
    Q_OBJECT

public:
    ShelfActionRunner(NotchShelf& shelf, FileOperations& operations, Pasteboard& pasteboard, WorkPool& pool,
                      QObject* parent = nullptr);
    ~ShelfActionRunner() override;

    // Starts `action` on `items`; false (and nothing shown) while a run is
    // under way or when there is nothing to work on.
    bool perform(FileAction action, const QList<ShelfItem>& items);
    bool running() const { return m_cancelled != nullptr; }
    // The running action stops at its next check and shelves nothing.
    void cancel();

Q_SIGNALS:
    // A run ended, after its summary was shown.
    void finished(const kelto::FileActionResult& result);

private:
    void land(const FileActionResult& result, const QString& folder);
    void finish(const FileActionResult& result, const QString& folder);

    NotchShelf& m_shelf;
    FileOperations& m_operations;
    Pasteboard& m_pasteboard;
    WorkPool& m_pool;
    std::shared_ptr<std::atomic_bool> m_cancelled;  // set while a run is under way
};

}  // namespace kelto
