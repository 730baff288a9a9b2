/*
 * Puts checkable buttons side by side in one group, each keeping its value in a dynamic property.
 * A click recolours the segments and then emits chosen(), while setValue() checks a segment by its
 * value and emits no chosen(). markChosen() has to follow each change of the checked button, since
 * the highlight lives in the buttons' palettes.
 */
#include "ui/settings/SegmentedChoice.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace kelto {

namespace {
const char* const segmentedValueProperty = "segmentValue";
}

SegmentedChoice::SegmentedChoice(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buttonClicked comes for clicks, not for setChecked(); a click on the segment already chosen
    // announces it again.
    connect(m_group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        markChosen();
        Q_EMIT chosen(button->property(segmentedValueProperty));
    });
}

QAbstractButton* SegmentedChoice::addSegment(const QString& title, const QVariant& value) {
    auto* button = new QPushButton(title, this);
    button->setCheckable(true);
    button->setProperty(segmentedValueProperty, value);
    m_group->addButton(button);
    layout()->addWidget(button);
    return button;
}

void SegmentedChoice::setValue(const QVariant& value) {
    QAbstractButton* found = segment(value);
    // An exclusive group keeps one checked; it lets go for "none".
    m_group->setExclusive(found != nullptr);
    for (QAbstractButton* button : m_group->buttons()) {
        const QSignalBlocker quiet(button);
        button->setChecked(button == found);
    }
    m_group->setExclusive(true);
    markChosen();
}

void SegmentedChoice::markChosen() {
    const QPalette own = palette();
    for (QAbstractButton* button : m_group->buttons()) {
        // Starting from the widget's own palette wipes the highlight of a segment no longer
        // chosen.
        QPalette look = own;
        if (button->isChecked()) {
            look.setColor(QPalette::Button, own.color(QPalette::Highlight));
            look.setColor(QPalette::ButtonText, own.color(QPalette::HighlightedText));
        }
        button->setPalette(look);
    }
}

void SegmentedChoice::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // markChosen() sets only the buttons' palettes, so it does not bring this event back here.
    if (event->type() == QEvent::PaletteChange)
        markChosen();
}

QVariant SegmentedChoice::value() const {
    QAbstractButton* checked = m_group->checkedButton();
    return checked ? checked->property(segmentedValueProperty) : QVariant();
}

// The first segment found with an equal value wins; null means none has it.
QAbstractButton* SegmentedChoice::segment(const QVariant& value) const {
    for (QAbstractButton* button : m_group->buttons()) {
        if (button->property(segmentedValueProperty) == value)
            return button;
    }
    return nullptr;
}

}  // namespace kelto
