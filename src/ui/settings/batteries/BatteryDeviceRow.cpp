/*
 * Lays out one battery as a line of symbol, name, level and optional age, with a removal button
 * below it for accessories. Everything is computed once in the constructor from the device and the
 * given time, so a changed reading needs a new row. The row removes nothing itself: a click emits
 * removeAsked() with the accessory's own id, and the receiver acts on it.
 */
#include "ui/settings/batteries/BatteryDeviceRow.h"

#include "core/Localization.h"
#include "model/clipboard/ClipboardEntry.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/Note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int deviceRowIconSide = 16;
constexpr int deviceRowSpacing = Spacing::large;
// Both the test for an accessory and the length cut from its id come from this one constant, so
// the two cannot drift apart.
const QLatin1String accessoryPrefix("ble-");

}  // namespace

BatteryDeviceRow::BatteryDeviceRow(const BatteryDevice& device, const QDateTime& now, QWidget* parent)
    : QWidget(parent) {
    setObjectName(device.id);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeLine(device, now));
    // For other devices the constructor ends here and m_remove stays null, so callers of
    // removeButton() must expect null.
    if (accessoryId(device.id).isEmpty())
        return;
    m_remove = new QPushButton(L("Zubehör entfernen"), this);
    m_remove->setObjectName(QStringLiteral("remove"));
    m_remove->setAccessibleDescription(device.name);
    QPalette destructive = m_remove->palette();
    destructive.setColor(QPalette::ButtonText, Ink::red());
    m_remove->setPalette(destructive);
    // The id is worked out now and kept in the lambda, since the device reference is not valid
    // beyond the constructor's call.
    connect(m_remove, &QPushButton::clicked, this, [this, id = accessoryId(device.id)] { Q_EMIT removeAsked(id); });
    layout->addWidget(m_remove, 0, Qt::AlignLeading);
}

QString BatteryDeviceRow::accessoryId(const QString& deviceId) {
    // For example "ble-12" gives "12" and "phone" gives an empty string. A bare "ble-" also gives
    // an empty string and so counts as no accessory.
    return deviceId.startsWith(accessoryPrefix) ? deviceId.mid(accessoryPrefix.size()) : QString();
}

QWidget* BatteryDeviceRow::makeLine(const BatteryDevice& device, const QDateTime& now) {
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(deviceRowSpacing);
    auto* icon = new QLabel(line);
    // The symbol is drawn for the screen's pixel ratio; at a ratio of 2 a side of 16 needs 32
    // device pixels to look sharp.
    const QImage symbol = SymbolFont::image(SymbolStyle::resolved(device.symbol(), SymbolName("battery.100percent")), deviceRowIconSide, palette().color(QPalette::WindowText),
                                            devicePixelRatioF());
    icon->setPixmap(QPixmap::fromImage(symbol));
    icon->setAccessibleName(QString());
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    auto* name = new QLabel(device.name, line);
    name->setObjectName(QStringLiteral("name"));
    // The name comes from the device, so it is kept from being read as markup.
    name->setTextFormat(Qt::PlainText);
    // The stretch of 1 gives the name all spare width, which pushes the values to the trailing
    // edge.
    layout->addWidget(name, 1, Qt::AlignVCenter);

    auto* values = new QVBoxLayout;
    values->setSpacing(0);
    auto* level = new QLabel(L("%lld %", qint64(device.percent)), line);
    level->setObjectName(QStringLiteral("level"));
    // Digits of equal width keep the levels aligned from row to row. The font is derived from the
    // label's own, so the label has to exist first.
    level->setFont(TextRole::body.withMonospacedDigits().font(*level));
    level->setAccessibleName(device.name);
    values->addWidget(level, 0, Qt::AlignTrailing);
    // Live power sources are always current and carry no time.
    if (device.observedAt) {
        auto* age = new Note(ClipboardEntry::age(*device.observedAt, now), line);
        age->setObjectName(QStringLiteral("age"));
        age->setAlignment(Qt::AlignTrailing);
        values->addWidget(age, 0, Qt::AlignTrailing);
    }
    layout->addLayout(values);
    return line;
}

}  // namespace kelto
