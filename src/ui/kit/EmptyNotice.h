#pragma once

#include "ui/kit/TextStyle.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace kelto {

// The centred empty-state notice of a pane: an optional symbol, a title, an
// optional subtitle (an empty one is left out) and an optional extra view
// below them (a chip or a small pane), stacked in the middle of all the
// space the notice is given. Texts are shown as given, wrapped and centred.
// A symbol name the symbol table does not know is left out.
class EmptyNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = 6;
    static constexpr qreal kExtraPadding = 4;

    EmptyNotice(const std::optional<QString>& symbol, const QString& title, const QString& subtitle,
                TextStyle::Design design, QWidget* extra = nullptr, QWidget* parent = nullptr);

    // Where each piece lies in the notice; an absent piece has an empty rect.
    struct Layout {
        QRectF symbol;
        QRectF title;
        QRectF subtitle;
        QRectF extra;
    };
    Layout layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> m_symbol;
    QString m_title;
    QString m_subtitle;
    TextStyle m_titleStyle;
    TextStyle m_subtitleStyle;
    QPointer<QWidget> m_extra;
};

}  // namespace kelto
