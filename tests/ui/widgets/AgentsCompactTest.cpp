/*
 * Tests the small forms of the agents widget, from a single icon up to a list of three rows. The
 * tests publish provider cards into the rig's model, build a view from the rig's context and read
 * its buttons, figures and colours, or render it and count lit pixels. Two of them keep a view
 * while they change the model or the chosen window, and so cover the update of a living view as
 * well. A view is sized to its hint before geometry is checked, and shown before clicks or pixels
 * are.
 */
#include "AgentsRig.h"
#include "support/TestRegistry.h"
#include "ui/widgets/agents/AgentInk.h"
#include "ui/widgets/agents/AllowanceFigure.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/SymbolButton.h"
#include "ui/slots/AllowanceBars.h"
#include "ui/widgets/AgentsCompact.h"
#include "ui/widgets/AgentsWidget.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"

#include <QTest>

using namespace kelto;
using test::AgentsRig;
using test::litRun;

namespace {

// Two tests expect exactly one event per entry, a settings request or a launch, so a size added
// here must take part in both.
const QList<WidgetSize> compactSizes{WidgetSize::Icon, WidgetSize::HalfSmall, WidgetSize::TallHalf,
                                     WidgetSize::Small};

}  // namespace

class AgentsCompactTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AgentsRig> m_rig;

