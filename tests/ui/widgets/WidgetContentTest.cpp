#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"

#include "model/pages/WidgetFrame.h"
#include "ui/kit/TextRole.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetSheetGrid.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/WidgetTile.h"

#include <QTest>

#include <memory>

using namespace kelto;

// Every kind's view at every size, while the kinds are drawn as their tiles.
class WidgetContentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A view for every kind at every size, offered or not, without any
    // store, asking for the room of its size.
    void everyKindAtEverySize() {
        const WidgetContexts none;
        for (const NotchWidget kind : allCases<NotchWidget>()) {
            for (const WidgetSize size : allCases<WidgetSize>()) {
                QWidget parent;
                QWidget* view = WidgetContent::make(kind, size, none, &parent);
                QCOMPARE(view->parent(), &parent);
                QCOMPARE(QSizeF(view->sizeHint()), WidgetFrame::size(kind, size));
            }
        }
    }

    // The widget sheet writes each row's name whole: every word of it fits
    // the names' column ("Mitteilungen" is wider than the column's least
    // width).
    void theWidgetSheetCutsNoName() {
        const WidgetContexts none;
        const WidgetOffers offers;
        WidgetSheetGrid grid(none, offers);
        const TextStyle name = TextRole::headline.withWeight(QFont::DemiBold);
        for (const NotchWidget kind : allCases<NotchWidget>()) {
            const QRectF frame = grid.nameFrame(kind);
            QVERIFY(!frame.isEmpty());
            for (const QString& word : label(kind).split(u' ', Qt::SkipEmptyParts))
                QVERIFY2(name.lineWidth(word, grid) <= frame.width(), qPrintable(word));
            QVERIFY(name.wrappedSize(label(kind), frame.width(), grid).height() <= frame.height() + 0.5);
        }
    }

    // The symbol alone on an icon; symbol and name side by side on one row;
    // stacked on two rows. The tile's corners stay dark.
    void theTileFollowsTheSize() {
        QList<int> darkCorners;
        const auto lit = [&darkCorners](WidgetSize size) {
            WidgetTile tile(NotchWidget::Weather, size);
            tile.resize(tile.sizeHint());
            const QImage image = test::renderedOnBlack(tile);
            darkCorners << test::greyAt(image, 1, 1);
            return test::brightArea(image, 90);
        };
        const QRect icon = lit(WidgetSize::Icon);
        const QRect row = lit(WidgetSize::HalfSmall);
        const QRect stacked = lit(WidgetSize::Small);
        QCOMPARE(darkCorners, (QList<int>{0, 0, 0}));
        QVERIFY(!icon.isEmpty());
        QVERIFY(icon.width() < 30);
        QVERIFY(row.width() > 2 * row.height());
        QVERIFY(stacked.height() > 30);
        QVERIFY(stacked.height() > row.height() + 10);
    }
};

KELTO_TEST(WidgetContentTest)
#include "WidgetContentTest.moc"
