/*
 * Edits one timer length and reports a single outcome, either the minutes to apply or a
 * cancellation. The field's text is the source of the form's state: each change runs refresh(),
 * which parses it, enables the confirming button and makes room for the error line. Return,
 * Escape, the buttons and hiding all lead to confirm() or dismiss(), and m_done lets just the
 * first outcome through. Nothing sets m_done back, so a form serves one entry. formHeight(),
 * place() and paintEvent() describe the same vertical stack and must change together.
 */
#include "ui/widgets/timer/TimerDurationEditor.h"

#include "core/Localization.h"
#include "model/timer/TimerDuration.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextFieldStyle.h"
#include "ui/kit/TextRole.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal editorPadding = Spacing::section;
constexpr qreal editorSpacing = Spacing::xxLarge;
constexpr qreal editorFieldHeight = 28;
constexpr qreal editorButtonHeight = 26;
constexpr qreal editorButtonPadding = Spacing::xxLarge;
constexpr qreal editorCorner = Radius::xLarge;
constexpr TextStyle editorTitle = TextRole::headline.withWeight(QFont::DemiBold);
constexpr TextStyle editorCaption = TextRole::caption;
constexpr TextStyle editorButton = TextRole::body.withWeight(QFont::Medium);
constexpr TextStyle editorField = TextRole::body;

}  // namespace

TimerDurationEditor::TimerDurationEditor(Animator& animator, const QString& text, bool running,
                                         std::function<void(int)> apply, std::function<void()> cancel,
                                         QWidget* parent)
    : QFrame(parent), m_running(running), m_apply(std::move(apply)), m_cancel(std::move(cancel)),
      m_field(new QLineEdit(text, this)) {
    m_field->setPlaceholderText(L("Minuten oder H:MM"));
    m_field->setAccessibleName(L("Genaue Timerdauer"));
    m_field->setFont(editorField.font(*m_field));
    m_field->setTextMargins(6, 0, 6, 0);
    TextFieldStyle::apply(*m_field, {.ground = Ink::white(0.08),
                                     .text = Ink::primary(0.95),
                                     .prompt = Ink::primary(0.35),
                                     .selection = Ink::white(0.3),
                                     .selectedText = Ink::primary(1)});
    // refresh() uses both buttons, which do not exist yet. The initial text was set in the field's
    // constructor, before this connection, so it cannot trigger a refresh too early; the call at
    // the end covers it.
    connect(m_field, &QLineEdit::textChanged, this, &TimerDurationEditor::refresh);
    connect(m_field, &QLineEdit::returnPressed, this, &TimerDurationEditor::confirm);

    m_cancelButton = addButton(animator, L("Abbrechen"), false);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &TimerDurationEditor::dismiss);
    m_confirm = addButton(animator, L("Übernehmen"), true);
    connect(m_confirm, &QAbstractButton::clicked, this, &TimerDurationEditor::confirm);
    // Focus given to the form goes on to the field.
    setFocusProxy(m_field);
    refresh();
}

