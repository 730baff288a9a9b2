#pragma once

#include "model/shelf/FileAction.h"
#include "model/shelf/ShelfItem.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QMenu;

namespace kelto {

class Animator;
class CardSizeSwitch;
class Defaults;
class NotchShelf;
class ShelfChip;

// The one-line bar that goes with the shelf pane: a running action's
// progress with a cancel chip, else the shelf's notice, else the actions for
// the selection (quick image actions for images, titled chips for anything
// else), else the tile-size switch and a chip that empties the shelf. It
// keeps no state of its own; its rows follow the shelf.
class ShelfActions : public QWidget {
    Q_OBJECT

public:
    enum class Row { Progress, Notice, ImageSelection, Selection, Idle };

    struct QuickAction {
        QString title;
        QString symbol;
        FileAction action;
    };
    // The image actions offered for a selection of images, in their order.
    static const QList<QuickAction>& quickActions();

    static constexpr int kHeight = 16;

    ShelfActions(NotchShelf& shelf, Defaults& defaults, Animator& animator, QWidget* parent = nullptr);

    Row row() const { return m_row; }
    // The chips of the row shown now, in their order.
    QList<ShelfChip*> chips() const;
    // The text of the row shown now (progress, notice, count); empty when none.
    QString text() const { return m_text; }
    // Where the share chip hands the items; without it the chip is disabled.
    void setShare(std::function<void(const QList<ShelfItem>&)> share);
    // Builds the menu the more-actions chip pops up for the selection.
    std::unique_ptr<QMenu> moreActionsMenu();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    Row currentRow() const;
    bool onlyImages(const QList<ShelfItem>& items) const;
    void build();
    void addLabel(const QString& text);
    ShelfChip* addChip(const QString& title, const QString& symbol, const std::optional<QString>& help,
                       std::function<void()> run);
    void addSelectionChips(bool titled);
    void addIdleRow();
    void clearRow();
    void share();
    void moreActions();

    NotchShelf& m_shelf;
    Defaults& m_defaults;
    Animator& m_animator;
    QHBoxLayout* m_layout;
    Row m_row = Row::Idle;
    QString m_text;
    QString m_built;  // what the row was built from; a rebuild only when it changes
    std::function<void(const QList<ShelfItem>&)> m_share;
    QPointer<CardSizeSwitch> m_sizeSwitch;
};

}  // namespace kelto
