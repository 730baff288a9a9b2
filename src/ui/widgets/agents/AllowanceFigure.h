#pragma once

#include "ui/kit/TextStyle.h"
#include "ui/usage/AgentAllowanceValue.h"

#include <QColor>

namespace kelto {

class WhileShowing;

// A provider's allowance as a figure of the agent views: the allowance
// value's text (its normal text, or when it is usable again) drawn on one
// line in a text style that shrinks before it is cut, or wrapped onto a few
// lines where its view asks for that. Its countdown runs only while the
// page holding it is shown.
class AllowanceFigure : public AgentAllowanceValue {
    Q_OBJECT

public:
    AllowanceFigure(const Clock& clock, const TextStyle& style, QWidget* parent = nullptr);
    ~AllowanceFigure() override;

    void setStyle(const TextStyle& style);
    void setInk(const QColor& ink);
    void setTextAlignment(Qt::Alignment alignment);
    // The lines the text may take; beyond one it wraps, and is cut at the
    // end of the last.
    void setLines(int lines);
    // The whole figure drawn at this opacity (a stale reading is faded).
    void setFade(qreal opacity);

    const QColor& ink() const { return m_ink; }
    const TextStyle& style() const { return m_style; }
    int lines() const { return m_lines; }
    // The width the current text takes at full size.
    qreal idealWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle m_style;
    QColor m_ink;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
    qreal m_fade = 1;
    int m_lines = 1;
    WhileShowing* m_showing = nullptr;
};

}  // namespace kelto
