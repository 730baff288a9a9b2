#pragma once

#include <QWidget>

namespace kelto {

// The first-launch window. It ends by finishing ("Zur Notch"), by putting
// the setup off ("Einrichtung später") or by its close button.
class OnboardingWindow : public QWidget {
    Q_OBJECT

public:
    explicit OnboardingWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void finished();
    void postponed();
    // The window is closing, by any of the ways above or its close button.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kelto
