#include "app/ShelfWiring.h"
#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakePasteboard.h"
#include "support/LivePanel.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"
#include "support/XdndSource.h"
#include "ui/panel/NotchPanelWindow.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace kelto;

// Files dragged from another program onto the notch on a virtual X server
// land on the real shelf as copies; the drag source is told of a copy only.
class ShelfDropTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LivePanel> m_panel;
    FakePasteboard m_pasteboard;
    WorkPool m_pool{QStringLiteral("drops"), 1};
    std::unique_ptr<NotchShelf> m_shelf;

    QPointF qt(QPointF yUp) const { return m_panel->qt(yUp); }

    // Drags `uris` onto the notch offering `action` and drops them; returns
    // whether the source was told the drop was taken as a copy.
    bool dropOnTheNotch(const QByteArray& uris, const char* action) {
        test::XdndSource source(uris);
        if (!source.connected())
            return false;
        const xcb_window_t target = xcb_window_t(m_panel->window->winId());
        const QPoint notch = qt(m_panel->controller->placement().triggerZone().center()).toPoint();
        source.enter(target);
        for (const QPoint step : {notch, notch + QPoint(4, 0)}) {
            const qsizetype answered = source.statuses().size() + 1;
            source.moveTo(target, step, action);
            if (!QTest::qWaitFor([&] { return source.statuses().size() == answered; }))
                return false;
        }
        source.drop(target);
        if (!QTest::qWaitFor([&] { return source.finished().has_value(); }))
            return false;
        return source.finished()->accepted && source.finished()->action == source.atom("XdndActionCopy");
    }

private Q_SLOTS:
    void init() {
        m_panel = std::make_unique<test::LivePanel>();
        m_shelf = std::make_unique<NotchShelf>(m_panel->home.dataHome() + QStringLiteral("/kelto/Ablage"),
                                               m_panel->defaults, Clock::system(), m_pasteboard, m_pool);
        NotchFileDrags& drags = m_panel->controller->fileDrags();
        drags.hasShelf = [] { return true; };
        ShelfWiring::wireDrops(drags, *m_shelf);
        test::X11Client pointer;
        QVERIFY(pointer.connected());
        pointer.movePointer(QPoint(5, 900));
        pointer.sync();
        QVERIFY(m_panel->show());
        QTRY_VERIFY(m_panel->controller->chrome().inputPath().has_value());
    }

    void cleanup() {
        m_panel->end();
        m_shelf.reset();
        m_pool.drain();
        m_panel.reset();
    }

    // Two files, one with a line break in its name, and one that is gone:
    // the two are copied onto the shelf, the gone one is told; the
    // originals stay.
    void droppedFilesAreShelvedAsCopies() {
        m_panel->home.writeFile("Desktop/report.txt", "report");
        m_panel->home.writeFile("Desktop/two\nlines.txt", "two lines");
        const QString report = m_panel->home.path("Desktop/report.txt");
        const QString twoLines = m_panel->home.path("Desktop/two\nlines.txt");
        const QByteArray uris = QUrl::fromLocalFile(report).toEncoded() + "\r\n" +
                                QUrl::fromLocalFile(twoLines).toEncoded() + "\r\n" +
                                QUrl::fromLocalFile(m_panel->home.path("Desktop/gone.txt")).toEncoded() + "\r\n";

        QVERIFY(dropOnTheNotch(uris, "XdndActionCopy"));

        QTRY_COMPARE(m_shelf->items().size(), 2);
        QCOMPARE(m_shelf->items().at(0).fileName(), "report.txt");
        QCOMPARE(m_shelf->items().at(1).fileName(), "two\nlines.txt");
        QFile copy(m_shelf->items().at(1).path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), "two lines");
        QVERIFY(QFile::exists(report));
        QVERIFY(QFile::exists(twoLines));
        QVERIFY(m_shelf->state().notice().has_value());
    }

    // A source that would delete what it hands over is never told its
    // files were taken, and nothing lands.
    void aMoveIsNotTaken() {
        m_panel->home.writeFile("Desktop/moved.txt", "moved");
        const QByteArray uris = QUrl::fromLocalFile(m_panel->home.path("Desktop/moved.txt")).toEncoded() + "\r\n";

        QVERIFY(!dropOnTheNotch(uris, "XdndActionMove"));

        test::finishWork(m_pool);
        QVERIFY(m_shelf->items().isEmpty());
    }
};

KELTO_TEST_X11(ShelfDropTest)
#include "ShelfDropTest.moc"
