#pragma once

#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "ui/kit/Spacing.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace kelto {

class Animator;
class Defaults;
class FadingScrollRow;
class MiniSwitch;
class SlotOption;

// What a side place beside the notch shows, chosen while the page is
// edited: the place's name and its automatic switch on the left, every kind
// in a row that scrolls sideways. Both settings are written at once, not
// into the edit's draft (a cancelled edit puts the open places back).
class SlotBar : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = Spacing::medium;
    // The title column's least and greatest width.
    static constexpr qreal kTitleWidth = 104;
    static constexpr qreal kWidestTitle = 124;
    static constexpr qreal kTitleTop = 4;
    static constexpr qreal kTitleSpacing = Spacing::tiny;
    static constexpr qreal kSwitchSpacing = Spacing::medium;
    static constexpr qreal kOptionSpacing = Spacing::small;
    static constexpr qreal kTrailingPadding = Spacing::large;

    SlotBar(NotchSlotPlace place, Defaults& defaults, Animator& animator, QWidget* parent = nullptr);

    NotchSlotPlace place() const { return m_place; }
    // The raw kind stored for the place, or its default kind's while none is.
    QString stored() const;
    // The kind `stored()` names; none for a name of no kind.
    std::optional<NotchSlot> chosen() const;
    bool automatic() const;

    const QList<SlotOption*>& options() const { return m_options; }
    MiniSwitch& automaticSwitch() { return *m_switch; }
    FadingScrollRow& row() { return *m_row; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRectF titleFrame() const;
    qreal automaticRowWidth() const;
    QRectF automaticRow() const;
    void refresh();
    void centreChosenOnce();

    NotchSlotPlace m_place;
    Defaults& m_defaults;
    FadingScrollRow* m_row;
    MiniSwitch* m_switch;
    qreal m_titleWidth = kTitleWidth;
    QList<SlotOption*> m_options;
    bool m_centred = false;
};

}  // namespace kelto
