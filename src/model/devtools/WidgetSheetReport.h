#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetOffers.h"
#include "model/pages/WidgetSize.h"

#include <QSizeF>
#include <QString>

#include <functional>

namespace kelto {

// The widget sheet's text: every widget kind at every size, the room the
// page gives it against the room its view asks for, and whether the size is
// offered and fits. Developer output: its texts are not translated.
namespace WidgetSheetReport {

// A view fits when it asks for at most half a point more than the frame in
// each direction.
bool fits(const QSizeF& need, const QSizeF& frame);
QString verdict(bool offered, bool fits);
// One tab-separated line, ending with a line feed; whether the size is
// offered is read from `offers`.
QString line(const WidgetOffers& offers, NotchWidget widget, WidgetSize size, const QSizeF& need);
// The header, an empty line and one line per kind and size, kind by kind.
QString text(const WidgetOffers& offers, const std::function<QSizeF(NotchWidget, WidgetSize)>& need);

}  // namespace WidgetSheetReport
}  // namespace kelto
