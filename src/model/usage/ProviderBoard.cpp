/*
 * Builds the list from the roster, not from the cards found: the roster fixes which providers
 * appear and in what order, and the cards only fill those places.
 */
#include "model/usage/ProviderBoard.h"

#include "core/Localization.h"

#include <algorithm>

namespace kelto::ProviderBoard {

namespace {

QList<ProviderKind> displayOrder(const ProviderRoster& roster) {
    // A primary that is not enabled is not put in front; the enabled list then keeps its own
    // order.
    if (!roster.enabled.contains(roster.primary))
        return roster.enabled;
    return QList<ProviderKind>{roster.primary} + roster.secondary();
}

ProviderStatus placeholder(const ProviderKind& kind) {
    ProviderStatus card;
    card.id = kind.rawValue();
    card.label = kind.label();
    card.monogram = kind.monogram();
    // A raw value that names no accent falls back to Neutral.
    card.accent = fromRaw<ProviderAccent>(kind.rawValue()).value_or(ProviderAccent::Neutral);
    card.headline = QStringLiteral("\u2014");
    card.detail = kind.hasAllowance() ? L("nicht auf diesem Mac") : L("nur Chat");
    return card;
}

}  // namespace

QList<ProviderStatus> compose(const QList<ProviderStatus>& found, const ProviderRoster& roster) {
    QList<ProviderStatus> board;
    for (const ProviderKind& kind : displayOrder(roster)) {
        const auto card = std::find_if(found.cbegin(), found.cend(),
                                       [&kind](const ProviderStatus& status) { return status.id == kind.rawValue(); });
        board.append(card != found.cend() ? *card : placeholder(kind));
    }
    return board;
}

}  // namespace kelto::ProviderBoard
