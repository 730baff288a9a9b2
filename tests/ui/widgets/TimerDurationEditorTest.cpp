#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/timer/TimerDurationEditor.h"

#include <QLineEdit>
#include <QTest>

using namespace kelto;

namespace {

// An editor that records what it hands on.
struct Editor {
    test::ManualMotion motion;
    QList<int> applied;
    int cancelled = 0;
    TimerDurationEditor editor;

    explicit Editor(const QString& text)
        : editor(motion.animator, text, false, [this](int minutes) { applied << minutes; }, [this] { ++cancelled; }) {
        editor.show();
    }
};

}  // namespace

class TimerDurationEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The red line and the disabled button follow the text as it is typed;
    // the form grows by the line while it shows.
    void theErrorLineFollowsTheTyping() {
        Editor e(QString{});
        QVERIFY(e.editor.showsError());
        QVERIFY(!e.editor.confirmButton()->isEnabled());
        const int withError = e.editor.height();
        QTest::keyClicks(e.editor.field(), QStringLiteral("7"));
        QVERIFY(!e.editor.showsError());
        QVERIFY(e.editor.confirmButton()->isEnabled());
        QVERIFY(e.editor.height() < withError);
        QTest::keyClicks(e.editor.field(), QStringLiteral("21"));
        QVERIFY(e.editor.showsError());
        QTest::keyClick(e.editor.field(), Qt::Key_Return);
        QVERIFY(e.applied.isEmpty());
    }

    // A confirmed length is handed on once, however it is confirmed again.
    void aLengthIsAppliedOnce() {
        Editor e(QStringLiteral("97"));
        QTest::keyClick(e.editor.field(), Qt::Key_Return);
        QTest::mouseClick(e.editor.confirmButton(), Qt::LeftButton, {}, e.editor.confirmButton()->rect().center());
        e.editor.hide();
        QCOMPARE(e.applied, QList<int>({97}));
        QCOMPARE(e.cancelled, 0);
    }

    // Escape, the cancel button and a popup closed by a click outside all
    // cancel, once, and never apply.
    void closingWithoutConfirmingCancels_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("cancel button") << 1;
        QTest::newRow("hidden") << 2;
    }
    void closingWithoutConfirmingCancels() {
        QFETCH(int, way);
        Editor e(QStringLiteral("1:37"));
        if (way == 0)
            QTest::keyClick(e.editor.field(), Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(e.editor.cancelButton(), Qt::LeftButton, {}, e.editor.cancelButton()->rect().center());
        else
            e.editor.hide();
        e.editor.hide();
        QCOMPARE(e.cancelled, 1);
        QVERIFY(e.applied.isEmpty());
    }
};

KELTO_TEST(TimerDurationEditorTest)
#include "TimerDurationEditorTest.moc"
