#pragma once

#include "core/Symbols.h"
#include "model/providers/ProviderCatalog.h"

#include <QWidget>

namespace kelto {

// A line of small labelled symbols naming what a provider can do, each with
// its explanation as tool tip; "Noch nichts beschrieben" when it can do
// nothing yet. A screen reader hears it as one line: "Kann: Nutzung, Chat".
class CapabilityList : public QWidget {
    Q_OBJECT

public:
    explicit CapabilityList(const QList<ProviderCatalog::Capability>& capabilities, QWidget* parent = nullptr);

    static SymbolName symbolName(ProviderCatalog::Capability capability);
};

}  // namespace kelto
