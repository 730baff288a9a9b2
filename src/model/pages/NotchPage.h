#pragma once

#include "model/pages/GridSpot.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "model/pages/WidgetOffers.h"
#include "model/pages/WidgetSize.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// One page of the open card: its widgets in list order, the sizes that differ
// from a widget's default and its widgets' spots on the page grid.
struct NotchPage {
    QString id;
    QList<NotchWidget> widgets;
    // Only sizes the widget offers and that differ from its default size.
    QHash<NotchWidget, WidgetSize> sizes;
    // The top-left cell of each widget; a page from the store holds the
    // resolved spot of every widget on it.
    QHash<NotchWidget, GridSpot> spots;

    NotchPage() = default;
    // A page whose widgets all have their default sizes and no stored spots.
    NotchPage(QString id, QList<NotchWidget> widgets);
    // Keeps only the sizes that trimmed() keeps under `offers` and the spots
    // of widgets on the page.
    NotchPage(QString id, QList<NotchWidget> widgets, const QHash<NotchWidget, WidgetSize>& sizes,
              const QHash<NotchWidget, GridSpot>& spots, const WidgetOffers& offers);

    bool operator==(const NotchPage&) const = default;

    // The widgets in reading order: by row, then column, of their resolved
    // spots; a widget that found no room keeps its place in the list.
    QList<NotchWidget> readingOrder(const WidgetOffers& offers) const;
    // The layout that the widgets' sizes and stored spots resolve to.
    PageGrid::Resolved resolved(const WidgetOffers& offers) const;

    // Every listed widget's size: its entry when the widget offers it, else
    // its default size.
    static PageGrid::Sizes allSizes(const WidgetOffers& offers, const QList<NotchWidget>& widgets,
                                    const PageGrid::Sizes& sizes);
    // The entries of listed widgets that the widget offers and that are not
    // its default size.
    static PageGrid::Sizes trimmed(const WidgetOffers& offers, const PageGrid::Sizes& sizes,
                                   const QList<NotchWidget>& widgets);
    // The extra height in points the open card needs for these widgets: −26
    // when all of them sit in the top row at one-row sizes, otherwise 44 or,
    // for a wide shelf, clipboard or chat, that widget's taller body. Without
    // a layout the widgets are placed afresh.
    static qreal extra(const WidgetOffers& offers, const QList<NotchWidget>& widgets, const PageGrid::Sizes& sizes,
                       const std::optional<PageGrid::Layout>& layout = std::nullopt);

    // The stored form: {"id": …, "widgets": [names], "sizes": {name: size},
    // "spots": {name: [column, row]}}, sizes and spots only when not empty.
    QJsonObject toJson() const;
    // A page from its stored form; none without an "id" text or a "widgets"
    // array of texts. Unknown names are skipped; unusable "sizes" or "spots"
    // count as empty.
    static std::optional<NotchPage> fromJson(const WidgetOffers& offers, const QJsonValue& value);
};

}  // namespace kelto
