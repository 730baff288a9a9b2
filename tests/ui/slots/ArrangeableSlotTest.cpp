#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "support/EditedPages.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PressableButton.h"
#include "ui/slots/ArrangeableSlot.h"
#include "ui/slots/SideBand.h"
#include "ui/slots/SidePlaceView.h"
#include "ui/slots/SlotLift.h"

#include <QTest>

using namespace kelto;

namespace {

using enum NotchSlotPlace;

// A side band at the top of a window, 20 points down in it, beside an
// open card over a housing 200 wide, with what arranging needs.
struct BandRig {
    test::EditedPages pages{QStringLiteral("a: timer@0,0")};
    test::ManualMotion motion;
    ArrangeDrag drag;
    ArrangeTargets targets;
    QWidget window;
    SideBand* band;
    std::optional<NotchSlot> activated;

    BandRig() {
        SlotSources sources;
        sources.clock = &motion.clock;
        sources.defaults = &pages.defaults;
        band = new SideBand(sources, motion.animator, {&pages.editing, &drag, &targets, &pages.defaults}, &window);
        band->activated = [this](NotchSlot kind) { activated = kind; };
        window.resize(800, 120);
        band->setGeometry(0, 20, 800, 32);
        follow();
        window.show();
    }

    void follow() {
        band->follow({.places = SidePlaces(SidePlaces::Settings::read(pages.defaults), {}),
                      .metrics = {.hole = 200, .height = 32, .chin = 80},
                      .open = true,
                      .instant = true,
                      .editing = pages.editing.pageId().has_value()});
    }
    void edit() {
        pages.begin(QStringLiteral("a"));
        follow();
    }
    ArrangeableSlot& slot(NotchSlotPlace place) const { return band->slot(place); }
    // A point of the place's frame, in the window, clear of its buttons.
    QPoint at(NotchSlotPlace place, QPointF inFrame = {30, 6}) const {
        return (targets.slots().value(place).topLeft() + inFrame).toPoint();
    }
    // The band drawn where it lies in the window.
    QImage shot() {
        QImage image(window.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        band->render(&image, band->pos(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    void click(QPoint inWindow) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow); }
};

}  // namespace

// The places beside the open card while a page of the card is edited:
// their plates, their buttons, their rocking and the place being dragged.
class ArrangeableSlotTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Outside editing only the frames are reported; editing splits the
    // left side into a filled outer place with a remove button and grip,
    // and an empty inner place with a plus sign and neither. Frames are in
    // the window, 24 high and centred in the band.
    void editingShowsThePlatesAndReportsFrames() {
        BandRig rig;
        QCOMPARE(rig.targets.slots().value(OpenLeft), QRectF(163, 24, 126, 24));
        QVERIFY(!rig.slot(OpenLeft).removeButton().isVisible());
        QVERIFY(rig.targets.slotGrips().isEmpty());
        QCOMPARE(test::greyAt(rig.shot(), 164 + 1, 24 + 12), 0);  // no plate

        rig.edit();
        QCOMPARE(rig.targets.slots().value(OpenLeft), QRectF(163, 24, 59, 24));
        QCOMPARE(rig.targets.slots().value(OpenLeftInner), QRectF(230, 24, 59, 24));
        QCOMPARE(rig.targets.slots().value(OpenRight), QRectF(576, 24, 59, 24));
        QCOMPARE(rig.targets.slotGrips().value(OpenLeft), QRectF(200, 26, 22, 22));
        QCOMPARE(rig.targets.slotGrips().value(OpenRight), QRectF(576, 26, 22, 22));
        QVERIFY(!rig.targets.slotGrips().contains(OpenLeftInner));
        QVERIFY(rig.slot(OpenLeft).removeButton().isVisible());
        QVERIFY(rig.slot(OpenLeft).gripButton().isVisible());
        QVERIFY(!rig.slot(OpenLeftInner).removeButton().isVisible());
        QVERIFY(!rig.slot(OpenLeftInner).gripButton().isVisible());
        QCOMPARE(rig.slot(OpenLeft).removeButton().accessibleName(), L("Komplikation %@ entfernen", "Links außen"));
        QVERIFY(rig.slot(OpenLeft).removeButton().toolTip().contains(L("%@ entfernen", "Links außen")));
        const QImage image = rig.shot();
        const int faint = test::greyAt(image, 230 + 4, 24 + 20);
        QVERIFY(faint > 5 && faint < 25);                                     // the 5 % plate
        QVERIFY(test::brightArea(image, 120).intersects(QRect(230, 24, 59, 24)));  // the plus sign
        // The reading is locked: a click selects instead of opening.
        rig.click(rig.at(OpenLeft));
        QVERIFY(!rig.activated);
    }

