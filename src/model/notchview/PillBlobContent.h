#pragma once

#include "model/pages/NotchPage.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetOffers.h"

#include <QList>
#include <QString>

namespace kelto {

// What the small bubble beside the tab pill lists for a page: the symbols of
// the page's further widgets, those its pill item does not already show.
namespace PillBlobContent {

// At most this many symbols are drawn; the rest are counted ("+2").
inline constexpr int shownSymbols = 3;
inline constexpr qreal height = 22;

// The widgets to list for the first page with `id`: nothing for a page with
// fewer than two widgets (or no such page); otherwise its widgets in reading
// order, without the first, whose symbol its item shows, unless it is the
// first page, whose item shows the house.
QList<NotchWidget> widgets(const WidgetOffers& offers, const QList<NotchPage>& pages, const QString& id);
// The bubble's width for `count` widgets: 16 points a symbol and 14 more,
// and 80 points once some are counted instead of drawn.
qreal width(qsizetype count);

}  // namespace PillBlobContent
}  // namespace kelto
