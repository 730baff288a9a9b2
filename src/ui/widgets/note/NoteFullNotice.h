#pragma once

#include <QWidget>

namespace kelto {

// The line that tells the user the note is full and what they inserted did
// not go in whole: warning text on a dark capsule, one line that shrinks
// before it is cut. It takes no clicks; they reach the editor below it.
class NoteFullNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 20;
    static constexpr qreal kPadding = 8;

    explicit NoteFullNotice(QWidget* parent = nullptr);

    static QString text();
    // The width the notice would like, its text at full size.
    qreal naturalWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelto
