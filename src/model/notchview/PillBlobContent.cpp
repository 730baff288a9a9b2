/*
 * Picks the widgets of one page that the bubble lists, and derives the bubble's width from their
 * count.
 */
#include "model/notchview/PillBlobContent.h"

namespace kelto::PillBlobContent {

QList<NotchWidget> widgets(const WidgetOffers& offers, const QList<NotchPage>& pages, const QString& id) {
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const NotchPage& page = pages.at(index);
        if (page.id != id)
            continue;
        if (page.widgets.size() < 2)
            return {};
        QList<NotchWidget> listed = page.readingOrder(offers);
        if (index > 0)
            listed.removeFirst();
        return listed;
    }
    return {};
}

// Three widgets give 16 * 3 + 14 = 62; four or more give 80.
qreal width(qsizetype count) { return count <= shownSymbols ? 16 * qreal(count) + 14 : 80; }

}  // namespace kelto::PillBlobContent
