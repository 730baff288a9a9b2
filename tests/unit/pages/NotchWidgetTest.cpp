/*
 * Checks the stored names of widget kinds and sizes and the grid space each size covers. Names go
 * through fromRaw(), which must refuse near misses, and the size found is then measured with the
 * footprint functions.
 */
#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// The widget kinds and sizes: stored names and footprints.
class NotchWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Neither case nor blanks are forgiven, and an empty text is no widget.
    void rawNamesMatchExactly_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::newRow("highAlert") << "highAlert" << true;
        QTest::newRow("notifications") << "notifications" << true;
        QTest::newRow("capitalised") << "Timer" << false;
        QTest::newRow("all lower case") << "highalert" << false;
        QTest::newRow("blank around") << " timer" << false;
        QTest::newRow("empty") << "" << false;
    }

    void rawNamesMatchExactly() {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        const auto widget = fromRaw<NotchWidget>(raw);
        QCOMPARE(widget.has_value(), known);
        // Only a known name can be turned back into text; it must come out unchanged.
        if (widget)
            QCOMPARE(toRaw(*widget), raw);
    }

    void sizeNamesMatchExactly() {
        QCOMPARE(fromRaw<WidgetSize>(u"largeMedium"), WidgetSize::LargeMedium);
        QVERIFY(!fromRaw<WidgetSize>(u"medium"));
        QVERIFY(!fromRaw<WidgetSize>(u"Large"));
    }

    // Flat means one row and large means at least three columns: small, 2 by 2, is neither.
    void sizeFootprints_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("large");
        QTest::newRow("icon") << "icon" << 1 << 1 << true << false;
        QTest::newRow("halfSmall") << "halfSmall" << 2 << 1 << true << false;
        QTest::newRow("tallHalf") << "tallHalf" << 1 << 2 << false << false;
        QTest::newRow("small") << "small" << 2 << 2 << false << false;
        QTest::newRow("large") << "large" << 3 << 2 << false << true;
        QTest::newRow("largeMedium") << "largeMedium" << 4 << 2 << false << true;
        QTest::newRow("wideLarge") << "wideLarge" << 6 << 2 << false << true;
    }

    void sizeFootprints() {
        QFETCH(QString, size);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, flat);
        QFETCH(bool, large);
        // Every name in the table must be valid, since the result is dereferenced unchecked.
        const WidgetSize widgetSize = *fromRaw<WidgetSize>(size);
        // The kelto:: prefix is needed because the fetched locals columns and rows hide the
        // functions of the same name.
        QCOMPARE(kelto::columns(widgetSize), columns);
        QCOMPARE(kelto::rows(widgetSize), rows);
        // The cell count is the product, for example 4 by 2 gives 8 for largeMedium.
        QCOMPARE(cellCount(widgetSize), columns * rows);
        QCOMPARE(isFlat(widgetSize), flat);
        QCOMPARE(isLarge(widgetSize), large);
    }
};

KELTO_TEST(NotchWidgetTest)
#include "NotchWidgetTest.moc"
