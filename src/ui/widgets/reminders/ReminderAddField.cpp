#include "ui/widgets/reminders/ReminderAddField.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextFieldStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/TypingField.h"
#include "ui/kit/WidgetInk.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace kelto {

namespace {

constexpr TextStyle addFieldTextStyle = TextRole::headline.withWeight(QFont::Normal);

}  // namespace

ReminderAddField::ReminderAddField(NotchReminders& reminders, NotchChrome* chrome,
                                   std::function<void()> releaseKeyboard, QWidget* parent)
    : QWidget(parent), m_reminders(reminders), m_chrome(chrome), m_field(new QLineEdit(this)) {
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setFont(addFieldTextStyle.font(*m_field));
    m_field->setPlaceholderText(L("Neue Erinnerung …"));
    m_field->setAccessibleName(L("Neue Erinnerung …"));
    m_field->setTextMargins(0, 0, 0, 0);
    TextFieldStyle::apply(*m_field, {.ground = Qt::transparent,
                                     .text = Ink::primary(1),
                                     .prompt = Ink::white(kPromptOpacity),
                                     .selection = Ink::white(0.3),
                                     .selectedText = Ink::primary(1)});
    m_field->installEventFilter(this);
    m_typing = new TypingField(*m_field, chrome, std::move(releaseKeyboard), this);
    // Any change of the text, typed or emptied after an add, takes the
    // failure back.
    connect(m_field, &QLineEdit::textChanged, this, [this] { setFailed(false); });
    connect(m_field, &QLineEdit::returnPressed, this, &ReminderAddField::submit);
    setFocusProxy(m_field);
}

// A field that goes while typed into (its widget rebuilt at another size,
// the access gone) ends the typing with it.
ReminderAddField::~ReminderAddField() {
    if (m_field->hasFocus() && m_chrome)
        m_chrome->card().setTyping(false);
}

qreal ReminderAddField::fillOpacity() const { return m_field->hasFocus() ? kFocusedFill : kRestingFill; }

void ReminderAddField::submit() {
    const QString draft = m_field->text();
    if (m_adding || Text::trimBlanksAndNewlines(draft).isEmpty())
        return;
    m_adding = true;
    m_reminders.add(draft, [self = QPointer(this), draft](bool added) {
        if (!self)
            return;
        self->m_adding = false;
        // Text typed while the task list answered stays as it is.
        if (self->m_field->text() != draft)
            return;
        if (added)
            self->m_field->clear();
        self->setFailed(!added);
    });
}

void ReminderAddField::setFailed(bool failed) {
    if (m_failed == failed)
        return;
    m_failed = failed;
    update();
}

void ReminderAddField::focusGained(Qt::FocusReason reason) {
    // The window hands its first control the focus as it becomes active;
    // taking that as typing would hold the card open and keep the keyboard
    // though nobody typed. The field lets go of it: a click, Tab or a key
    // typed on the card brings it back.
    if (reason == Qt::ActiveWindowFocusReason && m_chrome && !m_chrome->card().typing()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_field->hasFocus() && m_chrome && !m_chrome->card().typing())
                    m_field->clearFocus();
            },
            Qt::QueuedConnection);
        return;
    }
    m_typing->focusChanged(true);
}

void ReminderAddField::focusLost(Qt::FocusReason reason) {
    // The window going to the background or a context menu opening leaves
    // the field its focus; any other loss ends the typing.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (m_chrome)
        m_chrome->card().setTyping(false);
}

bool ReminderAddField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        focusGained(static_cast<QFocusEvent*>(event)->reason());
        update();
        break;
    case QEvent::FocusOut:
        focusLost(static_cast<QFocusEvent*>(event)->reason());
        update();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_typing->escape();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

QSize ReminderAddField::sizeHint() const { return QSize(int(4 * kPadding), int(kHeight)); }

void ReminderAddField::resizeEvent(QResizeEvent*) {
    m_field->setGeometry(QRectF(kPadding, 0, std::max<qreal>(width() - 2 * kPadding, 0), height()).toAlignedRect());
}

void ReminderAddField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(TileShape::capsule().path(rect()), Ink::white(fillOpacity()));
    if (!m_failed)
        return;
    const QString message = L("Nicht gespeichert");
    const qreal width = WidgetInk::detail.lineWidth(message, *this);
    WidgetInk::detail.drawLine(painter, QRectF(this->width() - kPadding - width, 0, width, height()), message,
                               SizeInk::red(), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace kelto
