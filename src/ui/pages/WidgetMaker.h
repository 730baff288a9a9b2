#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <functional>

class QWidget;

namespace kelto {

// Makes the view of a widget kind at a size, as a child of `parent`.
using WidgetMaker = std::function<QWidget*(NotchWidget kind, WidgetSize size, QWidget* parent)>;

}  // namespace kelto
