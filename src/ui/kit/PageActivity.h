#pragma once

class QWidget;

namespace kelto {

// Whether a page of the open card is the one being shown. A page widget
// carries the flag; the views inside it read the nearest page's flag, and a
// view inside no page counts as shown.
namespace PageActivity {

// Marks `page` shown or not and lets the WhileShowing views inside it follow.
void set(QWidget& page, bool active);
// Whether the page enclosing `view` (or `view` itself when it is a page) is
// shown; true outside any page.
bool isActive(const QWidget& view);

}  // namespace PageActivity
}  // namespace kelto
