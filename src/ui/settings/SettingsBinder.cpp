/*
 * Binds each control to a set of closures that read, write, reset and name a value, so the rest of
 * the code never needs to know what keeps it. Every bind() overload ends in add(), which records
 * the binding, connects the control's change signal and shows the value. A user's change runs
 * through store(), which writes and then shows again; a change from elsewhere reaches show()
 * through a watch on the key. The first readings taken along the way are what hasChanged()
 * compares against.
 */
#include "ui/settings/SettingsBinder.h"

#include "ui/settings/SegmentedChoice.h"

#include <QComboBox>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelto {

namespace {

// An integer control's end for a range end: the end itself while it fits.
int integerEnd(double end, int unbounded) {
    // An infinite or NaN end leaves the control's own end in place.
    if (!std::isfinite(end))
        return unbounded;
    // Clamping happens while the number is still a double, because casting one outside int's range
    // is undefined: 1e12 becomes 2147483647. The cast drops fractions, so 0.5 becomes 0.
    return int(std::clamp(end, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// Whether a choice has an item or a segment for `value`; any other control
// can show any value. Items are compared by value, not by the variant's
// type: a whole number read back from the file may come as either.
int choiceIndex(const QComboBox& box, const QVariant& value) {
    for (int index = 0; index < box.count(); ++index) {
        if (QVariant::compare(box.itemData(index), value) == QPartialOrdering::Equivalent)
            return index;
    }
    return -1;
}

bool offers(const QWidget& control, const QVariant& value) {
    if (const auto* box = qobject_cast<const QComboBox*>(&control))
        return choiceIndex(*box, value) >= 0;
    if (const auto* choice = qobject_cast<const SegmentedChoice*>(&control))
        return choice->segment(value) != nullptr;
    return true;
}


// Setting the same value again would move the cursor of the one typing.
void showValue(QWidget& control, const QVariant& value) {
    if (auto* box = qobject_cast<QComboBox*>(&control)) {
        // With no matching item the index is -1, which leaves the box with nothing selected.
        box->setCurrentIndex(choiceIndex(*box, value));
        return;
    }
    const QMetaProperty property = control.metaObject()->userProperty();
    if (property.read(&control) != value)
        property.write(&control, value);
}


}  // namespace

SettingsBinder::SettingsBinder(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults) {}

void SettingsBinder::bind(QWidget* control, const Setting<QString>& setting, Unknown unknown) {
    Value value{[this, &setting] { return QVariant(setting.value(m_defaults)); },
                [this, &setting](const QVariant& chosen) { setting.set(m_defaults, chosen.toString()); },
                [&setting] { return QVariant(setting.fallback()); },
                [this, &setting] { setting.remove(m_defaults); },
                [&setting] { return setting.name(); }};
    add(control, std::move(value), unknown, following(setting));
}

void SettingsBinder::bind(QSlider* slider, const Setting<double>& setting, double step) {
    const SettingRange range = setting.range();
    // The slider counts steps, not values: a range of 0.5 to 2.0 in steps of 0.25 gives positions
    // 0 to 6, and position 3 stands for 1.25. Rounding keeps a quotient such as 2.9999 from losing
    // a step. The range must be set before bind(), which shows the value at once and would have it
    // cut to the slider's old range.
    slider->setRange(0, int(std::lround((range.high - range.low) / step)));
    slider->setSingleStep(1);
    slider->setPageStep(1);
    bind<double>(slider, setting, [range, step](const double& value) {
        return QVariant(int(std::lround((value - range.low) / step)));
    }, [range, step](const QVariant& chosen) { return range.low + chosen.toInt() * step; });
}

void SettingsBinder::bind(QWidget* control, Value value, Unknown unknown) {
    add(control, std::move(value), unknown, {});
}

void SettingsBinder::bind(QWidget* control, const SettingKey& key, Value value) {
    // Replaces any reset and key the caller supplied; read, write and fallback stay the caller's.
    value.reset = [this, &key] { key.remove(m_defaults); };
    value.key = [&key] { return key.name(); };
    add(control, std::move(value), Unknown::ShowsNone, following(key));
}

void SettingsBinder::add(QWidget* control, Value value, Unknown unknown, const Follow& follow) {
    auto binding = std::make_shared<Binding>(Binding{control, std::move(value), unknown});
    m_bindings.append(binding);
    // The binding is found by its own address, since its QPointer to the control is already null
    // when destroyed() is emitted. The address is only compared, never followed.
    connect(control, &QObject::destroyed, this, [this, gone = binding.get()] {
        m_bindings.removeIf([gone](const std::shared_ptr<Binding>& each) { return each.get() == gone; });
    });
    // A choice box stores the item the user picks, not what its items do
    // when they change; any other control what its user property announces.
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        connect(box, &QComboBox::activated, this,
                [this, box, weak = std::weak_ptr<Binding>(binding)](int index) {
                    if (const std::shared_ptr<Binding> chosen = weak.lock())
                        store(*chosen, box->itemData(index));
                });
    } else {
        // The signal is known only at run time, so the slot is looked up by its name as text;
        // renaming controlChanged() must change that text too. The slot takes no arguments and
        // therefore fits a change signal of any type.
        const QMetaMethod signal = control->metaObject()->userProperty().notifySignal();
        Q_ASSERT_X(signal.isValid(), "SettingsBinder", "a bound control needs a user property with a change signal");
        connect(control, signal, this, metaObject()->method(metaObject()->indexOfSlot("controlChanged()")));
    }
    show(*binding);
    keepFirstReading(*binding);
    if (follow) {
        follow(control, [this, weak = std::weak_ptr<Binding>(binding)] {
            if (const std::shared_ptr<Binding> shown = weak.lock())
                show(*shown);
        });
    }
}

void SettingsBinder::show(Binding& binding) {
    QWidget* control = binding.control;
    if (!control)
        return;
    QVariant value = binding.value.read();
    // Only the display falls back here; the stored value is not touched.
    if (!offers(*control, value) && binding.unknown == Unknown::ShowsDefault && binding.value.fallback)
        value = binding.value.fallback();
    // Without the block, writing the property would come back through controlChanged() and store
    // what was merely shown. Other listeners to the control hear nothing either.
    const QSignalBlocker quiet(control);
    showValue(*control, value);
}

void SettingsBinder::controlChanged() {
    const auto found = std::find_if(m_bindings.cbegin(), m_bindings.cend(),
                                    [control = sender()](const auto& each) { return each->control == control; });
    if (found == m_bindings.cend())
        return;
    // Holding a share keeps the binding alive through store(), even if writing the value destroys
    // the control and drops the list's entry.
    const std::shared_ptr<Binding> binding = *found;
    store(*binding, binding->control->metaObject()->userProperty().read(binding->control));
}

void SettingsBinder::store(Binding& binding, const QVariant& chosen) {
    // An item without data yields an invalid variant, and picking it stores nothing.
    if (!chosen.isValid())
        return;
    // A family's member may have changed since the last reading, so the key can be new here; its
    // old value has to be recorded before the write replaces it.
    keepFirstReading(binding);
    binding.value.write(chosen);
    // What keeps the value may have taken it otherwise (a login entry that
    // could not be written).
    show(binding);
}

void SettingsBinder::follow(std::initializer_list<const SettingKey*> keys, const QObject* receiver,
                            std::function<void()> show) {
    for (const SettingKey* key : keys)
        key->watch(m_defaults, receiver, show);
    show();
}

void SettingsBinder::follow(std::initializer_list<const SettingFamilyKey*> families, const QObject* receiver,
                            std::function<void()> show) {
    for (const SettingFamilyKey* family : families)
        family->watch(m_defaults, receiver, [show](const QString&) { show(); });
    show();
}

void SettingsBinder::refresh() {
    for (const std::shared_ptr<Binding>& binding : std::as_const(m_bindings)) {
        show(*binding);
        keepFirstReading(*binding);
    }
}

void SettingsBinder::keepFirstReading(const Binding& binding) {
    // A value without a key is filed under its binding's address in hex. hasChanged() builds the
    // same text, so the two must stay alike.
    const QString key = binding.value.key ? binding.value.key() : QString::number(quintptr(&binding), 16);
    if (!m_firstReadings.contains(key))
        m_firstReadings.insert(key, binding.value.read());
}

bool SettingsBinder::isDefault() const {
    return std::all_of(m_bindings.cbegin(), m_bindings.cend(), [](const std::shared_ptr<Binding>& binding) {
        // A value without a fallback, such as a family's member, counts as default. Readings are
        // compared, so a stored value equal to the fallback counts as default too.
        return !binding->value.fallback || binding->value.read() == binding->value.fallback();
    });
}

bool SettingsBinder::hasChanged() const {
    return std::any_of(m_bindings.cbegin(), m_bindings.cend(), [this](const std::shared_ptr<Binding>& binding) {
        const QString key =
            binding->value.key ? binding->value.key() : QString::number(quintptr(binding.get()), 16);
        // Going from 5 to 7 and back to 5 counts as unchanged.
        return binding->value.read() != m_firstReadings.value(key);
    });
}

void SettingsBinder::resetToDefaults() {
    // A copy: a control may go while its value is put back.
    const QList<std::shared_ptr<Binding>> bindings = m_bindings;
    for (const std::shared_ptr<Binding>& binding : bindings) {
        // Nothing is shown from here: the controls follow through the watches set up in add().
        if (binding->value.reset)
            binding->value.reset();
    }
}

void SettingsBinder::takeRange(QWidget* control, SettingRange range) {
    const QVariant low = control->property("minimum");
    const QVariant high = control->property("maximum");
    if (!low.isValid() || !high.isValid())
        return;
    // Both ends were read before either is written, because raising the minimum past the maximum
    // moves the maximum as well. The property's type decides the form: whole numbers for a
    // QSpinBox, doubles for a QDoubleSpinBox.
    if (low.typeId() == QMetaType::Int) {
        control->setProperty("minimum", integerEnd(range.low, low.toInt()));
        control->setProperty("maximum", integerEnd(range.high, high.toInt()));
    } else {
        control->setProperty("minimum", std::isfinite(range.low) ? range.low : low.toDouble());
        control->setProperty("maximum", std::isfinite(range.high) ? range.high : high.toDouble());
    }
}

SettingsBinder::Follow SettingsBinder::following(const SettingKey& key) const {
    return [this, &key](const QObject* receiver, std::function<void()> show) { key.watch(m_defaults, receiver, show); };
}

}  // namespace kelto
