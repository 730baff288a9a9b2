#pragma once

#include "model/pages/NotchWidget.h"

#include "ui/kit/Spacing.h"

#include <QList>
#include <QWidget>

namespace kelto {

class Animator;
class FadingScrollRow;
class PageEditing;
class WidgetChoice;

// The widget kinds that can still go on the page under edit, one tile each
// in catalogue order, in a row that scrolls sideways; when every kind is on
// some page, a short note says so instead. Follows the edit session.
class WidgetList : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kTrailingPadding = Spacing::large;
    static constexpr qreal kNoteHeight = 40;
    static constexpr int kChangeMs = 150;

    WidgetList(PageEditing& editing, Animator& animator, QWidget* parent = nullptr);

    const QList<WidgetChoice*>& tiles() const { return m_tiles; }
    // Whether the note that every kind is placed shows.
    bool showsNote() const { return m_tiles.isEmpty(); }
    static QString noteText();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void rebuild(const QList<NotchWidget>& kinds);
    void change(const QList<NotchWidget>& kinds);
    WidgetChoice* makeTile(NotchWidget kind);

    PageEditing& m_editing;
    Animator& m_animator;
    FadingScrollRow* m_row;
    QList<WidgetChoice*> m_tiles;
};

}  // namespace kelto
