#pragma once

class QWidget;

namespace kelto {

// Takes a view off screen now and deletes it once the event loop comes
// back: the view may be the button whose click led here.
void retire(QWidget* view);

}  // namespace kelto
