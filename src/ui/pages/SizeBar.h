#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"
#include "ui/kit/Spacing.h"

#include <QList>
#include <QSizeF>
#include <QWidget>

namespace kelto {

class Animator;
class FadingScrollRow;
class PageEditing;
class SizeOption;

// The sizes of the widget selected on the page under edit: its name and a
// note on the left, each on up to two lines in a column widened for a long
// word, one option per offered size in a row that scrolls sideways. A press
// on a size with room resizes the widget in the draft.
class SizeBar : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = Spacing::medium;
    // The title column's least and greatest width.
    static constexpr qreal kTitleWidth = 84;
    static constexpr qreal kWidestTitle = 112;
    static constexpr int kTitleLines = 2;
    static constexpr qreal kTitleTop = 4;
    static constexpr qreal kTitleSpacing = Spacing::tiny;
    static constexpr qreal kTrailingPadding = Spacing::large;

    SizeBar(NotchWidget widget, PageEditing& editing, Animator& animator, QWidget* parent = nullptr);

    NotchWidget widget() const { return m_widget; }
    const QList<SizeOption*>& options() const { return m_options; }
    // "Größe wählen", or "Nur diese Größe" for a widget of one size.
    QString note() const;
    qreal titleWidth() const { return m_titleWidth; }

    // The footprint drawn for a size, in points: six points a column with
    // two between, nine high for one row and twenty for two. The widest
    // size is drawn narrower than the rule gives, to fit its plate.
    static QSizeF glyph(WidgetSize size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void choose(WidgetSize size);
    QRectF titleFrame() const;
    QRectF noteFrame() const;

    NotchWidget m_widget;
    PageEditing& m_editing;
    FadingScrollRow* m_row;
    QList<SizeOption*> m_options;
    qreal m_titleWidth = kTitleWidth;
};

}  // namespace kelto
