/*
 * Shows brightness and volume as sliders and, in the wide large size, a row of switches beside
 * them. Sliders and clicks call the system controls; their readingChanged signal leads to follow,
 * which writes the whole reading into the views. The click handlers here set no switch state
 * themselves, so what is shown comes from the reading and not from the click. The controls are
 * started and stopped with the showing of the widget.
 */
#include "ui/widgets/controls/ControlsWidget.h"

#include "core/Localization.h"
#include "model/controls/SystemControls.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/controls/LevelPlate.h"
#include "ui/widgets/controls/LevelSlider.h"
#include "ui/widgets/controls/RoundSwitch.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

namespace kelto {

namespace {
constexpr int kColumnSpacing = Spacing::group;
constexpr int kTileSpacing = Spacing::medium;
constexpr int kSwitchSpacing = Spacing::medium;
constexpr qreal kOutputSide = 22;
constexpr SymbolStyle kOutputSymbol = SymbolRole::title2;
}  // namespace

ControlsWidget::ControlsWidget(WidgetSize size, SystemControls& controls, Animator& animator, QWidget* parent)
    : QWidget(parent), m_size(size), m_controls(controls), m_animator(animator) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kColumnSpacing);
    auto* levels = new QVBoxLayout;
    levels->setSpacing(kTileSpacing);
    // This stretch and the one after the plates share the spare height, which keeps the two plates
    // centred.
    levels->addStretch();
    m_brightness = new LevelPlate({.title = L("Display"),
                                   .lowSymbol = QStringLiteral("sun.min.fill"),
                                   .highSymbol = QStringLiteral("sun.max.fill"),
                                   .sliderLabel = L("Helligkeit")},
                                  animator, this);
    m_volume = new LevelPlate({.title = L("Ton"),
                               .lowSymbol = QStringLiteral("speaker.fill"),
                               .highSymbol = QStringLiteral("speaker.wave.3.fill"),
                               .sliderLabel = L("Lautstärke")},
                              animator, this);
    m_volume->setLowAction(L("Ton stummschalten oder einschalten"), [this] { m_controls.toggleMute(); });
    // Level and tracking flag are passed on as they come; the widget stores neither.
    m_brightness->slider().setCommit([this](float level, bool tracking) { m_controls.setBrightness(level, tracking); });
    m_volume->slider().setCommit([this](float level, bool tracking) { m_controls.setVolume(level, tracking); });

    m_outputButton = new PressableButton(animator, this);
    m_outputButton->setLabelSize(QSizeF(kOutputSide, kOutputSide));
    m_outputButton->setHelp(L("Ton-Ausgabe in den Toneinstellungen auswählen"));
    m_outputButton->setAccessibleName(L("Ton-Ausgabe öffnen"));
    m_outputButton->setAccessibleDescription(
        L("Öffnet die Toneinstellungen des Desktops. Wähle dort die Ausgabe für den ganzen Rechner."));
    m_outputButton->setLabel([](QPainter& painter, const QRectF& frame) {
        kOutputSymbol.draw(painter, frame, QStringLiteral("airplayaudio"), Ink::white(0.85));
    });
    connect(m_outputButton, &PressableButton::clicked, this, &ControlsWidget::openSoundSettings);
    m_volume->setAccessory(m_outputButton);

    levels->addWidget(m_brightness);
    levels->addWidget(m_volume);
    levels->addStretch();
    // The factor of 1 gives the plates the spare width, while the switches, added without one,
    // keep to the width they need.
    columns->addLayout(levels, 1);
    // In other sizes no switch is built. Later code tests m_wifi alone for the whole row, so the
    // four must be created together.
    if (m_size == WidgetSize::WideLarge) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kSwitchSpacing);
        buildSwitches(*row);
        columns->addLayout(row);
    }
    connect(&m_controls, &SystemControls::readingChanged, this, &ControlsWidget::follow);
    // Fills the views from the reading already at hand, without waiting for the first signal. It
    // must follow buildSwitches, or the switches would stay empty until then.
    follow();
    // Created last: the views exist and the signal is connected by now, so a reading that start
    // brings about finds both ready.
    m_whileShowing = std::make_unique<WhileShowing>(
        *this, [this] { m_controls.start(); }, [this] { m_controls.stop(); });
}

ControlsWidget::~ControlsWidget() {
    // Both callbacks use this widget, so the watch ends first, while the members and child views
    // still stand. A signal sent by stop could otherwise reach follow too late.
    m_whileShowing.reset();
}

void ControlsWidget::buildSwitches(QHBoxLayout& row) {
    m_wifi = new RoundSwitch(m_animator, this);
    m_bluetooth = new RoundSwitch(m_animator, this);
    m_dark = new RoundSwitch(m_animator, this);
    m_focus = new RoundSwitch(m_animator, this);
    // The focus switch only displays, so it gets no click handler below, unlike the other three.
    m_focus->setToolTip(L("Nur Anzeige. Ein- und ausschalten geht nur in den Einstellungen des Desktops."));
    connect(m_wifi, &RoundSwitch::clicked, this, [this] { m_controls.toggleWifi(); });
    connect(m_bluetooth, &RoundSwitch::clicked, this, [this] { m_controls.toggleBluetooth(); });
    connect(m_dark, &RoundSwitch::clicked, this, [this] { m_controls.toggleDark(); });
    // The order here is the order on screen, and switches() returns them in the same one.
    for (RoundSwitch* item : {m_wifi, m_bluetooth, m_dark, m_focus})
        row.addWidget(item, 0, Qt::AlignVCenter);
}

