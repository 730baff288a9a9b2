#pragma once

#include "model/shell/OnboardingStep.h"

#include <QWidget>

class QLabel;

namespace kelto {

// The top of the onboarding window: the program's mark, the step's title
// and "Schritt n von 9". One element for a screen reader.
class OnboardingHeader : public QWidget {
    Q_OBJECT

public:
    explicit OnboardingHeader(QWidget* parent = nullptr);

    void showStep(OnboardingStep step);
    QString title() const;
    QString stepLine() const;

private:
    QLabel* m_title;
    QLabel* m_stepLine;
};

}  // namespace kelto
