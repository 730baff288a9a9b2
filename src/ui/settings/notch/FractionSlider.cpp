/*
 * Maps a whole-number slider onto the range from `lowest` to `highest` and back. The position is
 * the only state: fraction() is computed from it, and showPercent writes the label from
 * fraction(). Moving the slider announces the value, while setFraction stays silent, so code that
 * follows `moved` can write values back without a loop.
 */
#include "ui/settings/notch/FractionSlider.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

// The slider's positions: fine enough to move without visible steps.
constexpr int fractionSliderSteps = 700;
constexpr int fractionTitleWidth = 60;
constexpr int fractionPercentWidth = 44;

}  // namespace

FractionSlider::FractionSlider(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* name = new QLabel(title, this);
    name->setTextFormat(Qt::PlainText);
    name->setFixedWidth(fractionTitleWidth);
    m_slider = new QSlider(Qt::Horizontal, this);
    // One position is 0.7 / 700 = 0.001, so 0.3 sits at 0 and 1.0 at 700.
    m_slider->setRange(0, fractionSliderSteps);
    m_slider->setAccessibleName(title);
    m_percent = new QLabel(this);
    m_percent->setFont(TextRole::callout.withMonospacedDigits().font(*m_percent));
    m_percent->setForegroundRole(QPalette::PlaceholderText);
    m_percent->setFixedWidth(fractionPercentWidth);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    layout->addWidget(name);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_percent);
    connect(m_slider, &QSlider::valueChanged, this, [this] {
        // The text is updated first, so a receiver of `moved` already finds the new percentText().
        showPercent();
        Q_EMIT moved(fraction());
    });
    showPercent();
}

void FractionSlider::setFraction(double fraction) {
    // NaN and infinities become `highest`, since clamp gives no usable result for NaN.
    const double kept = std::isfinite(fraction) ? std::clamp(fraction, lowest, highest) : highest;
    const QSignalBlocker quiet(m_slider);
    // Rounds to the nearest position: 0.65 gives 0.35 / 0.7 * 700 = 350.
    m_slider->setValue(int(std::lround((kept - lowest) / (highest - lowest) * fractionSliderSteps)));
    // Needed by hand, as the blocked signal would have done it.
    showPercent();
}

double FractionSlider::fraction() const {
    return lowest + (highest - lowest) * m_slider->value() / fractionSliderSteps;
}

QString FractionSlider::percentText() const { return m_percent->text(); }

void FractionSlider::showPercent() {
    const QString percent = L("%lld", qint64(std::lround(fraction() * 100))) + QStringLiteral(" %");
    m_percent->setText(percent);
    m_slider->setAccessibleDescription(percent);
}

}  // namespace kelto
