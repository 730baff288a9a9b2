#pragma once

#include "model/usage/ProviderStatus.h"

#include "ui/kit/Spacing.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QImage>
#include <QList>

#include <optional>

namespace kelto {

class AllowanceFigure;
class Animator;
class Clock;
class RowPlate;

// One provider on the agents page: its icon (or monogram), its name and the
// labels of the usage windows it shows, a gauge per window, the headline
// figure and, while one window of several is chosen, a dot per window. A
// click runs the row's action (clicked()); the row lights while hovered and
// is faded while its reading is stale. Its tooltip tells each window's use
// and when it frees up.
class NativeAgentRow : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 38;
    static constexpr qreal kBadge = 30;
    static constexpr qreal kSpacing = Spacing::xLarge;
    static constexpr qreal kLineSpacing = Spacing::smallPlus;
    static constexpr qreal kGaugeSpacing = Spacing::tiny;
    static constexpr qreal kSingleGauge = 5;
    static constexpr qreal kSeveralGauges = 3;
    static constexpr qreal kShortestFill = 4;
    static constexpr qreal kFigureMinimumWidth = 52;
    static constexpr qreal kDot = 4;
    static constexpr qreal kDotSpacing = Spacing::xSmall;
    static constexpr qreal kStaleOpacity = 0.6;

    NativeAgentRow(Animator& animator, const Clock& clock, QWidget* parent = nullptr);

    // What the row shows: a provider's card, the windows it shows of it
    // (one chosen, or all) and the provider's icon, if it has one.
    void setRow(const ProviderStatus& status, const QList<UsageWindow>& windows, const std::optional<QImage>& icon);

    const ProviderStatus& status() const { return m_status; }
    const QList<UsageWindow>& windows() const { return m_windows; }

    // The largest share among the shown windows, else the card's own.
    std::optional<double> fraction() const;
    bool isBlocked() const;
    QColor figureColor() const;
    QColor gaugeColor() const;
    // The tooltip's account of the windows, or the card's detail.
    QString subtitle() const;
    // Where each gauge lies.
    QList<QRectF> gaugeFrames() const;
    // What the title line shows after the name: the shown windows' labels,
    // a request to sign in, or the card's detail.
    QString windowLabels() const;
    AllowanceFigure& figure() const { return *m_figure; }

    // A reset time as the tooltip shows it: weekday, hour and minutes.
    static QString resetText(const QDateTime& time);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF content() const;
    bool showsDots() const;
    QRectF figureFrame() const;
    QRectF middleFrame() const;
    void placeFigure();
    void paintBadge(QPainter& painter, const QRectF& frame) const;
    void paintTitleLine(QPainter& painter, const QRectF& frame) const;
    void paintDots(QPainter& painter) const;

    ProviderStatus m_status;
    QList<UsageWindow> m_windows;
    std::optional<QImage> m_icon;
    RowPlate* m_plate = nullptr;
    AllowanceFigure* m_figure = nullptr;
};

}  // namespace kelto
