#pragma once

#include <QLabel>

namespace kelto {

// A footnote under a control: the text as given (callers localise it), in
// the caption size and the secondary colour, wrapped onto as many lines as
// it needs within the width it is given.
class Note : public QLabel {
    Q_OBJECT

public:
    explicit Note(const QString& text, QWidget* parent = nullptr);
};

}  // namespace kelto
