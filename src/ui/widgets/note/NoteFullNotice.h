#pragma once

#include "ui/kit/Spacing.h"

#include <QWidget>

namespace kelto {

// The notice that tells the user the note is full and what they inserted
// did not go in whole: warning text on a dark plate, wrapped onto more lines
// where the cell is narrow. It takes no clicks; they reach the editor below.
class NoteFullNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kLineHeight = 20;
    static constexpr qreal kPadding = Spacing::large;
    static constexpr qreal kVerticalPadding = Spacing::xSmall;

    explicit NoteFullNotice(QWidget* parent = nullptr);

    static QString text();
    // The size it takes when it may be at most `width` wide.
    QSizeF sizeFor(qreal width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelto
