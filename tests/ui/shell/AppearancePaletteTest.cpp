/*
 * Applies the dark and then the light appearance and checks the lightness of the window colour in
 * the application's palette.
 */
#include "support/TestRegistry.h"
#include "ui/shell/AppearancePalette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace kelto;

class AppearancePaletteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The palette belongs to the whole application, so the light one would otherwise outlast the
    // test.
    void cleanup() { applyAppearancePalette(NotchAppearance::System); }

    void lightAndDarkPalettes() {
        applyAppearancePalette(NotchAppearance::Dark);
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() < 100);
        applyAppearancePalette(NotchAppearance::Light);
        QVERIFY(QGuiApplication::palette().color(QPalette::Window).lightness() > 200);
    }
};

KELTO_TEST(AppearancePaletteTest)
#include "AppearancePaletteTest.moc"
