#pragma once

#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchTrigger.h"
#include "model/providers/ProviderKind.h"
#include "model/usage/ProviderStatus.h"

#include <QList>
#include <QString>

namespace kelto {

// What the notch's status object copies from the application on every
// synchronisation: the provider board, the roster's primary provider, where
// the notch sits and its hover zone, and what the chat is doing.
struct NotchModelSource {
    QList<ProviderStatus> providers;
    ProviderKind primary = ProviderKind::claude();
    NotchPlacement placement = NotchPlacement::Center;
    NotchTrigger trigger;
    bool chatBusy = false;
    QString chatProvider = QStringLiteral("claude");
};

}  // namespace kelto
