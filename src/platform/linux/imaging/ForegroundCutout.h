#pragma once

#include <QImage>

#include <optional>

namespace kelto {

// Separates the subject from the background with OpenCV's GrabCut, seeded from the image's centre: a frame
// along the edges is background, the middle is probably subject and a small core around the centre is subject.
class ForegroundCutout {
public:
    // GrabCut works on a copy whose longer side is at most this; the mask is scaled back to the full size.
    static constexpr int workingSide = 480;

    // The image at its full size with everything outside the subject transparent, or nothing when no subject
    // stands out from the background.
    static std::optional<QImage> cut(const QImage& image);
};

}  // namespace kelto
