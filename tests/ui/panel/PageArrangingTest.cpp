#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeGesture.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "ui/panel/NotchView.h"
#include "support/DescribedPages.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"
#include "ui/pages/EditableWidget.h"
#include "ui/pages/LiftedWidget.h"
#include "ui/pages/PagePane.h"
#include "ui/pages/PageStrip.h"

#include <QTest>

using namespace kelto;

namespace {

using enum NotchWidget;
using Kind = ArrangeGesture::Event::Kind;

}  // namespace

// Arranging in the open card: the pages' views tell the gesture where they
// lie, and what it lifts is drawn at the pointer and lands where it says.
class PageArrangingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::NotchWindowsFixture> m_windows;

    ArrangeGesture& gesture() { return m_windows->panel.arrange(); }
    ArrangeTargets& targets() { return m_windows->services.arrangeTargets(); }
    PageEditing& editing() { return m_windows->services.pageEditing(); }
    QString pages() { return test::describe(m_windows->services.pages().pages()); }

    void step(Kind kind, QPointF point) {
        gesture().handle({kind, point, false});
        m_windows->frames(2);
    }

    // Presses on `point`, holds until the item is lifted, and drags to each
    // of `path` in turn.
    void liftAndDrag(QPointF point, const QList<QPointF>& path) {
        step(Kind::Down, point);
        m_windows->fixture.clock().advance(ArrangeGesture::holdSeconds + 0.01);
        m_windows->frames(2);
        for (const QPointF& next : path)
            step(Kind::Dragged, next);
    }

    QRectF frameOf(NotchWidget widget, const QString& page) { return targets().widgets().value(page).value(widget); }

private Q_SLOTS:
    void init() {
        m_windows = std::make_unique<test::NotchWindowsFixture>();
        QVERIFY(m_windows->warmedUp);
        m_windows->services.pages().replace(
            test::pagesFrom(QStringLiteral("a: timer:icon@0,0 music:icon@1,0 | b: calendar@0,0")));
        m_windows->panel.setPinned(true, true);
        m_windows->frames(90);
    }

    void cleanup() { m_windows.reset(); }

    // The pages report their grid and widgets where the window shows them.
    void framesAreWhereTheWidgetsAre() {
        const QRectF timer = frameOf(Timer, QStringLiteral("a"));
        QCOMPARE(timer.size(), QSizeF(67, 59));
        const QRectF grid = targets().grids().value(QStringLiteral("a"));
        QCOMPARE(grid.topLeft(), timer.topLeft());
        QCOMPARE(frameOf(Music, QStringLiteral("a")).topLeft(), timer.topLeft() + QPointF(81, 0));
        EditableWidget* view = m_windows->view().strip().pane(QStringLiteral("a"))->widgetView(Timer);
        QCOMPARE(QRectF(view->mapTo(view->window(), view->frame().topLeft().toPoint()), view->frame().size()),
                 timer);
    }

    // Held on a widget, the page goes into editing and the widget follows
    // the pointer, drawn above the card; dropped on another cell it lands
    // there and the page closes up.
    void draggingAWidgetAcrossTheGrid() {
        const QRectF timer = frameOf(Timer, QStringLiteral("a"));
        const QPointF grab = timer.center();
        liftAndDrag(grab, {grab + QPointF(40, 0), grab + QPointF(81 * 2, 0)});
        QCOMPARE(editing().pageId(), QStringLiteral("a"));
        QVERIFY(m_windows->services.arrangeDrag().item() == ArrangeItem::widget(Timer));
        auto* lifted = m_windows->view().findChild<LiftedWidget*>();
        QVERIFY(lifted && lifted->isVisible() && lifted->lifting());
        QCOMPARE(gesture().handle({Kind::Up, grab + QPointF(81 * 2, 0), false}),
                 ArrangeGesture::Outcome::ReleaseOffWindow);
        m_windows->frames(30);
        QVERIFY(!lifted->isVisible());
        QCOMPARE(editing().layout().value(Timer), (GridSpot{2, 0}));
        editing().commit();
        QCOMPARE(pages(), QStringLiteral("a: timer:icon@2,0 music:icon@1,0 | b: calendar@0,0"));
    }

    // Dropped on another page's pill, a widget moves there, the card turns
    // to that page and the edit goes on there.
    void draggingAWidgetOntoAnotherPage() {
        const QPointF grab = frameOf(Timer, QStringLiteral("a")).center();
        liftAndDrag(grab, {grab + QPointF(20, 20)});
        const QRectF pill = targets().pages().value(QStringLiteral("b"));
        QVERIFY(!pill.isEmpty());
        step(Kind::Dragged, pill.center());
        const std::optional<ArrangeTarget> target = m_windows->services.arrangeDrag().target();
        QVERIFY(target && target->kind() == ArrangeTarget::Kind::Page && target->accepts());
        step(Kind::Up, pill.center());
        m_windows->frames(30);
        QCOMPARE(pages(), QStringLiteral("a: music:wideLarge@0,0 | b: calendar@0,0 timer@3,0"));
        QCOMPARE(editing().pageId(), QStringLiteral("b"));
        QCOMPARE(m_windows->view().section().current(), QStringLiteral("b"));
    }

    // Dragged below the grid, a widget makes a page of its own.
    void draggingAWidgetOntoANewPage() {
        const QPointF grab = frameOf(Music, QStringLiteral("a")).center();
        liftAndDrag(grab, {grab + QPointF(0, 20)});
        // The grid under edit is at least two rows high.
        const QRectF grid = targets().grids().value(QStringLiteral("a"));
        QCOMPARE(grid.height(), 129.0);
        step(Kind::Dragged, QPointF(grab.x(), grid.bottom() + 30));
        const std::optional<ArrangeTarget> target = m_windows->services.arrangeDrag().target();
        QVERIFY(target && target->kind() == ArrangeTarget::Kind::NewPage && target->accepts());
        step(Kind::Up, QPointF(grab.x(), grid.bottom() + 30));
        m_windows->frames(30);
        const QList<NotchPage>& list = m_windows->services.pages().pages();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).widgets, QList<NotchWidget>{Music});
        QCOMPARE(editing().pageId(), list.at(1).id);
    }
};

KELTO_TEST(PageArrangingTest)
#include "PageArrangingTest.moc"
