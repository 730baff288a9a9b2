#pragma once

#include "core/settings/Setting.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>

class QSlider;
class QWidget;

namespace kelto {

// Binds the controls of the settings window to what they set: a bound
// control shows its value at once, keeps every change the user makes, and
// follows changes made anywhere else (another control, the card, a reset, a
// script) without keeping them again. A settings page is then a list of
// bind() calls.
//
// Any control takes part through its user property (a check box's or a
// switch's "checked", a number box's or a slider's "value", a text field's
// "text", a date field's "dateTime", a segmented choice's "value", a list's
// items) and that property's change signal; a choice box through the data
// of its items and the user's picks. Showing never stores: the control's
// signals are held while it shows.
//
// The settings must outlive the binder (they are the tables' constants); a
// control may go before it.
class SettingsBinder : public QObject {
    Q_OBJECT

public:
    explicit SettingsBinder(Defaults& defaults, QObject* parent = nullptr);

    // What a choice shows for a stored value none of its items carries (the
    // value stays stored until the user picks one).
    enum class Unknown { ShowsDefault, ShowsNone };

    // How a control's value stands to what keeps it: the value to show, what
    // to do with the value the user chose, and, where there is one, the
    // value a reset gives and the reset itself.
    struct Value {
        std::function<QVariant()> read;
        std::function<void(const QVariant& chosen)> write;
        std::function<QVariant()> fallback = {};
        std::function<void()> reset = {};
        // The stored key the value stands for now (a family's member may
        // change); none for a value a store keeps.
        std::function<QString()> key = {};
    };

    // A setting of a plain type. A number setting's declared range becomes
    // the control's range; a stored text no choice carries shows the
    // default's choice, a stored number no item carries shows none.
    template <class T>
        requires std::same_as<T, bool> || std::same_as<T, qint64> || std::same_as<T, double> ||
                 std::same_as<T, QString>
    void bind(QWidget* control, const Setting<T>& setting);
    void bind(QWidget* control, const Setting<QString>& setting, Unknown unknown);
    // A setting the control shows in another form: `shown` turns the stored
    // value into the control's, `kept` turns the control's back.
    template <class T>
    void bind(QWidget* control, const Setting<T>& setting, std::function<QVariant(const T&)> shown,
              std::function<T(const QVariant&)> kept);
    // A slider over a number setting's declared range in steps of `step`.
    void bind(QSlider* slider, const Setting<double>& setting, double step);
    // A value that may be missing (a switch that reads a missing value as
    // on, a list that reads as its first entries): the control shows
    // `whenNone` then; a reset removes the value.
    template <class T>
    void bind(QWidget* control, const CodedSetting<T>& setting, const T& whenNone);
    // The member of a family the page edits now; `member()` names it. After
    // the page changes what it edits, refresh() shows the new member.
    template <class T>
    void bind(QWidget* control, const SettingFamily<T>& family, std::function<QString()> member);
    // A value a store keeps (a login entry, the roster): the binder shows it
    // again after each pick and on refresh(), which the page calls when the
    // store changes.
    void bind(QWidget* control, Value value, Unknown unknown = Unknown::ShowsNone);
    // A value a model reads from and writes to the setting of `key` in its
    // own way: shown again whenever the key changes; a reset removes it.
    void bind(QWidget* control, const SettingKey& key, Value value);

    // Calls `show()` now and whenever one of `keys` changes: what a page
    // shows beside its controls (a sub-line, a preview, a greyed row).
    void follow(std::initializer_list<const SettingKey*> keys, const QObject* receiver, std::function<void()> show);
    // The same for a change of any member of `families`.
    void follow(std::initializer_list<const SettingFamilyKey*> families, const QObject* receiver,
                std::function<void()> show);
    // Shows every bound value again: after a choice's items or a family's
    // member changed, or a store announced a change.
    void refresh();

    // Whether every bound control shows what a reset would give.
    bool isDefault() const;
    // Whether a bound value reads otherwise than when the page first showed it.
    bool hasChanged() const;
    // Puts every bound setting back to its default; the controls follow.
    void resetToDefaults();

private:
    struct Binding {
        QPointer<QWidget> control;
        Value value;
        Unknown unknown = Unknown::ShowsNone;
    };
    using Follow = std::function<void(const QObject* receiver, std::function<void()> show)>;

    void add(QWidget* control, Value value, Unknown unknown, const Follow& follow);
    void show(Binding& binding);
    void keepFirstReading(const Binding& binding);
    Q_SLOT void controlChanged();
    void store(Binding& binding, const QVariant& chosen);
    static void takeRange(QWidget* control, SettingRange range);
    Follow following(const SettingKey& key) const;

    Defaults& m_defaults;
    QList<std::shared_ptr<Binding>> m_bindings;
    // What each key read when the page first showed it.
    QHash<QString, QVariant> m_firstReadings;
};

template <class T>
    requires std::same_as<T, bool> || std::same_as<T, qint64> || std::same_as<T, double> || std::same_as<T, QString>
void SettingsBinder::bind(QWidget* control, const Setting<T>& setting) {
    if constexpr (std::same_as<T, QString>) {
        bind(control, setting, Unknown::ShowsDefault);
    } else {
        if constexpr (!std::same_as<T, bool>)
            takeRange(control, setting.range());
        bind<T>(control, setting, [](const T& value) { return QVariant::fromValue(value); },
                [](const QVariant& chosen) { return chosen.value<T>(); });
    }
}

template <class T>
void SettingsBinder::bind(QWidget* control, const Setting<T>& setting, std::function<QVariant(const T&)> shown,
                          std::function<T(const QVariant&)> kept) {
    Value value{[this, &setting, shown] { return shown(setting.value(m_defaults)); },
                [this, &setting, kept](const QVariant& chosen) { setting.set(m_defaults, kept(chosen)); },
                [&setting, shown] { return shown(setting.fallback()); },
                [this, &setting] { setting.remove(m_defaults); },
                [&setting] { return setting.name(); }};
    add(control, std::move(value), Unknown::ShowsNone, following(setting));
}

template <class T>
void SettingsBinder::bind(QWidget* control, const CodedSetting<T>& setting, const T& whenNone) {
    Value value{[this, &setting, whenNone] { return QVariant::fromValue(setting.value(m_defaults).value_or(whenNone)); },
                [this, &setting](const QVariant& chosen) { setting.set(m_defaults, chosen.value<T>()); },
                [whenNone] { return QVariant::fromValue(whenNone); },
                [this, &setting] { setting.remove(m_defaults); },
                [&setting] { return setting.name(); }};
    add(control, std::move(value), Unknown::ShowsNone, following(setting));
}

template <class T>
void SettingsBinder::bind(QWidget* control, const SettingFamily<T>& family, std::function<QString()> member) {
    // A member reads what it reads with nothing stored: the family's
    // registered default, or what the type reads from nothing.
    const auto read = [&family, member](const Defaults& defaults) {
        if constexpr (std::same_as<T, bool>)
            return QVariant(family.value(defaults, member()));
        else
            return QVariant::fromValue(family.value(defaults, member()).value_or(T()));
    };
    Value value{[this, read] { return read(m_defaults); },
                [this, &family, member](const QVariant& chosen) {
                    family.set(m_defaults, member(), chosen.value<T>());
                },
                {},
                [this, &family, member] { family.remove(m_defaults, member()); },
                [&family, member] { return family.key(member()); }};
    add(control, std::move(value), Unknown::ShowsNone,
        [this, &family](const QObject* receiver, std::function<void()> show) {
            family.watch(m_defaults, receiver, [show](const QString&) { show(); });
        });
}

}  // namespace kelto
