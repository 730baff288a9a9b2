#include "core/Defaults.h"
#include "model/pages/NotchPages.h"
#include "model/pages/WidgetFrame.h"
#include "model/panel/NotchChrome.h"
#include "model/shell/HapticFeedback.h"
#include "model/widgetdata/NotchNote.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "support/DescribedPages.h"
#include "support/ManualMotion.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/note/NoteEditor.h"
#include "ui/widgets/note/NotesWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QGuiApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The note over fresh settings, the panel's view state on fakes, and the
// notes widget on a page of its own, at the size the grid gives `size`.
struct NotesRig {
    test::TestHome home;
    std::unique_ptr<Defaults> defaults =
        std::make_unique<Defaults>(home.path(QStringLiteral("defaults.json")), test::plainCommandLine);
    std::unique_ptr<NotchNote> note = std::make_unique<NotchNote>(*defaults);
    test::ManualMotion motion;
    // The panel's settings stay while the note's store is relaunched.
    Defaults panelDefaults{home.path(QStringLiteral("panel.json")), test::plainCommandLine};
    FakeHaptics haptics;
    HapticFeedback feedback{panelDefaults, haptics};
    FakeProcessActivities activities;
    NotchChrome chrome{panelDefaults, motion.frames, motion.clock, feedback, activities};
    int released = 0;
    QWidget page;
    NotesWidget* widget = nullptr;

    explicit NotesRig(WidgetSize size = WidgetSize::Large) { show(size); }

    WidgetContexts context() {
        return {.notes = NotesContext{.note = *note,
                                      .chrome = chrome,
                                      .animator = motion.animator,
                                      .releaseKeyboard = [this] { ++released; }}};
    }

    void show(WidgetSize size) {
        delete widget;
        widget = qobject_cast<NotesWidget*>(WidgetContent::make(NotchWidget::Notes, size, context(), &page));
        QVERIFY(widget);
        widget->resize(WidgetFrame::size(NotchWidget::Notes, size).toSize());
        widget->show();
        page.resize(widget->size());
        page.show();
    }

    // Quits and starts again over the same settings file.
    void relaunch() {
        delete widget;
        widget = nullptr;
        note.reset();
        defaults.reset();
        defaults = std::make_unique<Defaults>(home.path(QStringLiteral("defaults.json")), test::plainCommandLine);
        note = std::make_unique<NotchNote>(*defaults);
        show(WidgetSize::Large);
    }

    void focusEditor() {
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::mouseClick(editor().viewport(), Qt::LeftButton);
        QVERIFY(editor().hasFocus());
    }

    NoteEditor& editor() const { return widget->editor(); }
    void type(const QString& text) { QTest::keyClicks(&editor(), text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&editor(), key, modifiers); }
    void settle() { motion.clock.advance(0.5); }
};

// Pixels clearly brighter than the tile inside the editor's first lines,
// where the placeholder or the text stands.
int brightPixelsInTheEditor(NotesWidget& widget) {
    const QImage image = test::renderedOnBlack(widget);
    const QRect editor = widget.editor().geometry();
    int bright = 0;
    for (int y = editor.top(); y < editor.top() + 40 && y < image.height(); ++y)
        for (int x = editor.left(); x <= editor.right(); ++x)
            bright += test::greyAt(image, x, y) > 70 ? 1 : 0;
    return bright;
}

}  // namespace

