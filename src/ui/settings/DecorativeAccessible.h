#pragma once

#include <QAccessibleWidget>

namespace kelto {

// What a screen reader is told of a widget that only decorates (a page's
// symbol tile, a provider's icon beside its name): a picture that is not
// shown, so it is passed over. The text beside it says what it means.
class DecorativeAccessible : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget* widget);

    QAccessible::State state() const override;

    // Marks `widget` as decoration.
    static void mark(QWidget& widget);
};

}  // namespace kelto
