/*
 * Tests the full agents page and its rows. Page tests publish cards into the rig's model, build
 * the page from the rig's context and look at the row list, its order, columns and gauges; row
 * tests build one NativeAgentRow and fill it through setRow, with no page around it. The rig's
 * window choice and app directory let them check that a choice redraws the rows and that a click
 * launches the agent. Expected texts are German unless a test installs another language, which
 * cleanup takes away again.
 */
#include "AgentsRig.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/widgets/agents/AgentInk.h"
#include "ui/widgets/agents/AgentRowList.h"
#include "ui/widgets/agents/AgentsPage.h"
#include "ui/widgets/agents/AllowanceFigure.h"
#include "ui/widgets/agents/NativeAgentRow.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/NoticeChip.h"
#include "ui/slots/AllowanceBars.h"

#include <QTest>

using namespace kelto;
using test::AgentsRig;
using test::litRun;

namespace {

// Keeps the order of the rows, so one comparison covers both which providers are shown and how
// they are sorted.
QStringList ids(const QList<NativeAgentRow*>& rows) {
    QStringList result;
    for (const NativeAgentRow* row : rows)
        result << row->status().id;
    return result;
}

}  // namespace

class AgentsPageTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

    std::unique_ptr<AgentsRig> m_rig;

private Q_SLOTS:
    void init() { m_rig = std::make_unique<AgentsRig>(); }
    // The language is a member and outlives a single test: left installed, its English texts would
    // reach the tests that expect German. The rig goes first, and remove() also runs after tests
    // that installed nothing.
    void cleanup() {
        m_rig.reset();
        m_language.remove();
    }

    // Three providers, the primary first; each gauge fills its share of the
    // track, a zero share still a 4-point stub.
    void gaugesFillTheirShare() {
        m_rig->publish({AgentsRig::card("claude", 0.5), AgentsRig::card("codex", 0.25),
                        AgentsRig::card("grok", 0.0)},
                       QStringLiteral("codex"));
        AgentsPage page(WidgetSize::Large, m_rig->context());
        page.resize(page.sizeHint());
        page.show();
        QCOMPARE(ids(page.list()->rows()), (QStringList{"codex", "claude", "grok"}));
        const QImage image = test::renderedOnBlack(page);
        // In the order shown, not the order published: codex moved to the front as the primary.
        const QList<double> shares{0.25, 0.5, 0.0};
        for (qsizetype index = 0; index < shares.size(); ++index) {
            const NativeAgentRow* row = page.list()->rows()[index];
            // gaugeFrames() is in the row's own coordinates; the shift brings it into those of the
            // rendered page.
            const QRectF gauge = row->gaugeFrames().first().translated(row->mapTo(&page, QPoint()));
            const int y = int(gauge.center().y());
            // Level 150 lies above the faint track, so only the fill counts; the track check below
            // uses 30.
            const int fill = litRun(image, y, int(gauge.left()), int(gauge.right()), 150);
            // On a track 200 wide, 0.25 expects 50 and 0.5 expects 100, while 0.0 expects the stub
            // of 4.
            const qreal expected = std::max(4.0, gauge.width() * shares[index]);
            // Counted pixels are whole, while the edges of the fill may fall between them, hence
            // the tolerance of 1.5.
            QVERIFY2(qAbs(fill - expected) <= 1.5, qPrintable(QStringLiteral("%1: %2 for %3").arg(
                                                       row->status().id).arg(fill).arg(expected)));
            // The track runs the whole length.
            QVERIFY(litRun(image, y, int(gauge.left()), int(gauge.right()), 30) >= int(gauge.width()) - 1);
        }
    }

    void rowsAndColumns_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("columns");
        const QStringList five{"claude", "codex", "grok", "a", "b"};
        // The fourth card brings the second column at WideLarge; with three it stays at one.
        // LargeMedium leaves out the fourth and fifth.
        QTest::newRow("four at the full width: two columns") << WidgetSize::WideLarge << 4 << five.mid(0, 4) << 2;
        QTest::newRow("three at the full width: one column") << WidgetSize::WideLarge << 3 << five.mid(0, 3) << 1;
        QTest::newRow("five elsewhere: the first three") << WidgetSize::LargeMedium << 5 << five.mid(0, 3) << 1;
    }
    void rowsAndColumns() {
        QFETCH(WidgetSize, size);
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        QFETCH(int, columns);
        QList<ProviderStatus> cards;
        for (const QString& id : QStringList{"claude", "codex", "grok", "a", "b"}.mid(0, count))
            cards << AgentsRig::card(id, 0.3);
        // publish() takes claude as the primary by default, and claude is already first, so the
        // order stays as listed.
        m_rig->publish(cards);
        AgentsPage page(size, m_rig->context());
        page.resize(page.sizeHint());
        QCOMPARE(ids(page.list()->rows()), shown);
        QCOMPARE(page.list()->columns(), columns);
        const QList<NativeAgentRow*> rows = page.list()->rows();
        if (columns == 2) {
            // Filled column by column: the third row heads the second column.
            QCOMPARE(rows[2]->y(), rows[0]->y());
            // Compared with the middle of the second row, which lies in the first column, so a
            // small indent would not pass for a new column.
            QVERIFY(rows[2]->x() > rows[1]->x() + rows[1]->width() / 2);
        } else {
            QCOMPARE(rows[1]->y(), rows[0]->y() + int(NativeAgentRow::kHeight + AgentRowList::kRowSpacing));
        }
    }

    void colours_data() {
        QTest::addColumn<ProviderStatus>("status");
        QTest::addColumn<QColor>("gauge");
        QTest::addColumn<QColor>("figure");
        const QColor claude = AllowanceBars::color(QStringLiteral("claude"));
        // Below 0.85 the gauge has the provider's colour, but the figure keeps the primary ink.
        QTest::newRow("below the warning") << AgentsRig::card("claude", 0.84) << claude << Ink::primary(0.85);
        QTest::newRow("at the warning")
            << AgentsRig::card("claude", 0.85) << AgentInk::warning() << AgentInk::warning();
        // The share of 0.1 alone would give the normal colours; the blocked window outranks it.
        QTest::newRow("a blocked window at low use")
            << AgentsRig::card("claude", 0.1, {AgentsRig::window("5 h", 0.1, true)}) << AgentInk::exhausted()
            << AgentInk::exhausted();
        ProviderStatus signIn = AgentsRig::card("claude", 0.1);
        signIn.signIn = true;
        // A pending sign-in changes the figure only; the gauge still has the provider's colour.
        QTest::newRow("sign-in at low use") << signIn << claude << AgentInk::accent();
        // The largest window share counts, not the card's own.
        QTest::newRow("the fullest window")
            << AgentsRig::card("claude", 0.1, {AgentsRig::window("5 h", 0.1), AgentsRig::window("Woche", 0.9)})
            << AgentInk::warning() << AgentInk::warning();
    }
    void colours() {
        QFETCH(ProviderStatus, status);
        QFETCH(QColor, gauge);
        QFETCH(QColor, figure);
        NativeAgentRow row(m_rig->motion.animator, m_rig->motion.clock);
        // The colours are read straight after this call, without moving the motion's clock, so
        // they must be in place at once.
        row.setRow(status, status.windows, std::nullopt);
        QCOMPARE(row.gaugeColor(), gauge);
        QCOMPARE(row.figureColor(), figure);
        QCOMPARE(row.figure().ink(), figure);
    }

    // The row's own words, and the days of its reset times, read in the
    // interface language.
    void theRowReadsInTheInterfaceLanguage() {
        // Installed before the row exists, so that its texts are made in English from the start.
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        UsageWindow hours = AgentsRig::window("5 h", 1.0, true);
        hours.resets = QDateTime(QDate(2026, 12, 18), QTime(14, 5));  // a Friday
        UsageWindow week = AgentsRig::window("Week", 0.3);
        week.resets = QDateTime(QDate(2026, 12, 21), QTime(9, 0));  // a Monday
        ProviderStatus status = AgentsRig::card("claude", 1.0, {hours, week});
        NativeAgentRow row(m_rig->motion.animator, m_rig->motion.clock);
        row.setRow(status, status.windows, std::nullopt);
        const QString subtitle = row.subtitle();
        // Only the text up to the weekday is compared, which leaves the form of the time after it
        // open. A blocked window says when it is free, an open one when it resets.
        QVERIFY2(subtitle.startsWith(QStringLiteral("5 h: 100 % · free from Fri ")), qPrintable(subtitle));
        QVERIFY2(subtitle.contains(QStringLiteral(" · Week: 30 % · resets Mon ")), qPrintable(subtitle));

        ProviderStatus signIn = AgentsRig::card("claude", std::nullopt);
        signIn.signIn = true;
        // The same row is filled again: with no windows and a sign-in pending, the labels give way
        // to the request.
        row.setRow(signIn, {}, std::nullopt);
        QCOMPARE(row.windowLabels(), QStringLiteral("sign in"));
    }

    void theTooltipTellsEachWindow() {
        UsageWindow hours = AgentsRig::window("5 h", 1.0, true);
        hours.resets = QDateTime(QDate(2026, 12, 18), QTime(14, 5));
        ProviderStatus status = AgentsRig::card("claude", 1.0, {hours, AgentsRig::window("Woche", 0.3)});
        status.stale = true;
        NativeAgentRow row(m_rig->motion.animator, m_rig->motion.clock);
        row.setRow(status, status.windows, std::nullopt);
        // resetText() supplies the expected time, so the check does not depend on its format. The
        // second window has no reset time and shows its share alone; stale adds the last part.
        QCOMPARE(row.subtitle(), "5 h: 100 % · frei ab " + NativeAgentRow::resetText(*hours.resets) +
                                     " · Woche: 30 % · letzter Stand");
        QVERIFY(row.toolTip().endsWith(QStringLiteral("5 h und Woche")));

        ProviderStatus detail = AgentsRig::card("grok", std::nullopt);
        detail.detail = QStringLiteral("Zugriff fehlt");
        detail.signIn = true;
        // The detail text stands where the windows would, and the pending sign-in adds the hint to
        // click.
        row.setRow(detail, {}, std::nullopt);
        QCOMPARE(row.subtitle(), QStringLiteral("Zugriff fehlt · klicken"));
    }

    // Choosing a window shows that window alone on every row, with a dot
    // per window of the card.
    void theChosenWindowRedrawsTheRows() {
        m_rig->publish(
            {AgentsRig::card("claude", 0.4, {AgentsRig::window("5 h", 0.4), AgentsRig::window("Woche", 0.7)})});
        AgentsPage page(WidgetSize::Large, m_rig->context());
        // The pointer is used again after the choice changes, so the list must refill its rows
        // rather than replace them.
        const NativeAgentRow* row = page.list()->rows().first();
        QCOMPARE(row->windows().size(), 2);
        QCOMPARE(row->figure().text(), QStringLiteral("40 % / 70 %"));
        m_rig->choice.setLabel(QStringLiteral("Woche"));
        QCOMPARE(row->windows().size(), 1);
        QCOMPARE(row->figure().text(), QStringLiteral("70 %"));
    }

    // A click opens the agent's application; an unknown provider, or one
    // that must sign in first, opens nothing.
    void aClickOpensTheAgent() {
        const QString codexApp = ProviderKind::codex().appBundleIDs().first();
        m_rig->apps.install(codexApp, {});
        ProviderStatus signIn = AgentsRig::card("claude", 0.2);
        signIn.signIn = true;
        m_rig->publish({AgentsRig::card("codex", 0.2), AgentsRig::card("unbekannt", 0.2), signIn},
                       QStringLiteral("codex"));
        AgentsPage page(WidgetSize::Large, m_rig->context());
        page.resize(page.sizeHint());
        page.show();
        for (NativeAgentRow* row : page.list()->rows())
            QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        // Three clicks, one launch: unbekannt has no application to open, and claude is still
        // waiting for its sign-in.
        QCOMPARE(m_rig->apps.launches(), (QList<FakeAppDirectory::Launch>{{codexApp, {}}}));
    }

    void withoutProvidersTheChipOpensTheProvidersPage() {
        AgentsPage page(WidgetSize::WideLarge, m_rig->context());
        page.resize(page.sizeHint());
        page.show();
        QVERIFY(page.notice()->isVisible());
        QVERIFY(!page.list()->isVisible());
        auto* chip = page.notice()->findChild<NoticeChip*>();
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        QCOMPARE(m_rig->settingsShown, QList<SettingsPage>{SettingsPage::Accounts});

        // The first card swaps the notice for the list on the page that is already shown.
        m_rig->publish({AgentsRig::card("claude", 0.2)});
        QVERIFY(!page.notice()->isVisible());
        QCOMPARE(page.list()->rows().size(), 1);
    }
};

KELTO_TEST(AgentsPageTest)
#include "AgentsPageTest.moc"
