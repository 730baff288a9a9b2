#pragma once

#include <QColor>
#include <QList>

namespace kelto {

// The colours the notch's views draw with. The notch is always dark, so its
// primary colour is white; views tone it down with an opacity instead of
// mixing greys.
namespace Ink {

// White at `opacity` (0 to 1).
QColor white(qreal opacity);
// Black at `opacity`: the notch's own ground, and the shades and plates laid
// over it.
QColor black(qreal opacity = 1);
// The primary colour of the dark appearance at `opacity`.
QColor primary(qreal opacity);
// The desktop's signal colours of the dark appearance.
QColor orange();
QColor green();
QColor red();
QColor purple();
// The desktop's accent blue: switches that are on, links, the buttons that
// confirm, and what waits for the user.
QColor blue(qreal opacity = 1);
// The indigo of do-not-disturb.
QColor focusIndigo();
// The deep red of the page editor's refusals and removals at `opacity`.
QColor arrangeRed(qreal opacity);
// The warm yellow of the sun in weather and sun-time symbols.
QColor yellow();
// The light blue disc that marks today in a month.
QColor today();
// The green of the button that joins an online meeting.
QColor join();

// What a colour says.
// Close to a limit: an allowance used from the warning share on.
QColor warning();
// Used up, over the limit or broken.
QColor negative();
// Done and well: a finished session, an offered size.
QColor positive();
// A line of a transcript or a reply that reports a problem.
QColor problem();
// A task that failed.
QColor failed();
// A tool's call in a transcript.
QColor tool();
// The mark of Claude sessions.
QColor claude();
// The music player's own green.
QColor player();
// A plain grey control on the notch, opaque.
QColor control();
// A control's plate that is not chosen, opaque.
QColor unchosen();
// The tint of the glass materials at `opacity`.
QColor glass(qreal opacity);
// The three colours, top-left to bottom-right, of the backdrop behind the
// miniature cards that show the designs.
QList<QColor> designBackdrop();

}  // namespace Ink
}  // namespace kelto
