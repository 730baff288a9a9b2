/*
 * Builds the whole line once in the constructor, in the order of the given list. The same pass
 * that makes the symbol and label pairs collects the labels for the accessible name, so what is
 * seen and what is read out agree.
 */
#include "ui/settings/accounts/CapabilityList.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/RowText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kelto {

using ProviderCatalog::Capability;

SymbolName CapabilityList::symbolName(Capability capability) {
    switch (capability) {
    case Capability::SignIn:
        return SymbolName("person.crop.circle.badge.checkmark");
    case Capability::Usage:
        return SymbolName("gauge.with.dots.needle.33percent");
    case Capability::Chat:
        return SymbolName("bubble.left.and.bubble.right");
    case Capability::Sessions:
        return SymbolName("terminal");
    }
    // Reached only by a value outside the cases above; a new capability needs its own case, or it
    // is shown as a plain circle.
    return SymbolName("circle");
}

CapabilityList::CapabilityList(const QList<Capability>& capabilities, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, Spacing::tiny, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    // Returns early with the caption as the only child, and sets the accessible name itself
    // because the line at the end is not reached.
    if (capabilities.isEmpty()) {
        layout->addWidget(RowText::caption(L("Noch nichts beschrieben"), this));
        setAccessibleName(L("Noch nichts beschrieben"));
        return;
    }
    QStringList labels;
    // Scaled like the caption text so that symbol and label match in height; the conversion cuts
    // off the fraction.
    const int symbolSize = int(fontMetrics().height() * RowText::captionScale);
    for (const Capability capability : capabilities) {
        auto* item = new QWidget(this);
        auto* itemLayout = new QHBoxLayout(item);
        itemLayout->setContentsMargins(0, 0, 0, 0);
        itemLayout->setSpacing(Spacing::xSmall);
        itemLayout->addWidget(RowText::symbol(symbolName(capability), symbolSize, item));
        QLabel* label = RowText::caption(ProviderCatalog::label(capability), item);
        // Without this a narrow row could break a label over several lines beside its symbol.
        label->setWordWrap(false);
        itemLayout->addWidget(label);
        item->setToolTip(ProviderCatalog::detail(capability));
        layout->addWidget(item);
        labels << ProviderCatalog::label(capability);
    }
    // Takes up the spare width, which keeps the items together at the leading edge.
    layout->addStretch(1);
    setAccessibleName(L("Kann: %@", labels.join(QStringLiteral(", "))));
}

}  // namespace kelto
