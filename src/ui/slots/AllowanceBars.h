#pragma once

#include "model/usage/ProviderStatus.h"

#include "ui/kit/Spacing.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace kelto {

// Thin bars of the agents' used shares, one under the other: a faint track
// `width` long in the provider's colour and the used share filled over it
// (at least a round dot), a stale reading at half strength. Only providers
// that can have a usage reading get a bar, at most four.
struct AllowanceBars {
    static constexpr qreal kBarHeight = 3.5;
    static constexpr qreal kSpacing = Spacing::xSmall;
    static constexpr qreal kTrackOpacity = 0.22;
    static constexpr qreal kStaleOpacity = 0.5;

    QList<ProviderStatus> providers;
    qreal width = 0;
    // The window whose share to show; none for each card's own share.
    std::optional<QString> windowLabel;

    // The one colour of each provider, for every agent reading.
    static QColor color(const QString& providerId);

    // How long the filled part of a bar `width` long is for a used share:
    // in proportion, at least `shortest`, at most the whole bar.
    static qreal fillLength(qreal width, double share, qreal shortest);
    // One capsule bar in `frame`: a faint track of `tint` and, for a known
    // share, the filled part from the leading edge, at least `shortest`
    // long. An unknown share (or one that is not a number) shows the track
    // alone.
    static void paintBar(QPainter& painter, const QRectF& frame, const QColor& tint, std::optional<double> share,
                         qreal shortest);

    QList<ProviderStatus> shown() const;
    std::optional<double> fraction(const ProviderStatus& status) const;
    // The length of the filled part of a bar; none without a share.
    std::optional<qreal> fillWidth(const ProviderStatus& status) const;

    QSizeF size() const;
    // Each shown provider's name and headline.
    QString toolTip() const;
    // Draws the bars centred in `frame`.
    void paint(QPainter& painter, const QRectF& frame) const;
};

}  // namespace kelto
