/*
 * Checks how the model turns one snapshot of the app's state into what the notch shows. Each
 * sync() takes a whole NotchModelSource, from which the edge, the providers, the glyph and the
 * status text follow, and signals are expected only for real changes. Actions take another path:
 * they run callbacks given to setApp(), tied to the lifetime of an app object, or launch
 * applications through a directory that the tests fill by hand.
 */
#include "core/Localization.h"
#include "model/chat/NotchModel.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// Sets only the busy flag and the provider. The other fields keep their defaults, so a changed
// status can only come from the running turn.
NotchModelSource busySource(const QString& chatProvider) {
    NotchModelSource source;
    source.chatBusy = true;
    source.chatProvider = chatProvider;
    return source;
}

}  // namespace

class NotchModelTest : public QObject {
    Q_OBJECT

    FakeAppDirectory m_apps;

private Q_SLOTS:
    void anUnchangedStateAnnouncesNothing() {
        NotchModel model(m_apps);
        NotchModelSource source;
        ProviderStatus card;
        card.id = QStringLiteral("codex");
        source.providers = {card};
        source.placement = NotchPlacement::SideRight;
        model.sync(source);
        QCOMPARE(model.edge(), NotchEdge::Trailing);
        QCOMPARE(model.providers().size(), 1);

        // The spies are attached after the first sync, so they count only what the second,
        // identical one announces.
        QSignalSpy providers(&model, &NotchModel::providersChanged);
        QSignalSpy edge(&model, &NotchModel::edgeChanged);
        QSignalSpy status(&model, &NotchModel::statusChanged);
        model.sync(source);
        QCOMPARE(providers.count() + edge.count() + status.count(), 0);
    }

    // Left gives the top edge; the vertical edges belong to the Side placements. The counterpart
    // SideRight, giving Trailing, is checked in the test above.
    void placementsGiveTheirEdge_data() {
        QTest::addColumn<NotchPlacement>("placement");
        QTest::addColumn<NotchEdge>("edge");
        QTest::newRow("left") << NotchPlacement::Left << NotchEdge::Top;
        QTest::newRow("bottom") << NotchPlacement::Bottom << NotchEdge::Bottom;
        QTest::newRow("bottomRight") << NotchPlacement::BottomRight << NotchEdge::Bottom;
        QTest::newRow("sideLeft") << NotchPlacement::SideLeft << NotchEdge::Leading;
    }

    void placementsGiveTheirEdge() {
        QFETCH(NotchPlacement, placement);
        QFETCH(NotchEdge, edge);
        NotchModel model(m_apps);
        NotchModelSource source;
        source.placement = placement;
        model.sync(source);
        QCOMPARE(model.edge(), edge);
    }

    // An id without a known label is shown as it stands, so the status always names a writer.
    void aRunningTurnShowsWhoIsWriting_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("writer");
        QTest::newRow("built-in") << "claude" << ProviderKind::claude().label();
        QTest::newRow("unknown id") << "mistral-local" << "mistral-local";
    }

    void aRunningTurnShowsWhoIsWriting() {
        QFETCH(QString, provider);
        QFETCH(QString, writer);
        NotchModel model(m_apps);
        model.sync(busySource(provider));
        QVERIFY(model.working());
        QCOMPARE(model.glyph(), QStringLiteral("ellipsis"));
        QCOMPARE(model.status(), L("%1 schreibt").arg(writer));

        // A default source is the idle state, so this one call has to take back all that the busy
        // one showed.
        model.sync(NotchModelSource{});
        QVERIFY(!model.working());
        QCOMPARE(model.glyph(), QStringLiteral("circle.fill"));
        QCOMPARE(model.status(), L("bereit"));
    }

    void openAgentLaunchesTheFirstInstalledAppElseTheSettings() {
        auto apps = std::make_shared<FakeAppDirectory>();
        NotchModel model(*apps);
        QObject app;
        int settingsShown = 0;
        model.setApp(&app, {[&settingsShown] { ++settingsShown; }, {}});

        const QStringList ids = ProviderKind::codex().appBundleIDs();
        // Makes ids.at(1) valid and the case meaningful: only the second id is installed, so a
        // launch means that the search went on past the missing first one.
        QCOMPARE(ids.size(), 2);
        apps->install(ids.at(1), {});
        QVERIFY(model.openAgent(ProviderKind::codex()));
        QCOMPARE(apps->launches().size(), 1);
        QCOMPARE(apps->launches().first().appId, ids.at(1));
        QCOMPARE(settingsShown, 0);

        apps->uninstall(ids.at(1));
        // With neither app installed the call still returns true, because opening the settings
        // counts as handled.
        QVERIFY(model.openAgent(ProviderKind::codex()));
        QCOMPARE(settingsShown, 1);
    }

    void actionsDoNothingOnceTheAppIsGone() {
        NotchModel model(m_apps);
        int stopped = 0;
        {
            QObject app;
            model.setApp(&app, {{}, [&stopped] { ++stopped; }});
            model.stopProviderUpdates();
        }
        // The app object was destroyed with the block above, while the model still holds the
        // callback. This call must not run it, so the counter stays at 1.
        model.stopProviderUpdates();
        QCOMPARE(stopped, 1);
    }
};

KELTO_TEST(NotchModelTest)
#include "NotchModelTest.moc"
