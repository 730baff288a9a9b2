/*
 * Presents one session of the mirror and turns input into calls on that mirror, which holds the
 * messages, drafts and sending state. Its signals arrive in three handlers: followMessages() fills
 * the list, followDraft() fills the reply box, and follow() handles whatever decides which parts
 * are visible. Typed text travels to the mirror as a draft, and send() takes it from there rather
 * than from the box. frames() is the single source of the layout: arrange() places the child
 * widgets by it and paintEvent() draws the header, problem and reason by it, so the two must not
 * diverge.
 */
#include "ui/sessions/SessionTranscript.h"

#include "core/Localization.h"
#include "model/sessions/SessionMirror.h"
#include "ui/kit/ComposeBox.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TypingField.h"
#include "ui/sessions/AgentMark.h"
#include "ui/sessions/MirrorButton.h"
#include "ui/sessions/SessionRow.h"
#include "ui/sessions/SessionWorkingRow.h"
#include "ui/sessions/TranscriptList.h"

#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle sessionTranscriptTitleStyle = TextRole::body.withWeight(QFont::DemiBold);
constexpr TextStyle sessionTranscriptSubtitleStyle = TextRole::caption;
constexpr TextStyle sessionTranscriptLabelStyle = TextRole::footnote;
constexpr TextStyle sessionTranscriptNoteStyle = TextRole::footnote;
constexpr qreal sessionTranscriptLabelGap = Spacing::xSmall;
constexpr qreal sessionTranscriptBoxRadius = Radius::xxLarge;

QColor sessionTranscriptProblemColor() { return Ink::problem(); }

}  // namespace

// The mirror and the animator are held by reference and must outlive the view. The session is a
// copy, so the header keeps the title it was created with, even when the mirror reports changed
// sessions.
SessionTranscript::SessionTranscript(SessionMirror& mirror, const ArchiveSession& session, Animator& animator,
                                     NotchChrome* chrome, std::function<void()> releaseKeyboard, TextHandoff handoff,
                                     QWidget* parent)
    : QWidget(parent),
      m_mirror(mirror),
      m_session(session),
      m_animator(animator),
      m_back(new MirrorButton(animator, QStringLiteral("chevron.left"), L("Alle Sitzungen"),
                              [this] { m_mirror.back(); }, this)),
      m_list(new TranscriptList(animator, std::move(handoff), this)),
      m_box(new ComposeBox(animator, TileShape::rounded(sessionTranscriptBoxRadius), L("Antwort senden"), this)) {
    m_box->setPrompt(L("Im Projekt weiterschreiben …"));
    m_box->setMark(
        [agent = session.agent](QPainter& painter, const QRectF& square) { AgentMark::paint(painter, square, agent); },
        AgentMark::side());
    // Messages and drafts have handlers of their own, so a keystroke that changes a draft neither
    // hands the list its messages again nor lays out the view.
    connect(&mirror, &SessionMirror::messagesChanged, this, &SessionTranscript::followMessages);
    connect(&mirror, &SessionMirror::draftsChanged, this, &SessionTranscript::followDraft);
    // The initializer list only compiles while all these signals have the same signature; one with
    // parameters needs its own connect().
    for (auto signal : {&SessionMirror::sendingChanged, &SessionMirror::problemChanged,
                        &SessionMirror::sessionsChanged, &SessionMirror::selectedChanged,
                        &SessionMirror::loadingChanged})
        connect(&mirror, signal, this, &SessionTranscript::follow);

    // Each edit is stored in the mirror at once, under this session, so the draft doesn't depend
    // on this view staying alive.
    connect(m_box, &ComposeBox::textEdited, this,
            [this](const QString& text) { m_mirror.setDraft(m_session, text); });
    // The Return key and the button arrive as separate signals but share send(), which makes all
    // the checks itself.
    connect(m_box, &ComposeBox::submitted, this, &SessionTranscript::send);
    connect(m_box, &ComposeBox::sendPressed, this, &SessionTranscript::send);
    // Escape and focus changes of the box go through this helper, which links the field to the
    // card's typing state and to `releaseKeyboard`.
    auto* typing = new TypingField(*m_box->field(), chrome, std::move(releaseKeyboard), m_box->field());
    connect(m_box, &ComposeBox::escaped, typing, &TypingField::escape);
    connect(m_box, &ComposeBox::focusedChanged, typing, &TypingField::focusChanged);

    // The signals report only later changes, so the state the mirror already has is fetched once
    // here.
    followDraft();
    followMessages();
    follow();
}

SessionTranscript::~SessionTranscript() = default;

// A session in "/work/demo" reads "demo · aus dem Terminal" unless it came from an app. For app
// sessions, any agent other than Codex is given the Claude wording.
QString SessionTranscript::origin(const ArchiveSession& session) {
    const QString project = SessionRow::projectName(session.folder);
    if (!session.fromApp)
        return project + L(" · aus dem Terminal");
    return project + L(" · aus der %@", session.agent == ArchiveAgent::Codex ? L("Codex-App") : L("Claude-App"));
}

// The test for an empty id is needed because an idle mirror would otherwise match a session whose
// own workspace id is empty.
bool SessionTranscript::sendingHere() const {
    return !m_mirror.sendingSession().isEmpty() && m_mirror.sendingSession() == m_session.workspaceId();
}

// The list's trailing widget is the only record of the working row. The cast gives null both when
// there is none and when it is of another type.
SessionWorkingRow* SessionTranscript::workingRow() const {
    return qobject_cast<SessionWorkingRow*>(m_list->trailing());
}

// A reply under way keeps the box on screen even if canReply() is false meanwhile; follow() marks
// it busy then. This holds for a reply into any session, unlike sendingHere().
bool SessionTranscript::showsBox() const { return m_mirror.isSending() || m_mirror.canReply(m_session); }

QString SessionTranscript::reasonShown() const {
    return showsBox() ? QString() : m_mirror.unavailableReason(m_session);
}

QString SessionTranscript::problemShown() const { return m_mirror.problem(); }

void SessionTranscript::send() {
    // The mirror replies into its selected session; a view left over from
    // another selection must not write there.
    const std::optional<ArchiveSession>& selected = m_mirror.selected();
    if (!selected || selected->workspaceId() != m_session.workspaceId())
        return;
    // Checked again here because Return can ask for a send at a time when the mirror takes no
    // reply.
    if (m_mirror.isSending() || !m_mirror.canReply(m_session))
        return;
    // A copy, taken before the stored draft is emptied below. Trimming only tests for content; the
    // reply goes out with its spaces and line breaks as typed.
    const QString draft = m_mirror.draft(m_session);
    if (draft.trimmed().isEmpty())
        return;
    m_mirror.reply(draft);
    m_mirror.setDraft(m_session, QString());
    m_box->setText(QString());
}

void SessionTranscript::followMessages() { m_list->setMessages(m_mirror.messages()); }

void SessionTranscript::followDraft() { m_box->setText(m_mirror.draft(m_session)); }

// Brings the box, the working row and the layout in line with the mirror. It can run any number of
// times, since every value is read afresh and nothing is toggled.
void SessionTranscript::follow() {
    m_box->setBusy(m_mirror.isSending());
    m_box->setVisible(showsBox());
    // The row is swapped only when its presence has to change. Without the comparison, every
    // signal during a reply would put a new row in place of the one showing.
    if (sendingHere() != (workingRow() != nullptr))
        m_list->setTrailing(sendingHere() ? new SessionWorkingRow(m_animator, m_session.agent,
                                                                  SessionRow::agentName(m_session.agent))
                                          : nullptr);
    arrange();
    // The header, the problem and the reason are painted by this widget and not by children, so
    // moving the children alone would not refresh them.
    update();
}

qreal SessionTranscript::headerHeight() const {
    return std::max(MirrorButton::kHeight,
                    sessionTranscriptTitleStyle.lineHeight(*this) + sessionTranscriptSubtitleStyle.lineHeight(*this));
}

