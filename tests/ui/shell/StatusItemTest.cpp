/*
 * Checks the tray item without a tray: its menu is read as plain strings, its actions are
 * triggered directly and its icon is painted onto panel colours in memory. The callbacks and the
 * channel flag go in through the constructor, and the update entry's title then changes with the
 * available version. The icon test measures brightness pixel by pixel, so it does not depend on
 * the mark's exact shape.
 */
#include "support/TestRegistry.h"
#include "ui/shell/StatusItem.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace kelto;

namespace {

// Brightness from 0 for black to 1 for white, as the three weights add up to 1. The components are
// used as stored, without linearising them, so the grey 0x80 gives about 0.5.
qreal luminance(const QColor& color) {
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

// One string for each entry, its text and shortcut joined by a bar. An entry without a shortcut
// ends in the bar, so a shortcut added by mistake shows up in the comparison.
QStringList titles(const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions())
        result << (action->isSeparator() ? QStringLiteral("—") : action->text() + "|" + action->shortcut().toString());
    return result;
}

}  // namespace

class StatusItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuHasItsEntriesInOrder_data() {
        QTest::addColumn<bool>("publicChannel");
        QTest::addColumn<QString>("updateTitle");
        QTest::newRow("public") << true << "Jetzt suchen …";
        QTest::newRow("preview") << false << "Updates";
    }

    void menuHasItsEntriesInOrder() {
        QFETCH(bool, publicChannel);
        QFETCH(QString, updateTitle);
        StatusItem item({}, publicChannel);
        QCOMPARE(titles(*item.menu()), (QStringList{"Einstellungen …|Ctrl+,", "Anbieter-Ordner öffnen|",
                                                    updateTitle + "|", "—", "kelto beenden|Ctrl+Q"}));
    }

    void entriesRunTheirActions() {
        QStringList ran;
        StatusItem item({[&] { ran << "settings"; }, [&] { ran << "providers"; }, [&] { ran << "updates"; },
                         [&] { ran << "quit"; }},
                        true);
        // The separator is triggered as well; five actions leave four words, which shows that it
        // runs nothing.
        for (QAction* action : item.menu()->actions())
            action->trigger();
        QCOMPARE(ran, (QStringList{"settings", "providers", "updates", "quit"}));
    }

    void availableVersionNamesTheUpdateEntry() {
        StatusItem item({}, true);
        item.setAvailableVersion(QStringLiteral("1.4.0"));
        QCOMPARE(item.updateAction()->text(), QStringLiteral("kelto 1.4.0 ↓"));
        item.setAvailableVersion(std::nullopt);
        QCOMPARE(item.updateAction()->text(), QStringLiteral("Jetzt suchen …"));
    }

    // Status areas are light on some desktops and dark on others: on either,
    // much of the mark stands out clearly from the panel behind it.
    void markStandsOutOnLightAndDarkPanels_data() {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<int>("pixels");
        QTest::newRow("light, 18 px") << QColor(0xF6, 0xF5, 0xF4) << 18;
        QTest::newRow("light, 36 px") << QColor(Qt::white) << 36;
        QTest::newRow("grey, 36 px") << QColor(0x80, 0x80, 0x80) << 36;
        QTest::newRow("dark, 18 px") << QColor(0x24, 0x24, 0x24) << 18;
        QTest::newRow("black, 36 px") << QColor(Qt::black) << 36;
    }

    void markStandsOutOnLightAndDarkPanels() {
        QFETCH(QColor, panel);
        QFETCH(int, pixels);
        const StatusItem item({}, true);
        const QImage mark = item.icon().pixmap(pixels, pixels).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage shown(mark.size(), QImage::Format_ARGB32);
        shown.fill(panel);
        // The painter is a temporary and ends with this statement, so the image is no longer being
        // painted on when its pixels are read.
        QPainter(&shown).drawImage(0, 0, mark);
        int covered = 0;
        int standingOut = 0;
        for (int y = 0; y < mark.height(); ++y) {
            for (int x = 0; x < mark.width(); ++x) {
                if (mark.pixelColor(x, y).alpha() == 0)
                    continue;
                ++covered;
                // On the grey panel, at about 0.5, only pixels darker than about 0.1 or lighter
                // than about 0.9 count. A mark in mid tones would therefore fail there.
                if (std::abs(luminance(shown.pixelColor(x, y)) - luminance(panel)) > 0.4)
                    ++standingOut;
            }
        }
        // More than 108 pixels at size 18 and 432 at size 36. This keeps a nearly empty mark from
        // passing the next check with a handful of pixels.
        QVERIFY(covered > pixels * pixels / 3);
        QVERIFY2(standingOut > covered / 4, qPrintable(QStringLiteral("%1 of %2").arg(standingOut).arg(covered)));
    }
};

KELTO_TEST(StatusItemTest)
#include "StatusItemTest.moc"
