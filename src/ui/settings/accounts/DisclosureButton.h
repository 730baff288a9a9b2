#pragma once

#include <QToolButton>

namespace kelto {

// The title of a part that folds away: an arrow that points right while the
// part is folded and down while it is open, then the title. Checked means
// open; it starts folded.
class DisclosureButton : public QToolButton {
    Q_OBJECT

public:
    explicit DisclosureButton(const QString& title, QWidget* parent = nullptr);
};

}  // namespace kelto
