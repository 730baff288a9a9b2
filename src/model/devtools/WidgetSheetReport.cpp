/*
 * Builds the widget sheet's text. text() walks every kind and size, asks the caller's `need` for
 * the view's room once per pair, and line() sets it against the page's frame and the offer to
 * reach a verdict.
 */
#include "model/devtools/WidgetSheetReport.h"

#include "model/pages/WidgetFrame.h"

#include <cmath>

namespace kelto::WidgetSheetReport {

namespace {

constexpr qreal widgetSheetSlack = 0.5;

// Whole points, halves away from zero.
QString dimensions(const QSizeF& size) {
    // Rounded for reading only; fits() compares the unrounded sizes. Against a frame 100 wide, a
    // need of 100.5 prints as 101 and still fits, while 100.6 prints as 101 and does not.
    return QString::number(std::lround(size.width())) + u'\u00D7' + QString::number(std::lround(size.height()));
}

}  // namespace

bool fits(const QSizeF& need, const QSizeF& frame) {
    return need.width() <= frame.width() + widgetSheetSlack && need.height() <= frame.height() + widgetSheetSlack;
}

// Capitals mark the one combination that stands out in the list: a size that is offered although
// its view asks for more room than the frame gives.
QString verdict(bool offered, bool fits) {
    if (offered)
        return fits ? QStringLiteral("angeboten, passt") : QStringLiteral("ANGEBOTEN, PASST NICHT");
    return fits ? QStringLiteral("nicht angeboten") : QStringLiteral("nicht angeboten (passt nicht)");
}

// Columns: kind, size, frame, need, verdict.
QString line(const WidgetOffers& offers, NotchWidget widget, WidgetSize size, const QSizeF& need) {
    const QSizeF frame = WidgetFrame::size(widget, size);
    return toRaw(widget) + u'\t' + toRaw(size) + u'\t' + dimensions(frame) + u'\t' + dimensions(need) + u'\t' +
           verdict(offers.includes(widget, size), fits(need, frame)) + u'\n';
}

QString text(const WidgetOffers& offers, const std::function<QSizeF(NotchWidget, WidgetSize)>& need) {
    QString report = QStringLiteral("Widget \u00D7 Gr\u00F6\u00DFe \u2014 Rahmen / Bedarf (Breite \u00D7 H\u00F6he) "
                                    "\u2014 Ergebnis\n\n");
    for (const NotchWidget widget : allCases<NotchWidget>()) {
        for (const WidgetSize size : allCases<WidgetSize>())
            report += line(offers, widget, size, need(widget, size));
    }
    return report;
}

}  // namespace kelto::WidgetSheetReport
