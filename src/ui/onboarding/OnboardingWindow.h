#pragma once

#include "model/shell/OnboardingStep.h"
#include "ui/onboarding/OnboardingServices.h"

#include <QWidget>

class QPushButton;
class QScrollArea;

namespace kelto {

class AccessibilityTrust;
class OnboardingFlow;
class OnboardingHeader;

// The first-launch window, 580 × 560: a header with the step's title, the
// step's content in a scroll area and a footer with "Zurück", "Einrichtung
// später", "Überspringen" and "Weiter" (Return). It ends by finishing ("Zur
// Notch"), by putting the setup off ("Einrichtung später") or by closing
// (its close button, Escape, Ctrl+W). The window is kept; each showing
// starts again at the first step with the roster's providers checked, in
// the middle of the screen.
class OnboardingWindow : public QWidget {
    Q_OBJECT

public:
    // The steps draw from `services`, whose stores outlive the window.
    explicit OnboardingWindow(const OnboardingServices& services, QWidget* parent = nullptr);
    ~OnboardingWindow() override;

    // A fresh flow at the first step, with the permission states read anew.
    void restart();
    OnboardingFlow& flow() const { return *m_flow; }
    // The content of the step shown.
    QWidget* stepView() const;

Q_SIGNALS:
    void finished();
    void postponed();
    // The window is closing, by any of the ways above or its close button.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeFooter();
    QWidget* makeStepView(OnboardingStep step);
    void showStep(OnboardingStep step);
    void refreshPermissions();
    void pressReturn();

    const OnboardingServices m_services;
    AccessibilityTrust* m_trust;
    OnboardingFlow* m_flow = nullptr;
    OnboardingHeader* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_later = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_next = nullptr;
};

}  // namespace kelto
