#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// A plain text button of the mirror's pane: an optional symbol before a
// one-line text, white at the pane's opacity, and an optional symbol at the
// far end (a choice that leads on). A chosen button (the current segment of
// a picker) sits on a faint capsule.
class SessionPaneButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kSymbolGap = Spacing::small;
    static constexpr qreal kPadding = Spacing::medium;
    static constexpr qreal kHeight = 22;
    static constexpr qreal kChosenOpacity = 0.16;
    static constexpr qreal kTextOpacity = 0.92;
    static constexpr qreal kDisabledOpacity = 0.35;

    SessionPaneButton(Animator& animator, const QString& text, const std::optional<QString>& symbol, qreal points,
                      QFont::Weight weight, std::function<void()> action, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Drawn against the button's far edge; the text is cut before it.
    void setTrailingSymbol(const QString& symbol);
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

    QSize sizeHint() const override;

private:
    void paintLabel(QPainter& painter, const QRectF& frame) const;

    QString m_text;
    std::optional<QString> m_symbol;
    std::optional<QString> m_trailingSymbol;
    qreal m_points;
    QFont::Weight m_weight;
    bool m_chosen = false;
};

}  // namespace kelto
