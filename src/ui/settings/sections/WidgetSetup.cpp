/*
 * Builds one section of input fields for facts that widgets show but cannot find out themselves.
 * Each field is tied to its own setting by the SettingsBinder, so there is no save step and no
 * state kept between fields. The countdown date differs from the rest: it needs a conversion in
 * both directions and a date to offer when none is stored, which it takes from the context's
 * clock.
 */
#include "ui/settings/sections/WidgetSetup.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/SlotSettings.h"
#include "core/settings/WidgetSettings.h"
#include "model/weather/WeatherStore.h"
#include "model/widgetdata/WidgetPrefs.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kelto {

namespace {

// A countdown not yet set starts a week ahead in the picker.
constexpr qint64 widgetSetupCountdownLead = 7 * 24 * 60 * 60;

// The field has no parent yet; the caller binds it and then hands it to a LabelledRow. The name is
// read as Latin-1, so it should stay plain ASCII.
QLineEdit* widgetSetupTextField(const char* name, const QString& placeholder) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(placeholder);
    return field;
}

}  // namespace

WidgetSetup::WidgetSetup(const SectionsSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* section = new FormSection(L("Angaben für Widgets"),
                                    L("Gilt auf den Seiten und neben der Notch. Wetter und Sonne kommen von Open-Meteo "
                                      "(ohne Konto), alle 30 Minuten neu. Termine und Erinnerungen fragen beim ersten "
                                      "Anzeigen einmal nach dem Zugriff."),
                                    this);
    QLineEdit* place = widgetSetupTextField("weatherPlace", L("z. B. Wien"));
    // The handler for Return passes no text along, so the place has to reach the weather through
    // this stored setting.
    binder.bind(place, WidgetSettings::weatherPlace);
    // Typing only stores; Return asks for the weather of the place.
    connect(place, &QLineEdit::returnPressed, this, [this] { m_context.weather.refreshIfNeeded(); });
    section->addRow(new LabelledRow(L("Ort für Wetter und Sonne"), QString(), place));

    QLineEdit* bookmark = widgetSetupTextField("bookmark", L("z. B. %@", QStringLiteral("example.org")));
    binder.bind(bookmark, WidgetSettings::bookmarkUrl);
    section->addRow(new LabelledRow(L("Lesezeichen"), QString(), bookmark));

    auto* zone = new QComboBox;
    zone->setObjectName(QStringLiteral("worldZone"));
    // The zones are added before the box is bound, so the stored id can be looked up among them.
    // The id is the item data; the label serves for display alone.
    for (const WidgetPrefs::Zone& each : WidgetPrefs::zones())
        zone->addItem(each.label, each.id);
    binder.bind(zone, WidgetSettings::worldZone, SettingsBinder::Unknown::ShowsNone);
    section->addRow(new LabelledRow(L("Zweite Zeitzone"), QString(), zone));

    QLineEdit* title = widgetSetupTextField("countdownTitle", L("z. B. Urlaub"));
    binder.bind(title, WidgetSettings::countdownTitle);
    section->addRow(new LabelledRow(L("Countdown"), QString(), title));

    m_countdown = new QDateTimeEdit;
    m_countdown->setObjectName(QStringLiteral("countdownDate"));
    m_countdown->setCalendarPopup(true);
    // The format comes from the program's own locale, so the date is written to suit the language
    // of the texts around it.
    m_countdown->setDisplayFormat(Localization::locale().dateTimeFormat(QLocale::ShortFormat));
    // Only a date the user picks is stored; looking stores nothing. With
    // none stored the field offers a date a little ahead.
    binder.bind<double>(
        m_countdown, WidgetSettings::countdownDate,
        [this](const double& stored) {
            // A stored value of 0 or less counts as no date. The offer is then now plus 604800
            // seconds, so on 1 January at noon the field shows 8 January at noon. The setting
            // holds seconds since the epoch as a double, which the second function writes; any
            // fraction is cut off on the way back.
            return QVariant(stored > 0 ? QDateTime::fromSecsSinceEpoch(qint64(stored))
                                       : now().addSecs(widgetSetupCountdownLead));
        },
        [](const QVariant& chosen) { return double(chosen.toDateTime().toSecsSinceEpoch()); });
    section->addRow(new LabelledRow(L("Countdown bis"), QString(), m_countdown));

    QLineEdit* custom = widgetSetupTextField("customText", L("z. B. 🚀 oder Fokus"));
    binder.bind(custom, SlotSettings::customText);
    section->addRow(new LabelledRow(L("Eigener Text"), QString(), custom));

    // The margins are zero because SectionsSettingsPage stacks this widget among plain sections,
    // and an extra border would set it out of line with them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
}

// Time comes from the context's clock and not from the system directly, so the offered date
// follows whichever clock the page was given.
QDateTime WidgetSetup::now() const {
    return m_context.clock.now();
}

}  // namespace kelto
