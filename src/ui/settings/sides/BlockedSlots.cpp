/*
 * Shows a row of buttons, one for each kind that can be barred, which together edit a single
 * comma-joined string. A click runs the string through toggled, hands the result to setBlocked,
 * which restyles the buttons, and then emits blockedChanged. Setting the value from code restyles
 * without emitting. m_buttons has the same order as blockableSlots(), and both button() and
 * showBlocked depend on that to match an index to a kind.
 */
#include "ui/settings/sides/BlockedSlots.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>

namespace kelto {

namespace {
constexpr int blockedSymbolPixels = 14;
}

BlockedSlots::BlockedSlots(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::medium);
    for (const NotchSlot slot : blockableSlots()) {
        auto* button = new QPushButton(label(slot), this);
        button->setObjectName(toRaw(slot));
        button->setAttribute(Qt::WA_MacSmallSize);
        // The value is set before the signal goes out, so a listener that reads blocked() already
        // gets the new list.
        connect(button, &QPushButton::clicked, this, [this, slot] {
            setBlocked(toggled(m_blocked, slot));
            Q_EMIT blockedChanged(m_blocked);
        });
        layout->addWidget(button);
        m_buttons << button;
    }
    layout->addStretch(1);
    showBlocked();
}

// Parses the list into a set, flips one kind and writes the set out again in fixed order. With the
// order A, B, C, toggling B in "C,A" gives "A,B,C", and toggling A gives "C".
QString BlockedSlots::toggled(const QString& stored, NotchSlot slot) {
    std::set<NotchSlot> blocked = blockedSlots(stored);
    // erase returns how many entries it removed; 0 means the kind was not barred, so it is added
    // instead.
    if (!blocked.erase(slot))
        blocked.insert(slot);
    QStringList names;
    for (const NotchSlot each : blockableSlots()) {
        if (blocked.contains(each))
            names << toRaw(each);
    }
    return names.join(u',');
}

void BlockedSlots::setBlocked(const QString& blocked) {
    m_blocked = blocked;
    showBlocked();
}

// indexOf gives -1 for a kind that cannot be barred, and the caller then gets null.
QPushButton* BlockedSlots::button(NotchSlot slot) const {
    const qsizetype index = blockableSlots().indexOf(slot);
    return index >= 0 ? m_buttons.value(index) : nullptr;
}

void BlockedSlots::showBlocked() {
    const std::set<NotchSlot> blocked = blockedSlots(m_blocked);
    const QList<NotchSlot> kinds = blockableSlots();
    for (qsizetype index = 0; index < kinds.size(); ++index) {
        const NotchSlot slot = kinds[index];
        QPushButton* button = m_buttons[index];
        const bool barred = blocked.contains(slot);
        // The normal colour comes from this widget's palette, not the button's: the button's own
        // ButtonText may still be red from an earlier pass.
        const QColor ink = barred ? Ink::red() : palette().color(QPalette::ButtonText);
        button->setIcon(QIcon(QPixmap::fromImage(SymbolFont::image(
            barred ? SymbolName("nosign").toString() : symbol(slot), blockedSymbolPixels, ink, devicePixelRatioF()))));
        QFont font = button->font();
        font.setStrikeOut(barred);
        button->setFont(font);
        QPalette colours = button->palette();
        colours.setColor(QPalette::ButtonText, ink);
        button->setPalette(colours);
        button->setToolTip(barred ? L("%@ wieder erlauben", label(slot)) : L("%@ nie automatisch zeigen", label(slot)));
        button->setAccessibleDescription(button->toolTip());
    }
}

}  // namespace kelto
