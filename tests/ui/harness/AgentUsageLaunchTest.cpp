#include "support/DeveloperRuns.h"
#include "support/FakeTool.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTest>

using namespace kelto;

namespace {

// Codex's last turn on record: 34 % of the five-hour window used, 12 % of
// the week.
QByteArray codexTurn() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray hour = QByteArray::number(now.addSecs(3600).toSecsSinceEpoch());
    const QByteArray day = QByteArray::number(now.addDays(1).toSecsSinceEpoch());
    return R"({"timestamp":")" + now.toString(Qt::ISODateWithMs).toUtf8() +
           R"(","type":"event_msg","payload":{"type":"token_count","rate_limits":{)"
           R"("primary":{"used_percent":34,"window_minutes":300,"resets_at":)" + hour +
           R"(},"secondary":{"used_percent":12,"window_minutes":10080,"resets_at":)" + day + "}}}}\n";
}

// The lit pixels of the closed band left or right of the notch's middle:
// the band is the top rows of the panel's picture, black where nothing is
// drawn.
int litPixels(const QImage& picture, bool left, int bandHeight) {
    int lit = 0;
    const int middle = picture.width() / 2;
    for (int y = 0; y < std::min(bandHeight, picture.height()); ++y) {
        for (int x = left ? 0 : middle; x < (left ? middle : picture.width()); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            lit += qAlpha(pixel) > 200 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 90 ? 1 : 0;
        }
    }
    return lit;
}

}  // namespace

// The real program, started twice in a home where Codex is enabled, signed
// in and has a turn on record: each time the closed tab shows Codex's usage
// (the percentage on the left, the bars on the right) within 30 s, as the
// panel's picture of the closed notch shows it.
class AgentUsageLaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theClosedTabShowsTheAgentUsageAfterEveryStart() {
        test::TestHome home;
        test::PrivateBus bus;
        test::FakeTool codex(QStringLiteral("codex"));
        codex.setStdout("Logged in using ChatGPT\n");
        home.writeFile(QStringLiteral(".codex/auth.json"), "{}");
        home.writeFile(QDateTime::currentDateTimeUtc().toString(QStringLiteral("'.codex/sessions/'yyyy/MM/dd")) +
                           QStringLiteral("/rollout-1.jsonl"),
                       codexTurn());
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true,
                           "notchEnabledProviders": ["codex"], "notchPrimaryProvider": "codex"})");
        for (const QString& start : {QStringLiteral("first"), QStringLiteral("second")}) {
            const QString pictures = home.path(start);
            const QString closed = pictures + QStringLiteral("/dark-closed.png");
            QProcessEnvironment settings;
            settings.insert(QStringLiteral("KELTO_SNAPSHOT"), pictures);
            QImage picture;
            const qint64 shownAfter = test::runProgramUntil(settings, [&] { return picture.load(closed); }, 30000);
            QVERIFY2(shownAfter >= 0, qPrintable(start + QStringLiteral(" start: no picture within 30 s")));
            QVERIFY2(litPixels(picture, true, 34) > 20, qPrintable(start + QStringLiteral(" start: no percentage")));
            QVERIFY2(litPixels(picture, false, 34) > 20, qPrintable(start + QStringLiteral(" start: no bars")));
        }
    }
};

KELTO_TEST_X11(AgentUsageLaunchTest)
#include "AgentUsageLaunchTest.moc"
