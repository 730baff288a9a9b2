/*
 * Formats one snapshot of the controls as plain text, one key and value per line in a fixed order.
 * Absent values are written as words, so no line is ever left out.
 */
#include "model/controls/ControlsReading.h"

namespace kelto {

namespace {

QString level(const std::optional<float>& value) {
    // Always three decimals, so 0.5 gives "0.500"; "nil" keeps an absent level apart from a real
    // 0.
    return value ? QString::number(double(*value), 'f', 3) : QStringLiteral("nil");
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString flag(const std::optional<bool>& value) {
    return value ? flag(*value) : QStringLiteral("nil");
}

QString focusLine(const std::optional<FocusReading>& focus) {
    if (!focus)
        return QStringLiteral("nil");
    // Focus that is on without a named mode gives "true -", while "nil" alone means there was no
    // focus reading.
    return flag(focus->active) + u' ' + focus->name.value_or(QStringLiteral("-"));
}

}  // namespace

QString controlsDumpText(const ControlsReading& reading) {
    const std::pair<const char*, QString> lines[] = {
        {"brightness ", level(reading.brightness)},
        {"volume ", level(reading.volume)},
        {"muted ", flag(reading.muted)},
        {"wifi ", flag(reading.wifi)},
        {"ssid ", reading.wifiName.value_or(QStringLiteral("nil"))},
        {"bluetooth ", flag(reading.bluetooth)},
        {"bluetoothAccess ", QString::number(int(reading.bluetoothAccess))},
        {"dark ", flag(reading.dark)},
        {"focus ", focusLine(reading.focus)},
    };
    QString text;
    for (const auto& [key, value] : lines)
        text += QLatin1String(key) + value + u'\n';
    return text;
}

}  // namespace kelto
