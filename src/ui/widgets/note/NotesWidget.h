#pragma once

#include "ui/kit/MotionValue.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"

#include <QWidget>

namespace kelto {

class NotchNote;
class NoteEditor;
class NoteFullNotice;
struct NotesContext;

// The quick-note widget: one editor that fills its cell at every size, on
// a rounded tile that brightens while the editor has the keyboard. Every
// edit goes to the note at once; the placeholder shows while the note has
// no character at all. The editor follows the card's typing state: focus
// sets it, the state turning false takes the focus, and Escape hands the
// keyboard back. When an insertion does not fit into the note, a line at
// the tile's foot says so until the next edit that goes in whole.
class NotesWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kTileRadius = Radius::largeTile;
    static constexpr qreal kPadding = Spacing::large;

    explicit NotesWidget(const NotesContext& context, QWidget* parent = nullptr);
    ~NotesWidget() override;

    NoteEditor& editor() const { return *m_editor; }
    bool isShowingFullNotice() const;
    // How lit the tile is: 0 plain, 1 while typing.
    qreal litLevel() const { return m_lit.value(); }

    // The smallest cell the note is offered in; it fills whatever it gets.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void edited();
    void showFullNotice(bool shown);
    void place();

    NotchNote& m_note;
    NoteEditor* m_editor;
    NoteFullNotice* m_notice;
    MotionValue m_lit;
};

}  // namespace kelto
