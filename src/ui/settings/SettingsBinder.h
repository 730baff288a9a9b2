#pragma once

#include "core/settings/Setting.h"

#include <QList>
#include <QObject>

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSlider;
class QSpinBox;

namespace kelto {

class SegmentedChoice;

// Binds the controls of the settings window to their typed settings: a bound
// control shows its setting's value at once, stores every change the user
// makes, and follows changes made anywhere else (another control, the card,
// a reset, a script) without storing them again. A settings page is then a
// list of bind() calls. The settings must outlive the binder (they are the
// tables' constants); a control may go before it.
class SettingsBinder : public QObject {
    Q_OBJECT

public:
    explicit SettingsBinder(Defaults& defaults, QObject* parent = nullptr);

    // A check box or a switch.
    void bind(QAbstractButton* button, const Setting<bool>& setting);
    // A number box or a slider; a setting's declared range becomes the
    // control's range.
    void bind(QSpinBox* box, const Setting<qint64>& setting);
    void bind(QSlider* slider, const Setting<qint64>& setting);
    void bind(QDoubleSpinBox* box, const Setting<double>& setting);
    // A text field, stored as it is typed.
    void bind(QLineEdit* field, const Setting<QString>& setting);
    // What a choice shows for a stored value none of its items carries.
    enum class Unknown { ShowsDefault, ShowsNone };
    // A choice whose items carry their raw values as item data; a stored
    // value no item has shows the default's item, or no item at all (and
    // stays stored until the user picks one).
    void bind(QComboBox* box, const Setting<QString>& setting, Unknown unknown = Unknown::ShowsDefault);
    // A choice among numbers carried as item data; a stored number no item
    // carries shows no item and stays stored until the user picks one.
    void bind(QComboBox* box, const Setting<double>& setting);
    void bind(QComboBox* box, const Setting<qint64>& setting);
    // A segmented choice whose segments carry raw values; a stored value no
    // segment carries shows the default's segment.
    void bind(SegmentedChoice* choice, const Setting<QString>& setting);
    // A slider over a number setting's declared range in steps of `step`.
    void bind(QSlider* slider, const Setting<double>& setting, double step);

    // Puts every bound setting back to its default; the controls follow.
    void resetToDefaults();

private:
    // Shows the setting now and on every change of its key, with the
    // control's signals held, so showing never stores.
    template <class Control, class Show>
    void follow(Control* control, const SettingKey& key, Show show);
    template <class T>
    void bindNumberChoice(QComboBox* box, const Setting<T>& setting);

    Defaults& m_defaults;
    QList<const SettingKey*> m_bound;
};

}  // namespace kelto
