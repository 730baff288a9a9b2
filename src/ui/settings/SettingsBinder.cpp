#include "ui/settings/SettingsBinder.h"

#include "ui/settings/SegmentedChoice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelto {

namespace {

// An integer control's end for a range end: the end itself while it fits.
int integerEnd(double end, int unbounded) {
    if (!std::isfinite(end))
        return unbounded;
    return int(std::clamp(end, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

template <class Control>
void takeIntegerRange(Control* control, SettingRange range) {
    control->setRange(integerEnd(range.low, control->minimum()), integerEnd(range.high, control->maximum()));
}

}  // namespace

SettingsBinder::SettingsBinder(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {}

template <class Control, class Show>
void SettingsBinder::follow(Control* control, const SettingKey& key, Show show) {
    m_bound.append(&key);
    const auto showQuietly = [control, show] {
        const QSignalBlocker quiet(control);
        show();
    };
    showQuietly();
    key.watch(m_defaults, control, showQuietly);
}

void SettingsBinder::bind(QAbstractButton* button, const Setting<bool>& setting) {
    follow(button, setting, [this, button, &setting] { button->setChecked(setting.value(m_defaults)); });
    connect(button, &QAbstractButton::toggled, this, [this, &setting](bool on) { setting.set(m_defaults, on); });
}

void SettingsBinder::bind(QSpinBox* box, const Setting<qint64>& setting) {
    takeIntegerRange(box, setting.range());
    follow(box, setting, [this, box, &setting] { box->setValue(int(setting.value(m_defaults))); });
    connect(box, &QSpinBox::valueChanged, this, [this, &setting](int value) { setting.set(m_defaults, value); });
}

void SettingsBinder::bind(QSlider* slider, const Setting<qint64>& setting) {
    takeIntegerRange(slider, setting.range());
    follow(slider, setting, [this, slider, &setting] { slider->setValue(int(setting.value(m_defaults))); });
    connect(slider, &QSlider::valueChanged, this, [this, &setting](int value) { setting.set(m_defaults, value); });
}

void SettingsBinder::bind(QDoubleSpinBox* box, const Setting<double>& setting) {
    const SettingRange range = setting.range();
    box->setRange(std::isfinite(range.low) ? range.low : box->minimum(),
                  std::isfinite(range.high) ? range.high : box->maximum());
    follow(box, setting, [this, box, &setting] { box->setValue(setting.value(m_defaults)); });
    connect(box, &QDoubleSpinBox::valueChanged, this,
            [this, &setting](double value) { setting.set(m_defaults, value); });
}

void SettingsBinder::bind(QLineEdit* field, const Setting<QString>& setting) {
    // Setting the same text again would move the cursor of the one typing.
    follow(field, setting, [this, field, &setting] {
        if (const QString text = setting.value(m_defaults); text != field->text())
            field->setText(text);
    });
    connect(field, &QLineEdit::textEdited, this, [this, &setting](const QString& text) { setting.set(m_defaults, text); });
}

void SettingsBinder::bind(QComboBox* box, const Setting<QString>& setting, Unknown unknown) {
    follow(box, setting, [this, box, &setting, unknown] {
        const int index = box->findData(setting.value(m_defaults));
        box->setCurrentIndex(index >= 0 || unknown == Unknown::ShowsNone ? index : box->findData(setting.fallback()));
    });
    connect(box, &QComboBox::activated, this,
            [this, box, &setting](int index) { setting.set(m_defaults, box->itemData(index).toString()); });
}

// Items are compared by value, not by the variant's type: a whole number
// read back from the file may come as either.
template <class T>
void SettingsBinder::bindNumberChoice(QComboBox* box, const Setting<T>& setting) {
    follow(box, setting, [this, box, &setting] {
        const T stored = setting.value(m_defaults);
        int found = -1;
        for (int index = 0; index < box->count() && found < 0; ++index) {
            if (box->itemData(index).value<T>() == stored)
                found = index;
        }
        box->setCurrentIndex(found);
    });
    connect(box, &QComboBox::activated, this,
            [this, box, &setting](int index) { setting.set(m_defaults, box->itemData(index).value<T>()); });
}

void SettingsBinder::bind(QComboBox* box, const Setting<double>& setting) { bindNumberChoice(box, setting); }

void SettingsBinder::bind(QComboBox* box, const Setting<qint64>& setting) { bindNumberChoice(box, setting); }

void SettingsBinder::bind(QSlider* slider, const Setting<double>& setting, double step) {
    const SettingRange range = setting.range();
    slider->setRange(0, int(std::lround((range.high - range.low) / step)));
    slider->setSingleStep(1);
    slider->setPageStep(1);
    follow(slider, setting, [this, slider, &setting, range, step] {
        slider->setValue(int(std::lround((setting.value(m_defaults) - range.low) / step)));
    });
    connect(slider, &QSlider::valueChanged, this,
            [this, &setting, range, step](int value) { setting.set(m_defaults, range.low + value * step); });
}

void SettingsBinder::bind(SegmentedChoice* choice, const Setting<QString>& setting) {
    follow(choice, setting, [this, choice, &setting] {
        const QString stored = setting.value(m_defaults);
        choice->setValue(choice->segment(stored) ? stored : setting.fallback());
    });
    connect(choice, &SegmentedChoice::chosen, this,
            [this, &setting](const QVariant& value) { setting.set(m_defaults, value.toString()); });
}

void SettingsBinder::resetToDefaults() {
    for (const SettingKey* key : std::as_const(m_bound))
        key->remove(m_defaults);
}

}  // namespace kelto
