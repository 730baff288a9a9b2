/*
 * Builds a strip with a swapping view on the left and round buttons on the right, both driven by
 * the page editor. A change of selection or draft runs followSelection, which asks wanted() what
 * should show and, if that differs from m_shown, has makeLeftView put a new view in place of the
 * old. The buttons only call into the editor, and the trash button is redrawn from the editor's
 * signals. m_shown and m_leftView change together, so the recorded choice matches the view in
 * place.
 */
#include "ui/pages/WidgetPicker.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/pages/SizeBar.h"
#include "ui/pages/SlotBar.h"
#include "ui/pages/WidgetList.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kelto {

namespace {
constexpr SymbolStyle kPickerButtonSymbol = SymbolRole::headline;

}  // namespace

WidgetPicker::WidgetPicker(PageEditing& editing, Defaults& defaults, Animator& animator, bool canDelete,
                           QWidget* parent)
    : QWidget(parent), m_editing(editing), m_defaults(defaults), m_animator(animator), m_left(new QWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, int(kTopPadding), 0, 0);
    layout->setSpacing(int(kSpacing));
    layout->setAlignment(Qt::AlignTop);
    auto* leftLayout = new QVBoxLayout(m_left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_left, 1, Qt::AlignTop);

    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, int(kButtonsTop), 0, 0);
    buttonRow->setSpacing(int(kSpacing));
    if (canDelete) {
        // The colour is asked for at each paint, so a plain repaint is enough to turn the button
        // red or back.
        m_trash = roundButton(
            QStringLiteral("trash"), [this] { return m_editing.deleting() ? Ink::arrangeRed(1) : Ink::white(0.14); },
            [this] {
                if (const std::optional<QString> page = m_editing.pageId())
                    m_editing.toggleRemoval(*page);
            });
        buttonRow->addWidget(m_trash, 0, Qt::AlignVCenter);
        // Connected only when the button exists, since refreshTrash needs m_trash to be set.
        connect(&m_editing, &PageEditing::removingChanged, this, &WidgetPicker::refreshTrash);
        connect(&m_editing, &PageEditing::pageIDChanged, this, &WidgetPicker::refreshTrash);
        refreshTrash();
    }
    m_discard = roundButton(QStringLiteral("xmark"), [] { return Ink::white(0.14); }, [this] { m_editing.cancel(); });
    m_discard->setHelp(L("Verwerfen"));
    m_apply = roundButton(QStringLiteral("checkmark"), [] { return Ink::blue(); }, [this] { m_editing.commit(); });
    m_apply->setHelp(L("Übernehmen"));
    buttonRow->addWidget(m_discard, 0, Qt::AlignVCenter);
    buttonRow->addWidget(m_apply, 0, Qt::AlignVCenter);
    layout->addWidget(buttons, 0, Qt::AlignTop);

    connect(&m_editing, &PageEditing::selectionChanged, this, &WidgetPicker::followSelection);
    connect(&m_editing, &PageEditing::draftChanged, this, &WidgetPicker::followSelection);
    // The first view is built without a fade. From here on m_leftView is set, as followSelection
    // needs when it hides the old view.
    m_shown = wanted();
    m_leftView = makeLeftView(m_shown);
}

WidgetPicker::Left WidgetPicker::wanted() const {
    const std::optional<PageEditing::Selection> selection = m_editing.selection();
    if (!selection)
        return {};
    // A widget that is selected but not on the draft gives the empty choice, and so the widget
    // list; this is why draft changes are followed too.
    if (const NotchWidget* widget = std::get_if<NotchWidget>(&*selection))
        return m_editing.draft().contains(*widget) ? Left(*widget) : Left();
    if (const NotchSlotPlace* place = std::get_if<NotchSlotPlace>(&*selection))
        return *place;
    return {};
}

void WidgetPicker::followSelection() {
    const Left next = wanted();
    // A draft change that leaves the choice as it was stops here, so the current view is kept and
    // not rebuilt.
    if (next == m_shown)
        return;
    // Started while the old view is still in place, and only when the strip is on screen. Dividing
    // by 1000.0 turns 150 into 0.15; an integer division would give 0.
    if (m_left->isVisible())
        FadingPicture::over(*m_left, m_animator, Motion::easeOut(kChangeMs / 1000.0));
    m_shown = next;
    // The old view may be the sender of the change (a press in it).
    m_leftView->hide();
    m_leftView->deleteLater();
    m_leftView = makeLeftView(next);
}

QWidget* WidgetPicker::makeLeftView(const Left& left) {
    QWidget* view = nullptr;
    if (const NotchWidget* widget = std::get_if<NotchWidget>(&left))
        view = new SizeBar(*widget, m_editing, m_animator);
    else if (const NotchSlotPlace* place = std::get_if<NotchSlotPlace>(&left))
        view = new SlotBar(*place, m_defaults, m_animator);
    else
        view = new WidgetList(m_editing, m_animator);
    auto* layout = static_cast<QVBoxLayout*>(m_left->layout());
    // Deleting a layout item leaves its widget alive, so the old view lasts until its deferred
    // deletion. The old stretch goes here too.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    // The view was made without a parent; adding it to this layout makes m_left its parent.
    layout->addWidget(view, 0, Qt::AlignTop);
    layout->addStretch();
    // Shown and placed at once, so the new view is never a frame late.
    view->show();
    layout->activate();
    return view;
}

PressableButton* WidgetPicker::roundButton(const QString& symbol, std::function<QColor()> fill,
                                           std::function<void()> action) {
    auto* button = new PressableButton(m_animator, this);
    button->setLabelSize(QSizeF(kButtonSide, kButtonSide));
    button->setFixedSize(int(kButtonSide), int(kButtonSide));
    button->setShape(TileShape::capsule());
    // Symbol and fill are captured by value, as the label is painted after this call has returned.
    button->setLabel([symbol, fill = std::move(fill)](QPainter& painter, const QRectF& frame) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill());
        painter.drawEllipse(frame);
        kPickerButtonSymbol.draw(painter, frame, symbol, Ink::white(1));
    });
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    return button;
}

void WidgetPicker::refreshTrash() {
    m_trash->setHelp(m_editing.deleting() ? L("Seite bleibt doch") : L("Seite entfernen"));
    m_trash->update();
}

}  // namespace kelto
