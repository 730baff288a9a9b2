/*
 * Picks a colour by provider id: the fixed ids first, then the colour text of the provider's
 * definition, then a light grey. The fixed ids return before the registry is asked, so a
 * definition cannot recolour them.
 */
#include "model/usage/ProviderColor.h"

#include "model/providers/ProviderRegistry.h"

#include <cctype>
#include <optional>

namespace kelto {

namespace {

// Six hex digits, with any "#" and blanks around them.
std::optional<QColor> definitionHexColor(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Strips any number of these at both ends: " #FF8000 " leaves "FF8000". One in the middle
    // stays and makes the text fail.
    const auto trimmed = [](QChar c) { return c == u'#' || c == u' '; };
    while (begin < end && trimmed(text[begin]))
        ++begin;
    while (end > begin && trimmed(text[end - 1]))
        --end;
    const QStringView digits = QStringView(text).mid(begin, end - begin);
    if (digits.size() != 6)
        return std::nullopt;
    // The range test comes first because isxdigit is undefined for values beyond an unsigned char.
    for (const QChar c : digits)
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode()))
            return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // "FF8000" gives red 255, green 128 and blue 0.
    return QColor::fromRgb((value >> 16) & 255, (value >> 8) & 255, value & 255);
}

}  // namespace

QColor providerColor(const QString& id) {
    if (id == u"claude")
        return QColor::fromRgbF(0.94f, 0.33f, 0.30f);
    if (id == u"codex")
        return QColor::fromRgbF(0.25f, 0.56f, 1.0f);
    if (id == u"grok")
        return Qt::white;
    if (const std::optional<CustomProvider> definition = ProviderRegistry::definition(id);
        definition && definition->color)
        if (const std::optional<QColor> color = definitionHexColor(*definition->color))
            return *color;
    return QColor::fromRgbF(0.7f, 0.7f, 0.7f);
}

}  // namespace kelto
