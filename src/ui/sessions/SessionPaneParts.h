#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace kelto {

// The plain pieces the mirror pane's faces are built of.
namespace SessionPaneParts {

// A frameless scroll area over `content` that lets the card's ground show
// through; it scrolls only along `orientation`.
QScrollArea* scroll(QWidget* content, Qt::Orientation orientation, QWidget* parent);
// A wrapping text at `points` (the notch's points: one per logical pixel), on a
// see-through ground in `color` (a style sheet colour).
QLabel* label(const QString& text, qreal points, QFont::Weight weight, const QString& color, QWidget* parent);

}  // namespace SessionPaneParts
}  // namespace kelto
