#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;
class QPaintDevice;

namespace kelto {

// How a text of the notch is set: the system font at a size in points (one
// point is one logical pixel, like every other length of the notch), a
// weight, a design, optionally digits of one width, and how far it may
// shrink to fit its frame. A text keeps its size unless its view lets it
// shrink: a line too wide is cut at its end, and a word of wrapped text too
// wide for its frame is broken, so the rows of one list keep one size.
// Texts are always drawn as plain text.
class TextStyle {
public:
    enum class Design {
        Default,
        // The desktop has no rounded system face; the default face serves.
        Rounded,
        Monospaced,
    };

    constexpr TextStyle(qreal points, QFont::Weight weight = QFont::Normal) : m_points(points), m_weight(weight) {}

    constexpr TextStyle withWeight(QFont::Weight weight) const {
        TextStyle style = *this;
        style.m_weight = weight;
        return style;
    }
    constexpr TextStyle withDesign(Design design) const {
        TextStyle style = *this;
        style.m_design = design;
        return style;
    }
    // Every digit takes the width of the widest one, so changing numbers
    // do not jitter.
    constexpr TextStyle withMonospacedDigits() const {
        TextStyle style = *this;
        style.m_monospacedDigits = true;
        return style;
    }
    // A single line too wide for its frame first shrinks down to `scale` of
    // its size (0 < scale <= 1), and only then is cut with an ellipsis; a
    // word of wrapped text likewise shrinks before it is broken.
    constexpr TextStyle withMinimumScale(qreal scale) const {
        TextStyle style = *this;
        style.m_minimumScale = scale;
        return style;
    }

    constexpr qreal points() const { return m_points; }
    QFont::Weight weight() const { return m_weight; }
    Design design() const { return m_design; }
    bool monospacedDigits() const { return m_monospacedDigits; }
    qreal minimumScale() const { return m_minimumScale; }

    // The font for drawing on `device`, at `scale` of the style's size.
    QFont font(const QPaintDevice& device, qreal scale = 1.0) const;

    // The width of `text` on one line at full size.
    qreal lineWidth(const QString& text, const QPaintDevice& device) const;
    // The height of one line at full size.
    qreal lineHeight(const QPaintDevice& device) const;
    // The scale at which `text` fits `width` on one line: 1 when it fits,
    // never below the minimum scale (1 unless the style may shrink).
    qreal fittingScale(const QString& text, qreal width, const QPaintDevice& device) const;
    // What is drawn of `text` in `width`: the whole text, or its longest
    // beginning (whole characters) followed by "…" at the minimum scale.
    QString fittedText(const QString& text, qreal width, const QPaintDevice& device) const;
    // Draws `text` on one line in `frame`: line breaks count as spaces; it
    // shrinks, then is cut, to fit the frame's width; vertically centred.
    void drawLine(QPainter& painter, const QRectF& frame, const QString& text, const QColor& color,
                  Qt::Alignment alignment = Qt::AlignCenter) const;

    // The width of the widest piece of `text` a line cannot break (a word,
    // a part of a hyphenated word, a Chinese or Japanese character), at
    // `scale` of the style's size.
    qreal longestWordWidth(const QString& text, const QPaintDevice& device, qreal scale = 1.0) const;
    // The scale at which the longest word of `text` fits `width`: 1 when it
    // fits, never below the minimum scale.
    qreal wrappingScale(const QString& text, qreal width, const QPaintDevice& device) const;
    // The size of `text` wrapped at word boundaries within `width`, at its
    // wrapping scale; a word still too wide is broken where it reaches the
    // frame's edge. With `maxLines` above 0, the text is cut at the end of
    // that line.
    QSizeF wrappedSize(const QString& text, qreal width, const QPaintDevice& device, int maxLines = 0) const;
    // Draws `text` wrapped as wrappedSize() lays it out in `frame`, lines
    // aligned as `alignment` says.
    void drawWrapped(QPainter& painter, const QRectF& frame, const QString& text, const QColor& color,
                     Qt::Alignment alignment = Qt::AlignCenter, int maxLines = 0) const;

private:
    // `text` laid out in lines of `width`, at most `maxLines` of them when
    // above 0; `size` takes the room its lines need.
    std::unique_ptr<QTextLayout> wrappedLayout(const QString& text, qreal width, Qt::Alignment alignment,
                                               const QPaintDevice& device, int maxLines, QSizeF& size) const;

    qreal m_points;
    QFont::Weight m_weight;
    Design m_design = Design::Default;
    bool m_monospacedDigits = false;
    qreal m_minimumScale = 1.0;
};

}  // namespace kelto