    // The remove button straddles the place's corner but stays inside the
    // band, which is not much taller than the place: its circle is whole,
    // not cut by the band's top edge.
    void theRemoveCircleIsWhole() {
        BandRig rig;
        rig.edit();
        const QImage image = rig.shot();
        QRect red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (const QColor c = image.pixelColor(x, y); c.red() > 120 && c.green() < 70 && c.blue() < 70)
                    red |= QRect(x, y, 1, 1);
        QVERIFY2(red.width() >= 14 && red.height() >= 14,
                 qPrintable(QStringLiteral("%1 × %2").arg(red.width()).arg(red.height())));
        QVERIFY(red.top() >= rig.band->y());
    }

    // A tap selects the place and a second one clears it, as does the
    // screen reader's action; outside editing the tap opens the reading.
    void aTapSelectsAndDeselects() {
        BandRig rig;
        QVERIFY(NamedActions::run(rig.slot(OpenRight), L("Bearbeiten")));
        QVERIFY(!rig.pages.editing.selection());
        rig.click(rig.at(OpenRight));
        QCOMPARE(rig.activated, NotchSlot::Battery);

        rig.edit();
        const auto selected = [&] { return rig.pages.editing.selection(); };
        rig.click(rig.at(OpenRight));
        QCOMPARE(selected(), PageEditing::Selection(OpenRight));
        QVERIFY(rig.slot(OpenRight).selected());
        const int lit = test::greyAt(rig.shot(), 576 + 20, 24 + 22);
        rig.click(rig.at(OpenRight));
        QVERIFY(!selected());
        QVERIFY(test::greyAt(rig.shot(), 576 + 20, 24 + 22) < lit);
        QVERIFY(NamedActions::run(rig.slot(OpenLeftInner), L("Bearbeiten")));
        QCOMPARE(selected(), PageEditing::Selection(OpenLeftInner));
    }

    void removeClearsThePlace_data() {
        QTest::addColumn<NotchSlotPlace>("place");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<NotchSlot>("outerAfter");
        QTest::addColumn<NotchSlot>("innerAfter");
        QTest::newRow("outer takes over its inner") << OpenLeft << "weather" << NotchSlot::Weather << NotchSlot::None;
        QTest::newRow("outer alone") << OpenLeft << "none" << NotchSlot::None << NotchSlot::None;
        QTest::newRow("inner") << OpenLeftInner << "weather" << NotchSlot::Clock << NotchSlot::None;
    }
    void removeClearsThePlace() {
        QFETCH(NotchSlotPlace, place);
        QFETCH(QString, inner);
        BandRig rig;
        RawDefaults(rig.pages.defaults).set("notchSlot.openLeftInner", inner);
        rig.edit();
        rig.slot(place).removeButton().click();
        QTEST(SlotArrangement::content(OpenLeft, rig.pages.defaults), "outerAfter");
        QTEST(SlotArrangement::content(OpenLeftInner, rig.pages.defaults), "innerAfter");
    }