// Works from the bottom up, and the list gets what is left. At a height of 300 with a footer of 40
// and a problem of 15, the footer starts at 260 and the problem at 245; the list then runs from
// kSpacing below the header to kSpacing above 245.
SessionTranscript::Frames SessionTranscript::frames() const {
    const qreal width = this->width();
    Frames frames;
    frames.header = QRectF(0, 0, width, headerHeight());
    qreal bottom = height();
    // The footer is as tall as whichever of the two it holds: the reply box by its size hint, or
    // the reason wrapped to the full width. Wrapped heights are rounded up so that the last line
    // is not cut.
    const qreal footer = showsBox() ? m_box->sizeHint().height()
                                    : std::ceil(sessionTranscriptNoteStyle.wrappedSize(reasonShown(), width, *this)
                                                    .height());
    frames.footer = QRectF(0, bottom - footer, width, footer);
    bottom = frames.footer.top();
    // Without a problem its frame stays empty, which paintEvent() uses as the sign to draw nothing
    // there.
    if (!m_mirror.problem().isEmpty()) {
        const qreal problem =
            std::ceil(sessionTranscriptNoteStyle.wrappedSize(m_mirror.problem(), width, *this).height());
        frames.problem = QRectF(0, bottom - problem, width, problem);
        bottom = frames.problem.top();
    }
    const qreal top = frames.header.bottom() + kSpacing;
    // When the header and footer use up the height, the list shrinks to 0 instead of getting a
    // negative size.
    frames.list = QRectF(0, top, width, std::max<qreal>(bottom - kSpacing - top, 0));
    return frames;
}

// The box is given the footer's frame even while hidden, as the frame then belongs to the painted
// reason and nothing overlaps.
void SessionTranscript::arrange() {
    const Frames laid = frames();
    m_back->setGeometry(QRectF(0, laid.header.center().y() - MirrorButton::kHeight / 2, MirrorButton::kWidth,
                               MirrorButton::kHeight)
                            .toRect());
    m_list->setGeometry(laid.list.toRect());
    m_box->setGeometry(laid.footer.toRect());
}

void SessionTranscript::resizeEvent(QResizeEvent*) { arrange(); }

// The reply box asks for a new height as its text grows or shrinks.
bool SessionTranscript::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    // The base class still has to see each event, including this one; arranging comes in addition
    // to its handling.
    return QWidget::event(event);
}

void SessionTranscript::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Frames laid = frames();
    paintHeader(painter, laid.header);
    if (!laid.problem.isEmpty())
        sessionTranscriptNoteStyle.drawWrapped(painter, laid.problem, m_mirror.problem(),
                                               sessionTranscriptProblemColor(), Qt::AlignLeft | Qt::AlignTop);
    if (!showsBox())
        sessionTranscriptNoteStyle.drawWrapped(painter, laid.footer, reasonShown(), Ink::primary(0.5),
                                               Qt::AlignLeft | Qt::AlignTop);
}

// The agent's label is measured first and set against the right edge. The title and origin then
// share the space between the back button and that label, which may shrink to 0 but not below.
void SessionTranscript::paintHeader(QPainter& painter, const QRectF& frame) const {
    const QString name = SessionRow::agentName(m_session.agent);
    const SymbolStyle symbol(sessionTranscriptLabelStyle.points());
    // A point of slack: drawn at another scale the name can come out a
    // little wider than measured, and it stands against the right edge.
    const qreal labelWidth = symbol.side() + sessionTranscriptLabelGap +
                             std::ceil(sessionTranscriptLabelStyle.lineWidth(name, *this)) + 1;
    const QRectF label(frame.right() - labelWidth, frame.top(), labelWidth, frame.height());
    const QColor secondary = Ink::primary(0.55);
    symbol.draw(painter, QRectF(label.left(), label.center().y() - symbol.side() / 2, symbol.side(), symbol.side()),
                QStringLiteral("chevron.left.forwardslash.chevron.right"), secondary);
    sessionTranscriptLabelStyle.drawLine(painter, label.adjusted(symbol.side() + sessionTranscriptLabelGap, 0, 0, 0),
                                         name, secondary, Qt::AlignRight | Qt::AlignVCenter);

    // Starts where arrange() leaves the back button, which sits at x = 0 and is kWidth wide; a
    // change to its place there has to be matched here.
    const qreal left = MirrorButton::kWidth + kHeaderSpacing;
    const qreal width = std::max<qreal>(label.left() - kMinimumGap - left, 0);
    const qreal title = sessionTranscriptTitleStyle.lineHeight(*this);
    const qreal subtitle = sessionTranscriptSubtitleStyle.lineHeight(*this);
    const qreal top = frame.center().y() - (title + subtitle) / 2;
    sessionTranscriptTitleStyle.drawLine(painter, QRectF(left, top, width, title), m_session.title,
                                         Ink::primary(0.92), Qt::AlignLeft | Qt::AlignVCenter);
    sessionTranscriptSubtitleStyle.drawLine(painter, QRectF(left, top + title, width, subtitle), origin(m_session),
                                            Ink::primary(0.5), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
