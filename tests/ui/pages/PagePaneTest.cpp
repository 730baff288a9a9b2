#include "model/pages/WidgetFrame.h"
#include "support/EditedPages.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/KitPixels.h"
#include "ui/pages/EditableWidget.h"
#include "ui/pages/EmptyCell.h"
#include "ui/pages/PagePane.h"
#include "ui/pages/SeamHandle.h"
#include "ui/pages/WidgetPicker.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QTest>

using namespace kelto;

namespace {

using enum NotchWidget;

// Every widget drawn as a plain white block, so that a page's pixels show
// where its widgets lie.
QWidget* whiteBlock(NotchWidget, WidgetSize, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setAutoFillBackground(true);
    QPalette palette = block->palette();
    palette.setColor(QPalette::Window, Qt::white);
    block->setPalette(palette);
    return block;
}

struct PaneRig {
    test::EditedPages pages;
    test::ManualMotion motion;
    PagePane pane;

    explicit PaneRig(const QString& text, const QString& id = QStringLiteral("a"))
        : pages(text), pane({pages.editing, *pages.store, pages.defaults, motion.animator, whiteBlock}, id) {
        pane.resize(int(PagePane::paneWidth), 320);
    }

    // Lets the layout's motion come to rest.
    void settle() {
        motion.clock.advance(1.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The middle of a grid block of `size` at `spot`, in the pane.
    QPoint middle(GridSpot spot, WidgetSize size) const {
        return (pane.gridFrame().topLeft() + WidgetFrame::block(spot, size).center()).toPoint();
    }
};

// The picture of the whole page fading out over it, if one is.
FadingPicture* fading(PagePane& pane) {
    return pane.findChild<FadingPicture*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// A page's widgets where the grid puts them, and the editor that the same
// pane becomes while its page is edited.
class PagePaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Weather (small) at the first cell and the timer (large) beside it:
    // each block is lit, the gap between them and the free last column are
    // not; the wide shelf gets its taller body.
    void widgetsLieWhereTheGridPutsThem() {
        PaneRig rig(QStringLiteral("a: weather@0,0 timer@2,0 | b: shelf@0,0"));
        const QImage image = test::renderedOnBlack(rig.pane);
        QCOMPARE(test::greyAt(image, rig.middle({0, 0}, WidgetSize::Small).x(), 20), 255);
        QCOMPARE(test::greyAt(image, rig.middle({2, 0}, WidgetSize::Large).x(), 120), 255);
        const int gap = int(rig.pane.gridFrame().left() + WidgetFrame::block({0, 0}, WidgetSize::Small).right() + 7);
        QCOMPARE(test::greyAt(image, gap, 60), 0);
        QCOMPARE(test::greyAt(image, rig.middle({5, 0}, WidgetSize::TallHalf).x(), 60), 0);

        PaneRig shelf(QStringLiteral("a: weather@0,0 | b: shelf@0,0"), QStringLiteral("b"));
        QCOMPARE(shelf.pane.widgetView(Shelf)->frame().height(), 203.0);
        QCOMPARE(shelf.pane.gridFrame().height(), NotchPage::extra(shelf.pages.offers, {Shelf}, {}) + 91 - 6);
    }

    // Editing shows the free blocks under the widgets and handles on the
    // seams; a click on a free block selects it, one on a widget's outline
    // the widget, and the remove button takes the widget off.
    void editingShowsTheEditor() {
        PaneRig rig(QStringLiteral("a: timer:small@0,0 music:small@2,0"));
        QVERIFY(rig.pane.emptyCells().isEmpty());
        rig.pages.begin(QStringLiteral("a"));
        QCOMPARE(rig.pane.emptyCells().size(), 1);
        EmptyCell* cell = rig.pane.emptyCells().first();
        QCOMPARE(cell->spot(), (GridSpot{4, 0}));
        QCOMPARE(cell->size(), WidgetSize::Small);
        QCOMPARE(cell->accessibleName(), QStringLiteral("Leerer Platz, Spalte 5, Reihe 1"));
        QCOMPARE(rig.pane.seamHandles().size(), 1);
        SeamHandle* seam = rig.pane.seamHandles().first();
        QCOMPARE(seam->gridFrame(), QRect(2 * 81 - 14, 0, 14, 129));
        QCOMPARE(seam->hitFrame().height(), 44.0 + 12);

        QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(rig.pages.editing.selection(),
                 PageEditing::Selection(PageGrid::Block{{4, 0}, WidgetSize::Small}));
        EditableWidget* timer = rig.pane.widgetView(Timer);
        QTest::mouseClick(timer, Qt::LeftButton, {}, timer->frame().center().toPoint());
        QCOMPARE(rig.pages.editing.selection(), PageEditing::Selection(Timer));
        auto* remove = timer->findChild<QAbstractButton*>();
        QVERIFY(remove && !remove->isHidden());
        QCOMPARE(remove->accessibleName(), QStringLiteral("Timer entfernen"));
        remove->click();
        QCOMPARE(rig.pages.draft(), QStringLiteral("a: music:wideLarge@0,0"));
        rig.settle();
        QVERIFY(!rig.pane.widgetView(Timer));
        QCOMPARE(rig.pane.widgetView(Music)->pos() + QPoint(EditableWidget::margin, EditableWidget::margin),
                 rig.pane.gridFrame().topLeft().toPoint());

        // One-row neighbours get the short handle.
        rig.pages.editing.toggle(Calendar);
        rig.pages.editing.resize(Music, WidgetSize::HalfSmall);
        rig.pages.editing.resize(Calendar, WidgetSize::HalfSmall);
        rig.pages.editing.moveTo(Music, {0, 0});
        rig.pages.editing.moveTo(Calendar, {2, 0});
        QCOMPARE(rig.pages.draft(), QStringLiteral("a: music:halfSmall@0,0 calendar:halfSmall@2,0"));
        QCOMPARE(rig.pane.seamHandles().size(), 1);
        QCOMPARE(rig.pane.seamHandles().first()->hitFrame().height(), 0.42 * 59 + 12);
    }

    // The picture a widget is lifted as holds its whole size label, which
    // stands over the widget's lower edge, not only the half inside it.
    void theLiftedPictureHoldsTheWholeSizeLabel() {
        PaneRig rig(QStringLiteral("a: timer:small@0,0"));
        rig.pages.begin(QStringLiteral("a"));
        EditableWidget* timer = rig.pane.widgetView(Timer);
        QVERIFY(rig.pages.offers.sizes(Timer).size() > 1);
        const QImage picture = timer->picture().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRectF frame = timer->frame();
        QVERIFY(picture.height() / ratio >= frame.height() + 8);
        // Under the widget's lower edge, in the middle: the label's plate.
        const QColor label = picture.pixelColor(QPointF(picture.width() / 2.0, (frame.height() + 4) * ratio).toPoint());
        QCOMPARE(label.alpha(), 255);
        QVERIFY(qGray(label.rgb()) > 40);
    }

    // Going into editing and out again, the page as it was fades out over
    // the page as it is.
    void editingFadesInAndOut() {
        PaneRig rig(QStringLiteral("a: timer@0,0"));
        rig.pane.setAttribute(Qt::WA_DontShowOnScreen);
        rig.pane.show();
        rig.pages.begin(QStringLiteral("a"));
        QVERIFY(fading(rig.pane));
        rig.settle();
        QVERIFY(!fading(rig.pane));
        rig.pages.editing.cancel();
        QVERIFY(fading(rig.pane));
        // A change inside the edit moves the widgets instead.
        rig.settle();
        rig.pages.begin(QStringLiteral("a"));
        rig.settle();
        rig.pages.editing.toggle(Music);
        QVERIFY(!fading(rig.pane));
    }

    // An empty page offers to choose widgets; edited, its whole grid is one
    // free block; a page the store does not hold has no chip.
    void emptyPages() {
        PaneRig rig(QStringLiteral("a: | b: timer@0,0"));
        auto* notice = rig.pane.findChild<EmptyNotice*>();
        QVERIFY(notice);
        QVERIFY(notice->findChild<QAbstractButton*>() || notice->findChildren<QWidget*>().size() > 0);
        rig.pages.begin(QStringLiteral("a"));
        QVERIFY(!rig.pane.findChild<EmptyNotice*>());
        QCOMPARE(rig.pane.emptyCells().size(), 1);
        QCOMPARE(rig.pane.emptyCells().first()->size(), WidgetSize::WideLarge);

        PaneRig gone(QStringLiteral("a: timer@0,0"), QStringLiteral("elsewhere"));
        auto* lonely = gone.pane.findChild<EmptyNotice*>();
        QVERIFY(lonely);
        QVERIFY(lonely->findChildren<QWidget*>().isEmpty());
        QCOMPARE(gone.pane.gridFrame().height(), 129.0);
    }

    // A page marked for removal is drawn faint while it is edited; the
    // control strip below it is not.
    void markedPagesAreFaint() {
        PaneRig rig(QStringLiteral("a: timer@0,0 | b: music@0,0"));
        const auto faintParts = [&rig] {
            QList<QObject*> faint;
            for (auto* effect : rig.pane.findChildren<QGraphicsOpacityEffect*>())
                if (effect->opacity() == 0.3)
                    faint.append(effect->parent());
            return faint;
        };
        rig.pages.begin(QStringLiteral("a"));
        QVERIFY(faintParts().isEmpty());
        rig.pages.editing.toggleRemoval(QStringLiteral("a"));
        QCOMPARE(faintParts().size(), 1);
        auto* faint = qobject_cast<QWidget*>(faintParts().first());
        QVERIFY(faint->isAncestorOf(rig.pane.widgetView(Timer)));
        QVERIFY(rig.pane.picker() && !faint->isAncestorOf(rig.pane.picker()));
        rig.pages.editing.toggleRemoval(QStringLiteral("a"));
        QVERIFY(faintParts().isEmpty());
    }
};

KELTO_TEST(PagePaneTest)
#include "PagePaneTest.moc"
