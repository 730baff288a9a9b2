#pragma once

#include "ui/slots/SlotView.h"

#include <functional>

namespace kelto {

// A symbol and how many things it stands for (files on the shelf, copied
// entries): the number only when there are any, and everything dimmed
// when there are none.
class CounterSlot : public SlotView {
    Q_OBJECT

public:
    CounterSlot(QString symbol, std::function<int()> count, const SlotStyle& style, QWidget* parent = nullptr);

    SlotRow row() const override;
    // The store behind the count changed.
    void countChanged() { follow(); }

private:
    const QString m_symbol;
    std::function<int()> m_count;
};

}  // namespace kelto
