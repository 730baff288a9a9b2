/*
 * Plays key presses into the hot key recorder and follows the result to the model, the stored
 * defaults and the fake desktop's registration. Most tests start from recordingRecorder(), where
 * an old combination is set and recording has begun, so the desktop holds nothing at that moment.
 * From there a recording ends in one of three ways: a new combination is taken, the desktop turns
 * it down, or it is cancelled. In the last two the old combination must be stored as before and
 * asked for again.
 */
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "platform/fake/FakePlatform.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/keyboard/HotKeyRecorder.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Fits what the recorder makes of Ctrl+Super+J, so one data row can record it again and expect the
// same value.
const HotKeyCombo kOld{38, 0x140000, QStringLiteral("J")};  // ⌃⌘J

}  // namespace

// The recorder of the combination that opens the card, over the program's
// model and a fake desktop that grants or refuses combinations.
class HotKeyRecorderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

    FakeGlobalHotKey& desktop() { return m_fixture->fakes().globalHotKey(); }
    AppModel& model() { return m_fixture->app().model(); }

    // Hands back a recorder that is already recording. The old combination is set first, so that
    // there is something to let go and to return to, and the recorder is shown before its button
    // is clicked.
    std::unique_ptr<HotKeyRecorder> recordingRecorder() {
        model().setHotKey(kOld);
        auto recorder = std::make_unique<HotKeyRecorder>(m_fixture->contexts().keyboard);
        recorder->show();
        recorder->findChild<QPushButton*>(QStringLiteral("record"))->click();
        return recorder;
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void keysMakeTheCombination_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<std::optional<HotKeyCombo>>("expected");
        QTest::addColumn<bool>("stillRecording");
        const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        // The modifier masks add up from single bits: Ctrl is 0x40000 and Alt 0x80000, which gives
        // 0xC0000. Shift is 0x20000, so Ctrl+Shift in the next row gives 0x60000.
        QTest::newRow("ctrl+alt+k") << QList{QKeyCombination(ctrlAlt, Qt::Key_K)}
                                    << std::optional(HotKeyCombo{40, 0xC0000, QStringLiteral("K")}) << false;
        // Shift alone is not enough for a combination, so the first press is turned down without
        // ending the recording, and the second press is the one that counts.
        QTest::newRow("shift alone beeps, then ctrl+shift+k")
            << QList{QKeyCombination(Qt::ShiftModifier, Qt::Key_K),
                     QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K)}
            << std::optional(HotKeyCombo{40, 0x60000, QStringLiteral("K")}) << false;
        // The expected combination is left empty here, since the test returns before using it
        // while recording goes on.
        QTest::newRow("a plain key keeps recording")
            << QList{QKeyCombination(Qt::Key_K)} << std::optional<HotKeyCombo>() << true;
        // Escape cancels even with a modifier held, so Super+Escape can never be recorded as a
        // combination.
        QTest::newRow("escape with super cancels")
            << QList{QKeyCombination(Qt::MetaModifier, Qt::Key_Escape)} << std::optional(kOld) << false;
        QTest::newRow("the old combination records itself")
            << QList{QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_J)} << std::optional(kOld)
            << false;
    }

    void keysMakeTheCombination() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(std::optional<HotKeyCombo>, expected);
        QFETCH(bool, stillRecording);
        const auto recorder = recordingRecorder();
        // While recording, the program's own combination is let go.
        QCOMPARE(desktop().registered(), std::nullopt);
        for (const QKeyCombination key : keys)
            QTest::keyClick(recorder.get(), key.key(), key.keyboardModifiers());

        QCOMPARE(recorder->isRecording(), stillRecording);
        // The recording is unfinished, so the model still has the old combination although the
        // desktop has let it go.
        if (stillRecording) {
            QCOMPARE(model().hotKey(), std::optional(kOld));
            return;
        }
        QCOMPARE(model().hotKey(), expected);
        // Model, stored settings and desktop must agree afterwards, or the combination would
        // differ after the next start.
        QCOMPARE(HotKeyCombo::load(m_fixture->defaults()), expected);
        QCOMPARE(desktop().registered(), expected);
        // The rows that get this far have an expected combination, so it can be used without a
        // check.
        QCOMPARE(recorder->findChild<QPushButton*>(QStringLiteral("record"))->text(), expected->display());
    }

    // A combination the desktop will not give the program is said so, and
    // the old one stays stored and is asked for again.
    void aCombinationThatCannotBeHadKeepsTheOldOne_data() {
        QTest::addColumn<GlobalHotKey::Registration>("answer");
        QTest::newRow("held by another program") << GlobalHotKey::Registration::Refused;
        QTest::newRow("no such key") << GlobalHotKey::Registration::UnknownKey;
        QTest::newRow("no system-wide keys") << GlobalHotKey::Registration::Unavailable;
    }

    void aCombinationThatCannotBeHadKeepsTheOldOne() {
        QFETCH(GlobalHotKey::Registration, answer);
        const auto recorder = recordingRecorder();
        // Set only now, so that the old combination was first registered under the fake's usual
        // answer and only the new one meets the refusal.
        desktop().setAnswer(answer);
        QTest::keyClick(recorder.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);

        QVERIFY(!recorder->isRecording());
        QCOMPARE(model().hotKey(), std::optional(kOld));
        QCOMPARE(HotKeyCombo::load(m_fixture->defaults()), std::optional(kOld));
        // Looks at the last request and not at what is registered: what counts is that the old
        // combination is asked for again after the new one was turned down.
        QCOMPARE(desktop().requests().constLast(), kOld);
        const auto* failure = recorder->findChild<StatusLabel*>(QStringLiteral("failure"));
        QVERIFY(failure->isVisible());
        // The text must name the combination that was turned down, Ctrl+Alt+K, and not the old one
        // that stays.
        QCOMPARE(failure->text(), HotKeyRecorder::failureText(answer, HotKeyCombo{40, 0xC0000, QStringLiteral("K")}));
    }

    // Leaving the page ends a recording and gives the old combination back.
    void hidingEndsTheRecording() {
        const auto recorder = recordingRecorder();
        // Hiding stands for leaving the page; without an end to the recording the program would be
        // left with no combination registered.
        recorder->hide();
        QVERIFY(!recorder->isRecording());
        QCOMPARE(desktop().registered(), std::optional(kOld));
        // Keys reach the window again.
        QTest::keyClick(recorder.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        // With the recording over, Ctrl+Alt+K is an ordinary key press and must not replace the
        // old combination.
        QCOMPARE(model().hotKey(), std::optional(kOld));
    }

    void clearingRemovesTheCombination() {
        model().setHotKey(kOld);
        HotKeyRecorder recorder(m_fixture->contexts().keyboard);
        recorder.show();
        auto* record = recorder.findChild<QPushButton*>(QStringLiteral("record"));
        QCOMPARE(record->text(), kOld.display());
        // Looked up through the base class, so it does not matter which kind of button the
        // recorder uses for clearing.
        recorder.findChild<QAbstractButton*>(QStringLiteral("clear"))->click();
        QCOMPARE(record->text(), QStringLiteral("Aufnehmen"));
        // Clearing removes the stored value altogether and does not store an empty combination in
        // its place.
        QVERIFY(!NotchSettings::hotKey.isStored(m_fixture->defaults()));
        QCOMPARE(desktop().registered(), std::nullopt);
    }
};

KELTO_TEST(HotKeyRecorderTest)
#include "HotKeyRecorderTest.moc"
