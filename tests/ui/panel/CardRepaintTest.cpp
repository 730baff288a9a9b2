#include "model/clipboard/NotchClipboard.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchSectionState.h"
#include "support/DescribedPages.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace kelto;

namespace {

// The open card without a compositing manager, on the given pages, the
// clipboard history on.
struct PlainCard : test::NotchWindowsFixture {
    explicit PlainCard(const QString& pages) {
        services.clipboard().setEnabled(true);
        services.pages().replace(test::pagesFrom(pages));
        panel.setPinned(true, false);
        frames(60);
    }

    void copy(int count, const QString& text) {
        for (int i = 0; i < count; ++i)
            services.clipboard().add(text.arg(i), std::nullopt, std::nullopt);
        frames(30);
    }
    void showPage(int page) {
        panel.chrome().section().request(NotchSectionRequest::jump(page));
        frames(60);
    }

    // How many pixels of the window, as its last paints left it, differ
    // from the window drawn afresh where the window shows (its shape): what
    // a paint left behind. A text cursor's blink may differ by a few.
    int stalePixels() {
        QWidget& window = *view().window();
        const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
        const QImage kept = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        const QImage fresh = window.grab().toImage().convertToFormat(kept.format());
        if (kept.size() != fresh.size())
            return -1;
        int stale = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                if (!shown.contains(QPoint(x, y)))
                    continue;
                const QRgb a = kept.pixel(x, y);
                const QRgb b = fresh.pixel(x, y);
                stale += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                     std::abs(qBlue(a) - qBlue(b)) >
                                 24
                             ? 1
                             : 0;
            }
        }
        return stale;
    }
};

constexpr int blinkPixels = 40;

}  // namespace

// The card drawn without a compositing manager, where nothing is cleared
// before a paint: what a view leaves transparent must be drawn by what lies
// under it, and what goes away must not stay on screen.
class CardRepaintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The notice of an empty history gives way to the first card without
    // staying beside it.
    void theEmptyNoticeGoesWhenTheFirstCardComes() {
        PlainCard card(QStringLiteral("a: clipboard@0,0"));
        QVERIFY(card.warmedUp);
        card.copy(1, QStringLiteral("Der erste Text %1"));
        QVERIFY2(card.stalePixels() < blinkPixels, qPrintable(QString::number(card.stalePixels())));
    }

    // Every widget's page, shown after the note's, leaves none of the note
    // on screen, and no view of the card counts as opaque while it paints
    // no ground of its own.
    void everyPageLeavesNothingBehind_data() {
        QTest::addColumn<QString>("widget");
        for (const NotchWidget widget : allCases<NotchWidget>()) {
            if (widget != NotchWidget::Notes)
                QTest::newRow(qPrintable(toRaw(widget))) << toRaw(widget);
        }
    }
    void everyPageLeavesNothingBehind() {
        QFETCH(QString, widget);
        PlainCard card(QStringLiteral("a: notes@0,0 | b: %1@0,0").arg(widget));
        QVERIFY(card.warmedUp);
        card.copy(3, QStringLiteral("Kopierter Text Nummer %1 mit etwas mehr Inhalt"));
        card.showPage(1);
        card.showPage(2);
        for (QWidget* view : card.view().findChildren<QWidget*>()) {
            const bool filled = view->autoFillBackground() && view->palette().brush(view->backgroundRole()).isOpaque();
            QVERIFY2(!view->isVisible() || !filled || !view->testAttribute(Qt::WA_NoSystemBackground),
                     view->metaObject()->className());
        }
        QVERIFY2(card.stalePixels() < blinkPixels, qPrintable(QString::number(card.stalePixels())));
    }

    // Cards made anew over earlier ones keep no text of those.
    void newCardsKeepNoTextOfEarlierOnes() {
        PlainCard card(QStringLiteral("a: clipboard@0,0"));
        QVERIFY(card.warmedUp);
        card.copy(3, QStringLiteral("Ein ganz anderer Text, Nummer %1, der die Karte füllt"));
        card.services.clipboard().clear();
        card.frames(30);
        card.copy(3, QStringLiteral("kurz %1"));
        QVERIFY2(card.stalePixels() < blinkPixels, qPrintable(QString::number(card.stalePixels())));
    }
};

KELTO_TEST(CardRepaintTest)
#include "CardRepaintTest.moc"
