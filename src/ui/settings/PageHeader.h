#pragma once

#include "model/settings/SettingsPage.h"

#include <QWidget>

namespace kelto {

// The head of a settings page: its symbol on a notch tile, its title and one
// sentence about it, standing on the window's ground above the page's
// sections. A screen reader meets it as one heading named by the title.
class PageHeader : public QWidget {
    Q_OBJECT

public:
    explicit PageHeader(SettingsPage page, QWidget* parent = nullptr);
};

}  // namespace kelto
