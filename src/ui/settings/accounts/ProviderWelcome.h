#pragma once

#include <QWidget>

namespace kelto {

// What the providers page says while no provider is on: what the program
// does with an AI provider, in three points, and where to pick one.
class ProviderWelcome : public QWidget {
    Q_OBJECT

public:
    explicit ProviderWelcome(QWidget* parent = nullptr);
};

}  // namespace kelto
