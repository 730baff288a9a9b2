#pragma once

#include "model/archives/ArchiveMessage.h"
#include "ui/chat/TextHandoff.h"
#include "ui/kit/Spacing.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPointer>

namespace kelto {

class Animator;
class MessageView;

// The scrolling list of a transcript's messages, 7 points apart, without
// scroll bars, optionally followed by one trailing row (the working row).
// Only the rows in and near the viewport exist as widgets: a row is built
// and measured when it scrolls near, its height is kept for the width, and
// it is dropped when it scrolls away; rows never measured count with an
// estimate. A transcript of thousands of messages therefore opens by
// building the few rows at its end.
class TranscriptList : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kSpacing = Spacing::mediumPlus;
    // How far beyond the viewport rows are built ahead of scrolling.
    static constexpr int kReach = 120;

    // The messages open their links and copy their text through `handoff`.
    explicit TranscriptList(Animator& animator, TextHandoff handoff = {}, QWidget* parent = nullptr);
    ~TranscriptList() override;

    // New messages; the heights of rows that stayed the same are kept. The
    // first messages shown, and any change of their number later, scroll
    // to the end.
    void setMessages(const QList<ArchiveMessage>& messages);
    const QList<ArchiveMessage>& messages() const { return m_messages; }
    // The row after the messages; none removes it. The list takes it.
    void setTrailing(QWidget* row);
    QWidget* trailing() const { return m_trailing; }

    // Scrolls so the last row's bottom meets the viewport's bottom.
    void scrollToEnd();
    bool isAtEnd() const;

    // The message rows that exist now, by index.
    QList<MessageView*> liveRows() const;
    // How many message rows were ever built and measured.
    int builtRows() const { return m_built; }
    int measuredRows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    int rowCount() const;
    int heightOf(int index) const;
    int estimate(int index) const;
    int contentHeight() const;
    QWidget* ensureRow(int index);
    static void drop(QWidget* row);
    // Builds and measures the rows near the viewport, drops the others,
    // sets the scroll range and places the rows. Returns whether a height
    // became known or changed.
    bool arrange();
    void arrangeAtEnd();
    void place();

    Animator& m_animator;
    TextHandoff m_handoff;
    QList<ArchiveMessage> m_messages;
    QList<int> m_heights;  // -1 while not measured at m_width
    int m_width = -1;
    QHash<int, MessageView*> m_rows;
    QPointer<QWidget> m_trailing;
    int m_trailingHeight = -1;
    // Whether the list keeps its end in view as it resizes.
    bool m_followEnd = false;
    bool m_arranging = false;
    int m_built = 0;
};

}  // namespace kelto
