/*
 * Builds the battery places' texts and decides when a reading counts as old. help() joins the
 * name, charge, status() and time of observation.
 */
#include "ui/widgets/batteries/BatteryLabels.h"

#include "core/Localization.h"

#include <QLocale>

namespace kelto {

namespace {
const QString labelSeparator = QStringLiteral(" \u00B7 ");
}  // namespace

bool BatteryLabels::isOlder(const BatteryDevice& device, const QDateTime& now) {
    // Exactly 15 minutes counts as older, one millisecond less doesn't. Without a valid time of
    // observation, or with one after now, the answer is no.
    return device.observedAt && device.observedAt->isValid() && device.observedAt->msecsTo(now) >= olderSeconds * 1000;
}

QString BatteryLabels::status(const BatteryDevice& device) {
    // Tested before external power, since a device on power may also be charging.
    if (device.charging)
        return L("Wird geladen");
    if (device.externalPower)
        return L("Am Netzteil");
    return device.name;
}

QString BatteryLabels::percent(int percent) { return L("%lld %", qint64(percent)); }

QString BatteryLabels::help(const BatteryDevice& device) {
    QString text = device.name + labelSeparator + QString::number(device.percent) + QStringLiteral(" %") + labelSeparator +
                   status(device);
    if (device.observedAt && device.observedAt->isValid()) {
        const QLocale locale = Localization::locale();
        // Converted so that the tooltip shows the user's wall-clock time.
        const QDateTime local = device.observedAt->toLocalTime();
        text += labelSeparator + QStringLiteral("Stand: ") + locale.toString(local.date(), QLocale::ShortFormat) +
                QLatin1Char(' ') + locale.toString(local.time(), QLocale::ShortFormat);
    }
    return text;
}

}  // namespace kelto
