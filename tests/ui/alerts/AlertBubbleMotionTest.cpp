#include "app/AppModel.h"
#include "app/AppServices.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlert.h"
#include "model/alerts/NotificationMirror.h"
#include "model/notchview/MirrorListHeight.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/PanelWindow.h"
#include "support/NotchWindowsFixture.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "ui/alerts/AlertBubble.h"
#include "ui/kit/PressableButton.h"
#include "ui/panel/NotchPanelWindow.h"

#include <QImage>
#include <QTest>

using namespace kelto;

// The alert bubble over the program's windows with fake platform services,
// its motion on the manual clock.
class AlertBubbleMotionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Posted, the bubble comes out below the band and takes clicks; taken
    // away, it goes back and leaves nothing behind.
    void theBubbleComesOutAndGoesBack() {
        test::NotchWindowsFixture windows;
        QVERIFY(windows.warmedUp);
        test::ServicesFixture& fixture = windows.fixture;
        AppServices& services = windows.services;
        NotchPanelController& panel = services.notchPanel();
        PanelWindow& window = *panel.panel();
        // The card's warm-up after the panel first shows ends first.
        fixture.clock().advance(5.0);
        QTRY_VERIFY(!panel.chrome().cardOpen());
        // The alert's tile and title are the only things lighter than black:
        // the panel stands on black where nothing blends.
        const auto bubbleOpaque = [&window] {
            const QImage image = window.snapshot();
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) > 30)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!bubbleOpaque());

        services.alerts().post(NotchAlert{.title = QStringLiteral("Hallo"), .duration = 60});
        QVERIFY(!bubbleOpaque());  // nothing before the first frame
        fixture.clock().advance(1.0);
        QTRY_VERIFY(bubbleOpaque());
        // The hit area holds the band and, apart from it, the bubble.
        const auto hitParts = [&panel] {
            return panel.chrome().inputPath()->toSubpathPolygons().size();
        };
        QCOMPARE(hitParts(), 2);

        services.alerts().dismiss();
        fixture.clock().advance(1.0);
        QTRY_VERIFY(!bubbleOpaque());
        QCOMPARE(hitParts(), 1);
    }

    // Nothing laid out beside the closed band takes the bubble's pointer:
    // every point of the bubble is its own, and a click on the list button
    // of a mirrored notification opens the list.
    void theBubbleTakesItsOwnClicks() {
        test::NotchWindowsFixture windows;
        QVERIFY(windows.warmedUp);
        AppServices& services = windows.services;
        windows.fixture.clock().advance(5.0);
        QTRY_VERIFY(!windows.panel.chrome().cardOpen());
        QList<MirroredNotification> items(1);
        items[0].id = QStringLiteral("0");
        services.notificationMirror().setItems(items);
        services.alerts().post(
            NotchAlert{.title = QStringLiteral("Post"), .duration = 60, .mirrorId = QStringLiteral("0")});
        windows.frames(90);
        auto& window = dynamic_cast<NotchPanelWindow&>(*windows.panel.panel());
        auto* bubble = window.findChild<AlertBubble*>();
        QVERIFY(bubble && bubble->listButton().isVisible());
        const QRectF frame = bubble->frame().adjusted(12, 12, -12, -12);
        for (qreal x = frame.left(); x <= frame.right(); x += frame.width() / 8) {
            for (qreal y = frame.top(); y <= frame.bottom(); y += frame.height() / 4) {
                const QPoint point = bubble->mapTo(&window, QPointF(x, y).toPoint());
                QWidget* under = window.childAt(point);
                QVERIFY2(under == bubble || bubble->isAncestorOf(under),
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(
                             under ? under->metaObject()->className() : "nothing")));
            }
        }
        PressableButton& list = bubble->listButton();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          list.mapTo(&window, list.rect().center()));
        QTRY_VERIFY(services.alerts().listOpen());
    }

    // The open list's frame, and so the hit area, is as tall as the list of
    // the mirror's notifications needs.
    void theOpenListTakesTheHeightItNeeds() {
        test::NotchWindowsFixture windows;
        QVERIFY(windows.warmedUp);
        test::ServicesFixture& fixture = windows.fixture;
        AppServices& services = windows.services;
        NotchPanelController& panel = services.notchPanel();
        fixture.clock().advance(5.0);
        QTRY_VERIFY(!panel.chrome().cardOpen());
        QList<MirroredNotification> items(3);
        for (int i = 0; i < items.size(); ++i)
            items[i].id = QString::number(i);
        services.notificationMirror().setItems(items);
        services.alerts().openList();
        fixture.clock().advance(1.0);
        const QList<QPolygonF> parts = panel.chrome().inputPath()->toSubpathPolygons();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(1).boundingRect().height(), mirrorListHeight(3, false));
    }
};

KELTO_TEST(AlertBubbleMotionTest)
#include "AlertBubbleMotionTest.moc"
