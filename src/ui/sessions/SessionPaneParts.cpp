/*
 * Makes scroll areas and labels that paint no background of their own, so the surface behind them
 * shows through.
 */
#include "ui/sessions/SessionPaneParts.h"

#include "ui/kit/TextStyle.h"

#include <QLabel>
#include <QScrollArea>

namespace kelto::SessionPaneParts {

QScrollArea* scroll(QWidget* content, Qt::Orientation orientation, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(orientation == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setAttribute(Qt::WA_TranslucentBackground);
    area->viewport()->setAutoFillBackground(false);
    // The area owns the content from here on, so a caller may pass a widget without a parent.
    area->setWidget(content);
    // setWidget() gives the content a filled background.
    content->setAutoFillBackground(false);
    return area;
}

QLabel* label(const QString& text, qreal points, QFont::Weight weight, const QString& color, QWidget* parent) {
    auto* made = new QLabel(text, parent);
    made->setFont(TextStyle(points, weight).font(*made));
    made->setWordWrap(true);
    // The colour is pasted into a style sheet, so it must be in that notation, such as "orange" or
    // "rgba(255, 255, 255, 140)".
    made->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return made;
}

}  // namespace kelto::SessionPaneParts
