#pragma once

#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"
#include "ui/kit/Spacing.h"

#include <QWidget>

#include <optional>
#include <variant>

namespace kelto {

class Animator;
class Defaults;
class PageEditing;
class PressableButton;

// The control strip under the grid of the page under edit. Its left part
// follows the editor's selection: the widgets that can still be added, the
// sizes of the selected widget, or the kinds a selected side place can
// show; it fades from one to the next. Its right part holds the round
// buttons that remove the page (only when `canDelete`), discard the edit
// and apply it. Keeps no state of its own.
class WidgetPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kTopPadding = Spacing::large;
    static constexpr qreal kSpacing = Spacing::large;
    static constexpr qreal kButtonsTop = 2;
    static constexpr qreal kButtonSide = 36;
    static constexpr int kChangeMs = 150;

    // Nothing selected (or an empty block, or a widget no longer on the
    // draft), a widget of the draft, or a side place.
    using Left = std::variant<std::monostate, NotchWidget, NotchSlotPlace>;

    WidgetPicker(PageEditing& editing, Defaults& defaults, Animator& animator, bool canDelete,
                 QWidget* parent = nullptr);

    Left left() const { return m_shown; }
    // The view of the left part: a WidgetList, SizeBar or SlotBar.
    QWidget* leftView() const { return m_leftView; }
    // Absent when the page may not be removed.
    PressableButton* trashButton() const { return m_trash; }
    PressableButton& discardButton() const { return *m_discard; }
    PressableButton& applyButton() const { return *m_apply; }

private:
    Left wanted() const;
    void followSelection();
    QWidget* makeLeftView(const Left& left);
    PressableButton* roundButton(const QString& symbol, std::function<QColor()> fill, std::function<void()> action);
    void refreshTrash();

    PageEditing& m_editing;
    Defaults& m_defaults;
    Animator& m_animator;
    QWidget* m_left;
    QWidget* m_leftView = nullptr;
    Left m_shown;
    PressableButton* m_trash = nullptr;
    PressableButton* m_discard = nullptr;
    PressableButton* m_apply = nullptr;
};

}  // namespace kelto
