/*
 * Tests the small usage displays beside the notch: bars, rings, a percentage and the time until a
 * reset. Each test publishes made-up provider cards to a NotchModel and builds a slot on that
 * model and the settings. It then reads the slot's text, sizes and colours, or renders it on black
 * and looks at pixels. Slots stay alive while new cards are published or settings are changed, so
 * the tests also cover how they follow their sources. Times come from a ManualClock, which moves
 * only when a test advances it.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/chat/NotchModel.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "ui/kit/PageActivity.h"
#include "ui/slots/AgentBarsSlot.h"
#include "ui/slots/AgentResetSlot.h"
#include "ui/slots/AgentRingsSlot.h"
#include "ui/slots/MiniRing.h"
#include "ui/slots/PrimaryPercentSlot.h"
#include "ui/slots/PrimaryRingSlot.h"

#include "../kit/KitPixels.h"

#include <QTest>

using namespace kelto;

namespace {

// The id doubles as the label and the headline is a fixed x, which is why the tooltips expected
// below read like "claude x". No fraction means that the share is unknown, which is different from
// a share of 0.
ProviderStatus card(const QString& id, std::optional<double> fraction, QList<UsageWindow> windows = {}) {
    ProviderStatus status;
    status.id = id;
    status.label = id;
    status.headline = QStringLiteral("x");
    status.fraction = fraction;
    status.windows = std::move(windows);
    return status;
}

// Without a reset time the window has a share but nothing to count down to.
UsageWindow window(const QString& label, std::optional<double> fraction, std::optional<QDateTime> resets = {}) {
    UsageWindow result;
    result.id = label;
    result.label = label;
    result.fraction = fraction;
    result.resets = resets;
    return result;
}

// The closed style with the measurements of a band filled in, since the tests have no real panel
// to take them from.
SlotStyle closedBand() {
    SlotStyle style = SlotStyle::of(false, false, false);
    style.bandHeight = 32;
    style.chin = 40;
    style.hole = 200;
    return style;
}

// How many pixels of the row at `y` are lit in the red channel above `level`.
int redRun(const QImage& image, int y, int level) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += qRed(image.pixel(x, y)) > level ? 1 : 0;
    return count;
}

// The widget laid out at its ideal size inside a frame `margin` larger on
// every side, so anything drawn outside its frame shows.
QImage renderedWithMargin(QWidget& view, int margin, QRect* frame) {
    QWidget host;
    host.resize(view.sizeHint() + QSize(2 * margin, 2 * margin));
    view.setParent(&host);
    view.setGeometry(QRect(QPoint(margin, margin), view.sizeHint()));
    *frame = view.geometry();
    QImage image = test::renderedOnBlack(host);
    // The view belongs to the caller, often on its stack. Left as a child, it would be deleted by
    // the host at the end of this function.
    view.setParent(nullptr);
    return image;
}

}  // namespace

// Every test gets a fresh home, settings file and model from init, so a window chosen in one test
// does not carry over to the next. The fake app directory is a plain member and lives as long as
// the test object, longer than each model that refers to it.
class AgentSlotsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    FakeAppDirectory m_apps;
    std::unique_ptr<NotchModel> m_notch;

    // Replaces everything published before, since each call syncs a newly filled source. The
    // primary stays claude unless a test names another, even when the list has no claude card;
    // some tests rely on that.
    void publish(const QList<ProviderStatus>& providers, const QString& primary = QStringLiteral("claude"),
                 NotchPlacement placement = NotchPlacement::Center) {
        NotchModelSource source;
        source.providers = providers;
        source.primary = ProviderKind(primary);
        source.placement = placement;
        m_notch->sync(source);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_notch = std::make_unique<NotchModel>(m_apps);
    }
    void cleanup() {
        // Taken down in the reverse order of init: the home goes last because the settings file
        // lies in it.
        m_notch.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void aBarsFillFollowsItsShare_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("fill");  // pixels of the 24-point bar
        QTest::newRow("half") << 0.5 << 12;
        // An unused share still fills 4 points, the bar's own height, so it shows as a dot rather
        // than as an empty track.
        QTest::newRow("nothing used: a dot") << 0.0 << 4;
        QTest::newRow("all used") << 1.0 << 24;
    }
    void aBarsFillFollowsItsShare() {
        QFETCH(double, fraction);
        QFETCH(int, fill);
        publish({card("claude", fraction)});
        AgentBarsSlot bars(*m_notch, *m_defaults, closedBand());
        QCOMPARE(bars.sizeHint(), QSize(24, 4));
        QRect frame;
        const QImage image = renderedWithMargin(bars, 6, &frame);
        // The render has 6 spare points on each side, so a bar painted past its frame would be
        // seen here and not clipped away.
        QVERIFY(frame.contains(test::brightArea(image, 20)));
        const int row = frame.center().y();
        // The high level counts the bright fill alone, while the low one further down counts the
        // faint track too. One pixel of slack allows for the smoothed, rounded end.
        QVERIFY(qAbs(redRun(image, row, 150) - fill) <= 1);
        QCOMPARE(redRun(image, row, 30), 24);  // the track runs the whole length
    }

    void barsShowTheChosenWindowAndSkipProvidersWithoutUsage() {
        const QList<UsageWindow> windows{window("5 h", 0.25), window("Woche", 0.75)};
        // Three cards but two bars: the unknown provider is left out although it has a share.
        publish({card("unbekannt", 0.5), card("claude", 0.5, windows), card("codex", 0.1)});
        NotchSettings::agentWindow.set(*m_defaults, QStringLiteral("fiveHours"));
        AgentBarsSlot bars(*m_notch, *m_defaults, closedBand());
        QCOMPARE(bars.bars().shown().size(), 2);
        QCOMPARE(bars.sizeHint(), QSize(24, 10));  // two bars 3.5 high, 3 apart
        // A quarter of the 24-point bar, taken from the five-hour window and not from the card's
        // own share of 0.5, which would give 12.
        QCOMPARE(bars.bars().fillWidth(bars.bars().shown()[0]), 6.0);
        QCOMPARE(bars.toolTip(), QStringLiteral("claude x · codex x"));
        // The codex card has no five-hour window: its own share.
        QCOMPARE(bars.bars().fillWidth(bars.bars().shown()[1]), 3.5);

        NotchSettings::agentWindow.set(*m_defaults, QStringLiteral("week"));
        // Three quarters of 24. The setting is changed on a living slot without publishing again,
        // so the choice of window must not be fixed when the slot is built.
        QCOMPARE(bars.bars().fillWidth(bars.bars().shown()[0]), 18.0);
        SlotStyle large = SlotStyle::of(true, true, true);
        large.hole = 200;
        bars.setStyle(large);
        QCOMPARE(bars.sizeHint().width(), 126);
    }

    void ringsStandInTheirCluster() {
        publish({card("claude", 0.2), card("codex", 0.5), card("grok", 0.9), card("unbekannt", 0.1)});
        SlotStyle open = SlotStyle::of(true, false, false);
        AgentRingsSlot rings(*m_notch, *m_defaults, open);
        // The fourth card is the unknown provider and gets no ring.
        QCOMPARE(rings.rings().size(), 3);
        QCOMPARE(rings.sizeHint(), QSize(32, 32));
        rings.resize(rings.sizeHint());
        rings.show();
        // Two in the first row, the third alone in the middle of the second.
        QCOMPARE(rings.rings()[0]->geometry(), QRect(0, 0, 14, 14));
        QCOMPARE(rings.rings()[1]->geometry(), QRect(18, 0, 14, 14));
        // Rings are 14 wide and 4 apart, so the second row starts at 18 and the cluster measures
        // 14 + 4 + 14 = 32. The lone ring sits at (32 - 14) / 2 = 9.
        QCOMPARE(rings.rings()[2]->geometry(), QRect(9, 18, 14, 14));
        QCOMPARE(rings.rings()[2]->toolTip(), QStringLiteral("grok · x · "));

        // Publishing to the living slot has to drop the third ring and change the layout: one
        // column 14 wide, with the same 32 as its height.
        publish({card("claude", 0.2), card("codex", 0.5)}, QStringLiteral("claude"), NotchPlacement::SideLeft);
        QCOMPARE(rings.rings().size(), 2);
        QCOMPARE(rings.sizeHint(), QSize(14, 32));  // a column beside a side-edge notch

        QRect frame;
        const QImage image = renderedWithMargin(rings, 6, &frame);
        QVERIFY(frame.contains(test::brightArea(image, 20)));
    }

    void aMiniRingsArcAndColour_data() {
        QTest::addColumn<std::optional<double>>("fraction");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<std::optional<double>>("arc");
        QTest::addColumn<QColor>("color");
        const QColor plain = QColor::fromRgbF(1, 1, 1, 0.75f);
        const QColor amber = QColor::fromRgbF(0.98f, 0.71f, 0.24f);
        const QColor red = QColor::fromRgbF(0.94f, 0.35f, 0.31f);
        QTest::newRow("no share: no arc") << std::optional<double>() << false << std::optional<double>() << plain;
        // A known share of 0 keeps a sliver of arc, so it can be told apart from an unknown share,
        // which has none.
        QTest::newRow("nothing used: a dot") << std::optional(0.0) << false << std::optional(0.004) << plain;
        QTest::newRow("just below amber") << std::optional(0.84) << false << std::optional(0.84) << plain;
        // The limit itself already counts as amber; 0.84 in the row above is still plain.
        QTest::newRow("amber") << std::optional(0.85) << false << std::optional(0.85) << amber;
        // A share of 0.3 would be plain, so being blocked decides the colour whatever the share,
        // while the arc keeps its length.
        QTest::newRow("blocked is red") << std::optional(0.3) << true << std::optional(0.3) << red;
    }
    void aMiniRingsArcAndColour() {
        QFETCH(std::optional<double>, fraction);
        QFETCH(bool, blocked);
        ProviderStatus status = card("claude", fraction);
        status.blocked = blocked;
        const MiniRing ring(status, 16);
        QTEST(ring.arcShare(), "arc");
        QTEST(ring.arcColor(), "color");
    }

    void aMiniRingDrawsItsArcClockwiseFromTheTop() {
        // A quarter turn clockwise from the top ends at three o'clock. Drawn the other way round,
        // it would light up nine o'clock instead, which is why both points are probed.
        ProviderStatus status = card("claude", 0.25);
        MiniRing ring(status, 40);
        ring.resize(40, 40);
        const QImage quarter = test::renderedOnBlack(ring);
        QVERIFY(test::greyAt(quarter, 39, 20) > 120);  // three o'clock: on the arc
        QVERIFY(test::greyAt(quarter, 0, 20) < 80);    // nine o'clock: the faint circle only
        QVERIFY(QRect(0, 0, 40, 40).contains(test::brightArea(quarter, 20)));
        // The same pixel of the same arc is compared before and after, so only the dimming of an
        // outdated reading can make the difference.
        status.stale = true;
        ring.setStatus(status);
        QVERIFY(test::greyAt(test::renderedOnBlack(ring), 39, 20) < test::greyAt(quarter, 39, 20));
    }

    void thePrimaryPercent() {
        const QList<UsageWindow> windows{window("Woche", 0.125)};
        // The primary card comes second on purpose: a slot that simply took the first would show
        // 20 %.
        publish({card("codex", 0.2), card("claude", 0.42, windows)});
        PrimaryPercentSlot percent(*m_notch, *m_defaults, closedBand());
        QCOMPARE(percent.text(), QStringLiteral("42 %"));
        QCOMPARE(percent.color(), QColor::fromRgbF(0.94f, 0.33f, 0.30f));
        NotchSettings::agentWindow.set(*m_defaults, QStringLiteral("week"));
        // 12.5 % is rounded up; cutting it off or rounding to the even number would show 12.
        QCOMPARE(percent.text(), QStringLiteral("13 %"));
        NotchSettings::agentWindow.set(*m_defaults, QStringLiteral("fiveHours"));
        QCOMPARE(percent.text(), QStringLiteral("42 %"));  // no such window: the card's own

        ProviderStatus stale = card("claude", 0.5);
        stale.stale = true;
        publish({stale});
        // An outdated reading is shown at half opacity; the tolerance covers the rounding in how a
        // colour stores its alpha.
        QVERIFY(qAbs(percent.color().alphaF() - 0.5) < 0.01);
        QRect frame;
        const QImage image = renderedWithMargin(percent, 6, &frame);
        QVERIFY(frame.contains(test::brightArea(image, 30)));

        // The primary is still claude, which has no card now. The card that is there is not shown
        // in its place, and the slot shrinks to nothing so that it takes no room.
        publish({card("nur-chat", 0.5)});
        QVERIFY(percent.text().isEmpty());
        QCOMPARE(percent.sizeHint(), QSize(0, 0));
    }

    void thePrimaryRing() {
        // Unlike a missing card, this one is there but has no share, and the ring then falls back
        // to a provider that has one.
        publish({card("codex", 0.4), card("claude", std::nullopt)});
        SlotStyle band = closedBand();
        band.bandHeight = 24;
        PrimaryRingSlot primary(*m_notch, *m_defaults, band);
        QVERIFY(primary.ring());
        QCOMPARE(primary.ring()->status().id, QStringLiteral("codex"));  // claude has no share yet
        QCOMPARE(primary.sizeHint(), QSize(11, 11));
        primary.setStyle(SlotStyle::of(true, true, false));
        QCOMPARE(primary.sizeHint(), QSize(26, 26));
        publish({});
        // With no provider left there is no ring object at all, so code that uses ring() has to
        // expect null.
        QVERIFY(!primary.ring());
    }

    void theResetTimeFollowsTheMinute() {
        ManualClock clock;  // starts at the top of a minute
        // The extra half minute shows which way the time is rounded. 3630 seconds read as 1 h, and
        // a minute later 3570 seconds, 59.5 minutes, read as 59 min, so parts of a minute are
        // dropped.
        const QDateTime resets = clock.now().addSecs(3600 + 30);
        publish({card("claude", 0.5, {window("5 h", 0.5, resets), window("Woche", 0.2)})});
        QWidget page;
        PageActivity::set(page, true);
        auto* reset = new AgentResetSlot(*m_notch, *m_defaults, clock, closedBand(), &page);
        QCOMPARE(reset->text(), QStringLiteral("1 h"));
        QVERIFY(reset->toolTip().startsWith(QStringLiteral("claude · 5 h neu ")));
        // The page is active but not yet shown. The slot follows the clock only when both hold, so
        // that hidden pages cause no ticks.
        QVERIFY(!reset->isFollowingTheClock());
        page.show();
        QVERIFY(reset->isFollowingTheClock());
        clock.advance(60);
        QCOMPARE(reset->text(), QStringLiteral("59 min"));
        PageActivity::set(page, false);
        QVERIFY(!reset->isFollowingTheClock());
        // Together with the first minute that makes 3660 seconds, 30 past the reset. No tick
        // reaches the slot here, so its text must come from the clock at the moment of asking.
        clock.advance(3600);
        QCOMPARE(reset->text(), std::nullopt);  // asked afresh: the reset has passed
        QCOMPARE(reset->color(), QColor::fromRgbF(1, 1, 1, 0.3f));  // idle in the primary colour, not the provider's
        PageActivity::set(page, true);
        QVERIFY(reset->isFollowingTheClock());
        delete reset;  // stops its minutes on the way out
        // A slot still registered with the clock would now be called after its deletion; this step
        // makes such a leftover show.
        clock.advance(60);
    }

    void theResetSlotDrawsInsideItsFrame_data() {
        QTest::addColumn<int>("width");
        // A width of 0 stands for the slot's own ideal width; the other row squeezes it to 14
        // points at the same height.
        QTest::newRow("room for the arrow") << 0;
        QTest::newRow("the time alone") << 14;
    }
    void theResetSlotDrawsInsideItsFrame() {
        QFETCH(int, width);
        ManualClock clock;
        publish({card("claude", 0.5, {window("5 h", 0.5, clock.now().addSecs(2 * 86400))})});
        AgentResetSlot reset(*m_notch, *m_defaults, clock, closedBand());
        QCOMPARE(reset.text(), QStringLiteral("2 T"));
        QWidget host;
        const QSize size = width ? QSize(width, reset.sizeHint().height()) : reset.sizeHint();
        host.resize(size + QSize(12, 12));
        reset.setParent(&host);
        reset.setGeometry(QRect(QPoint(6, 6), size));
        const QImage image = test::renderedOnBlack(host);
        QVERIFY(reset.geometry().contains(test::brightArea(image, 30)));
        QVERIFY(!test::brightArea(image, 30).isEmpty());
        // The host was created after the slot and is destroyed first. It would delete the slot,
        // which lives on the stack, if it were still its parent.
        reset.setParent(nullptr);
    }

    void withoutAPrimaryTheResetIsAFaintArrow() {
        ManualClock clock;
        publish({card("nur-chat", 0.5)});
        AgentResetSlot reset(*m_notch, *m_defaults, clock, closedBand());
        QCOMPARE(reset.text(), std::nullopt);
        QVERIFY(reset.toolTip().isEmpty());
        // The same faint white as for a reset that has passed: with nothing to count down to, the
        // slot does not take a provider's colour.
        QCOMPARE(reset.color(), QColor::fromRgbF(1, 1, 1, 0.3f));
    }
};

KELTO_TEST(AgentSlotsTest)
#include "AgentSlotsTest.moc"
