#include "support/LivePanel.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"
#include "support/XdndSource.h"

#include "model/pages/ArrangeDrag.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchPanelSurface.h"
#include "platform/GlobalInput.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/panel/NotchView.h"
#include "ui/pill/PillBlob.h"
#include "ui/pill/PillContent.h"
#include "ui/pill/TabPill.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace kelto;

namespace {

// Moves the pointer as a device would, so the input monitor sees it.
bool moveTo(QPointF qt) {
    test::X11Client pointer;
    if (!pointer.connected())
        return false;
    pointer.movePointer(qt.toPoint());
    pointer.sync();
    return true;
}

// How a test puts the pointer somewhere: as a device would, or warped there
// with no device moving.
enum class PointerWay { Device, Warp };

bool putPointer(PointerWay way, QPointF qt) {
    test::X11Client pointer;
    if (!pointer.connected())
        return false;
    if (way == PointerWay::Device)
        pointer.movePointer(qt.toPoint());
    else
        pointer.warpPointer(qt.toPoint());
    return true;
}

// The top-level window the X server hands the pointer's input to.
xcb_window_t windowUnderPointer(const test::X11Client& client) {
    xcb_connection_t* connection = client.get();
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, client.root()), nullptr), &std::free);
    return pointer ? pointer->child : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the X server stacks `upper` above `lower`: the root window lists
// its children from the bottom up.
bool stackedAbove(const test::X11Client& client, xcb_window_t upper, xcb_window_t lower) {
    xcb_connection_t* connection = client.get();
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, client.root()), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const xcb_window_t* end = children + xcb_query_tree_children_length(tree.get());
    const xcb_window_t* lowerAt = std::find(children, end, lower);
    return lowerAt != end && std::find(lowerAt, end, upper) != end;
}

// An ordinary window of another kind that counts the presses reaching it.
class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Where the left button's releases reach the views, in global points.
class ReleaseRecorder : public QObject {
public:
    QList<QPointF> atViews;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QWidget*>(watched))
            atViews.append(static_cast<QMouseEvent*>(event)->globalPosition());
        return false;
    }
};

}  // namespace

// The notch panel with its real window on a virtual X server, driven by the
// real pointer.
class NotchPanelWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::LivePanel> m_panel;

    QPointF qt(QPointF yUp) const { return m_panel->qt(yUp); }

