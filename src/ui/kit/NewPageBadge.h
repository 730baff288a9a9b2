#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace kelto {

// The capsule over a widget lifted onto the new-page target: "Neue Seite"
// when dropping it there would open a page with it, otherwise a red refusal
// that says why: every page is taken, or the widget is alone on its page
// already. Sized to its content; it neither stretches nor cuts its text.
namespace NewPageBadge {

inline constexpr qreal height = 22;
// How far the badge stands above the lifted item's top edge.
inline constexpr qreal rise = 12;

// `draftWidgets`: how many widgets the page under edit holds.
QString title(bool accepts, int draftWidgets);
QString accessibleText(bool accepts);
QSizeF size(bool accepts, int draftWidgets, const QPaintDevice& device);
// The badge's frame over a lifted item at `item`: centred across it, its top
// 12 above the item's top.
QRectF frame(const QRectF& item, bool accepts, int draftWidgets, const QPaintDevice& device);
void paint(QPainter& painter, const QRectF& frame, bool accepts, int draftWidgets);

}  // namespace NewPageBadge
}  // namespace kelto
