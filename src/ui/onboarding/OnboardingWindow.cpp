#include "ui/onboarding/OnboardingWindow.h"

#include "core/Localization.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

OnboardingWindow::OnboardingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(L("kelto einrichten"));
    setFixedSize(580, 560);

    auto* later = new QPushButton(L("Einrichtung später"), this);
    later->setObjectName(QStringLiteral("later"));
    auto* finish = new QPushButton(L("Zur Notch"), this);
    finish->setObjectName(QStringLiteral("finish"));
    finish->setDefault(true);
    connect(later, &QPushButton::clicked, this, [this] {
        Q_EMIT postponed();
        close();
    });
    connect(finish, &QPushButton::clicked, this, [this] {
        Q_EMIT finished();
        close();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(later);
    buttons->addStretch(1);
    buttons->addWidget(finish);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void OnboardingWindow::closeEvent(QCloseEvent* event) {
    Q_EMIT closing();
    QWidget::closeEvent(event);
}

}  // namespace kelto
