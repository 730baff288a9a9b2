/*
 * Offers a row of tool buttons of which a click leaves one checked, each tied to a string kept as
 * a dynamic property. Clicks emit chosen() with that string; setValue() goes the other way and
 * checks the matching button without emitting chosen(). A new picker has no segment checked until
 * setValue() or a click.
 */
#include "ui/settings/SegmentedPicker.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace kelto {

namespace {
const char* const segmentValueProperty = "segmentValue";
}  // namespace

SegmentedPicker::SegmentedPicker(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* button) { Q_EMIT chosen(button->property(segmentValueProperty).toString()); });
}

void SegmentedPicker::addSegment(const QString& text, const QString& value) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(false);
    // Takes keyboard focus by Tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setProperty(segmentValueProperty, value);
    button->setAccessibleName(text);
    m_group->addButton(button);
    layout()->addWidget(button);
}

QString SegmentedPicker::value() const {
    const QAbstractButton* checked = m_group->checkedButton();
    return checked ? checked->property(segmentValueProperty).toString() : QString();
}

void SegmentedPicker::setValue(const QString& value) {
    // An exclusive group keeps one button checked; let go of it to show none.
    m_group->setExclusive(false);
    for (QAbstractButton* button : m_group->buttons()) {
        const QSignalBlocker quiet(button);
        // Exclusivity is off here, so each button follows its own comparison: no match leaves them
        // all unchecked, and values must differ for at most one to be checked.
        button->setChecked(button->property(segmentValueProperty).toString() == value);
    }
    // Back on, so the next click again unchecks the previous segment.
    m_group->setExclusive(true);
}

int SegmentedPicker::count() const { return int(m_group->buttons().size()); }

QWidget* SegmentedPicker::segment(const QString& value) const {
    for (QAbstractButton* button : m_group->buttons()) {
        if (button->property(segmentValueProperty).toString() == value)
            return button;
    }
    return nullptr;
}

}  // namespace kelto
