#pragma once

#include "model/providers/ProviderRoster.h"
#include "model/usage/ProviderStatus.h"

#include <QList>

namespace kelto {

// Turns the cards of a usage reading round into the list the notch shows.
namespace ProviderBoard {

// The roster's enabled providers, primary first, each with its card from
// `found` (the first with its id) or a placeholder card when it has none.
// Cards of providers that are not enabled are left out.
QList<ProviderStatus> compose(const QList<ProviderStatus>& found, const ProviderRoster& roster);

}  // namespace ProviderBoard
}  // namespace kelto
