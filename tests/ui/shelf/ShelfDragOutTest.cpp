#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"
#include "ui/shelf/ShelfGrid.h"
#include "ui/shelf/ShelfPane.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using namespace kelto;

namespace {

// Another window that takes dropped files, as a file manager would.
class DropRecorder : public QWidget {
public:
    QList<QUrl> urls;
    std::optional<Qt::DropAction> action;
    // Where a drag entered and moved over the window, in its own coordinates.
    QList<QPoint> dragPositions;

    DropRecorder() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        dragPositions << event->position().toPoint();
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        dragPositions << event->position().toPoint();
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        urls = event->mimeData()->urls();
        action = event->proposedAction();
        event->acceptProposedAction();
    }
};

QStringList at(QPoint point) { return {QString::number(point.x()), QString::number(point.y())}; }

}  // namespace

// A shelved file dragged out of the grid by the pointer lands in another
// window as that file, offered as a copy; the shelf keeps it.
class ShelfDragOutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTileDraggedOutHandsTheTargetItsFile() {
        test::TestHome home;
        test::ManualMotion motion;
        Defaults defaults{home.path("defaults.json"), test::plainCommandLine};
        FakePasteboard pasteboard;
        FakeWorkspace workspace;
        WorkPool pool{QStringLiteral("drag-out"), 1};
        NotchShelf shelf(home.dataHome() + QStringLiteral("/kelto/Ablage"), defaults, motion.clock, pasteboard, pool);
        shelf.setWorkspace(&workspace);
        home.writeFile(QStringLiteral("in/report.txt"), "report");
        shelf.add({home.path(QStringLiteral("in/report.txt"))});
        test::finishWork(pool);
        QCOMPARE(shelf.items().size(), 1);
        const QString shelved = shelf.items().first().path;

        ShelfPane pane(shelf, defaults, motion.animator);
        pane.setGeometry(20, 20, 472, 203);
        pane.show();
        DropRecorder target;
        target.setGeometry(700, 300, 300, 200);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(QTest::qWaitForWindowExposed(&target));

        const QPoint tile =
            pane.grid().mapToGlobal(pane.grid().frames().value(shelf.items().first().id).center().toPoint());
        const QPoint into = target.mapToGlobal(target.rect().center());
        // The drag runs its own event loop once it starts: the rest of the
        // gesture is played from a watch inside it, each step once the drag
        // has come as far as the step needs.
        int step = 0;
        QTimer gesture;
        connect(&gesture, &QTimer::timeout, this, [&] {
            if (step == 0 && pane.grid().findChild<QDrag*>()) {
                ++step;
                test::runXdotool(QStringList{"mousemove"} << at(into - QPoint(8, 8)));
            } else if (step == 1 && !target.dragPositions.isEmpty()) {
                ++step;
                test::runXdotool(QStringList{"mousemove"} << at(into));
            } else if (step == 2 && target.dragPositions.contains(target.mapFromGlobal(into))) {
                ++step;
                test::runXdotool({"mouseup", "1"});
            }
        });
        gesture.start(10);
        QVERIFY(test::runXdotool(QStringList{"mousemove"} << at(tile)));
        QVERIFY(test::runXdotool({"mousedown", "1"}));
        QVERIFY(test::runXdotool(QStringList{"mousemove"} << at(tile + QPoint(30, 30))));

        QTRY_COMPARE_WITH_TIMEOUT(target.urls, QList<QUrl>{QUrl::fromLocalFile(shelved)}, 10000);
        QCOMPARE(target.action, std::optional<Qt::DropAction>(Qt::CopyAction));
        QCOMPARE(shelf.items().size(), 1);
        QVERIFY(QFile::exists(shelved));
        pool.drain();
    }
};

KELTO_TEST_X11(ShelfDragOutTest)
#include "ShelfDragOutTest.moc"
