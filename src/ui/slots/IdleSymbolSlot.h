#pragma once

#include "ui/slots/SlotView.h"

namespace kelto {

// A reading with nothing going on: its symbol alone, small and dim.
class IdleSymbolSlot : public SlotView {
    Q_OBJECT

public:
    IdleSymbolSlot(QString symbol, const SlotStyle& style, QWidget* parent = nullptr);

    SlotRow row() const override;

private:
    const QString m_symbol;
};

}  // namespace kelto
