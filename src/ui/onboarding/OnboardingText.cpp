/*
 * Makes the text and symbol labels; both kinds of text go through styled(), which sets up the
 * label it is given and returns it.
 */
#include "ui/onboarding/OnboardingText.h"

#include "ui/kit/SymbolFont.h"
#include "ui/settings/Note.h"

#include <QLabel>
#include <QPixmap>

namespace kelto::OnboardingText {

namespace {
QLabel* styled(QLabel* label, const TextStyle& style) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.font(*label));
    return label;
}
}  // namespace

QLabel* primary(const QString& text, const TextStyle& style, QWidget* parent) {
    return styled(new QLabel(text, parent), style);
}

QLabel* secondary(const QString& text, const TextStyle& style, QWidget* parent) {
    return styled(new Note(text, parent), style);
}

QLabel* symbol(const QString& name, int side, QWidget* parent) {
    auto* label = new QLabel(parent);
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
    // The symbol is drawn at four fifths of the label's width, in whole numbers: a side of 20
    // gives 16, and 18 gives 14.
    QPixmap picture = QPixmap::fromImage(SymbolFont::image(
        name, side * 4 / 5, label->palette().color(QPalette::PlaceholderText), ratio));
    // Without the ratio a 32-pixel picture would take 32 points on a 2x screen instead of 16.
    picture.setDevicePixelRatio(ratio);
    label->setPixmap(picture);
    label->setFixedWidth(side);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace kelto::OnboardingText
