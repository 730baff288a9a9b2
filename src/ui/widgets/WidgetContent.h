#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

class QWidget;

namespace kelto {

struct WidgetContexts;

// The one bridge from a widget kind to the view that draws it: each kind has
// exactly one view type, whatever the size, drawing from its context.
namespace WidgetContent {

// A new view of `kind` at `size` (passed through as given, offered or not;
// callers fit it first), owned by `parent`. A kind without a context is
// drawn as its named tile.
QWidget* make(NotchWidget kind, WidgetSize size, const WidgetContexts& contexts, QWidget* parent = nullptr);

}  // namespace WidgetContent
}  // namespace kelto
