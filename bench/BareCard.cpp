// A bare Qt Widgets window that grows a card out of a tab at the top of the
// screen when the pointer reaches it and shrinks it back when the pointer
// leaves, the yardstick scripts/measure-opening holds the program's own
// opening against. It does what any such window has to: a frameless window
// above the others, a dark rounded card whose outline springs open over
// about as many frames as the program's, six tiles with a line of text each
// coming in with it, and, without a compositing manager (no
// `--compositing`), the window's shape cut to the larger of the card's two
// outlines while it moves and to the one it rests at after.
//
//   kelto-bench-barecard [--compositing]

#include <QApplication>
#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

constexpr QSizeF tabSize(200, 32);
constexpr QSizeF cardSize(520, 230);
constexpr int openingMs = 560;
constexpr int closingMs = 340;

class BareCard : public QWidget {
public:
    explicit BareCard(bool compositing)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
          m_compositing(compositing) {
        setWindowTitle(QStringLiteral("bare card"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground, compositing);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setGeometry(screen.center().x() - int(cardSize.width()) / 2 - 20, screen.top(), int(cardSize.width()) + 40,
                    int(cardSize.height()) + 40);
        m_motion.setStartValue(0.0);
        m_motion.setEndValue(1.0);
        connect(&m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_open = value.toReal();
            update();
        });
        connect(&m_motion, &QVariantAnimation::finished, this, [this] { cutTo(m_open, false); });
        cutTo(0, false);
    }

protected:
    void enterEvent(QEnterEvent*) override { animateTo(1, openingMs, QEasingCurve::OutBack); }
    void leaveEvent(QEvent*) override { animateTo(0, closingMs, QEasingCurve::InOutCubic); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_compositing)
            painter.fillRect(rect(), Qt::black);
        const QRectF card = cardFrame(m_open);
        painter.fillPath(outline(card), Qt::black);
        const qreal content = std::clamp((m_open - 0.3) / 0.7, 0.0, 1.0);
        if (content <= 0)
            return;
        painter.setClipPath(outline(card));
        painter.setOpacity(content);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        const qreal tileWidth = (cardSize.width() - 40 - 5 * 8) / 6;
        for (int tile = 0; tile < 6; ++tile) {
            const QRectF frame(card.left() + 20 + tile * (tileWidth + 8), card.top() + tabSize.height() + 8,
                               tileWidth, cardSize.height() - tabSize.height() - 28);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 28));
            painter.drawRoundedRect(frame, 14, 14);
            painter.setPen(Qt::white);
            painter.drawText(frame.adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignLeft,
                             QStringLiteral("Tile %1").arg(tile + 1));
        }
    }

private:
    void animateTo(qreal open, int ms, QEasingCurve::Type curve) {
        m_motion.stop();
        cutTo(std::max(open, m_open), true);
        m_motion.setStartValue(m_open);
        m_motion.setEndValue(open);
        m_motion.setDuration(ms);
        m_motion.setEasingCurve(curve);
        m_motion.start();
    }

    QRectF cardFrame(qreal open) const {
        const QSizeF size(tabSize.width() + (cardSize.width() - tabSize.width()) * std::min(1.0, open * 1.6),
                          tabSize.height() + (cardSize.height() - tabSize.height()) * open);
        return {width() / 2.0 - size.width() / 2, 0, size.width(), size.height()};
    }

    static QPainterPath outline(const QRectF& frame) {
        QPainterPath path;
        const qreal radius = std::min(frame.height() / 2, 10 + 14 * (frame.height() - tabSize.height()) / 200);
        path.addRoundedRect(frame, radius, radius);
        return path;
    }

    // Without a compositing manager the window is cut to the card open by
    // `open`; while it moves, a little more, for the spring's overshoot.
    void cutTo(qreal open, bool moving) {
        if (!m_compositing)
            setMask(QRegion(outline(cardFrame(moving ? open * 1.1 : open)).toFillPolygon().toPolygon()));
    }

    bool m_compositing;
    qreal m_open = 0;
    QVariantAnimation m_motion;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool compositing = argc > 1 && std::strcmp(argv[1], "--compositing") == 0;
    BareCard card(compositing);
    card.show();
    return QApplication::exec();
}
