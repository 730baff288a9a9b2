/*
 * Ties a text editor to the stored note and keeps the two equal in both directions. A user's edit
 * runs through edited() into the note, while a change made elsewhere comes back through
 * showText(), whose showing flag stops it from being stored again. The editor's focus signal
 * drives both the card's typing state and the tile's light. The notice is laid over the editor's
 * foot, and place() must run again whenever the size or the notice changes.
 */
#include "ui/widgets/note/NotesWidget.h"

#include "core/Localization.h"
#include "model/pages/WidgetFrame.h"
#include "model/widgetdata/NotchNote.h"
#include "ui/kit/TileBackground.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/TypingField.h"
#include "ui/widgets/note/NoteEditor.h"
#include "ui/widgets/note/NoteFullNotice.h"
#include "ui/widgets/note/NotesContext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr double noteLightSeconds = 0.15;

}  // namespace

NotesWidget::NotesWidget(const NotesContext& context, QWidget* parent)
    : QWidget(parent),
      m_note(context.note),
      m_editor(new NoteEditor(context.note, this)),
      m_notice(new NoteFullNotice(this)),
      m_lit(context.animator, 0) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Focus given to the tile lands in the editor, so the tile itself never holds the keyboard.
    setFocusProxy(m_editor);
    setCursor(Qt::IBeamCursor);
    m_editor->setAccessibleName(L("Notiz"));
    m_editor->setPlaceholderText(L("Notiz … bleibt, bis du sie löschst"));
    m_notice->hide();

    // Parented to the editor, so it lives exactly as long as the field it refers to.
    auto* typing = new TypingField(*m_editor, &context.chrome, context.releaseKeyboard, m_editor);
    connect(m_editor, &NoteEditor::escaped, typing, &TypingField::escape);
    connect(m_editor, &NoteEditor::focusedChanged, typing, &TypingField::focusChanged);
    connect(m_editor, &NoteEditor::focusedChanged, this,
            [this](bool focused) { m_lit.animateTo(focused ? 1 : 0, Motion::easeOut(noteLightSeconds)); });
    connect(&m_lit, &MotionValue::changed, this, qOverload<>(&QWidget::update));

    connect(m_editor, &QPlainTextEdit::textChanged, this, &NotesWidget::edited);
    connect(m_editor, &NoteEditor::cut, this, [this] { showFullNotice(true); });
    // If this reports an edit that came from the editor itself, showText() finds equal text and
    // returns, so the cursor stays put.
    connect(&context.note, &NotchNote::textChanged, m_editor, &NoteEditor::showText);
    place();
}

// The editor loses the focus as it goes, after this widget's members: it
// must not reach them any more.
NotesWidget::~NotesWidget() { disconnect(m_editor, nullptr, this, nullptr); }

QSize NotesWidget::sizeHint() const {
    return WidgetFrame::size(NotchWidget::Notes, WidgetSize::Small).toSize();
}

// Asks for the explicit hidden flag, not isVisible(), which would also be false while a parent is
// not on screen.
bool NotesWidget::isShowingFullNotice() const { return !m_notice->isHidden(); }

// What the editor holds goes to the note; should the note refuse it (an
// insertion the editor could not cut), the editor shows the note again.
void NotesWidget::edited() {
    // setPlainText() inside showText() emits textChanged too; without this check, text that came
    // from the note would be written back to it.
    if (m_editor->isShowingText())
        return;
    if (m_note.setText(m_editor->noteText())) {
        showFullNotice(false);
        return;
    }
    // The nested textChanged from this call ends at the check above, so a refused edit cannot
    // loop.
    m_editor->showText(m_note.text());
    showFullNotice(true);
}

void NotesWidget::showFullNotice(bool shown) {
    if (shown == isShowingFullNotice())
        return;
    m_notice->setVisible(shown);
    m_editor->setAccessibleDescription(shown ? NoteFullNotice::text() : QString());
    place();
}

void NotesWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TileBackground::paintLit(painter, rect(), TileShape::rounded(kTileRadius), m_lit.value());
}

// A click on the tile's rim puts the keyboard into the editor too.
void NotesWidget::mousePressEvent(QMouseEvent*) { m_editor->setFocus(Qt::MouseFocusReason); }

void NotesWidget::resizeEvent(QResizeEvent*) { place(); }

void NotesWidget::place() {
    const QRectF content = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    m_editor->setGeometry(content.toRect());
    const QSizeF size = m_notice->sizeFor(content.width());
    // Anchored at the content's bottom edge, so a notice wrapped onto more lines grows upwards
    // over the text.
    const QRectF notice(content.center().x() - size.width() / 2, content.bottom() - size.height(), size.width(),
                        size.height());
    m_notice->setGeometry(notice.toAlignedRect());
    m_notice->raise();
}

}  // namespace kelto
