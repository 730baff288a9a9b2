/*
 * Runs a small state machine around m_recording. begin() lets go of the grabbed combination and
 * puts an event filter on the whole application; the filter then sends each key press to one of
 * three ends: ignored, cancelled through stop(), or tried through take(). Both ways out pass
 * through finish(), which removes the filter but leaves the grabs alone, so the caller must
 * register a combination afterwards. The stored combination is read through the context each time
 * and never kept here.
 */
#include "ui/settings/keyboard/HotKeyRecorder.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "platform/MacKeyCodes.h"
#include "ui/settings/StatusLabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int recorderSpacing = Spacing::medium;
constexpr int recorderButtonMinimumWidth = 110;
// Ctrl, Alt or Super: shift alone makes no combination.
constexpr quint64 recorderCommandFlags =
    MacKeyCodes::ControlFlag | MacKeyCodes::OptionFlag | MacKeyCodes::CommandFlag;

// Modifier and lock keys arrive as key presses of their own. Passing over them silently means that
// holding Ctrl on the way to Ctrl+K neither beeps nor ends the recording.
bool recorderIgnoresKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

}  // namespace

HotKeyRecorder::HotKeyRecorder(const KeyboardSettingsContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_record(new QPushButton(this)),
      m_clear(new QToolButton(this)),
      m_failure(new StatusLabel(QString(), StatusLabel::Tone::Attention, this)) {
    m_record->setObjectName(QStringLiteral("record"));
    m_record->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_record->setMinimumWidth(recorderButtonMinimumWidth);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clear->setAutoRaise(true);
    m_clear->setIcon(QPixmap::fromImage(SymbolFont::image(SymbolName("xmark.circle.fill"), fontMetrics().height(),
                                                          palette().color(QPalette::PlaceholderText),
                                                          devicePixelRatioF())));
    m_clear->setToolTip(L("Kürzel entfernen"));
    m_clear->setAccessibleName(L("Kürzel entfernen"));
    m_failure->setObjectName(QStringLiteral("failure"));
    m_failure->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(recorderSpacing);
    buttons->addStretch(1);
    buttons->addWidget(m_record);
    buttons->addWidget(m_clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_failure);

    // The same button starts and cancels. A click still reaches it while recording, since the
    // filter holds back key events only.
    connect(m_record, &QPushButton::clicked, this, [this] { m_recording ? stop() : begin(); });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_failure->hide();
        m_context.setHotKey(std::nullopt);
        showCombo();
    });
    showCombo();
}

// A recorder destroyed while recording must still give the old combination back to the desktop.
// The buttons that finish() updates still exist here, as QWidget deletes its children later.
HotKeyRecorder::~HotKeyRecorder() { stop(); }

void HotKeyRecorder::begin() {
    if (m_recording)
        return;
    m_recording = true;
    m_failure->hide();
    m_context.grabs.unregister();
    qApp->installEventFilter(this);
    showCombo();
}

void HotKeyRecorder::stop() {
    // hideEvent() and the destructor call this whether or not a recording runs. Without the test,
    // each of them would register the combination again for no reason.
    if (!m_recording)
        return;
    finish();
    registerCurrent();
}

void HotKeyRecorder::finish() {
    qApp->removeEventFilter(this);
    m_recording = false;
    showCombo();
}

// While recording, every key goes to the recorder: none reaches a field, a
// button or a shortcut of the window (Escape would close it).
bool HotKeyRecorder::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event ahead of a key press to ask whether a widget wants the key for itself.
    // Accepting it stops the shortcut, and the key then follows as an ordinary press, handled
    // below.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    // Tested before the modifiers, so Ctrl+Escape cancels as well and cannot be recorded.
    if (press->key() == Qt::Key_Escape) {
        stop();
        return true;
    }
    if (recorderIgnoresKey(press->key()))
        return true;
    const quint64 flags = MacKeyCodes::fromQtModifiers(press->modifiers());
    const std::optional<quint32> keyCode = MacKeyCodes::fromQtKey(press->key());
    // Shift+K has no command flag and beeps; Ctrl+Shift+K has one and is taken with both
    // modifiers. A key without a key code beeps too, whatever is held with it. Recording goes on
    // after a beep.
    if (!(flags & recorderCommandFlags) || !keyCode) {
        QApplication::beep();
        return true;
    }
    take(HotKeyCombo{*keyCode, flags & MacKeyCodes::ModifierFlags, HotKeyCombo::name(*press)});
    return true;
}

// The desktop is asked first; only a combination it grants replaces the
// one there was.
void HotKeyRecorder::take(const HotKeyCombo& combo) {
    // finish() and not stop(), which would first register the old combination again just before
    // the new one is tried.
    finish();
    const GlobalHotKey::Registration answer = m_context.grabs.registerCombo(combo);
    if (answer != GlobalHotKey::Registration::Registered) {
        // The attempt has taken the place of the old grab, so the stored combination is registered
        // again before the failure is shown.
        registerCurrent();
        m_failure->setStatus(failureText(answer, combo), StatusLabel::Tone::Attention);
        m_failure->show();
        return;
    }
    m_context.setHotKey(combo);
    // Needed a second time: finish() already updated the button, but with the combination that was
    // stored before.
    showCombo();
}

void HotKeyRecorder::registerCurrent() {
    if (const std::optional<HotKeyCombo> combo = current())
        m_context.grabs.registerCombo(*combo);
    else
        m_context.grabs.unregister();
}

// A recorder that stayed active out of sight would go on swallowing the keys of the whole
// application.
void HotKeyRecorder::hideEvent(QHideEvent* event) {
    stop();
    QWidget::hideEvent(event);
}

QString HotKeyRecorder::failureText(GlobalHotKey::Registration registration, const HotKeyCombo& combo) {
    switch (registration) {
    case GlobalHotKey::Registration::Registered: return QString();
    case GlobalHotKey::Registration::Refused:
        return L("%@ hält schon ein anderes Programm. Das bisherige Kürzel bleibt.", combo.display());
    case GlobalHotKey::Registration::UnknownKey:
        return L("%@ gibt es auf dieser Tastatur nicht. Das bisherige Kürzel bleibt.", combo.display());
    case GlobalHotKey::Registration::Unavailable:
        return L("Diese Sitzung vergibt keine systemweiten Kürzel. Das bisherige Kürzel bleibt.");
    }
    // Reached only by a value outside the enum. Leaving `default` out of the switch lets the
    // compiler warn when a new answer has no text.
    return QString();
}

void HotKeyRecorder::showCombo() {
    const std::optional<HotKeyCombo> combo = current();
    if (m_recording)
        m_record->setText(L("Tasten drücken …"));
    else
        m_record->setText(combo ? combo->display() : L("Aufnehmen"));
    // Shown only when there is something to remove. It is hidden during a recording, so the stored
    // combination cannot be cleared halfway through.
    m_clear->setVisible(combo && !m_recording);
}

std::optional<HotKeyCombo> HotKeyRecorder::current() const {
    return m_context.hotKey();
}

}  // namespace kelto
