/*
 * Ties a widget's keyboard focus to the card's typing state, through a signal connection in one
 * direction and focusChanged() in the other.
 */
#include "ui/kit/TypingField.h"

#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"

#include <QWidget>

namespace kelto {

TypingField::TypingField(QWidget& field, NotchChrome* chrome, std::function<void()> releaseKeyboard,
                         QObject* parent)
    : QObject(parent), m_field(field), m_chrome(chrome), m_releaseKeyboard(std::move(releaseKeyboard)) {
    if (chrome)
        connect(&chrome->card(), &NotchCardState::typingChanged, this, [this](bool typing) {
            if (!typing)
                m_field.clearFocus();
        });
}

void TypingField::focusChanged(bool focused) {
    // Losing the focus leaves the typing state as it was; within this class only escape() clears
    // it.
    if (focused && m_chrome)
        m_chrome->card().setTyping(true);
}

void TypingField::escape() {
    m_field.clearFocus();
    // Tested at each use, because the guarded pointer turns null once the chrome is destroyed.
    if (m_chrome)
        m_chrome->card().setTyping(false);
    if (m_releaseKeyboard)
        m_releaseKeyboard();
}

}  // namespace kelto
