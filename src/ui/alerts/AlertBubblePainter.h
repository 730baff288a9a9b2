#pragma once

#include "model/notchview/BubbleSize.h"

#include <QRectF>

class QPainter;
class QPaintDevice;

namespace kelto {

struct NotchAlert;

// Draws the alert bubble beside the closed notch: a black rounded panel
// with a faint rim, holding the alert's card: its symbol on a tinted tile
// (or the icon of the application it mirrors), its title, and its subtitle
// or, for a volume or brightness alert, a level bar and the percentage.
// Every length of the card follows the bubble size's scale; texts are
// plain, on one line, shrunk and then cut to fit.
struct AlertBubblePainter {
    // `cardShown` (0 … 1) is how far the card has come in: hidden it is
    // transparent, a little smaller and a little higher, or only transparent
    // under reduced motion.
    // `withListButton` false leaves the list button of a mirrored alert to a
    // button widget placed at `listButtonFrame`.
    static void paint(QPainter& painter, const QRectF& frame, qreal cornerRadius, const NotchAlert& alert,
                      BubbleSize size, qreal cardShown = 1, bool reduceMotion = false, bool withListButton = true);
    // The card inside the bubble's `frame`, `s` its scale.
    static void paintCard(QPainter& painter, const QRectF& frame, const NotchAlert& alert, qreal s,
                          bool withListButton = true);
    // The card as far as it has come in, clipped to the bubble, without the
    // bubble's body and rim.
    static void paintContent(QPainter& painter, const QRectF& frame, qreal cornerRadius, const NotchAlert& alert,
                             BubbleSize size, qreal cardShown, bool reduceMotion, bool withListButton);
    // The bubble's body and rim alone, for content drawn by someone else.
    static void paintBody(QPainter& painter, const QRectF& frame, qreal cornerRadius);
    static void paintRim(QPainter& painter, const QRectF& frame, qreal cornerRadius);
    // Where the list button of a mirrored alert sits in a shown bubble at
    // `frame`, and how it is drawn in its `button` frame.
    static QRectF listButtonFrame(const QRectF& frame, BubbleSize size);
    static void paintListButton(QPainter& painter, const QRectF& button, qreal s);
};

}  // namespace kelto
