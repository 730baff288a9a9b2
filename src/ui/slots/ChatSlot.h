#pragma once

#include "ui/slots/SlotView.h"

namespace kelto {

class NotchModel;

// Whether the one-line chat is busy: a speech bubble, bright with an orange
// dot while an answer is being written, dim otherwise.
class ChatSlot : public SlotView {
    Q_OBJECT

public:
    ChatSlot(NotchModel& model, const SlotStyle& style, QWidget* parent = nullptr);

    SlotRow row() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchModel& m_model;
};

}  // namespace kelto
