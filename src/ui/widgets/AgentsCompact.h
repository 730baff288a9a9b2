#pragma once

#include "model/pages/WidgetSize.h"
#include "model/usage/ProviderStatus.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextStyle.h"
#include "ui/widgets/agents/AgentsContext.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace kelto {

class AllowanceFigure;
class PressableButton;

// The agents widget at the smaller sizes: a ring with the live value (one
// cell), icon, name, bar and value on one row, a ring over the name (two
// cells stacked), or up to three rows of icon, bar and value. On the row,
// a name too long for one line takes a second, and a value that is words
// rather than a figure, too wide beside the name, stands under it. The single
// provider forms show the primary provider, or the first when it is not
// among the cards. Every form shows the usage window chosen in the agent
// window choice; a click opens the agent or starts its sign-in. With no
// provider, one round button leads to the providers page of the settings.
class AgentsCompact : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kStaleOpacity = 0.6;
    static constexpr qreal kBarHeight = 5;
    static constexpr qreal kShortestFill = 4;
    static constexpr qreal kSpacing = Spacing::large;
    static constexpr qreal kHalfIcon = 26;
    // On the row: the value's share of the width beside the name, the
    // smallest it may shrink to there, and the lines the name may take.
    static constexpr qreal kHalfValueShare = 0.4;
    static constexpr qreal kHalfValueMinimumScale = 0.7;
    static constexpr int kHalfTitleLines = 2;
    static constexpr int kHalfWordsLines = 2;
    static constexpr qreal kTallRing = 52;
    static constexpr qreal kSmallIcon = 20;
    static constexpr qreal kSmallRowHeight = 24;
    static constexpr qreal kSmallValueWidth = 38;
    static constexpr int kSmallMostRows = 3;

    AgentsCompact(WidgetSize size, const AgentsContext& context, QWidget* parent = nullptr);

    // What a form shows of a card: the chosen window's headline and share,
    // else the card's own.
    struct Shown {
        QString headline;
        std::optional<double> fraction;
    };
    Shown shown(const ProviderStatus& status) const;
    // Red when used up, amber from 0.85, else the provider's own colour.
    QColor tint(const ProviderStatus& status) const;
    // The card the single-provider forms show.
    std::optional<ProviderStatus> single() const;

    // The clickable parts of the form, in order (one per row at `small`).
    const QList<PressableButton*>& buttons() const { return m_buttons; }
    const QList<AllowanceFigure*>& figures() const { return m_figures; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void place();
    PressableButton* addButton(const ProviderStatus& status);
    AllowanceFigure* addFigure(QWidget& host, const ProviderStatus& status, const TextStyle& style);
    void buildEmpty();
    void buildIcon(const ProviderStatus& status);
    void buildHalf(const ProviderStatus& status);
    void buildTall(const ProviderStatus& status);
    void buildSmall();
    // Where the row's parts go within `frame`, the row's button.
    struct HalfParts {
        QRectF icon;
        QRectF title;
        QRectF bar;
        QRectF value;
        bool valueBeside = true;
        // The lines a value of words under the name takes.
        int wordsLines = 1;
    };
    HalfParts halfParts(const QRectF& frame, const ProviderStatus& status, const AllowanceFigure& figure) const;
    void placeHalf();
    void placeTall();
    void placeSmall();

    void paintRing(QPainter& painter, const QRectF& frame, const ProviderStatus& status, qreal line) const;
    void paintAppIcon(QPainter& painter, const QRectF& frame, const ProviderStatus& status) const;
    void paintBar(QPainter& painter, const QRectF& frame, const ProviderStatus& status) const;

    const WidgetSize m_size;
    const AgentsContext m_context;
    QList<ProviderStatus> m_statuses;  // the cards the buttons stand for, in order
    QList<PressableButton*> m_buttons;
    QList<AllowanceFigure*> m_figures;
};

}  // namespace kelto
