#include "ui/cards/ChatLineList.h"

#include "ui/chat/ChatLine.h"
#include "ui/kit/Motion.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/TextRole.h"

#include <QHash>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kelto {

namespace {

constexpr TextStyle chatLineListBusyStyle = TextRole::footnote;

}  // namespace

ChatLineList::ChatLineList(Animator& animator, TextStyle::Design design, const QColor& ink, TextHandoff handoff,
                           QWidget* parent)
    : QScrollArea(parent),
      m_animator(animator),
      m_design(design),
      m_handoff(std::move(handoff)),
      m_ink(ink),
      m_content(new QWidget),
      m_column(new QVBoxLayout(m_content)),
      m_busy(new QLabel(m_content)),
      m_scroll(new MotionValue(animator, 0, this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kSpacing);

    QColor busyInk = ink;
    busyInk.setAlphaF(float(ink.alphaF() * 0.55));
    QPalette palette = m_busy->palette();
    palette.setColor(QPalette::WindowText, busyInk);
    m_busy->setPalette(palette);
    m_busy->setFont(chatLineListBusyStyle.withDesign(design).font(*m_busy));
    m_busy->setObjectName(QStringLiteral("busy"));
    m_busy->hide();
    m_column->addWidget(m_busy);
    // The lines keep the heights their wrapped text needs and stand at the
    // top; a column aligned to the top would squeeze them to its hint.
    m_column->addStretch(1);
    setWidget(m_content);
    // The scroll area fills its content with the window's colour; the card
    // shows through instead.
    m_content->setAutoFillBackground(false);

    connect(m_scroll, &MotionValue::changed, this, [this](qreal value) { setScroll(int(value)); });
    connect(m_scroll, &MotionValue::settled, this, [this] { m_gliding = false; });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_gliding)
            m_scroll->animateTo(maximum, Motion::easeOut(kScrollSeconds));
        else if (m_followEnd)
            setScroll(maximum);
    });
    // Scrolled by the user (wheel, keys): away from the end the list stays
    // where it was put, back at the end it follows the end again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_settingScroll)
            return;
        m_followEnd = value >= verticalScrollBar()->maximum();
        if (m_gliding && !m_followEnd) {
            m_gliding = false;
            m_scroll->setValue(value);
        }
    });
}

ChatLineList::~ChatLineList() = default;

QList<ChatLine*> ChatLineList::lineViews() const {
    QList<ChatLine*> views;
    for (int index = 0; index < m_column->count(); ++index)
        if (auto* line = qobject_cast<ChatLine*>(m_column->itemAt(index)->widget()))
            views << line;
    return views;
}

QLabel* ChatLineList::busyLabel() const { return m_busy->isHidden() ? nullptr : m_busy; }

void ChatLineList::setLines(const QList<NotchChatLine>& lines) {
    const qsizetype before = lineViews().size();
    QHash<QUuid, ChatLine*> kept;
    for (ChatLine* view : lineViews()) {
        m_column->removeWidget(view);
        kept.insert(view->line().id, view);
    }
    int position = 0;
    for (const NotchChatLine& line : lines) {
        ChatLine* view = kept.take(line.id);
        if (!view || !(view->line() == line)) {
            delete view;
            view = new ChatLine(m_animator, line, m_design, m_handoff, m_content);
        }
        m_column->insertWidget(position++, view);
        view->show();
    }
    qDeleteAll(kept);
    if (lines.size() != before)
        glideToEnd();
}

void ChatLineList::setBusyText(const std::optional<QString>& text) {
    const bool appears = text && m_busy->isHidden();
    m_busy->setText(text.value_or(QString()));
    m_busy->setVisible(text.has_value());
    if (appears)
        glideToEnd();
}

// The content takes the viewport's width and the height its lines need at
// it, as the scroll area sizes it, so the scroll range is known at once. It
// never takes the width at which no line wraps: a list out of sight would
// keep that width when it shows again.
void ChatLineList::fitContent() {
    const int width = viewport()->width();
    m_content->resize(width, std::max(viewport()->height(), m_content->heightForWidth(width)));
}

void ChatLineList::scrollToEnd() {
    m_gliding = false;
    m_followEnd = true;
    fitContent();
    m_scroll->setValue(verticalScrollBar()->maximum());
    setScroll(verticalScrollBar()->maximum());
}

void ChatLineList::setScroll(int value) {
    m_settingScroll = true;
    verticalScrollBar()->setValue(value);
    m_settingScroll = false;
}

// The content's new height is known only after its layout ran, so the glide
// is aimed again whenever the scroll range grows until it settles.
void ChatLineList::glideToEnd() {
    m_gliding = true;
    m_followEnd = true;
    fitContent();
    m_scroll->setValue(verticalScrollBar()->value());
    m_scroll->animateTo(verticalScrollBar()->maximum(), Motion::easeOut(kScrollSeconds));
}


}  // namespace kelto
