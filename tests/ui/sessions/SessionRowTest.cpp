/*
 * Checks the row widget for one archived session: when it counts as running, what its subtitle and
 * accessible label say, and how it answers clicks and hover. Each session's update time is set
 * relative to one fixed moment, and the row helper sets the manual clock to that moment before
 * building the widget, so ages come out exact whatever the real time is.
 */
#include "core/Localization.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/HoverPlate.h"
#include "ui/kit/KitPixels.h"
#include "ui/sessions/SessionRow.h"

#include <QTest>

using namespace kelto;

namespace {

// Mid-afternoon keeps the ages used below, an hour at most, on the same calendar day, so only the
// explicit one-day step reaches another date.
const QDateTime sessionRowNow = QDateTime(QDate(2026, 3, 12), QTime(15, 30), Qt::LocalTime);

ArchiveSession sessionRowSession(ArchiveAgent agent, const QDateTime& updated) {
    ArchiveSession session;
    session.agent = agent;
    session.id = QStringLiteral("a1");
    // The path ends in a slash, yet the project name expected below is kelto, so the last part
    // must be found in front of that slash.
    session.folder = QStringLiteral("/home/ada/projects/kelto/");
    session.title = QStringLiteral("Fix the failing build");
    session.updated = updated;
    return session;
}

}  // namespace

class SessionRowTest : public QObject {
    Q_OBJECT

    test::ManualMotion m_motion;

    std::unique_ptr<SessionRow> row(const ArchiveSession& session, std::function<void()> open = {}) {
        // The clock is shared by all rows of the class, so each call also undoes an earlier move
        // of it; the second row in theSubtitle relies on this to read as fresh.
        m_motion.clock.setNow(sessionRowNow);
        auto made = std::make_unique<SessionRow>(m_motion.animator, m_motion.clock, session, std::nullopt,
                                                 std::move(open));
        made->resize(320, made->sizeHint().height());
        return made;
    }

private Q_SLOTS:
    // Running means changed less than 90 s ago, a file from the future
    // included; the badge's place and the spoken label follow it.
    void runningByTheNinetySecondRule_data() {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("running");
        QTest::newRow("89 s") << qint64(89) << true;
        QTest::newRow("90 s") << qint64(90) << false;
        QTest::newRow("an hour") << qint64(3600) << false;
        QTest::newRow("dated 5 s ahead") << qint64(-5) << true;
    }
    void runningByTheNinetySecondRule() {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, running);
        // The age is subtracted: 90 gives 15:28:30, while -5 gives 15:30:05, ahead of the clock.
        const auto shown = row(sessionRowSession(ArchiveAgent::Claude, sessionRowNow.addSecs(-ageSeconds)));
        QCOMPARE(shown->isRunning(), running);
        QCOMPARE(shown->accessibleLabel(), QStringLiteral("Fix the failing build, kelto") +
                                               (running ? L(", läuft gerade") : QString()));
        // The badge's red shows only while running.
        const QImage image = test::renderedOnBlack(*shown);
        // Rounding the frame outwards to whole pixels can pass the image's edge; the intersection
        // keeps every pixel read inside it.
        const QRect badge = shown->badgeFrame().toAlignedRect() & image.rect();
        // One matching pixel is enough. Grey and white never match, since equal channels cannot be
        // above 120 and below 100 at once.
        bool red = false;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                red = red || (qRed(image.pixel(x, y)) > 120 && qBlue(image.pixel(x, y)) < 100);
        QCOMPARE(red, running);
        QCOMPARE(shown->accessibleName(), shown->accessibleLabel());
    }

    // Agent name (as it is), project (the folder's last part) and the age
    // in words; the age moves on with the clock at the next paint.
    void theSubtitle() {
        const auto codex = row(sessionRowSession(ArchiveAgent::Codex, sessionRowNow.addSecs(-30)));
        QCOMPARE(codex->subtitle(), QStringLiteral("Codex · kelto · ") + L("gerade eben"));
        // The same row is read again without a rebuild: its age grows from 30 s to a day and 30 s,
        // which also ends running.
        m_motion.clock.setNow(sessionRowNow.addDays(1));
        QCOMPARE(codex->subtitle(), QStringLiteral("Codex · kelto · ") + L("gestern"));
        QVERIFY(!codex->isRunning());

        ArchiveSession bare = sessionRowSession(ArchiveAgent::Claude, sessionRowNow.addSecs(-30));
        bare.folder.clear();
        bare.title.clear();
        // An empty folder leaves its place between the two separators empty instead of dropping
        // one.
        QCOMPARE(row(bare)->subtitle(), QStringLiteral("Claude ·  · ") + L("gerade eben"));
        QCOMPARE(SessionRow::projectName(QStringLiteral("/")), QStringLiteral(""));
    }

    // The whole padded row takes the click, empty corners included, and
    // the pointer lights the plate behind it.
    void clicksAnywhereOpenAndHoverLights() {
        int opened = 0;
        const auto shown = row(sessionRowSession(ArchiveAgent::Claude, sessionRowNow.addSecs(-600)),
                               [&opened] { ++opened; });
        shown->show();
        for (const QPoint point : {QPoint(1, 1), QPoint(shown->width() - 2, shown->height() - 2),
                                   QPoint(shown->width() / 2, shown->height() / 2)})
            QTest::mouseClick(shown.get(), Qt::LeftButton, {}, point);
        QCOMPARE(opened, 3);

        // Sent directly, the events are handled before sendEvent returns, so the plate can be
        // checked on the next line without waiting.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(shown.get(), &enter);
        QVERIFY(shown->plate().isLit());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(shown.get(), &leave);
        QVERIFY(!shown->plate().isLit());
    }
};

KELTO_TEST(SessionRowTest)
#include "SessionRowTest.moc"
