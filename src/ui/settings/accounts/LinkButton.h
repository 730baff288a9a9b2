#pragma once

#include <QPushButton>

namespace kelto {

// A button drawn as a link: flat, its text in the palette's link colour,
// also after the window's palette changes (light to dark).
class LinkButton : public QPushButton {
    Q_OBJECT

public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void takeLinkColour();
};

}  // namespace kelto