private Q_SLOTS:
    void init() {
        m_panel = std::make_unique<test::LivePanel>();
        QVERIFY(moveTo({5, 900}));
        QVERIFY(m_panel->show());
    }

    void cleanup() { m_panel.reset(); }

    void restingInTheTriggerZoneOpensTheCardAndLeavingClosesIt() {
        const QPointF zone = qt(m_panel->controller->placement().triggerZone().center());
        QVERIFY(moveTo(zone));
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->controller->chrome().card().hovering(), 3000);
        QTRY_VERIFY(m_panel->controller->chrome().inputPath().has_value());
        QVERIFY(moveTo({5, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->controller->chrome().card().hovering(), 3000);
    }

    void thePointerPutOnTheNotchOpensTheCardAndPutAwayClosesIt_data() {
        QTest::addColumn<PointerWay>("way");
        QTest::newRow("moved by a device") << PointerWay::Device;
        QTest::newRow("warped") << PointerWay::Warp;
    }

    void thePointerPutOnTheNotchOpensTheCardAndPutAwayClosesIt() {
        QFETCH(PointerWay, way);
        QTRY_VERIFY(m_panel->controller->chrome().inputPath().has_value());
        const QPointF notch = qt(m_panel->controller->placement().triggerZone().center());
        QVERIFY(putPointer(way, notch));
        QTRY_VERIFY_WITH_TIMEOUT(m_panel->controller->chrome().card().hovering(), 3000);
        QVERIFY(putPointer(way, {5, 900}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->controller->chrome().card().hovering(), 3000);
    }

    // One wheel step over the open card, then steps elsewhere: those over
    // the card frame are the notch's even where the drawn outline leaves the
    // pointer to the window below; those beside the card are not.
    void wheelStepsAfterOneOverTheCardGoWhereThePointerIs_data() {
        QTest::addColumn<bool>("inCardCorner");
        QTest::addColumn<int>("claimedThere");
        QTest::newRow("in the card's corner, outside its outline") << true << 2;
        QTest::newRow("beside the card") << false << 0;
    }

    void wheelStepsAfterOneOverTheCardGoWhereThePointerIs() {
        QFETCH(bool, inCardCorner);
        QFETCH(int, claimedThere);
        m_panel->controller->setPinned(true, true);
        QTRY_VERIFY(m_panel->controller->scrolling().input().isRunning());
        const QRectF cardFrame = m_panel->displays.toQt(m_panel->controller->placement().cardFrame());
        QTRY_VERIFY(m_panel->controller->chrome().inputPath() &&
                    m_panel->controller->chrome().inputPath()->boundingRect().width() >= cardFrame.width() - 1);
        // The card as drawn, in screen coordinates: as tall as its page needs.
        const QRectF card =
            m_panel->controller->chrome().inputPath()->boundingRect().translated(m_panel->window->frame().topLeft());
        const NotchPanelScrolling& scrolling = m_panel->controller->scrolling();
        const QPointF elsewhere =
            inCardCorner ? card.bottomLeft() + QPointF(1, -2) : card.bottomRight() + QPointF(40, 0);
        const test::X11Client server;
        // The monitor learns where a step was by asking the server once it
        // has read the step, so each step is let through before the pointer
        // moves on, as a hand on the wheel would.
        QSignalSpy seen(m_panel->platform.globalInput.get(), &GlobalInput::wheelTurned);
        const QList<std::pair<QPointF, QString>> steps{{card.center(), "4"}, {elsewhere, "4"}, {elsewhere, "5"}};
        for (const auto& [where, button] : steps) {
            QVERIFY(moveTo(where));
            const bool onPanel = windowUnderPointer(server) == xcb_window_t(m_panel->window->winId());
            QCOMPARE(onPanel, where == card.center());
            QVERIFY(test::runXdotool({"click", button}));
            QTRY_VERIFY(!seen.isEmpty());
            QCOMPARE(seen.takeFirst().at(0).toPointF(), QPointF(where.toPoint()));
            // The panel's own window hands it the step over the drawn notch.
            if (onPanel)
                QTRY_COMPARE(scrolling.capturedScrolls(), 1);
        }
        // Steps away from the panel's window are decided as the monitor
        // reports them.
        QCOMPARE(scrolling.capturedScrolls(), 1 + claimedThere);
    }

    // The snapshot shows the notch where the panel draws it, on transparency,
    // whether or not the window is cut to the notch's shape.
    void theSnapshotShowsTheNotchWhereItIsDrawn() {
        QTRY_VERIFY(m_panel->controller->chrome().inputPath().has_value());
        const QRect drawn = m_panel->controller->chrome().inputPath()->boundingRect().toAlignedRect();
        const QImage image = m_panel->window->snapshot();
        QCOMPARE(image.size(), m_panel->window->size());
        QRect opaque;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 128)
                    opaque |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2((opaque.topLeft() - drawn.topLeft()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("opaque %1,%2 drawn %3,%4")
                                .arg(opaque.x()).arg(opaque.y()).arg(drawn.x()).arg(drawn.y())));
        QVERIFY(qAbs(opaque.width() - drawn.width()) <= 2);
    }

    // A drag of the arrange gesture reaches no view of the card, and its
    // release comes to the views far outside the window: nothing under the
    // pointer takes the end of the drag for a click.
    void theReleaseOfAnArrangeDragIsMovedOffTheWindow() {
        m_panel->controller->setPinned(true, true);
        const QString page = m_panel->controller->chrome().section().name();
        QVERIFY(m_panel->pages.page(page));
        m_panel->editing.begin(*m_panel->pages.page(page), false);
        const QPointF point(m_panel->window->width() / 2.0, 60);
        m_panel->arrangeTargets.set(m_panel->pages.page(page)->widgets.first(), page,
                             QRectF(point - QPointF(30, 30), QSizeF(60, 60)));
        ReleaseRecorder releases;
        QCoreApplication::instance()->installEventFilter(&releases);
        QWindow* window = m_panel->window->nativeWindow();

        QTest::mousePress(window, Qt::LeftButton, {}, point.toPoint());
        QTest::mouseMove(window, (point + QPointF(20, 0)).toPoint());
        QVERIFY(m_panel->arrangeDrag.item());
        QTest::mouseRelease(window, Qt::LeftButton, {}, (point + QPointF(20, 0)).toPoint());
        QVERIFY(!m_panel->arrangeDrag.item());
        QVERIFY(!releases.atViews.isEmpty());
        for (const QPointF at : std::as_const(releases.atViews))
            QVERIFY2(at.x() < -5000 && at.y() < -5000, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }

    // Without a compositing manager the window is cut to what it draws,
    // which is more than what takes the pointer: the bubble beside the open
    // tab pill, listing the page's two widgets, shows; closed, it goes.
    void withoutACompositorTheWindowKeepsThePillsBubble() {
        QVERIFY(!m_panel->controller->surface().compositing());
        m_panel->controller->setPinned(true, true);
        const PillBlob& blob = m_panel->window->notchView().pill().content().blob();
        QTRY_VERIFY(blob.isShown());
        const QPoint centre = blob.mapTo(m_panel->window, blob.bubbleFrame().center().toPoint());
        QTRY_VERIFY(m_panel->window->mask().contains(centre));
        QVERIFY(!m_panel->controller->chrome().inputPath()->contains(centre));
        m_panel->controller->setPinned(false, true);
        QTRY_VERIFY(!m_panel->window->mask().contains(centre));
    }

    // The window system takes each shape as a whole new region, so the
    // shape is set only when it changes, though the pill's bubble tells of
    // its drawn frame on every frame while it moves.
    void withoutACompositorTheShapeIsSetOnlyWhenItChanges() {
        QVERIFY(!m_panel->controller->surface().compositing());
        const int setBefore = m_panel->window->shapeSets();
        int changes = 0;
        QRegion last = m_panel->window->mask();
        // Connected after the window's own followers, so these see the
        // shape each change left.
        const auto count = [&] {
            if (m_panel->window->mask() != last)
                ++changes;
            last = m_panel->window->mask();
        };
        const QMetaObject::Connection beyond =
            connect(&m_panel->window->notchView(), &NotchView::drawnBeyondInputChanged, this, count);
        const QMetaObject::Connection input =
            connect(&m_panel->controller->chrome(), &NotchChrome::inputPathChanged, this, count);
        m_panel->controller->setPinned(true, true);
        QTRY_VERIFY(m_panel->window->notchView().pill().content().blob().isShown());
        QTRY_VERIFY(!m_panel->frames.isRunning());
        m_panel->controller->setPinned(false, true);
        QTRY_VERIFY(!m_panel->controller->chrome().cardOpen());
        QTRY_VERIFY(!m_panel->frames.isRunning());
        disconnect(beyond);
        disconnect(input);
        QVERIFY(changes >= 2);
        QCOMPARE(m_panel->window->shapeSets() - setBefore, changes);
    }

    // Another program drags a file onto the notch and lets go. It hears
    // that the file is taken, as a copy, only when the shelf keeps it;
    // otherwise it keeps its file. A move is never taken: the source would
    // delete the file it handed over.
    void aDraggedFileIsTakenOnlyAsACopyTheShelfKeeps_data() {
        QTest::addColumn<bool>("shelfPage");
        QTest::addColumn<bool>("shelfTakesDrops");
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no page holds the shelf") << false << false << QByteArray("XdndActionCopy") << false;
        QTest::newRow("the shelf takes no drops") << true << false << QByteArray("XdndActionCopy") << false;
        QTest::newRow("the shelf keeps a copy") << true << true << QByteArray("XdndActionCopy") << true;
        QTest::newRow("a move") << true << true << QByteArray("XdndActionMove") << false;
    }
    void aDraggedFileIsTakenOnlyAsACopyTheShelfKeeps() {
        QFETCH(bool, shelfPage);
        QFETCH(bool, shelfTakesDrops);
        QFETCH(QByteArray, offered);
        QFETCH(bool, taken);
        NotchFileDrags& drags = m_panel->controller->fileDrags();
        drags.hasShelf = [shelfPage] { return shelfPage; };
        QList<QUrl> shelved;
        if (shelfTakesDrops) {
            drags.accept = [&shelved](const QList<QUrl>& files, std::optional<QString>) {
                shelved += files;
                return true;
            };
        }
        const QByteArray file = "file:///tmp/kelto-drop/only-copy.txt";
        test::XdndSource source(file + "\r\n");
        QVERIFY(source.connected());
        const xcb_window_t target = xcb_window_t(m_panel->window->winId());
        QTRY_VERIFY(m_panel->controller->chrome().inputPath().has_value());
        const QPoint notch = qt(m_panel->controller->placement().triggerZone().center()).toPoint();
        source.enter(target);
        for (const QPoint step : {notch, notch + QPoint(4, 0)}) {
            const qsizetype answered = source.statuses().size() + 1;
            source.moveTo(target, step, offered.constData());
            QTRY_COMPARE(source.statuses().size(), answered);
        }
        const test::XdndSource::Answer status = source.statuses().last();
        QCOMPARE(status.accepted, taken);
        if (taken)
            QCOMPARE(status.action, source.atom("XdndActionCopy"));
        // A source that drops all the same is told the same.
        source.drop(target);
        QTRY_VERIFY(source.finished().has_value());
        QCOMPARE(source.finished()->accepted, taken);
        if (taken)
            QCOMPARE(source.finished()->action, source.atom("XdndActionCopy"));
        QCOMPARE(shelved, taken ? QList<QUrl>{QUrl(QString::fromLatin1(file))} : QList<QUrl>{});
    }

    // The window's transparency reaches the X server when it is set, not with
    // the program's next request: an idle program after its warm-up sends
    // none, and a compositor kept the closed tab invisible until the pointer
    // came by.
    void theWindowsOpacityReachesTheServerAtOnce() {
        const test::X11Client server;
        const auto window = xcb_window_t(m_panel->window->winId());
        const xcb_atom_t opacity = server.atom("_NET_WM_WINDOW_OPACITY");
        m_panel->window->setOpacity(0);
        QCOMPARE(server.property(window, opacity, XCB_ATOM_CARDINAL), QList<uint32_t>{0});
        m_panel->window->setOpacity(1);
        QCOMPARE(server.property(window, opacity, XCB_ATOM_CARDINAL), QList<uint32_t>{0xffffffffu});
    }

    void aClickBesideTheDrawnNotchReachesTheWindowBelow() {
        const QRect panel = m_panel->window->geometry();
        PressRecorder below;
        below.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        below.setGeometry(panel);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        m_panel->window->nativeWindow()->raise();
        const test::X11Client server;
        QTRY_VERIFY(stackedAbove(server, xcb_window_t(m_panel->window->winId()), xcb_window_t(below.winId())));
        // The lower left corner of the panel window is never drawn on while
        // the card is closed.
        const QPointF beside(panel.x() + 5, panel.y() + panel.height() - 5);
        QVERIFY(moveTo(beside));
        QVERIFY(test::runXdotool({"click", "1"}));
        QTRY_COMPARE(below.presses, 1);
    }

    // What Qt itself draws in the notch's window (the scroll bar of a list,
    // the context menu of a text field, a tool tip) is dark like the notch,
    // not in the desktop's light palette.
    void theDesktopPiecesOverTheNotchAreDark() {
        const auto meanGrey = [](const QImage& image) {
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += qGray(image.pixel(x, y));
            return sum / std::max<qint64>(1, qint64(image.width()) * image.height());
        };
        const auto pictureOf = [](QWidget& widget) {
            widget.ensurePolished();
            QImage image(widget.size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        QScrollBar bar(Qt::Vertical, m_panel->window);
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.resize(14, 160);
        QVERIFY(meanGrey(pictureOf(bar)) < 60);
        QMenu menu(m_panel->window);
        menu.addAction(QStringLiteral("Kopieren"));
        menu.addAction(QStringLiteral("Einfügen"));
        menu.resize(menu.sizeHint());
        QVERIFY(meanGrey(pictureOf(menu)) < 80);
        QToolTip::showText(m_panel->window->mapToGlobal(QPoint(10, 10)), QStringLiteral("Hinweis"), m_panel->window);
        const auto shownTip = []() -> QWidget* {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->inherits("QTipLabel") && widget->isVisible())
                    return widget;
            return nullptr;
        };
        QTRY_VERIFY(shownTip());
        QVERIFY(meanGrey(pictureOf(*shownTip())) < 80);
        QToolTip::hideText();
    }
};

KELTO_TEST_X11(NotchPanelWindowTest)
#include "NotchPanelWindowTest.moc"
