#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

namespace kelto {

// The provider step: a check box for each built-in provider of the
// catalogue, and the other services listed under a fold. The boxes change
// only the flow's choice; the roster is written when the step is left.
class AppDirectory;

class ChooseStep : public QWidget {
    Q_OBJECT

public:
    ChooseStep(const OnboardingContext& context, QWidget* parent = nullptr);

private:
    QWidget* makeOthers(const AppDirectory* apps);
};

}  // namespace kelto
