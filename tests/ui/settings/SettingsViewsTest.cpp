#include "support/TestRegistry.h"
#include "ui/kit/BusySpinner.h"
#include "ui/kit/DesktopPalette.h"
#include "ui/settings/AgentIcon.h"
#include "ui/settings/NotchTile.h"
#include "ui/settings/Note.h"
#include "ui/settings/StatusLabel.h"

#include <QAccessible>
#include <QTest>

using namespace kelto;

// The small views every settings page and the first-launch window share.
class SettingsViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only work under way turns the spinner; a screen reader meets the label
    // as one text named by its state, also after the state changes.
    void statusLabelTones_data() {
        QTest::addColumn<StatusLabel::Tone>("tone");
        QTest::newRow("ok") << StatusLabel::Tone::Ok;
        QTest::newRow("attention") << StatusLabel::Tone::Attention;
        QTest::newRow("off") << StatusLabel::Tone::Off;
        QTest::newRow("working") << StatusLabel::Tone::Working;
    }

    void statusLabelTones() {
        QFETCH(StatusLabel::Tone, tone);
        QWidget window;
        auto* label = new StatusLabel(QStringLiteral("Prüfe …"), StatusLabel::Tone::Ok, &window);
        label->setStatus(QStringLiteral("Verbunden"), tone);
        window.show();
        QCOMPARE(label->findChild<BusySpinner*>()->isVisible(), tone == StatusLabel::Tone::Working);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Verbunden"));
        QCOMPARE(label->text(), QStringLiteral("Verbunden"));
        QCOMPARE(label->tone(), tone);
    }

    // A long status or footnote wraps instead of being cut off.
    void longTextsWrap() {
        const QString text = QStringLiteral("Einer der beiden Wege bleibt immer an. kelto noch einmal öffnen bringt "
                                            "dieses Fenster ebenfalls.");
        Note note(text);
        StatusLabel status(text, StatusLabel::Tone::Attention);
        QVERIFY(note.heightForWidth(160) >= 3 * note.fontMetrics().height());
        QVERIFY(status.heightForWidth(160) >= 3 * status.fontMetrics().height());
    }

    // The tile's hairline shows on a dark window only.
    void notchTileHairlineInDarkOnly() {
        const auto edgePixel = [](const QPalette& palette) {
            NotchTile tile(QStringLiteral("globe"), 40);
            tile.setPalette(palette);
            return tile.grab().toImage().pixelColor(0, 20);
        };
        QCOMPARE(edgePixel(DesktopPalette::light()), QColor(Qt::black));
        QVERIFY(edgePixel(DesktopPalette::dark()).lightness() > 10);
    }

    // A greyed control reads greyed in either appearance: its texts are not
    // drawn in the colours of an active one.
    void greyedTextsInBothAppearances_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << DesktopPalette::light();
        QTest::newRow("dark") << DesktopPalette::dark();
    }
    void greyedTextsInBothAppearances() {
        QFETCH(QPalette, palette);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QVERIFY(palette.color(QPalette::Disabled, role) != palette.color(QPalette::Active, role));
    }

    // The tile and the icon only decorate the text beside them: a screen
    // reader passes over them.
    void decorationsAreHiddenFromScreenReaders() {
        QWidget window;
        auto* tile = new NotchTile(QStringLiteral("globe"), 20, &window);
        auto* icon = new AgentIcon(ProviderKind::codex(), nullptr, 20, &window);
        window.show();
        for (QWidget* decoration : {static_cast<QWidget*>(tile), static_cast<QWidget*>(icon)}) {
            QVERIFY(decoration->isVisible());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(decoration);
            QVERIFY(accessible && accessible->state().invisible);
        }
        QVERIFY(icon->showsMonogram());
    }
};

KELTO_TEST(SettingsViewsTest)
#include "SettingsViewsTest.moc"
