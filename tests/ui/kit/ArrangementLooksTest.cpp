/*
 * Draws the arranging controls into small in-memory images and checks them by single pixels,
 * bright areas and layout numbers. Most slots use a local lambda that renders one state into a
 * fresh image, so two states can be compared with each other instead of with a stored picture. The
 * badge's wording is checked from a data table, its size and place from the returned geometry. The
 * class has no members, so the slots share no state and do not depend on their order.
 */
#include "KitPixels.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/RemoveCircle.h"
#include "ui/kit/Wiggle.h"
#include "ui/kit/LiftLook.h"
#include "ui/kit/NewPageBadge.h"
#include "ui/kit/ResizeGrip.h"

#include <QTest>

#include <memory>

using namespace kelto;

// The looks of arranging: the resize grip, the lifted item and the
// new-page badge.
class ArrangementLooksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The arc bends round the grip's top-left point, through (11.8, 11.8);
    // mirrored it bends round the top-right one; active it grows.
    void theGripsArc() {
        // The 22 by 22 grip sits 11 in from each side of a 44 by 44 image, leaving room for the
        // larger active arc. Hence probes read as 11 plus a position within the grip.
        const auto grip = [](bool active, bool mirrored) {
            return test::paintedOnBlack(QSize(44, 44), [&](QPainter& painter) {
                ResizeGrip::paint(painter, QRectF(11, 11, 22, 22), active, mirrored);
            });
        };
        const QImage rest = grip(false, false);
        QVERIFY(test::greyAt(rest, 11 + 12, 11 + 12) > 200);
        // The arc is a thin stroke: the corner it bends round and the area beyond it must both
        // stay black.
        QCOMPARE(test::greyAt(rest, 11 + 4, 11 + 4), 0);
        QCOMPARE(test::greyAt(rest, 11 + 20, 11 + 20), 0);
        const QImage mirrored = grip(false, true);
        // The arc's end at (15, 4) lands at (7, 4) when mirrored.
        QVERIFY(test::greyAt(rest, 11 + 15, 11 + 4) > 200);
        QVERIFY(test::greyAt(mirrored, 11 + 7, 11 + 4) > 200);
        QCOMPARE(test::greyAt(mirrored, 11 + 15, 11 + 4), 0);
        const QRect restArea = test::brightArea(rest, 120);
        const QRect activeArea = test::brightArea(grip(true, false), 120);
        QVERIFY(activeArea.width() > restArea.width());
        // Active must also be brighter at the same pixel, which can only hold while the resting
        // arc is below full white.
        QVERIFY(test::greyAt(grip(true, false), 11 + 12, 11 + 12) > test::greyAt(rest, 11 + 12, 11 + 12));
    }

    // A rocking item's remove button turns its circle with the item, inside
    // the room its widget leaves; where it takes the pointer stays put.
    void theRemoveCircleRocksWithItsItem() {
        test::ManualMotion motion;
        qreal degrees = 0;
        const QRectF circle(20, 20, 20, 20);
        const auto painted = [&] {
            // The callback holds degrees by reference, so a later change of the angle shows in the
            // next call. Each call builds its own button and deletes it on return.
            std::unique_ptr<PressableButton> button(RemoveCircle::button(
                motion.animator, circle.width(), 10, nullptr, [&] { return Wiggle::turn(QPointF(-30, 13), degrees); }));
            button->setGeometry(RemoveCircle::rockingFrame(circle));
            QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            // With DrawChildren alone the widget's window background is left out, so the black
            // fill remains behind the circle.
            button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        // The frame adds 3 on each side: 20 - 3 = 17 and 20 + 2 * 3 = 26.
        QCOMPARE(RemoveCircle::rockingFrame(circle), QRect(17, 17, 26, 26));
        const QRect rest = test::brightArea(painted(), 40);
        degrees = 4;
        const QRect turned = test::brightArea(painted(), 40);
        // Inside the frame the circle covers pixels 3 to 22, whose centre in whole numbers is 12.
        QCOMPARE(rest.center(), QPoint(12, 12));
        // About a pivot at (-30, 13) the centre is 43 away, so 4 degrees lower it by 43 * sin 4°,
        // about 3 pixels. Asking for 2 leaves room for rounding.
        QVERIFY2(turned.center().y() >= rest.center().y() + 2, qPrintable(QStringLiteral("%1,%2 %3x%4 rest %5,%6")
                                                                              .arg(turned.x())
                                                                              .arg(turned.y())
                                                                              .arg(turned.width())
                                                                              .arg(turned.height())
                                                                              .arg(rest.x())
                                                                              .arg(rest.y())));
        // An unchanged size shows that the widget's edge cuts nothing off the turned circle.
        QCOMPARE(turned.size(), rest.size());
    }

    // A clear item lifted: the plate darkens its area, the shadow reaches
    // below it; without a plate (sideways items) only the shadow is there.
    void theLiftedItem() {
        // The snapshot is fully transparent, so whatever darkens the white image comes from the
        // plate or the shadow.
        QPixmap snapshot(100, 60);
        snapshot.fill(Qt::transparent);
        const auto lifted = [&](bool horizontal, qreal scale) {
            LiftLook look;
            QImage image(200, 160, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            look.paint(painter, QRectF(50, 50, 100, 60), snapshot,
                       {.scale = scale, .angleDegrees = 0, .horizontal = horizontal});
            return image;
        };
        const QImage plated = lifted(false, LiftLook::scale(false));
        // The item spans y 50 to 110: 80 is its middle, 115 lies in the shadow just below, and 135
        // is already out of the shadow's reach.
        QVERIFY(test::greyAt(plated, 100, 80) < 70);
        QVERIFY(test::greyAt(plated, 100, 115) < 250);
        QCOMPARE(test::greyAt(plated, 100, 135), 255);
        const QImage bare = lifted(true, LiftLook::scale(false));
        QVERIFY(test::greyAt(bare, 100, 80) < 255);
        QVERIFY(test::greyAt(bare, 100, 80) > test::greyAt(plated, 100, 80) + 50);
        // Over the new-page target it shrinks: the plate's edge moves in.
        QVERIFY(test::greyAt(lifted(false, LiftLook::scale(true)), 100, 51) > test::greyAt(plated, 100, 51));
        QCOMPARE(LiftLook::scale(true), 0.92);
    }

    // The title depends on the draft count only when the page is refused, and counts 0 and 1 share
    // one title. The spoken text depends on acceptance alone.
    void theBadgesTexts_data() {
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<int>("draft");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("accepts") << true << 3 << "Neue Seite" << "Loslassen öffnet eine neue Seite mit diesem Widget";
        QTest::newRow("full") << false << 2 << "Keine Seite mehr frei" << "Hier geht keine neue Seite";
        QTest::newRow("alone") << false << 1 << "Schon allein" << "Hier geht keine neue Seite";
        QTest::newRow("empty draft") << false << 0 << "Schon allein" << "Hier geht keine neue Seite";
    }
    void theBadgesTexts() {
        QFETCH(bool, accepts);
        QFETCH(int, draft);
        QTEST(NewPageBadge::title(accepts, draft), "title");
        QTEST(NewPageBadge::accessibleText(accepts), "spoken");
    }

    // Sized to its text, centred over the item and 12 above it.
    void theBadgeSitsOverTheItem() {
        QImage device(10, 10, QImage::Format_ARGB32);
        const QSizeF short_ = NewPageBadge::size(true, 1, device);
        const QSizeF long_ = NewPageBadge::size(false, 2, device);
        QCOMPARE(short_.height(), 22.0);
        QVERIFY(long_.width() > short_.width() + 30);
        const QRectF frame = NewPageBadge::frame(QRectF(100, 50, 229, 129), false, 1, device);
        // The 12 is measured to the badge's top edge, 50 - 12 = 38, so a badge 22 high ends at 60
        // and overlaps the item's top.
        QCOMPARE(frame.top(), 38.0);
        QCOMPARE(frame.center().x(), 100 + 229 / 2.0);
        const QImage image = test::paintedOnBlack(QSize(220, 30), [&](QPainter& painter) {
            NewPageBadge::paint(painter, QRectF(QPointF(4, 4), long_), false, 2);
        });
        // This pixel is near the right end at half height, 4 + 22 / 2 = 15. The refusing badge
        // must be clearly red there; bare black would fail, as 0 is not greater than 0.
        const QRgb middle = image.pixel(int(4 + long_.width() - 6), 15);
        QVERIFY(qRed(middle) > 2 * qGreen(middle));
    }
};

KELTO_TEST(ArrangementLooksTest)
#include "ArrangementLooksTest.moc"
