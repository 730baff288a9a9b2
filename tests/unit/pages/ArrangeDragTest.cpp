#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

// The drag record and the frame registry the arranging views share with the
// arrange gesture.
class ArrangeDragTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Observers of the item find pointer and grab already set; a move to the
    // present pointer announces nothing.
    void pickUpThenMove() {
        ArrangeDrag drag;
        drag.setTarget(ArrangeTarget::newPage(true));
        QPointF pointerSeen;
        QSizeF grabSeen;
        connect(&drag, &ArrangeDrag::itemChanged, this, [&] {
            pointerSeen = drag.pointer();
            grabSeen = drag.grab();
        });
        QSignalSpy pointer(&drag, &ArrangeDrag::pointerChanged);

        drag.pickUp(ArrangeItem::widget(NotchWidget::Music), {120, 40}, QRectF(100, 30, 229, 129));
        QVERIFY(drag.item() == ArrangeItem::widget(NotchWidget::Music));
        QVERIFY(!drag.target());
        QCOMPARE(pointerSeen, QPointF(120, 40));
        QCOMPARE(grabSeen, QSizeF(20, 10));
        QCOMPARE(pointer.count(), 1);

        drag.move({120, 40});
        QCOMPARE(pointer.count(), 1);
        drag.move({121, 40});
        QCOMPARE(pointer.count(), 2);
        QCOMPARE(drag.pointer(), QPointF(121, 40));
    }

    // Equal over the kind and that kind's payload alone.
    void itemsAndTargetsCompareByKindAndPayload() {
        QVERIFY(ArrangeItem::seam(NotchWidget::Timer, NotchWidget::Music) ==
                 ArrangeItem::seam(NotchWidget::Timer, NotchWidget::Music));
        QVERIFY(ArrangeItem::seam(NotchWidget::Timer, NotchWidget::Music) !=
                ArrangeItem::seam(NotchWidget::Music, NotchWidget::Timer));
        QVERIFY(ArrangeItem::widget(NotchWidget::Timer) != ArrangeItem::resize(NotchWidget::Timer));
        QVERIFY(ArrangeItem::slot(NotchSlotPlace::OpenLeft) != ArrangeItem::slotSize(NotchSlotPlace::OpenLeft));
        QVERIFY(ArrangeItem::page(QStringLiteral("a")) != ArrangeItem::page(QStringLiteral("b")));
        QVERIFY(ArrangeTarget::page(QStringLiteral("a"), true) != ArrangeTarget::page(QStringLiteral("a"), false));
        QVERIFY(ArrangeTarget::newPage(true) != ArrangeTarget::page(QString(), true));
    }

    // A later report replaces the earlier one; seams of the same two
    // widgets on different pages, or in the other order, are kept apart.
    void registryKeepsLastReportPerKey() {
        ArrangeTargets targets;
        const QString a = QStringLiteral("a");
        targets.set(NotchWidget::Timer, a, QRectF(0, 0, 10, 10));
        targets.set(NotchWidget::Timer, a, QRectF(5, 5, 10, 10));
        QCOMPARE(targets.widgets().value(a).value(NotchWidget::Timer), QRectF(5, 5, 10, 10));

        const ArrangeTargets::SeamId seam{NotchWidget::Timer, NotchWidget::Music};
        targets.setSeam(seam, a, QRectF(1, 1, 1, 1));
        targets.setSeam(seam, QStringLiteral("b"), QRectF(2, 2, 2, 2));
        targets.setSeam({NotchWidget::Music, NotchWidget::Timer}, a, QRectF(3, 3, 3, 3));
        QCOMPARE(targets.seams().value(a).size(), 2);
        QCOMPARE(targets.seams().value(a).value(seam), QRectF(1, 1, 1, 1));
        QCOMPARE(targets.seams().value(QStringLiteral("b")).value(seam), QRectF(2, 2, 2, 2));
    }
};

KELTO_TEST(ArrangeDragTest)
#include "ArrangeDragTest.moc"
