#include "model/alerts/NotificationMirror.h"
#include "model/notchview/MirrorListHeight.h"
#include "platform/fake/FakeNotificationMonitor.h"
#include "support/AlertFixture.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/alerts/AlertBubble.h"
#include "ui/alerts/MirrorList.h"
#include "ui/kit/PressableButton.h"

#include <QImage>
#include <QTest>

using namespace kelto;

namespace {

// A medium bubble 6 below the band in a layer 600 wide, and the frame of
// the list of `count` mirrored notifications in its place.
const QRectF cardFrame(120, 6, 360, 64);

QRectF listFrame(int count, bool all = false) { return {120, 6, 360, mirrorListHeight(count, all)}; }

AlertBubble::Placement at(const QRectF& frame, bool showing = true) {
    return {showing, frame, 26, BubbleSize::Medium, false};
}

// How many pixels in `area` of `image` are light: text and symbols on the
// black bubble.
int lightPixels(const QImage& image, const QRectF& area) {
    int count = 0;
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += qGray(image.pixel(x, y)) > 120 ? 1 : 0;
    }
    return count;
}

// A bubble over a layer of the panel, on fakes, its motion on the manual
// clock.
struct BubbleFixture {
    BubbleFixture() {
        MirroredNotification item;
        item.id = QStringLiteral("m1");
        item.app = QStringLiteral("Mail");
        item.title = QStringLiteral("Lunch?");
        item.body = QStringLiteral("At noon");
        item.date = alerts.clock.now();
        mirror.setItems({item, item});
        bubble.resize(600, 422);
    }

    void post(bool mirrored) {
        NotchAlert alert{.title = QStringLiteral("Lunch?"), .duration = 60};
        if (mirrored)
            alert.mirrorId = QStringLiteral("m1");
        alerts.alerts.post(alert);
    }
    // Lets every motion come to rest.
    void settle() { motion.clock.advance(2.0); }
    // The bubble with its children on a transparent picture, as the panel
    // shows it.
    QImage picture() {
        QImage image(bubble.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bubble.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    test::AlertFixture alerts;
    test::ManualMotion motion;
    FakeNotificationMonitor monitor;
    NotificationMirror mirror{alerts.defaults, alerts.clock, alerts.alerts, monitor, nullptr};
    AlertBubble bubble{alerts.alerts, mirror, alerts.defaults, alerts.clock, motion.animator};
};

}  // namespace

class AlertBubbleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The card's list button opens the list; a click elsewhere on the card
    // acts on the alert (a mirrored one opens its notification and goes).
    void onlyTheListButtonOpensTheList() {
        BubbleFixture fixture;
        fixture.post(true);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        PressableButton& button = fixture.bubble.listButton();
        QVERIFY(button.isVisibleTo(&fixture.bubble));
        QVERIFY(cardFrame.contains(QRectF(button.geometry())));
        QCOMPARE(button.toolTip(), QStringLiteral("Alle Mitteilungen"));

        QTest::mouseClick(&fixture.bubble, Qt::LeftButton, {}, QPoint(200, 38));
        QVERIFY(!fixture.alerts.alerts.listOpen());
        QVERIFY(!fixture.alerts.alerts.current());

        fixture.post(true);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        QVERIFY(fixture.alerts.alerts.listOpen());
        QVERIFY(fixture.alerts.alerts.current());
    }

    // Only a mirrored alert has the button.
    void aPlainAlertHasNoListButton() {
        BubbleFixture fixture;
        fixture.post(false);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        QVERIFY(!fixture.bubble.listButton().isVisibleTo(&fixture.bubble));
    }

    // While the list is open it stands in the bubble in place of the card:
    // drawn from its picture while the bubble grows, then itself.
    void theListShowsInTheBubble() {
        BubbleFixture fixture;
        fixture.post(true);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        const QRectF header(cardFrame.left() + 16, cardFrame.top() + 8, 120, 22);
        const QRectF firstRow(cardFrame.left() + 54, cardFrame.top() + 38 + 6, 150, 38);
        QCOMPARE(lightPixels(fixture.picture(), firstRow), 0);

        fixture.alerts.alerts.openList();
        fixture.bubble.follow(at(listFrame(2)));
        fixture.motion.clock.advance(0.1);
        QVERIFY(!fixture.bubble.list().isVisibleTo(&fixture.bubble));
        QVERIFY(lightPixels(fixture.picture(), header) > 0);

        fixture.settle();
        MirrorList& list = fixture.bubble.list();
        QVERIFY(list.isVisibleTo(&fixture.bubble));
        QCOMPARE(QRectF(list.geometry()), listFrame(2));
        QCOMPARE(fixture.bubble.frame(), listFrame(2));
        const QImage image = fixture.picture();
        QVERIFY(lightPixels(image, header) > 20);
        QVERIFY(lightPixels(image, firstRow) > 20);
        QVERIFY(!fixture.bubble.listButton().isVisibleTo(&fixture.bubble));
    }

    // Opened from elsewhere with no alert shown, the list comes out alone.
    void theListComesOutWithoutAnAlert() {
        BubbleFixture fixture;
        fixture.alerts.alerts.openList();
        fixture.bubble.follow(at(listFrame(2)));
        fixture.settle();
        QVERIFY(fixture.bubble.isVisible());
        QVERIFY(fixture.bubble.list().isVisibleTo(&fixture.bubble));
        QCOMPARE(fixture.bubble.list().rows().size(), 2);
    }

    // The shadow is blurred once per size, not once per frame.
    void theShadowIsMadeOncePerSize() {
        BubbleFixture fixture;
        fixture.post(false);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        fixture.picture();
        const qint64 first = fixture.bubble.shadow().cached().cacheKey();
        QVERIFY(!fixture.bubble.shadow().cached().isNull());
        fixture.picture();
        QCOMPARE(fixture.bubble.shadow().cached().cacheKey(), first);

        fixture.alerts.alerts.openList();
        fixture.bubble.follow(at(listFrame(2)));
        fixture.settle();
        fixture.picture();
        QVERIFY(fixture.bubble.shadow().cached().cacheKey() != first);
    }

    // Gone, the bubble hides and lets every click through.
    void goneItHides() {
        BubbleFixture fixture;
        fixture.bubble.show();
        fixture.post(false);
        fixture.bubble.follow(at(cardFrame));
        fixture.settle();
        QVERIFY(fixture.bubble.isVisible());
        fixture.bubble.follow(at(cardFrame, false));
        QVERIFY(fixture.bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
        fixture.settle();
        QVERIFY(!fixture.bubble.isVisible());
    }
};

KELTO_TEST(AlertBubbleTest)
#include "AlertBubbleTest.moc"