// The notes widget: what is typed is the note, at once and across a
// relaunch; the placeholder shows only while the note has no character; the
// editor owns the keyboard while it has the focus and hands it back on
// Escape; an insertion too long for the note is cut with a notice and never
// costs the text already there.
class NotesWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thePlaceholderShowsOnlyForNoCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one space") << QStringLiteral(" ") << false;
        QTest::newRow("one line break") << QStringLiteral("\n") << false;
    }
    void thePlaceholderShowsOnlyForNoCharacter() {
        QFETCH(QString, text);
        QFETCH(bool, placeholder);
        NotesRig rig;
        QVERIFY(rig.note->setText(text));
        QCOMPARE(rig.editor().noteText(), text);
        QCOMPARE(brightPixelsInTheEditor(*rig.widget) > 0, placeholder);
    }

    // Typed keys, Return included, reach the note and the disk at once; the
    // next launch shows exactly that text; deleting it all stores "" and
    // brings the placeholder back.
    void whatIsTypedIsTheNote() {
        NotesRig rig;
        const int placeholderPixels = brightPixelsInTheEditor(*rig.widget);
        QVERIFY(placeholderPixels > 0);
        rig.focusEditor();
        rig.type(QStringLiteral("  Zeile 1"));
        rig.press(Qt::Key_Return);
        rig.type(QStringLiteral("zwei "));
        const QString typed = QStringLiteral("  Zeile 1\nzwei ");
        QCOMPARE(rig.note->text(), typed);

        rig.relaunch();
        QCOMPARE(rig.note->text(), typed);
        QCOMPARE(rig.editor().noteText(), typed);

        rig.focusEditor();
        rig.press(Qt::Key_A, Qt::ControlModifier);
        rig.press(Qt::Key_Backspace);
        QCOMPARE(rig.note->text(), QString());
        rig.relaunch();
        QCOMPARE(rig.note->text(), QString());
        QCOMPARE(brightPixelsInTheEditor(*rig.widget), placeholderPixels);
    }

    // Focus sets the card's typing state and lights the tile; Escape drops
    // the focus, clears the state, hands the keyboard back and dims the
    // tile over 0.15 s; the state turning false elsewhere takes the focus.
    void theKeyboardFollowsTheEditor() {
        NotesRig rig;
        const QPoint rim(2, rig.widget->height() / 2);
        const int plain = test::greyAt(test::renderedOnBlack(*rig.widget), rim.x(), rim.y());
        rig.focusEditor();
        QVERIFY(rig.chrome.card().typing());
        rig.settle();
        QCOMPARE(rig.widget->litLevel(), 1.0);
        QVERIFY(test::greyAt(test::renderedOnBlack(*rig.widget), rim.x(), rim.y()) > plain);

        rig.press(Qt::Key_Escape);
        QVERIFY(!rig.editor().hasFocus());
        QVERIFY(!rig.chrome.card().typing());
        QCOMPARE(rig.released, 1);
        rig.motion.clock.advance(0.05);
        QVERIFY(rig.widget->litLevel() > 0 && rig.widget->litLevel() < 1);
        rig.motion.clock.advance(0.15);
        QCOMPARE(rig.widget->litLevel(), 0.0);

        rig.focusEditor();
        QVERIFY(rig.chrome.card().typing());
        rig.chrome.card().setTyping(false);
        QVERIFY(!rig.editor().hasFocus());
        QCOMPARE(rig.released, 1);
    }

    // The focus a window hands its first control as it becomes active
    // starts no typing and is let go; a click then takes the keyboard.
    void theWindowsFirstFocusStartsNoTyping() {
        NotesRig rig;
        rig.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        rig.editor().setFocus(Qt::ActiveWindowFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(!rig.editor().hasFocus());
        QVERIFY(!rig.chrome.card().typing());
        rig.focusEditor();
        QVERIFY(rig.chrome.card().typing());
    }

    // Keys typed into the editor are text, not the window's shortcuts; the
    // same key pressed outside it does reach them.
    void typingTriggersNoShortcut() {
        NotesRig rig;
        int fired = 0;
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_1), QKeySequence(Qt::Key_N), QKeySequence(Qt::Key_Space),
                                        QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Escape)})
            QObject::connect(new QShortcut(keys, &rig.page), &QShortcut::activated, [&fired] { ++fired; });
        rig.focusEditor();
        rig.type(QStringLiteral("n 1"));
        rig.press(Qt::Key_Backspace);
        QCOMPARE(rig.note->text(), QStringLiteral("n "));
        rig.press(Qt::Key_Escape);
        QCOMPARE(fired, 0);

        rig.page.setFocus();
        QTest::keyClick(&rig.page, Qt::Key_1);
        QCOMPARE(fired, 1);
    }

    // A 10 MB paste into the middle of the note: what fits goes in, the text
    // before and after it stays, and a notice says the rest did not; typing
    // into a full note is refused with the notice; deleting clears it.
    // An input method's text is cut the same way.
    void aPasteTooLongIsCutWithANotice() {
        NotesRig rig;
        const QString before = QStringLiteral("Anfang\n");
        const QString after = QStringLiteral("\nEnde");
        QVERIFY(rig.note->setText(before + after));
        rig.focusEditor();
        QTextCursor cursor = rig.editor().textCursor();
        cursor.setPosition(int(before.size()));
        rig.editor().setTextCursor(cursor);
        QVERIFY(!rig.widget->isShowingFullNotice());

        QGuiApplication::clipboard()->setText(QString(10 * 1024 * 1024, u'x'));
        rig.press(Qt::Key_V, Qt::ControlModifier);
        const QString full = rig.note->text();
        QCOMPARE(full.size(), NotchNote::textLimit);
        QVERIFY(full.startsWith(before + u'x'));
        QVERIFY(full.endsWith(u'x' + after));
        QVERIFY(rig.widget->isShowingFullNotice());
        QVERIFY(!rig.editor().accessibleDescription().isEmpty());
        rig.note->waitForWrites();
        rig.relaunch();
        QCOMPARE(rig.note->text(), full);

        rig.focusEditor();
        rig.editor().moveCursor(QTextCursor::End);
        QVERIFY(!rig.widget->isShowingFullNotice());
        rig.type(QStringLiteral("y"));
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.note->text(), full);
        QVERIFY(rig.widget->isShowingFullNotice());

        rig.press(Qt::Key_Backspace);
        QCOMPARE(rig.note->text(), full.chopped(1));
        QVERIFY(!rig.widget->isShowingFullNotice());

        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("äöü"));
        QCoreApplication::sendEvent(&rig.editor(), &composed);
        QCOMPARE(rig.note->text(), full.chopped(1) + u'ä');
        QVERIFY(rig.widget->isShowingFullNotice());
    }

    void theEditorFillsEverySize_data() {
        QTest::addColumn<WidgetSize>("size");
        for (const WidgetSize size : {WidgetSize::Small, WidgetSize::Large, WidgetSize::LargeMedium,
                                      WidgetSize::WideLarge})
            QTest::newRow(qPrintable(toRaw(size))) << size;
        // The page editor fits sizes first; one not offered still builds the view.
        QTest::newRow("icon, not offered") << WidgetSize::Icon;
    }
    // The same note at every size: the editor fills the cell less its
    // padding, a long note scrolls inside it without a scroll bar, and an
    // edit in one view shows in another view of the same note.
    void theEditorFillsEverySize() {
        QFETCH(WidgetSize, size);
        NotesRig rig(size);
        const QString lines = QStringList(40, QStringLiteral("Zeile")).join(u'\n');
        QVERIFY(rig.note->setText(lines));
        const QSize cell = WidgetFrame::size(NotchWidget::Notes, size).toSize();
        QCOMPARE(rig.widget->size(), cell);
        QCOMPARE(rig.editor().geometry(), QRect(QPoint(), cell).adjusted(8, 8, -8, -8));
        QCOMPARE(rig.editor().noteText(), lines);
        QVERIFY(rig.editor().verticalScrollBar()->maximum() > 0);
        QVERIFY(!rig.editor().verticalScrollBar()->isVisible());
        QVERIFY(!rig.editor().horizontalScrollBar()->isVisible());

        std::unique_ptr<QWidget> other(
            WidgetContent::make(NotchWidget::Notes, WidgetSize::Small, rig.context(), &rig.page));
        auto* second = qobject_cast<NotesWidget*>(other.get());
        QVERIFY(second);
        second->editor().moveCursor(QTextCursor::End);
        QTest::keyClicks(&second->editor(), QStringLiteral("!"));
        QCOMPARE(rig.editor().noteText(), lines + u'!');
    }
};

