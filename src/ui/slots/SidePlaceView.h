#pragma once

#include "model/pages/NotchSlot.h"
#include "ui/slots/SlotSources.h"
#include "ui/slots/SlotStyle.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kelto {

class Animator;

// One place beside the notch: it shows the reading of the kind it is given,
// centred in its frame, and swaps readings with a short fade. While tappable
// a click hands its kind on. A screen reader hears the kind's name.
//
// The reading is measured again whenever the place is shown and whenever
// the reading asks: a reading that changed while a hidden row held the
// place (the card open, the start's warm-up) asked nobody, since a hidden
// widget's parent hears no layout request.
class SidePlaceView : public QWidget {
    Q_OBJECT

public:
    SidePlaceView(const SlotSources& sources, Animator& animator, QWidget* parent = nullptr);

    // Shows `kind` in `style`; a different kind fades in over the old one.
    void show(NotchSlot kind, const SlotStyle& style);
    // Shows a symbol instead of a reading (the activity mark); none goes
    // back to the reading.
    void showMark(const std::optional<QString>& symbol);
    std::optional<NotchSlot> kind() const { return m_kind; }
    QWidget* content() const { return m_content; }

    void setTappable(bool tappable) { m_tappable = tappable; }
    std::function<void(NotchSlot kind)> tapped;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeContent();

    SlotSources m_sources;
    Animator& m_animator;
    std::optional<NotchSlot> m_kind;
    SlotStyle m_style;
    QWidget* m_content = nullptr;
    std::optional<QString> m_mark;
    bool m_tappable = false;
};

}  // namespace kelto
