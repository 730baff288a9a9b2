#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace kelto {

class NotchChrome;

// The rule every text field of the notch follows: gaining the focus sets
// the card's typing state, the state turning false elsewhere drops the
// focus, and Escape drops the focus, clears the state and hands the
// keyboard back. `chrome` may be null (the field then only drops its focus
// on Escape) and may go before the field.
class TypingField : public QObject {
    Q_OBJECT

public:
    TypingField(QWidget& field, NotchChrome* chrome, std::function<void()> releaseKeyboard, QObject* parent);

    // The field gained or lost the focus.
    void focusChanged(bool focused);
    // Escape in the field.
    void escape();

private:
    QWidget& m_field;
    QPointer<NotchChrome> m_chrome;
    std::function<void()> m_releaseKeyboard;
};

}  // namespace kelto
