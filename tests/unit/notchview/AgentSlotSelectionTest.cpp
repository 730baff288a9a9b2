/*
 * Checks how the agent slots pick what they show: the window that binds, the rings at rest, the
 * primary provider, its share, the reset text, the sizes and the colours. Which ids count as
 * having a usage source depends on the ProviderRegistry, so init() writes three provider documents
 * into a test home and reloads the registry before each test, and cleanup() drops the home and
 * reloads again. Most tests work on ProviderStatus and UsageWindow values built in place by card()
 * and window().
 */
#include "model/notchview/AgentSlotSelection.h"
#include "model/notchview/AgentSlotSizes.h"
#include "model/providers/ProviderRegistry.h"
#include "model/usage/ProviderColor.h"
#include "support/ProviderDocuments.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;

namespace {

const QString kWeek = QStringLiteral("Woche");

// A card whose id is also its label, with a share when one is given.
ProviderStatus card(const QString& id, std::optional<double> fraction = std::nullopt) {
    ProviderStatus status;
    status.id = id;
    status.label = id;
    status.fraction = fraction;
    return status;
}

// The label doubles as the id; no fraction means a share that is not known, which the tests keep
// apart from 0.0.
UsageWindow window(const QString& label, std::optional<double> fraction) {
    UsageWindow result;
    result.id = label;
    result.label = label;
    result.fraction = fraction;
    return result;
}

QStringList ids(const QList<ProviderStatus>& statuses) {
    QStringList result;
    for (const ProviderStatus& status : statuses)
        result << status.id;
    return result;
}

}  // namespace

class AgentSlotSelectionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    // Runs before each data row. The home has to exist before the documents are written, and they
    // before reload(), or the registry would not know their ids.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        // Written out with escapes: a "#" inside a raw string literal throws
        // moc off this class.
        test::writeProviderDocument("chat.json",
                                    "{\"id\": \"nur-chat\", \"name\": \"Nur Chat\", \"color\": \"#00ff00\"}");
        // An empty "usage" object is enough to count as a usage source; the blanks round the
        // colour are there for providerColors().
        test::writeProviderDocument("usage.json",
                        "{\"id\": \"gezaehlt\", \"name\": \"Gezählt\", \"color\": \" #12ab34 \", \"usage\": {}}");
        test::writeProviderDocument("odd.json",
                                    "{\"id\": \"schief\", \"name\": \"Schief\", \"color\": \"12ab3g\", \"usage\": {}}");
        ProviderRegistry::reload();
    }
    // The home goes first, so that the reload happens without it and later tests do not meet this
    // test's providers.
    void cleanup() {
        m_home.reset();
        ProviderRegistry::reload();
    }

    void bindingWindowIsTheOneNearestItsLimit_data() {
        QTest::addColumn<QList<UsageWindow>>("windows");
        QTest::addColumn<int>("binding");  // index, -1 for none
        QTest::newRow("no windows") << QList<UsageWindow>{} << -1;
        QTest::newRow("a tie goes to the later window")
            << QList<UsageWindow>{window("5 h", 0.4), window(kWeek, 0.4)} << 1;
        QTest::newRow("the higher share binds") << QList<UsageWindow>{window("5 h", 0.7), window(kWeek, 0.4)} << 0;
        // A share of 0.0 beats unknown ones on both sides of it, so neither the first nor the last
        // place decides.
        QTest::newRow("a share beats none")
            << QList<UsageWindow>{window("5 h", std::nullopt), window(kWeek, 0.0), window("x", std::nullopt)} << 1;
        QTest::newRow("without shares the last binds")
            << QList<UsageWindow>{window("5 h", std::nullopt), window(kWeek, std::nullopt)} << 1;
    }
    void bindingWindowIsTheOneNearestItsLimit() {
        QFETCH(QList<UsageWindow>, windows);
        QFETCH(int, binding);
        ProviderStatus status = card("claude", 0.1);
        status.windows = windows;
        const std::optional<UsageWindow> chosen = AgentSlotSelection::bindingWindow(status);
        // Checked before windows[binding] is used: with -1 a chosen window fails here, and the
        // index is not reached.
        QCOMPARE(chosen.has_value(), binding >= 0);
        if (chosen)
            QCOMPARE(*chosen, windows[binding]);
    }

    // Of the seven, "unbekannt" is not in the registry and "nur-chat" has no usage, so both are
    // passed over although they have shares. "codex", "gezaehlt", "claude" and "grok" fill the
    // four places in list order, with or without a share, and "schief" would be a fifth.
    void restingRingsAreTheFirstFourWithAUsageSource() {
        const QList<ProviderStatus> providers{card("unbekannt", 0.3), card("codex"),     card("nur-chat", 0.2),
                                              card("gezaehlt", 0.1),  card("claude"),    card("grok"),
                                              card("schief")};
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ids(AgentSlotSelection::restingRings(providers)),
                 (QStringList{"codex", "gezaehlt", "claude", "grok"}));
        QVERIFY(AgentSlotSelection::restingRings({card("nur-chat", 0.5)}).isEmpty());
    }

    void primaryStatusFallsBackToTheFirstRing_data() {
        QTest::addColumn<QList<ProviderStatus>>("providers");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("shown");  // empty: none
        QTest::newRow("primary with a share") << QList{card("codex", 0.2), card("claude", 0.5)} << "claude" << "claude";
        // "claude" has no share, so the first ring steps in; "nur-chat" is earlier and has 0.9 but
        // gets no ring.
        QTest::newRow("primary without a share")
            << QList{card("nur-chat", 0.9), card("codex"), card("claude")} << "claude" << "codex";
        // The usage source matters for the fallback only: a primary with a share is taken as it
        // is.
        QTest::newRow("a chat-only primary with a share is still primary")
            << QList{card("codex", 0.1), card("nur-chat", 0.9)} << "nur-chat" << "nur-chat";
        QTest::newRow("nothing to show") << QList{card("nur-chat"), card("unbekannt", 0.4)} << "claude" << "";
        QTest::newRow("no providers") << QList<ProviderStatus>{} << "claude" << "";
    }
    void primaryStatusFallsBackToTheFirstRing() {
        QFETCH(QList<ProviderStatus>, providers);
        QFETCH(QString, primary);
        QFETCH(QString, shown);
        const std::optional<ProviderStatus> status =
            AgentSlotSelection::primaryStatus(providers, ProviderKind(primary));
        QCOMPARE(status ? status->id : QString(), shown);
    }

    void displayedFractionFollowsThePreference_data() {
        QTest::addColumn<QList<UsageWindow>>("windows");
        QTest::addColumn<AgentWindowPreference>("preference");
        QTest::addColumn<std::optional<double>>("fraction");
        const QList<UsageWindow> both{window("5 h", 0.2), window(kWeek, 0.6)};
        // 0.9 is the share displayedFractionFollowsThePreference() gives the card; it lies apart
        // from both windows, so a row shows which source was used.
        QTest::newRow("urgent: the card's own") << both << AgentWindowPreference::Urgent << std::optional(0.9);
        QTest::newRow("five hours") << both << AgentWindowPreference::FiveHours << std::optional(0.2);
        QTest::newRow("week") << both << AgentWindowPreference::Week << std::optional(0.6);
        QTest::newRow("no five-hour window: the card's own")
            << QList{window(kWeek, 0.6)} << AgentWindowPreference::FiveHours << std::optional(0.9);
        QTest::newRow("label compared exactly")
            << QList{window("5 H", 0.3)} << AgentWindowPreference::FiveHours << std::optional(0.9);
        // The label is found, so its missing share is the answer; falling back to 0.9 would show a
        // figure that is not this window's.
        QTest::newRow("the window has no share")
            << QList{window("5 h", std::nullopt)} << AgentWindowPreference::FiveHours << std::optional<double>();
    }
    void displayedFractionFollowsThePreference() {
        QFETCH(QList<UsageWindow>, windows);
        QFETCH(AgentWindowPreference, preference);
        ProviderStatus status = card("claude", 0.9);
        status.windows = windows;
        QTEST(AgentSlotSelection::fraction(status, preference), "fraction");
    }

    void resetText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");  // empty: none
        QTest::newRow("30 s") << qint64(30) << "0 min";
        // Units are cut, not rounded: 3599 s stay 59 min, and 47 h 59 min stay 47 h.
        QTest::newRow("59 min 59 s") << qint64(59 * 60 + 59) << "59 min";
        QTest::newRow("60 min") << qint64(3600) << "1 h";
        QTest::newRow("47 h 59 min") << qint64(47 * 3600 + 59 * 60) << "47 h";
        // Days start at 48 h, not 24: one minute less still reads in hours.
        QTest::newRow("48 h") << qint64(48 * 3600) << "2 T";
        QTest::newRow("now") << qint64(0) << "";
        QTest::newRow("past") << qint64(-60) << "";
    }
    void resetText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
        QCOMPARE(AgentSlotSelection::resetText(now.addSecs(seconds), now).value_or(QString()), text);
    }

    void sizesFollowTheBand() {
        // The first three calls differ in the third argument alone: 0 gives 132, 200 gives 126 and
        // 480 gives 40, so the width does not fall in proportion to it.
        QCOMPARE(AgentSlotSizes::barWidth(true, true, 200, 60), 126.0);
        QCOMPARE(AgentSlotSizes::barWidth(true, true, 0, 60), 132.0);
        QCOMPARE(AgentSlotSizes::barWidth(true, true, 480, 60), 40.0);
        QCOMPARE(AgentSlotSizes::barWidth(true, false, 200, 60), 46.0);
        QCOMPARE(AgentSlotSizes::barWidth(false, false, 200, 40), 24.0);
        QCOMPARE(AgentSlotSizes::barWidth(false, false, 200, 20), 16.0);
        QCOMPARE(AgentSlotSizes::clusterRingSize(false, 32, 60), 9.6);
        QCOMPARE(AgentSlotSizes::clusterRingSize(false, 60, 30), 4.0);
        QCOMPARE(AgentSlotSizes::clusterRingSize(true, 32, 60), 14.0);
        QCOMPARE(AgentSlotSizes::primaryRingSize(false, false, 24), 11.0);
        QCOMPARE(AgentSlotSizes::primaryRingSize(false, false, 40), 21.0);
        QCOMPARE(AgentSlotSizes::primaryRingSize(true, false, 40), 16.0);
        QCOMPARE(AgentSlotSizes::primaryRingSize(true, true, 40), 26.0);
    }

    void ringClusterArrangement() {
        // Rings of 10 with a gap of 4: 10 + 4 + 10 = 24 along the row, and the second ring starts
        // at 14.
        const auto two = AgentSlotSizes::ringCluster(2, 10, false);
        QCOMPARE(two.size, QSizeF(24, 10));
        QCOMPARE(two.frames, (QList<QRectF>{{0, 0, 10, 10}, {14, 0, 10, 10}}));
        QCOMPARE(AgentSlotSizes::ringCluster(2, 10, true).size, QSizeF(10, 24));
        // Three: two in the first row, the third alone in the middle below.
        const auto three = AgentSlotSizes::ringCluster(3, 10, true);
        // The lone third ring is centred in the width of 24, at x = (24 - 10) / 2 = 7, one ring
        // and gap down at y = 14.
        QCOMPARE(three.size, QSizeF(24, 24));
        QCOMPARE(three.frames, (QList<QRectF>{{0, 0, 10, 10}, {14, 0, 10, 10}, {7, 14, 10, 10}}));
        // Six asked for, four placed: the count is capped at the same four as in restingRings().
        QCOMPARE(AgentSlotSizes::ringCluster(6, 10, false).frames.size(), 4);
        QVERIFY(AgentSlotSizes::ringCluster(0, 10, false).frames.isEmpty());
    }

    void providerColors_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("color");
        QTest::newRow("claude") << "claude" << QColor::fromRgbF(0.94f, 0.33f, 0.30f);
        QTest::newRow("grok") << "grok" << QColor(Qt::white);
        QTest::newRow("definition's colour, trimmed") << "gezaehlt" << QColor(0x12, 0xab, 0x34);
        QTest::newRow("not six hex digits") << "schief" << QColor::fromRgbF(0.7f, 0.7f, 0.7f);
        QTest::newRow("unknown") << "unbekannt" << QColor::fromRgbF(0.7f, 0.7f, 0.7f);
    }
    void providerColors() {
        QFETCH(QString, id);
        QTEST(providerColor(id), "color");
    }
};

KELTO_TEST(AgentSlotSelectionTest)
#include "AgentSlotSelectionTest.moc"