// The notes widget in the program's open card: what the keyboard types
// goes into the note and onto the disk, digits and blanks included, and
// Escape gives the keyboard back with the text kept.
class NotesInTheCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedKeysGoIntoTheNote() {
        test::NotchWindowsFixture card;
        QVERIFY(card.warmedUp);
        card.services.pages().replace(test::pagesFrom(QStringLiteral("a: notes:large@0,0")));
        card.panel.setPinned(true, true);
        card.frames(90);
        QWidget& window = *card.view().window();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* notes = card.view().findChild<NotesWidget*>();
        QVERIFY(notes && notes->isVisible());
        const qsizetype pages = card.services.pages().pages().size();
        // Opening the card starts no typing: the window's first focus does
        // not go into the note.
        QCoreApplication::processEvents();
        QVERIFY(!card.panel.chrome().card().typing());
        QVERIFY(!notes->editor().hasFocus());

        for (const QChar c : QStringLiteral("Ruf 2 an"))
            QTest::keyClick(window.windowHandle(), c.toLatin1());
        QCOMPARE(card.services.note().text(), QStringLiteral("Ruf 2 an"));
        QVERIFY(card.panel.chrome().card().typing());
        QCOMPARE(card.services.pages().pages().size(), pages);
        card.services.note().waitForWrites();
        QFile stored(card.services.defaults().filePath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll().contains("\"notchNoteText\" : \"Ruf 2 an\""));

        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QVERIFY(!card.panel.chrome().card().typing());
        QVERIFY(QApplication::focusWidget() != &notes->editor());
        QCOMPARE(card.services.note().text(), QStringLiteral("Ruf 2 an"));
    }
};

KELTO_TEST(NotesWidgetTest)
KELTO_TEST(NotesInTheCardTest)
#include "NotesWidgetTest.moc"
