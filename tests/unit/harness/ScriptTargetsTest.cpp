/*
 * Looks up named targets with scriptTarget() and compares the point it returns, or its absence,
 * with the expected one. The command text is split at blanks and passed on with the reported
 * frames, the id of the page on show and the page list. targets() fills a new ArrangeTargets for
 * each row, so rows share no state, but the points in targets_data() are worked out from its
 * frames and have to change with them.
 */
#include "model/harness/ScriptTargets.h"
#include "model/pages/ArrangeTargets.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// Named elements of the card resolve to the centres of the frames the views
// reported, on the page on show.
class ScriptTargetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void targets_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<std::optional<QPointF>>("point");
        // Typed, because QTest checks each streamed value against its column's type, and
        // std::nullopt would have a type of its own.
        const std::optional<QPointF> none;
        QTest::newRow("widget") << "w timer" << std::optional(QPointF(50, 20));
        QTest::newRow("widget alone") << "w" << none;
        QTest::newRow("no widget name") << "w Timer" << none;
        QTest::newRow("widget of another page") << "w notes" << none;
        QTest::newRow("grip") << "grip music" << std::optional(QPointF(215, 45));
        QTest::newRow("grip never reported") << "grip timer" << none;
        QTest::newRow("seam") << "seam timer music" << std::optional(QPointF(140, 30));
        // Split at the blank, this leaves the single word "timer,,music"; the empty piece between
        // the commas is dropped and both widgets remain.
        QTest::newRow("seam in one word") << "seam timer,,music" << std::optional(QPointF(140, 30));
        QTest::newRow("seam the other way") << "seam music timer" << none;
        QTest::newRow("seam of one") << "seam timer" << none;
        QTest::newRow("seam of three") << "seam timer music notes" << none;
        // Pages count from 1, so 2 means page "b", whose frame at 300 with width 10 gives x = 305.
        QTest::newRow("page") << "page 2" << std::optional(QPointF(305, 5));
        QTest::newRow("page with sign") << "page +2" << std::optional(QPointF(305, 5));
        QTest::newRow("page zero") << "page 0" << none;
        QTest::newRow("page beyond") << "page 3" << none;
        QTest::newRow("page decimal") << "page 2.0" << none;
        QTest::newRow("slot") << "slot openLeft" << std::optional(QPointF(10, 10));
        QTest::newRow("slot grip not reported") << "slotgrip openLeft" << none;
        QTest::newRow("unknown kind") << "pill 1" << none;
    }

    void targets() {
        QFETCH(QString, words);
        QFETCH(std::optional<QPointF>, point);
        ArrangeTargets targets;
        targets.set(NotchWidget::Timer, QStringLiteral("a"), QRectF(0, 0, 100, 40));
        // Same frame as the timer's, but on page "b": only the page id tells the two apart.
        targets.set(NotchWidget::Notes, QStringLiteral("b"), QRectF(0, 0, 100, 40));
        targets.setGrip(NotchWidget::Music, QStringLiteral("a"), QRectF(210, 40, 10, 10));
        targets.setSeam({NotchWidget::Timer, NotchWidget::Music}, QStringLiteral("a"), QRectF(130, 0, 20, 60));
        targets.setPage(QStringLiteral("b"), QRectF(300, 0, 10, 10));
        targets.setSlot(NotchSlotPlace::OpenLeft, QRectF(0, 0, 20, 20));
        const QList<NotchPage> pages{NotchPage(QStringLiteral("a"), {NotchWidget::Timer, NotchWidget::Music}),
                                     NotchPage(QStringLiteral("b"), {NotchWidget::Notes})};
        QCOMPARE(scriptTarget(words.split(u' '), targets, QStringLiteral("a"), pages), point);
    }
};

KELTO_TEST(ScriptTargetsTest)
#include "ScriptTargetsTest.moc"