    // The outer place's grip turns the large flag over and its texts follow
    // it; a grip on any other place writes nothing.
    void theGripTogglesLargeOnlyForOuterPlaces() {
        BandRig rig;
        rig.edit();
        PressableButton& grip = rig.slot(OpenRight).gripButton();
        QVERIFY(grip.toolTip().contains(L("Ziehen oder klicken: groß, die ganze Seite")));
        QCOMPARE(grip.accessibleName(), L("%@ vergrößern", "Rechts außen"));
        grip.click();
        QVERIFY(SlotArrangement::isLarge(OpenRight, rig.pages.defaults));
        QVERIFY(!SlotArrangement::isLarge(OpenLeft, rig.pages.defaults));
        rig.follow();
        QVERIFY(grip.isVisible());
        QVERIFY(grip.toolTip().contains(L("Ziehen oder klicken: klein")));
        QCOMPARE(grip.accessibleName(), L("%@ verkleinern", "Rechts außen"));
        QCOMPARE(rig.targets.slots().value(OpenRight), QRectF(509, 24, 126, 24));
        QCOMPARE(rig.targets.slotGrips().value(OpenRight), QRectF(509, 26, 22, 22));
        grip.click();
        QVERIFY(!SlotArrangement::isLarge(OpenRight, rig.pages.defaults));

        test::ManualMotion motion;
        ArrangeDrag drag;
        ArrangeTargets targets;
        for (const NotchSlotPlace place : {ClosedLeft, OpenLeftInner}) {
            ArrangeableSlot other(place, {}, motion.animator,
                                  {&rig.pages.editing, &drag, &targets, &rig.pages.defaults});
            other.show(NotchSlot::Clock, SlotStyle::of(true, false, false), true);
            QVERIFY(other.gripButton().isVisibleTo(&other));
            other.gripButton().click();
            QVERIFY(!RawDefaults(rig.pages.defaults).contains("notchSlotLarge." + toRaw(place)));
        }
    }

    // Editing rocks the places shown on the frame clock; nothing ticks
    // outside editing, with reduced motion, or for the hidden closed places.
    void thePlacesRockOnlyWhileEdited() {
        BandRig rig;
        QVERIFY(!rig.motion.frames.isRunning());
        rig.motion.reduced = true;
        rig.edit();
        QVERIFY(!rig.motion.frames.isRunning());
        rig.pages.editing.cancel();
        rig.follow();
        rig.motion.reduced = false;
        rig.edit();
        QVERIFY(rig.motion.frames.isRunning());
        rig.motion.clock.advance(0.05);
        QVERIFY(rig.slot(OpenLeft).angle() != 0);
        QVERIFY(rig.slot(OpenLeft).angle() != rig.slot(OpenRight).angle());
        QCOMPARE(rig.slot(ClosedLeft).angle(), 0.0);
        QVERIFY(std::abs(rig.slot(OpenLeft).angle()) <= 1.4);
        // Reduced midway: the next frame stops the rocking.
        rig.motion.reduced = true;
        rig.motion.clock.advance(0.05);
        QCOMPARE(rig.slot(OpenLeft).angle(), 0.0);
        rig.motion.reduced = false;
        rig.pages.editing.cancel();
        rig.follow();
        QVERIFY(!rig.motion.frames.isRunning());
    }

    // Picked up, the place is drawn at the pointer where it was grabbed and
    // its spot is empty; over it another place lights up; put down, it
    // glides home in 0.15 s.
    void aLiftedPlaceFollowsThePointer() {
        BandRig rig;
        rig.edit();
        const QRectF home = rig.targets.slots().value(OpenLeft);
        rig.drag.pickUp(ArrangeItem::slot(OpenLeft), home.topLeft() + QPointF(26, 12), home);
        rig.drag.move({600, 36});
        QCOMPARE(rig.band->lift()->drawnFrame(), QRectF(574 - 3, 24 - 20 - 3, 65, 30));
        QCOMPARE(rig.slot(OpenLeft).angle(), 0.0);
        QVERIFY(!rig.slot(OpenLeft).removeButton().isVisible());
        const int dim = test::greyAt(rig.shot(), 576 + 20, 24 + 22);
        rig.drag.setTarget(ArrangeTarget::slot(OpenRight));
        const QImage image = rig.shot();
        QVERIFY(test::brightArea(image, 120).intersects(QRect(574, 24, 59, 24)));
        QVERIFY(!test::brightArea(image, 120).intersects(QRect(164, 24, 40, 24)));
        QVERIFY(rig.slot(OpenRight).targeted());
        QVERIFY(test::greyAt(rig.shot(), 576 + 20, 24 + 22) > dim);

        rig.drag.setItem(std::nullopt);
        rig.drag.setTarget(std::nullopt);
        rig.motion.clock.advance(0.07);
        const QRectF gliding = rig.band->lift()->drawnFrame();
        QVERIFY(gliding.left() > 164 && gliding.left() < 571);
        rig.motion.clock.advance(0.2);
        QVERIFY(rig.band->lift()->drawnFrame().isEmpty());
        QVERIFY(rig.slot(OpenLeft).removeButton().isVisible());
    }

};

KELTO_TEST(ArrangeableSlotTest)
#include "ArrangeableSlotTest.moc"
