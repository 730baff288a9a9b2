#include "platform/linux/imaging/ForegroundCutout.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <mutex>

namespace kelto {

namespace {

// OpenCV reports errors by exception; its default handler would also print them.
int quietErrors(int, const char*, const char*, const char*, int, void*) { return 0; }

void silenceLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { cv::redirectError(&quietErrors); });
}

// Below this spread of colour (0-255 per channel) the picture is one plain surface.
constexpr double plainSpread = 4.0;
// A subject whose mean colour lies this close to the background's does not stand out.
constexpr double leastContrast = 12.0;
// The subject must cover at least this share of the picture, and leave at least this share as background.
constexpr double leastSubjectShare = 0.01;
constexpr double leastBackgroundShare = 0.02;

cv::Mat matOf(const QImage& rgb) {
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
}

cv::Mat seedMask(cv::Size size) {
    cv::Mat mask(size, CV_8UC1, cv::Scalar(cv::GC_BGD));
    const int marginX = std::max(1, size.width / 12);
    const int marginY = std::max(1, size.height / 12);
    mask(cv::Rect(marginX, marginY, size.width - 2 * marginX, size.height - 2 * marginY)).setTo(cv::GC_PR_FGD);
    const cv::Point centre(size.width / 2, size.height / 2);
    cv::ellipse(mask, centre, cv::Size(std::max(1, size.width / 16), std::max(1, size.height / 16)), 0, 0, 360,
                cv::Scalar(cv::GC_FGD), cv::FILLED);
    return mask;
}

double distance(const cv::Scalar& a, const cv::Scalar& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The subject's mask on the working copy (255 inside), or an empty matrix when nothing stands out.
cv::Mat subjectMask(const cv::Mat& working) {
    cv::Scalar mean;
    cv::Scalar spread;
    cv::meanStdDev(working, mean, spread);
    if (std::max({spread[0], spread[1], spread[2]}) < plainSpread)
        return {};
    cv::Mat mask = seedMask(working.size());
    cv::Mat backgroundModel;
    cv::Mat foregroundModel;
    cv::grabCut(working, mask, cv::Rect(), backgroundModel, foregroundModel, 5, cv::GC_INIT_WITH_MASK);
    cv::Mat subject = (mask == cv::GC_FGD) | (mask == cv::GC_PR_FGD);
    // Drop specks, then pull the edge in by a pixel: on the reduced copy the edge's pixels mix subject and
    // background, and scaled up they would leave a seam of background around the subject.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    cv::morphologyEx(subject, subject, cv::MORPH_OPEN, kernel);
    cv::erode(subject, subject, kernel);
    const double share = double(cv::countNonZero(subject)) / double(subject.total());
    if (share < leastSubjectShare || share > 1.0 - leastBackgroundShare)
        return {};
    if (distance(cv::mean(working, subject), cv::mean(working, ~subject)) < leastContrast)
        return {};
    return subject;
}

}  // namespace

std::optional<QImage> ForegroundCutout::cut(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    silenceLibrary();
    const QImage working =
        (qMax(image.width(), image.height()) > workingSide
             ? image.scaled(workingSide, workingSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
             : image)
            .convertToFormat(QImage::Format_RGB888);
    cv::Mat subject;
    try {
        subject = subjectMask(matOf(working));
        if (subject.empty())
            return std::nullopt;
        cv::resize(subject, subject, cv::Size(image.width(), image.height()), 0, 0, cv::INTER_LINEAR);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    QImage result = image.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < result.height(); ++y) {
        uchar* pixel = result.scanLine(y);
        const uchar* alpha = subject.ptr<uchar>(y);
        for (int x = 0; x < result.width(); ++x)
            pixel[4 * x + 3] = uchar(pixel[4 * x + 3] * alpha[x] / 255);
    }
    return result;
}

}  // namespace kelto
