#include "model/usage/AgentAllowance.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using Kind = AgentAllowance::Availability::Kind;

Q_DECLARE_METATYPE(kelto::AgentAllowance::Availability)

namespace {

const QDateTime nine = QDateTime(QDate(2027, 1, 15), QTime(9, 0), Qt::UTC);

UsageWindow window(const QString& label, std::optional<double> fraction, bool blocked,
                   std::optional<QDateTime> resets, const QString& headline = {}) {
    return UsageWindow{label, label, fraction, headline, resets, blocked};
}

ProviderStatus card(QList<UsageWindow> windows, bool blocked = false) {
    ProviderStatus status;
    status.windows = std::move(windows);
    status.blocked = blocked;
    return status;
}

}  // namespace

class AgentAllowanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void availability_data() {
        QTest::addColumn<ProviderStatus>("status");
        QTest::addColumn<AgentAllowance::Availability>("expected");
        const QDateTime ten = nine.addSecs(3600);
        const QDateTime twelve = nine.addSecs(3 * 3600);
        QTest::newRow("nothing") << card({}) << AgentAllowance::Availability{Kind::Available, {}};
        QTest::newRow("blocked card without windows") << card({}, true) << AgentAllowance::Availability{Kind::Unknown, {}};
        QTest::newRow("almost full") << card({window("a", 0.99, false, ten)})
                                     << AgentAllowance::Availability{Kind::Available, {}};
        QTest::newRow("full share counts") << card({window("a", 1.0, false, ten)})
                                           << AgentAllowance::Availability{Kind::Reset, ten};
        QTest::newRow("latest reset wins") << card({window("a", 1.0, true, ten), window("b", 1.0, true, twelve)})
                                           << AgentAllowance::Availability{Kind::Reset, twelve};
        QTest::newRow("one without reset") << card({window("a", 1.0, true, twelve), window("b", 1.0, true, {})})
                                           << AgentAllowance::Availability{Kind::Unknown, {}};
        QTest::newRow("reset exactly now") << card({window("a", 1.0, true, nine)})
                                           << AgentAllowance::Availability{Kind::Refreshing, {}};
    }

    void availability() {
        QFETCH(ProviderStatus, status);
        QFETCH(AgentAllowance::Availability, expected);
        QVERIFY(AgentAllowance::availability(status, nine) == expected);
    }

    void windowsAndHeadline() {
        const ProviderStatus status = card({window("5 h", 0.4, false, {}, "40 %"), window("Woche", 1, true, {}, "voll"),
                                            window("Woche", 0.2, false, {}, "20 %")});
        QCOMPARE(AgentAllowance::windows(status, QStringLiteral("Woche")).size(), 1);
        QCOMPARE(AgentAllowance::windows(status, QStringLiteral("Woche")).first().headline, QStringLiteral("voll"));
        QCOMPARE(AgentAllowance::windows(status, QStringLiteral("Monat")).size(), 3);
        QCOMPARE(AgentAllowance::windows(status, std::nullopt).size(), 3);
        QCOMPARE(AgentAllowance::headline(status.windows.mid(0, 2), "x"), QStringLiteral("40 % / voll"));
        QCOMPARE(AgentAllowance::headline({}, "x"), QStringLiteral("x"));
    }
};

KELTO_TEST(AgentAllowanceTest)
#include "AgentAllowanceTest.moc"
