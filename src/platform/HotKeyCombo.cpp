#include "platform/HotKeyCombo.h"

#include "core/Defaults.h"
#include "core/Json.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "platform/MacKeyCodes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

#include <array>
#include <limits>

namespace kelto {

namespace {

const QString keyCodeMember = QStringLiteral("keyCode");
const QString modifiersMember = QStringLiteral("modifiers");
const QString keyMember = QStringLiteral("key");

struct CarbonModifier {
    quint64 flag;
    quint32 bit;
};

constexpr std::array kCarbonModifiers = std::to_array<CarbonModifier>({
    {MacKeyCodes::CommandFlag, 0x100},
    {MacKeyCodes::ShiftFlag, 0x200},
    {MacKeyCodes::OptionFlag, 0x800},
    {MacKeyCodes::ControlFlag, 0x1000},
});

// The text a key event types, without control characters (Ctrl+K types one).
QString printableText(const QString& text) {
    QString printable;
    for (const QChar character : text)
        if (character.isPrint())
            printable.append(character);
    return printable;
}

// The keys shown by a symbol or word of their own rather than their character.
std::optional<QString> keySymbol(quint32 keyCode) {
    switch (keyCode) {
    case MacKeyCodes::Return: return QStringLiteral("↩");
    case MacKeyCodes::Tab: return QStringLiteral("⇥");
    case MacKeyCodes::Space: return L("Leertaste");
    case MacKeyCodes::Delete: return QStringLiteral("⌫");
    case MacKeyCodes::Escape: return QStringLiteral("⎋");
    case MacKeyCodes::LeftArrow: return QStringLiteral("←");
    case MacKeyCodes::RightArrow: return QStringLiteral("→");
    case MacKeyCodes::DownArrow: return QStringLiteral("↓");
    case MacKeyCodes::UpArrow: return QStringLiteral("↑");
    default: return std::nullopt;
    }
}

QString charactersName(const QString& characters) {
    return characters.isEmpty() ? QStringLiteral("?") : characters.toUpper();
}

}  // namespace

// The keys stored as a symbol are written as the desktop names them, in the
// language shown now.
QString HotKeyCombo::display() const {
    const std::optional<Qt::Key> qtKey = MacKeyCodes::qtKey(keyCode);
    const std::optional<QString> word = qtKey ? KeyNames::word(*qtKey) : std::nullopt;
    return KeyNames::combination(MacKeyCodes::qtModifiers(modifiers), word.value_or(key));
}

quint32 HotKeyCombo::carbonModifiers() const {
    quint32 bits = 0;
    for (const CarbonModifier& modifier : kCarbonModifiers)
        if (modifiers & modifier.flag)
            bits |= modifier.bit;
    return bits;
}

QByteArray HotKeyCombo::toJson() const {
    // No stored flag comes near the sign bit; the cast keeps the bits.
    const QJsonObject object{
        {keyCodeMember, qint64(keyCode)},
        {modifiersMember, qint64(modifiers)},
        {keyMember, key},
    };
    return Json::compact(object);
}

std::optional<HotKeyCombo> HotKeyCombo::fromJson(QByteArrayView json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<qint64> keyCode = Json::integer(object, keyCodeMember);
    const std::optional<qint64> modifiers = Json::integer(object, modifiersMember);
    const std::optional<QString> key = Json::text(object, keyMember);
    if (!keyCode || !modifiers || !key)
        return std::nullopt;
    if (*keyCode < 0 || *keyCode > std::numeric_limits<quint32>::max() || *modifiers < 0)
        return std::nullopt;
    return HotKeyCombo{quint32(*keyCode), quint64(*modifiers), *key};
}

std::optional<HotKeyCombo> HotKeyCombo::load(const Defaults& defaults) {
    return NotchSettings::hotKey.value(defaults);
}

void HotKeyCombo::save(Defaults& defaults, const std::optional<HotKeyCombo>& combo) {
    if (combo)
        NotchSettings::hotKey.set(defaults, *combo);
    else
        NotchSettings::hotKey.remove(defaults);
}

QString HotKeyCombo::name(quint32 keyCode, const QString& charactersIgnoringModifiers) {
    if (const std::optional<QString> symbol = keySymbol(keyCode))
        return *symbol;
    return charactersName(charactersIgnoringModifiers);
}

QString HotKeyCombo::name(const QKeyEvent& event) {
    // Qt reports the text a key types with its modifiers applied; for the
    // keys of the table the unmodified character is known, for others the
    // event's printable text is the nearest there is.
    const std::optional<quint32> keyCode = MacKeyCodes::fromQtKey(event.key());
    if (!keyCode)
        return charactersName(printableText(event.text()));
    const std::optional<QChar> character = MacKeyCodes::unmodifiedCharacter(*keyCode);
    return name(*keyCode, character ? QString(*character) : QString());
}

}  // namespace kelto