// A capsule with its text: the confirming one in the desktop's accent blue,
// the other plain; either faded while it is disabled.
PressableButton* TimerDurationEditor::addButton(Animator& animator, const QString& text, bool prominent) {
    auto* button = new PressableButton(animator, this);
    button->setShape(TileShape::capsule());
    button->setHelp(text);
    // Rounded up so that the capsule is not a fraction too narrow for its text.
    const qreal width = std::ceil(editorButton.lineWidth(text, *this)) + 2 * editorButtonPadding;
    button->setLabelSize(QSizeF(width, editorButtonHeight));
    // The enabled state is read at each paint, so the fading follows setEnabled() without a new
    // label. The button holds this function and is captured as a plain pointer.
    button->setLabel([button, text, prominent](QPainter& painter, const QRectF& frame) {
        painter.setOpacity(button->isEnabled() ? 1 : 0.4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(prominent ? Ink::blue() : Ink::white(0.12));
        painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        editorButton.drawLine(painter, frame, text, Ink::primary(0.95));
    });
    return button;
}

// Parsed afresh at each call, so the button, the error line and confirm() judge the same text.
std::optional<int> TimerDurationEditor::parsed() const { return TimerDuration::parse(m_field->text()); }

QString TimerDurationEditor::hint() const {
    return m_running ? L("Restzeit neu setzen · z. B. 97 oder 1:37") : L("Minuten oder H:MM · z. B. 97 oder 1:37");
}

void TimerDurationEditor::confirm() {
    const std::optional<int> minutes = parsed();
    // An invalid text leaves m_done unset, and the form stays usable.
    if (!minutes || m_done)
        return;
    // Set before the callback, because the callback may hide the form. hideEvent() would then
    // reach dismiss() and report a cancellation after the length was applied.
    m_done = true;
    if (m_apply)
        m_apply(*minutes);
}

void TimerDurationEditor::dismiss() {
    if (m_done)
        return;
    // Set first for the same reason as in confirm(): a callback that hides the form comes back
    // here and has to find it finished.
    m_done = true;
    if (m_cancel)
        m_cancel();
}

// Runs at each text change, since the height depends on whether the text is valid. place() is
// called directly because resize() causes no resize event when the size stays the same.
void TimerDurationEditor::refresh() {
    m_confirm->setEnabled(parsed().has_value());
    resize(sizeHint());
    place();
    update();
}

// Adds up the stack from top to bottom: title, field, hint, buttons, with padding at both ends.
// The error line adds one caption height and one gap, so the buttons move down by that amount.
qreal TimerDurationEditor::formHeight(bool withError) const {
    const qreal caption = editorCaption.lineHeight(*this);
    qreal total = editorPadding + editorTitle.lineHeight(*this) + editorSpacing + editorFieldHeight + editorSpacing +
                  caption + editorSpacing + editorButtonHeight + editorPadding;
    if (withError)
        total += caption + editorSpacing;
    return total;
}

QSize TimerDurationEditor::sizeHint() const { return QSize(int(kWidth), int(std::ceil(formHeight(showsError())))); }

void TimerDurationEditor::resizeEvent(QResizeEvent*) { place(); }

void TimerDurationEditor::place() {
    const qreal inner = kWidth - 2 * editorPadding;
    const qreal fieldTop = editorPadding + editorTitle.lineHeight(*this) + editorSpacing;
    // toAlignedRect() widens to whole pixels and so does not cut off a fractional edge.
    m_field->setGeometry(QRectF(editorPadding, fieldTop, inner, editorFieldHeight).toAlignedRect());
    // Measured from formHeight(), not from the widget's current height, so the buttons are right
    // even before a resize has taken effect.
    const qreal buttonsTop = formHeight(showsError()) - editorPadding - editorButtonHeight;
    for (PressableButton* button : {m_cancelButton, m_confirm}) {
        const QSize size = button->sizeHint();
        // The confirming button ends at the right padding and the other starts at the left one,
        // whatever their text widths.
        const qreal left = button == m_confirm ? kWidth - editorPadding - size.width() : editorPadding;
        button->setGeometry(QRectF(left, buttonsTop, size.width(), editorButtonHeight).toAlignedRect());
    }
}

void TimerDurationEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink::white(0.14), 1));
    painter.setBrush(Ink::glass(1));
    // Moving in by half a pixel keeps the outline, 1 wide, inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), editorCorner, editorCorner);
    const qreal inner = kWidth - 2 * editorPadding;
    const qreal titleHeight = editorTitle.lineHeight(*this);
    editorTitle.drawLine(painter, QRectF(editorPadding, editorPadding, inner, titleHeight), L("Timerdauer"),
                         Ink::primary(0.95), Qt::AlignLeft | Qt::AlignVCenter);
    const qreal caption = editorCaption.lineHeight(*this);
    // QRect::bottom() is the last row inside, hence the 1: a field at 50 with height 28 reports
    // 77, and the next free row is 78.
    qreal top = m_field->geometry().bottom() + 1 + editorSpacing;
    editorCaption.drawLine(painter, QRectF(editorPadding, top, inner, caption), hint(), Ink::primary(0.6),
                           Qt::AlignLeft | Qt::AlignVCenter);
    // The same test decides the form's height, so the error line is drawn just when there is room
    // for it.
    if (!showsError())
        return;
    top += caption + editorSpacing;
    editorCaption.drawLine(painter, QRectF(editorPadding, top, inner, caption),
                           L("Bitte 1 Minute bis 12 Stunden eingeben."), Ink::negative(),
                           Qt::AlignLeft | Qt::AlignVCenter);
}

void TimerDurationEditor::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        dismiss();
        return;
    }
    // Return can arrive here as well as through the field's returnPressed signal; m_done keeps
    // that to one call of the callback.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TimerDurationEditor::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    m_field->setFocus(Qt::PopupFocusReason);
    // With the old length selected, typing replaces it straight away.
    m_field->selectAll();
}

void TimerDurationEditor::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // After a confirmation or cancellation this does nothing, as m_done is set; otherwise hiding
    // counts as cancelling.
    dismiss();
}

}  // namespace kelto
