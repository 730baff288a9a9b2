#pragma once

#include <QWidget>

namespace kelto {

// The first step: what the program shows, and that the user decides about
// every access.
class WelcomeStep : public QWidget {
    Q_OBJECT

public:
    explicit WelcomeStep(QWidget* parent = nullptr);
};

}  // namespace kelto
