#pragma once

#include <QWidget>

namespace kelto {

// One point of a list: a symbol in the secondary colour, 20 points wide,
// and the text beside it.
class OnboardingPoint : public QWidget {
    Q_OBJECT

public:
    OnboardingPoint(const QString& text, const QString& symbol, QWidget* parent = nullptr);
};

}  // namespace kelto
