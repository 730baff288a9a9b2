#pragma once

#include "ui/kit/TextStyle.h"

#include <QString>

class QLabel;
class QWidget;

namespace kelto {

// The texts of the onboarding's steps: plain text that wraps over as many
// lines as it needs, in the window's palette.
namespace OnboardingText {

// In the window's text colour.
QLabel* primary(const QString& text, const TextStyle& style, QWidget* parent);
// In the secondary colour.
QLabel* secondary(const QString& text, const TextStyle& style, QWidget* parent);
// A symbol of the program, in the secondary colour, `side` points wide.
QLabel* symbol(const QString& name, int side, QWidget* parent);

}  // namespace OnboardingText
}  // namespace kelto