QList<RoundSwitch*> ControlsWidget::switches() const {
    if (!m_wifi)
        return {};
    QList<RoundSwitch*> shown{m_wifi, m_bluetooth, m_dark};
    // isHidden tells only whether the switch itself was hidden, as follow does when there is no
    // focus reading. isVisible would also be false while the whole widget is off screen, and the
    // switch would go missing from the list.
    if (!m_focus->isHidden())
        shown.append(m_focus);
    return shown;
}

// Serves any switch with an unknown, off or on state. No value reads "Nicht verfügbar"; false
// reads "Aus" even when a name is given; true reads the name, or "Ein" without one. Bluetooth and
// the dark switch pass no name and so get only the fixed words.
QString ControlsWidget::wifiDetail(std::optional<bool> on, const std::optional<QString>& name) {
    if (!on)
        return L("Nicht verfügbar");
    if (!*on)
        return L("Aus");
    return name.value_or(L("Ein"));
}

QString ControlsWidget::bluetoothDetail(const ControlsReading& reading) {
    // Access comes before the state: without a grant the switch says what is lacking, even if the
    // reading holds an on or off value. Only full access goes on to the wording by state.
    switch (reading.bluetoothAccess) {
    case BluetoothAccess::Restricted:
    case BluetoothAccess::Denied: return L("Keine Freigabe");
    case BluetoothAccess::NotDetermined: return L("Freigeben");
    case BluetoothAccess::AllowedAlways: break;
    }
    return wifiDetail(reading.bluetooth, std::nullopt);
}

void ControlsWidget::follow() {
    const ControlsReading& reading = m_controls.reading();
    m_brightness->setLevel(reading.brightness);
    // Muted, the volume shows 0 and stays usable whatever level is known.
    m_volume->setLevel(reading.muted ? std::optional(0.0f) : reading.volume);
    m_volume->setLowSymbol(reading.muted ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.fill"));
    m_volume->setDetail(reading.output);
    // In the sizes without switches the sliders are all there is to fill.
    if (!m_wifi)
        return;
    m_wifi->setState({.symbol = QStringLiteral("wifi"),
                      .title = QStringLiteral("WLAN"),
                      .detail = wifiDetail(reading.wifi, reading.wifiName),
                      .on = reading.wifi,
                      .tint = Ink::blue(),
                      .tappable = std::nullopt});
    // The switch is tappable when its state is known, or when access is not fully granted. With
    // access still undecided and no state it reads "Freigeben" and takes the click; with full
    // access and no state it reads "Nicht verfügbar" and takes none.
    m_bluetooth->setState({.symbol = QStringLiteral("dot.radiowaves.left.and.right"),
                           .title = L("Bluetooth"),
                           .detail = bluetoothDetail(reading),
                           .on = reading.bluetooth,
                           .tint = Ink::blue(),
                           .tappable = reading.bluetooth.has_value() ||
                                       reading.bluetoothAccess != BluetoothAccess::AllowedAlways});
    // Where the desktop lets no other program switch its appearance, the
    // switch is unavailable rather than a click that changes nothing.
    const std::optional<bool> dark = reading.darkSettable ? std::optional(reading.dark) : std::nullopt;
    // State and wording both come from the filtered value, so an appearance that is known but
    // cannot be set still reads "Nicht verfügbar".
    m_dark->setState({.symbol = QStringLiteral("circle.lefthalf.filled"),
                      .title = L("Dunkel"),
                      .detail = wifiDetail(dark, std::nullopt),
                      .on = dark,
                      .tint = Ink::black(),
                      .tappable = std::nullopt});
    // The layout gives a hidden switch no room, so the other three close up. The return below also
    // guards the access to the empty reading.
    m_focus->setVisible(reading.focus.has_value());
    if (!reading.focus)
        return;
    const FocusReading& focus = *reading.focus;
    // An active focus without a name reads "An", and an inactive one reads "Aus" even if its name
    // is known. Without a symbol of its own it gets the moon.
    m_focus->setState({.symbol = focus.symbol.value_or(QStringLiteral("moon.fill")),
                       .title = L("Fokus"),
                       .detail = !focus.active ? L("Aus") : focus.name.value_or(L("An")),
                       .on = focus.active,
                       .tint = Ink::focusIndigo(),
                       .tappable = false});
}

void ControlsWidget::openSoundSettings() {
    // The settings are tried at every click, even while the message is open; m_failure only
    // prevents a second message on top of the first.
    if (m_controls.openSoundSettings() || m_failure)
        return;
    m_failure = new QMessageBox(QMessageBox::Warning, L("Toneinstellungen konnten nicht geöffnet werden"),
                                L("Toneinstellungen konnten nicht geöffnet werden"), QMessageBox::NoButton, this);
    m_failure->setInformativeText(
        L("Öffne die Toneinstellungen des Desktops, um die Lautsprecher oder ein anderes Gerät auszuwählen."));
    m_failure->addButton(L("OK"), QMessageBox::RejectRole);
    connect(m_failure, &QMessageBox::finished, this, [this] {
        // The box is the sender of this signal, so it must not be deleted before the handler
        // returns. Clearing the pointer lets a later failure show a message again.
        m_failure->deleteLater();
        m_failure = nullptr;
    });
    // Unlike exec, open returns at once, which is why the box is kept in a member until it
    // finishes.
    m_failure->open();
}

}  // namespace kelto