private Q_SLOTS:
    void init() { m_rig = std::make_unique<AgentsRig>(); }
    void cleanup() { m_rig.reset(); }

    // The page grid gets the real widget: the full card at the large sizes,
    // the compact forms below them.
    void theGridBuildsTheAgentsWidget() {
        for (const WidgetSize size : allCases<WidgetSize>()) {
            QWidget parent;
            auto* widget = qobject_cast<AgentsWidget*>(
                WidgetContent::make(NotchWidget::Agents, size, {.agents = m_rig->context()}, &parent));
            QVERIFY(widget);
            // The cast is itself the check: the content is an AgentsCompact exactly when the size
            // is not large.
            QCOMPARE(qobject_cast<AgentsCompact*>(widget->content()) != nullptr, !isLarge(size));
        }
    }

    void withoutProvidersOneButtonOpensTheProvidersPage() {
        for (const WidgetSize size : compactSizes) {
            AgentsCompact compact(size, m_rig->context());
            compact.resize(compact.sizeHint());
            compact.show();
            QCOMPARE(compact.buttons().size(), 1);
            auto* button = qobject_cast<SymbolButton*>(compact.buttons().first());
            QVERIFY(button);
            // The click runs the rig's showSettings, which appends the page to settingsShown; that
            // list is checked after the loop.
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        // One Accounts entry per size, so a button that did nothing or fired twice would fail.
        QCOMPARE(m_rig->settingsShown, QList<SettingsPage>(compactSizes.size(), SettingsPage::Accounts));
    }

    void theSingleFormsShowThePrimaryOrTheFirst() {
        m_rig->publish({AgentsRig::card("claude", 0.1), AgentsRig::card("codex", 0.2)}, QStringLiteral("codex"));
        AgentsCompact compact(WidgetSize::TallHalf, m_rig->context());
        QCOMPARE(compact.single()->id, QStringLiteral("codex"));
        // grok is not among the cards, so the view, still the same object, falls back to the first
        // one.
        m_rig->publish({AgentsRig::card("claude", 0.1), AgentsRig::card("codex", 0.2)}, QStringLiteral("grok"));
        QCOMPARE(compact.single()->id, QStringLiteral("claude"));
        // claude's share of 0.1 reads as 10 %, so the figure followed the model together with
        // single().
        QCOMPARE(compact.figures().first()->text(), QStringLiteral("10 %"));
    }

    void fiveProvidersAtSmallShowThreeRows() {
        QList<ProviderStatus> cards;
        for (const char* id : {"claude", "codex", "grok", "a", "b"})
            cards << AgentsRig::card(QString::fromLatin1(id), 0.3);
        m_rig->publish(cards);
        AgentsCompact compact(WidgetSize::Small, m_rig->context());
        compact.resize(compact.sizeHint());
        const QList<PressableButton*> rows = compact.buttons();
        QCOMPARE(rows.size(), 3);
        for (qsizetype index = 0; index < rows.size(); ++index) {
            QCOMPARE(rows[index]->height(), int(AgentsCompact::kSmallRowHeight));
            // QRect's bottom() is y + height - 1, hence the extra 1: a row at 0 that is 20 high
            // ends at 19, and a next row at 24 leaves 24 - 19 - 1 = 4.
            if (index > 0)
                QCOMPARE(rows[index]->y() - rows[index - 1]->geometry().bottom() - 1, int(AgentsCompact::kSpacing));
        }
    }

    // The limits are inclusive: 0.84 keeps the provider's colour, 0.85 already warns and 1.0 is
    // red. A blocked card is red even when its share is unknown.
    void tints_data() {
        QTest::addColumn<ProviderStatus>("status");
        QTest::addColumn<QColor>("tint");
        const QColor codex = AllowanceBars::color(QStringLiteral("codex"));
        QTest::newRow("0.84: its own colour") << AgentsRig::card("codex", 0.84) << codex;
        QTest::newRow("0.85: amber") << AgentsRig::card("codex", 0.85) << AgentInk::warning();
        QTest::newRow("1.0: red") << AgentsRig::card("codex", 1.0) << SizeInk::red();
        ProviderStatus blocked = AgentsRig::card("codex", std::nullopt);
        blocked.blocked = true;
        QTest::newRow("blocked without a share: red") << blocked << SizeInk::red();
        QTest::newRow("no share: its own colour") << AgentsRig::card("codex", std::nullopt) << codex;
        // The binding window counts, not the card's own share.
        QTest::newRow("the binding window")
            << AgentsRig::card("codex", 0.1, {AgentsRig::window("5 h", 0.1), AgentsRig::window("Woche", 0.9)})
            << AgentInk::warning();
    }
    void tints() {
        QFETCH(ProviderStatus, status);
        QFETCH(QColor, tint);
        m_rig->publish({status}, QStringLiteral("codex"));
        AgentsCompact compact(WidgetSize::HalfSmall, m_rig->context());
        // tint() is asked about the card directly, while the figure's ink below comes from the
        // published model; the two must agree.
        QCOMPARE(compact.tint(status), tint);
        // The number stays white in the provider's own colour and takes the
        // warning colours otherwise.
        QCOMPARE(compact.figures().first()->ink(),
                 tint == AllowanceBars::color(QStringLiteral("codex")) ? SizeInk::primary() : tint);
    }

    // On the row a figure stands beside the name; a value of words too
    // wide for that stands under the name, whole, across the column.
    void theRowFindsRoomForItsValue_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("beside");
        QTest::newRow("a figure") << "Codex" << "42 %" << true;
        QTest::newRow("a short word") << "Codex" << "voll" << true;
        QTest::newRow("words") << "Anthropic Claude" << "nicht verbunden" << false;
        QTest::newRow("more words") << "Codex" << "noch keine Nutzung gelesen" << false;
    }
    void theRowFindsRoomForItsValue() {
        QFETCH(QString, label);
        QFETCH(QString, headline);
        QFETCH(bool, beside);
        ProviderStatus status = AgentsRig::card("codex", std::nullopt);
        status.label = label;
        // card() sets a dash as the headline for a missing share; the text of the data row
        // replaces it.
        status.headline = headline;
        m_rig->publish({status}, QStringLiteral("codex"));
        AgentsCompact compact(WidgetSize::HalfSmall, m_rig->context());
        compact.resize(compact.sizeHint());
        compact.show();
        const AllowanceFigure& figure = *compact.figures().first();
        QCOMPARE(figure.text(), headline);
        const QRect value = figure.geometry();
        QVERIFY(compact.rect().contains(value));
        // The name's column starts after the icon and one gap; a value under the name starts there
        // too.
        const int column = int(AgentsCompact::kHalfIcon + AgentsCompact::kSpacing);
        if (beside) {
            // QRect's right() is x + width - 1, so the value ends on the last pixel column.
            QCOMPARE(value.right(), compact.width() - 1);
            QVERIFY(value.left() > compact.width() / 2);
        } else {
            QCOMPARE(value.left(), column);
            // Whole, on as many lines as it takes.
            QCOMPARE(figure.style().wrappedSize(headline, value.width(), figure).height(),
                     figure.style().wrappedSize(headline, value.width(), figure, figure.lines()).height());
            QVERIFY(figure.style().wrappedSize(headline, value.width(), figure).height() <= value.height() + 1);
        }
    }

    // Changing the chosen window redraws the value at once.
    void theChosenWindowRedraws() {
        m_rig->publish(
            {AgentsRig::card("codex", 0.1, {AgentsRig::window("5 h", 0.1), AgentsRig::window("Woche", 0.9)})},
            QStringLiteral("codex"));
        AgentsCompact compact(WidgetSize::Icon, m_rig->context());
        // With no window chosen the fullest one counts: 0.9 gives 90 %.
        QCOMPARE(compact.figures().first()->text(), QStringLiteral("90 %"));
        m_rig->choice.setLabel(QStringLiteral("5 h"));
        QCOMPARE(compact.figures().first()->text(), QStringLiteral("10 %"));
        // The colour follows the choice too: 0.1 is below the warning at 0.85, although the other
        // window stands at 0.9.
        QCOMPARE(compact.tint(m_rig->notch.providers().first()), AllowanceBars::color(QStringLiteral("codex")));
    }

    // A known share of 0 shows a 4-point stub of fill; an unknown one only
    // the track.
    void aZeroShareShowsAStub() {
        for (const std::optional<double> share : {std::optional<double>(0.0), std::optional<double>()}) {
            m_rig->publish({AgentsRig::card("codex", share)}, QStringLiteral("codex"));
            AgentsCompact compact(WidgetSize::Small, m_rig->context());
            compact.resize(compact.sizeHint());
            compact.show();
            const QImage image = test::renderedOnBlack(compact);
            const PressableButton* row = compact.buttons().first();
            const int y = row->geometry().center().y();
            // Between the icon and the value.
            const int left = int(AgentsCompact::kSmallIcon + AgentsCompact::kSpacing);
            const int right = compact.width() - int(AgentsCompact::kSmallValueWidth);
            // share is tested for presence, not value, so a known 0.0 expects the stub and an
            // empty optional expects 0. Level 200 counts only the fill; 40 in the next check also
            // takes in the faint track.
            QCOMPARE(litRun(image, y, left, right, 200), share ? 4 : 0);
            QVERIFY(litRun(image, y, left, right, 40) > 40);  // the track
        }
    }

    void aClickOpensTheAgentAndStaleFades() {
        const QString codexApp = ProviderKind::codex().appBundleIDs().first();
        // Gives the clicks below an application to open.
        m_rig->apps.install(codexApp, {});
        ProviderStatus stale = AgentsRig::card("codex", 0.3);
        stale.stale = true;
        m_rig->publish({stale}, QStringLiteral("codex"));
        for (const WidgetSize size : compactSizes) {
            AgentsCompact compact(size, m_rig->context());
            compact.resize(compact.sizeHint());
            compact.show();
            PressableButton* button = compact.buttons().first();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QVERIFY(compact.figures().first()->isVisible());
        }
        // One launch per size, so a stale card still takes clicks.
        QCOMPARE(m_rig->apps.launches().size(), compactSizes.size());
    }
};

KELTO_TEST(AgentsCompactTest)
#include "AgentsCompactTest.moc"
