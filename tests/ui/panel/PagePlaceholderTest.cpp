#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"

#include "model/pages/NotchPage.h"
#include "ui/panel/PagePlaceholder.h"

#include <QTest>

using namespace kelto;

// A page drawn as its grid of widget tiles.
class PagePlaceholderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each widget is a tile at its place and size on the grid; free cells
    // stay dark.
    void eachWidgetIsATileAtItsPlace() {
        const NotchPage page(QStringLiteral("p"), {NotchWidget::Weather, NotchWidget::Timer});
        const QRectF grid(10, 10, 484, 140);
        const QImage image = test::paintedOnBlack(QSize(520, 170), [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            PagePlaceholder::paint(painter, grid, page);
        });
        // Weather is small (2 × 2) at the first cell, the timer large (3 × 2)
        // beside it: each tile's middle is lit, the gap between them is not.
        const QRectF weather = PagePlaceholder::tileFrame(grid, 0, 0, 2, 2);
        const QRectF timer = PagePlaceholder::tileFrame(grid, 2, 0, 3, 2);
        QVERIFY(test::greyAt(image, int(weather.center().x()), int(weather.top() + 10)) > 10);
        QVERIFY(test::greyAt(image, int(timer.center().x()), int(timer.top() + 10)) > 10);
        QCOMPARE(test::greyAt(image, int(weather.right() + 3), int(weather.center().y())), 0);
        // The last column stays free.
        const QRectF free = PagePlaceholder::tileFrame(grid, 5, 0, 1, 2);
        QCOMPARE(test::greyAt(image, int(free.center().x()), int(free.center().y())), 0);
    }
};

KELTO_TEST(PagePlaceholderTest)
#include "PagePlaceholderTest.moc"
