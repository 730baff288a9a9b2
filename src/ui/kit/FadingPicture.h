#pragma once

#include "ui/kit/MotionValue.h"
#include "ui/kit/TransitionSnapshot.h"

#include <QWidget>

namespace kelto {

class Animator;

// A picture of a widget as it was, laid over it and faded out, so that a
// change of what the widget shows (rows coming and going) fades from the
// old look to the new one instead of jumping. It takes no pointer events
// and goes away when it has faded.
class FadingPicture : public QWidget {
    Q_OBJECT

public:
    // Takes the picture of `host` now; call it before `host` changes. A
    // picture still fading over `host` is replaced.
    static void over(QWidget& host, Animator& animator, const Motion& motion);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FadingPicture(QWidget& host, Animator& animator);

    TransitionSnapshot m_picture;
    MotionValue m_faded;
};

}  // namespace kelto
