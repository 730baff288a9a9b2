#pragma once

#include "model/pages/NotchPage.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class ArrangeTargets;

// Named elements of the open card, for a script: the centre of the frame
// that a view reported, in the panel window's content (top left, y down).
//   w WIDGET, grip WIDGET      a widget's tile or resize grip on the page on show
//   seam LEFT RIGHT            the seam handle between two widgets (also LEFT,RIGHT)
//   page N                     the pill of the N-th stored page, from 1
//   slot PLACE, slotgrip PLACE a side slot or its size grip
// Names are raw names, letter case included. Anything that names nothing,
// or a frame never reported, gives none.
std::optional<QPointF> scriptTarget(const QStringList& words, const ArrangeTargets& targets,
                                    const QString& currentPage, const QList<NotchPage>& pages);

}  // namespace kelto
