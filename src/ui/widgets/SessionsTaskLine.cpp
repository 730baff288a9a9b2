/*
 * Paints one row for an agent task and turns its state into a symbol, a colour and a line of text.
 * The row is a button that copies its task when built and offers no way to change it, so a changed
 * task needs a new row. Painting goes from back to front: plate, press effect, icon, title, then
 * the state line from left to right, where each piece starts at the measured end of the one
 * before. The age is read from the clock at paint time, while the tooltip and accessible name are
 * set once.
 */
#include "ui/widgets/SessionsTaskLine.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/clipboard/ClipboardEntry.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableStyle.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/SessionsOpening.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal taskLineSpacing = Spacing::xLarge;
constexpr qreal taskLineStateGap = Spacing::smallPlus;
constexpr qreal taskLineLineGap = Spacing::hairline;
// Shared by the state word and the detail, and its point size also sizes the symbol, so the three
// match on one line.
constexpr TextStyle taskLineStateStyle = TextRole::footnote.withWeight(QFont::Medium);

// The last path component; empty for an empty folder.
QString taskLineFolderName(const QString& folder) {
    // "/home/me/kelto" gives "kelto"; a path that ends in a slash gives an empty name, as
    // QFileInfo takes what follows the last slash.
    return folder.isEmpty() ? QString() : QFileInfo(folder).fileName();
}

}  // namespace

// The clock is kept by reference and must outlive the row.
SessionsTaskLine::SessionsTaskLine(Animator& animator, ProviderIcons* icons, const Clock& clock, const AgentTask& task,
                                   QWidget* parent)
    : QAbstractButton(parent), m_icons(icons), m_clock(clock), m_task(task), m_plate(new RowPlate(*this, animator)),
      m_press(new PressableStyle(*this, animator)) {
    FullKeyboardAccess::follow(*this);
    setToolTip(plainToolTip(L("Im Chat öffnen")));
    // The age is left out, because this name is set once and would go stale.
    setAccessibleName(L("%@, %@, %@", task.session.title, label(task.state), taskLineFolderName(task.session.folder)));
}

QString SessionsTaskLine::symbol(AgentTask::State state) {
    switch (state) {
    case AgentTask::State::Queued: return QStringLiteral("clock");
    case AgentTask::State::Running: return QStringLiteral("circle.dotted");
    case AgentTask::State::WaitingForInput: return QStringLiteral("questionmark.circle.fill");
    case AgentTask::State::Completed: return QStringLiteral("checkmark.circle.fill");
    case AgentTask::State::Failed: return QStringLiteral("exclamationmark.triangle.fill");
    case AgentTask::State::Cancelled: return QStringLiteral("xmark.circle");
    }
    // Reached for a value that no case names; the result is a null string.
    return {};
}

// Queued, running and cancelled share the quiet secondary colour through the default.
QColor SessionsTaskLine::tint(AgentTask::State state) {
    switch (state) {
    case AgentTask::State::WaitingForInput: return Ink::orange();
    case AgentTask::State::Completed: return Ink::green();
    case AgentTask::State::Failed: return Ink::failed();
    default: return WidgetInk::secondary();
    }
}

QString SessionsTaskLine::detail() const {
    return L("· %@ · %@", taskLineFolderName(m_task.session.folder),
             ClipboardEntry::age(m_task.session.updated, m_clock.now()));
}

void SessionsTaskLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = RowPlate::contentWithin(rect());
    m_plate->paint(painter, area);
    // Applied after the plate is painted, so what it changes on the painter reaches the icon and
    // the text but not the plate.
    m_press->apply(painter, area.center());
    painter.setOpacity(kIconOpacity);
    SessionsOpening::paintAgentIcon(painter, QRectF(area.left(), area.center().y() - kIcon / 2, kIcon, kIcon),
                                    m_icons, m_task.session.agent);
    // Without this reset the text below would be drawn at the icon's opacity of 0.8.
    painter.setOpacity(1);

    const qreal left = area.left() + kIcon + taskLineSpacing;
    // A row narrower than the icon and its gap would give a negative width, so it stops at zero.
    const qreal width = std::max<qreal>(area.right() - left, 0);
    const qreal titleLine = WidgetInk::title.lineHeight(*this);
    const qreal stateLine = taskLineStateStyle.lineHeight(*this);
    // Centres both lines as one block: with line heights of 18 and 14 and a gap of 2 the block is
    // 34 high and starts 17 above the middle.
    const qreal top = area.center().y() - (titleLine + taskLineLineGap + stateLine) / 2;
    WidgetInk::title.drawLine(painter, QRectF(left, top, width, titleLine), m_task.session.title, WidgetInk::primary(),
                              Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF line(left, top + titleLine + taskLineLineGap, width, stateLine);
    const QColor color = tint(m_task.state);
    const SymbolStyle symbolStyle(taskLineStateStyle.points());
    const qreal side = symbolStyle.side();
    symbolStyle.draw(painter, QRectF(line.left(), line.center().y() - side / 2, side, side), symbol(m_task.state),
                     color);
    const QString word = label(m_task.state);
    const qreal wordLeft = line.left() + side + taskLineStateGap;
    const qreal wordWidth = taskLineStateStyle.lineWidth(word, *this);
    taskLineStateStyle.drawLine(painter, QRectF(wordLeft, line.top(), wordWidth, line.height()), word, color,
                                Qt::AlignLeft | Qt::AlignVCenter);
    // The word keeps its full measured width, so in a narrow row the detail gives way first, down
    // to a width of zero.
    const qreal restLeft = wordLeft + wordWidth + taskLineStateGap;
    taskLineStateStyle.drawLine(
        painter, QRectF(restLeft, line.top(), std::max<qreal>(line.right() - restLeft, 0), line.height()), detail(),
        WidgetInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
