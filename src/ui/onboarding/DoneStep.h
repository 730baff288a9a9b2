#pragma once

#include <QWidget>

namespace kelto {

// The last step: how to open the notch, and where the setup is found again.
class DoneStep : public QWidget {
    Q_OBJECT

public:
    explicit DoneStep(QWidget* parent = nullptr);
};

}  // namespace kelto
