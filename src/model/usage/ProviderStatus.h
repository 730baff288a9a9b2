#pragma once

#include "model/usage/ProviderAccent.h"
#include "model/usage/UsageWindow.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The card of one provider as the notch draws it: who it is, a short
// headline, a detail line, the used share of its leading usage window and
// all of its windows.
struct ProviderStatus {
    using Accent = ProviderAccent;

    QString id;        // the raw value of the provider's kind
    QString label;     // display name
    QString monogram;  // shown where there is no icon
    Accent accent = Accent::Neutral;
    std::optional<double> fraction;  // used share of the leading window, 0 to 1
    QString headline;  // a percentage, "voll", a token count, "—" or a request such as "anmelden"
    QString detail;    // the leading window's label, or a reason
    bool blocked = false;  // the leading window is used up
    bool stale = false;    // the reading behind the card is old
    bool signIn = false;   // the user must sign in or grant access first
    QList<UsageWindow> windows;

    bool operator==(const ProviderStatus&) const = default;
};

}  // namespace kelto
