#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

class QWidget;

namespace kelto {

struct WidgetServices;

// The one bridge from a widget kind to the view that draws it: each kind has
// exactly one view type, whatever the size, drawing from the shared stores.
namespace WidgetContent {

// A new view of `kind` at `size` (passed through as given, offered or not;
// callers fit it first), owned by `parent`. A kind whose own view does not
// exist yet is drawn as its named tile.
QWidget* make(NotchWidget kind, WidgetSize size, const WidgetServices& services, QWidget* parent = nullptr);

}  // namespace WidgetContent
}  // namespace kelto
