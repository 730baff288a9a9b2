#pragma once

#include "model/archives/ArchiveSession.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Spacing.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace kelto {

class Animator;
class ComposeBox;
class MirrorButton;
class NotchChrome;
class SessionMirror;
class SessionWorkingRow;
class TranscriptList;

// One archived session inside the session mirror: a header with a back
// button, the title and where the session came from; the transcript the
// mirror has loaded, with a working row at its end while a reply into this
// session runs; and at the bottom the mirror's problem, if any, above
// either the reply box or the reason why no reply can be written now. The
// view loads nothing itself: it shows the mirror's state and calls its
// operations. The draft lives in the mirror, per session and account.
//
// While the reply field has focus the card counts as typing (`chrome`);
// when typing ends the field lets go of its focus, and Escape ends typing
// and hands the keyboard back through `releaseKeyboard`. Both may be null.
class SessionTranscript : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = Spacing::medium;
    static constexpr qreal kHeaderSpacing = Spacing::medium;
    static constexpr qreal kMinimumGap = Spacing::small;

    SessionTranscript(SessionMirror& mirror, const ArchiveSession& session, Animator& animator,
                      NotchChrome* chrome = nullptr, std::function<void()> releaseKeyboard = {},
                      TextHandoff handoff = {}, QWidget* parent = nullptr);
    ~SessionTranscript() override;

    const ArchiveSession& session() const { return m_session; }
    // The folder's last component and where the session was started.
    static QString origin(const ArchiveSession& session);

    // The draft, as typed, goes into the session when the mirror allows a
    // reply now and the draft is more than whitespace; the draft empties.
    void send();
    // A reply into this very session runs.
    bool sendingHere() const;

    MirrorButton* backButton() const { return m_back; }
    TranscriptList* list() const { return m_list; }
    // Shown while a reply may be written or one is being sent.
    ComposeBox* replyBox() const { return m_box; }
    SessionWorkingRow* workingRow() const;
    // The reason line's text while it shows; empty otherwise.
    QString reasonShown() const;
    QString problemShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Frames {
        QRectF header;
        QRectF list;
        QRectF problem;
        QRectF footer;
    };
    Frames frames() const;
    qreal headerHeight() const;
    bool showsBox() const;
    void follow();
    void followMessages();
    void followDraft();
    void arrange();
    void paintHeader(QPainter& painter, const QRectF& frame) const;

    SessionMirror& m_mirror;
    ArchiveSession m_session;
    Animator& m_animator;
    MirrorButton* m_back = nullptr;
    TranscriptList* m_list = nullptr;
    ComposeBox* m_box = nullptr;
};

}  // namespace kelto
