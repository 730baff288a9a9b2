#include "ui/kit/TextStyle.h"

#include <QCache>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kelto {

namespace {

const QString kEllipsis = QStringLiteral("…");
// Fonts do not scale quite linearly (hinting, rounding of sizes): a scale
// found by proportion is checked and lowered in these steps until it fits.
constexpr qreal kScaleStep = 0.02;
// How far a wrapped line may reach past its frame, by a glyph's overhang.
constexpr qreal kWrapTolerance = 1;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString asOneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

// Lays out one line, placing digits in cells as wide as the widest digit
// when `cells` is set.
class LineMetrics {
public:
    LineMetrics(const QFont& font, const QPaintDevice& device, bool cells)
        : m_metrics(font, &device), m_cells(cells) {
        if (cells)
            for (char digit = '0'; digit <= '9'; ++digit)
                m_cell = std::max(m_cell, m_metrics.horizontalAdvance(QLatin1Char(digit)));
    }

    qreal width(const QString& text) const {
        if (!m_cells)
            return m_metrics.horizontalAdvance(text);
        qreal width = 0;
        forEachRun(text, [&](const QString& run, bool digit) {
            width += digit ? m_cell * run.size() : m_metrics.horizontalAdvance(run);
        });
        return width;
    }

    void draw(QPainter& painter, QPointF baseline, const QString& text) const {
        if (!m_cells) {
            painter.drawText(baseline, text);
            return;
        }
        forEachRun(text, [&](const QString& run, bool digit) {
            if (!digit) {
                painter.drawText(baseline, run);
                baseline.rx() += m_metrics.horizontalAdvance(run);
                return;
            }
            for (QChar c : run) {
                const qreal advance = m_metrics.horizontalAdvance(c);
                painter.drawText(QPointF(baseline.x() + (m_cell - advance) / 2, baseline.y()), QString(c));
                baseline.rx() += m_cell;
            }
        });
    }

    const QFontMetricsF& metrics() const { return m_metrics; }

private:
    template <typename Visit>
    static void forEachRun(const QString& text, Visit visit) {
        qsizetype start = 0;
        while (start < text.size()) {
            const bool digit = isDigit(text.at(start));
            qsizetype end = start + 1;
            while (end < text.size() && isDigit(text.at(end)) == digit)
                ++end;
            visit(text.mid(start, end - start), digit);
            start = end;
        }
    }

    QFontMetricsF m_metrics;
    bool m_cells;
    qreal m_cell = 0;
};

// The positions after each whole character (grapheme cluster) of `text`.
QList<qsizetype> characterEnds(const QString& text) {
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.append(finder.position());
    return ends;
}

// The longest beginning of `text` that, followed by "…", fits `width`; "…"
// alone when not even one character fits.
QString elided(const QString& text, qreal width, const LineMetrics& line) {
    const QList<qsizetype> ends = characterEnds(text);
    qsizetype low = 0;  // characters known to fit
    qsizetype high = ends.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (line.width(text.left(ends.at(middle - 1)) + kEllipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return (low == 0 ? QString() : text.left(ends.at(low - 1))) + kEllipsis;
}

struct FittedLineKey {
    QString line;
    qreal width;
    QFont font;
    int dpiX;
    int dpiY;
    int cells;
    qreal minimumScale;

    bool operator==(const FittedLineKey&) const = default;
};

size_t qHash(const FittedLineKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.line, key.width, key.font, key.dpiX, key.dpiY, key.cells, key.minimumScale);
}

constexpr int kFittedLinesKept = 1024;

// A line fitted to a width at a style: what is shown of it, at what scale,
// how wide it is then and where its baseline lies. Finding the scale and
// the cut lays the text out several times over, and views draw the same
// lines on every frame, so the last lines fitted on a thread are kept.
struct FittedLine {
    QString shown;
    qreal scale = 1;
    qreal width = 0;
    // From the frame's vertical centre to the baseline.
    qreal baselineOffset = 0;
};

// The scale at which `line` fits `width`, found by proportion and checked.
qreal scaleToFit(const TextStyle& style, const QString& line, qreal width, const QPaintDevice& device) {
    const qreal minimum = std::clamp(style.minimumScale(), 0.01, 1.0);
    const auto fits = [&](qreal scale) {
        return LineMetrics(style.font(device, scale), device, style.monospacedDigits()).width(line) <= width;
    };
    if (fits(1.0))
        return 1.0;
    const qreal natural = LineMetrics(style.font(device), device, style.monospacedDigits()).width(line);
    qreal scale = std::clamp(natural > 0 ? width / natural : minimum, minimum, 1.0);
    while (scale > minimum && !fits(scale))
        scale = std::max(minimum, scale - kScaleStep);
    return scale;
}

// `line` (one line already) fitted to `width`, kept from an earlier call
// with the same line, width, font and device where one was made.
const FittedLine& fittedLine(const TextStyle& style, const QString& line, qreal width, const QPaintDevice& device) {
    thread_local QCache<FittedLineKey, FittedLine> kept(kFittedLinesKept);
    FittedLineKey key{line,
                      width,
                      style.font(device),
                      device.logicalDpiX(),
                      device.logicalDpiY(),
                      int(style.monospacedDigits()),
                      style.minimumScale()};
    if (const FittedLine* found = kept.object(key))
        return *found;
    auto fitted = std::make_unique<FittedLine>();
    fitted->scale = scaleToFit(style, line, width, device);
    const LineMetrics metrics(style.font(device, fitted->scale), device, style.monospacedDigits());
    fitted->shown = metrics.width(line) <= width ? line : elided(line, width, metrics);
    fitted->width = metrics.width(fitted->shown);
    fitted->baselineOffset = (metrics.metrics().ascent() - metrics.metrics().descent()) / 2;
    const FittedLine* stored = fitted.get();
    kept.insert(std::move(key), fitted.release());
    return *stored;
}

}  // namespace

QFont TextStyle::font(const QPaintDevice& device, qreal scale) const {
    const auto systemFont = m_design == Design::Monospaced ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont;
    QFont font = QFontDatabase::systemFont(systemFont);
    // Sizes are in logical pixels; Qt's points depend on the device's dots
    // per inch.
    const int dpi = std::max(1, device.logicalDpiY());
    font.setPointSizeF(std::max(0.5, m_points * scale) * 72.0 / dpi);
    font.setWeight(m_weight);
    return font;
}

qreal TextStyle::lineWidth(const QString& text, const QPaintDevice& device) const {
    return LineMetrics(font(device), device, m_monospacedDigits).width(asOneLine(text));
}

qreal TextStyle::lineHeight(const QPaintDevice& device) const { return QFontMetricsF(font(device), &device).height(); }

qreal TextStyle::fittingScale(const QString& text, qreal width, const QPaintDevice& device) const {
    return fittedLine(*this, asOneLine(text), width, device).scale;
}

QString TextStyle::fittedText(const QString& text, qreal width, const QPaintDevice& device) const {
    return fittedLine(*this, asOneLine(text), width, device).shown;
}

void TextStyle::drawLine(QPainter& painter, const QRectF& frame, const QString& text, const QColor& color,
                         Qt::Alignment alignment) const {
    const QPaintDevice& device = *painter.device();
    const FittedLine& fitted = fittedLine(*this, asOneLine(text), frame.width(), device);
    qreal x = frame.left();
    if (alignment & Qt::AlignHCenter)
        x = frame.center().x() - fitted.width / 2;
    else if (alignment & Qt::AlignRight)
        x = frame.right() - fitted.width;
    const QFont scaled = font(device, fitted.scale);
    const QPointF baseline(x, frame.center().y() + fitted.baselineOffset);
    painter.save();
    painter.setFont(scaled);
    painter.setPen(color);
    if (m_monospacedDigits)
        LineMetrics(scaled, device, true).draw(painter, baseline, fitted.shown);
    else
        painter.drawText(baseline, fitted.shown);
    painter.restore();
}

qreal TextStyle::longestWordWidth(const QString& text, const QPaintDevice& device, qreal scale) const {
    const QFontMetricsF metrics(font(device, scale), &device);
    qreal longest = 0;
    // The pieces between the places where a line may break: words, parts
    // of a hyphenated word, single characters of Chinese or Japanese.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() > 0) {
        const QString piece = text.mid(start, breaks.position() - start).trimmed();
        longest = std::max(longest, metrics.horizontalAdvance(piece));
        start = breaks.position();
    }
    return longest;
}

