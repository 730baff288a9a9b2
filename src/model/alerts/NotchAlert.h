#pragma once

#include "model/alerts/NotchAlertTint.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

namespace kelto {

// One short message the notch shows for a few seconds: a symbol on a tinted
// tile, a title, an optional subtitle and, for some alerts, a level bar, the
// icon of another application or something to do on a click. Build it with
// designated initialisers (every field has a default, so any may be left
// out); every alert built gets a fresh id, a copy keeps it.
struct NotchAlert {
    using Tint = NotchAlertTint;

    QUuid id = QUuid::createUuid();
    QString symbol = QStringLiteral("bell.fill");
    QString title{};
    QString subtitle{};  // empty when there is none
    Tint tint = Tint::White;
    double duration = 4.5;  // seconds shown before the alert takes itself away
    std::function<void()> action{};  // run on the main thread when the alert is clicked
    // Identity of a level alert ("hud.volume", "hud.brightness"): a level alert
    // replaces a shown or waiting alert with the same key.
    std::optional<QString> key{};
    std::optional<double> level{};  // fill of the level bar, 0 to 1
    QImage appIcon{};  // icon of the application whose notification this mirrors; null when none
    std::optional<QString> mirrorId{};  // the mirrored notification a click opens

    // Observers compare the shown alert with its former value: only the id,
    // the level, the symbol and the title count, so a changed level is a new
    // picture while a changed subtitle is not.
    bool operator==(const NotchAlert& other) const;

    // The alert a "kelto://notify?title=…" URL describes, or none when the URL
    // is not a usable one. Optional items that make no sense fall back to
    // their defaults instead of refusing the URL.
    static std::optional<NotchAlert> fromUrl(const QUrl& url);

    // A placeholder with a blank title, for the bubble to animate out with
    // while no alert is shown. Always the same record.
    static const NotchAlert& idle();
};

}  // namespace kelto