qreal TextStyle::wrappingScale(const QString& text, qreal width, const QPaintDevice& device) const {
    const qreal longest = longestWordWidth(text, device, 1.0);
    if (longest <= width)
        return 1.0;
    const qreal minimum = std::clamp(m_minimumScale, 0.01, 1.0);
    return std::clamp(width / longest, minimum, 1.0);
}

QSizeF TextStyle::wrappedSize(const QString& text, qreal width, const QPaintDevice& device, int maxLines) const {
    QSizeF size;
    wrappedLayout(text, width, Qt::AlignLeft, device, maxLines, size);
    return size;
}

void TextStyle::drawWrapped(QPainter& painter, const QRectF& frame, const QString& text, const QColor& color,
                            Qt::Alignment alignment, int maxLines) const {
    QSizeF size;
    const std::unique_ptr<QTextLayout> layout =
        wrappedLayout(text, frame.width(), alignment, *painter.device(), maxLines, size);
    qreal top = frame.top();
    if (alignment & Qt::AlignVCenter)
        top = frame.center().y() - size.height() / 2;
    else if (alignment & Qt::AlignBottom)
        top = frame.bottom() - size.height();
    painter.save();
    painter.setPen(color);
    layout->draw(&painter, QPointF(frame.left(), top));
    painter.restore();
}

// Words are kept whole while they fit; one wider than the frame is broken
// where it reaches the edge rather than left to run out of it. Past the
// last line allowed, the text is cut at the end of that line. A layout never
// reads markup: the text stays plain.
std::unique_ptr<QTextLayout> TextStyle::wrappedLayout(const QString& text, qreal width, Qt::Alignment alignment,
                                                     const QPaintDevice& device, int maxLines, QSizeF& size) const {
    const QFont shown = font(device, wrappingScale(text, width, device));
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const auto layOut = [&](const QString& lines) {
        auto layout = std::make_unique<QTextLayout>(lines, shown, &device);
        layout->setTextOption(option);
        qreal height = 0;
        qreal widest = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // A glyph's overhang past its advance would otherwise push a line
            // that fits by its width onto two.
            line.setLineWidth(width + kWrapTolerance);
            // One line too many shows that the text goes on; it takes no room.
            if (maxLines > 0 && layout->lineCount() > maxLines)
                break;
            line.setPosition(QPointF(0, height));
            height += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        size = QSizeF(std::min(widest, width), height);
        return layout;
    };
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    std::unique_ptr<QTextLayout> layout = layOut(lines);
    if (maxLines <= 0 || layout->lineCount() <= maxLines)
        return layout;
    // The last line kept takes the rest of the text, cut at its end.
    const int lastStart = layout->lineAt(maxLines - 1).textStart();
    const LineMetrics metrics(shown, device, m_monospacedDigits);
    const QString rest = asOneLine(lines.mid(lastStart).replace(QChar::LineSeparator, u' ')).trimmed();
    return layOut(lines.left(lastStart) + elided(rest, width, metrics));
}

}  // namespace kelto
