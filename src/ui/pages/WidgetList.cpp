/*
 * Keeps a row of tiles in step with the kinds the edit session still offers. Presses go to the
 * session, and its signals lead back to refresh(), which compares the offered kinds with the shown
 * ones and either rebuilds the row or lets single tiles come and go. m_tiles holds the tiles that
 * count; the row's layout may hold more for a while, as leaving tiles stay there until they are
 * deleted.
 */
#include "ui/pages/WidgetList.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/pages/WidgetChoice.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {
constexpr TextStyle kWidgetListNote = TextRole::detail;
}  // namespace

// The row adds no spacing of its own since each tile carries its gap, and the trailing padding is
// shortened by the gap the last tile brings.
WidgetList::WidgetList(PageEditing& editing, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_editing(editing),
      m_animator(animator),
      m_row(new FadingScrollRow(0, kTrailingPadding - WidgetChoice::kRowGap)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row, 0, Qt::AlignTop);
    layout->addStretch();
    // The four signals share one handler, which reads the session afresh and so need not know what
    // changed.
    for (auto change : {&PageEditing::draftChanged, &PageEditing::draftSizesChanged, &PageEditing::draftSpotsChanged,
                        &PageEditing::pageIDChanged})
        connect(&m_editing, change, this, &WidgetList::refresh);
    rebuild(m_editing.available());
}

QString WidgetList::noteText() { return L("Alle Widgets sind schon verteilt"); }

void WidgetList::refresh() {
    const QList<NotchWidget> kinds = m_editing.available();
    QList<NotchWidget> shown;
    for (const WidgetChoice* tile : std::as_const(m_tiles))
        shown.append(tile->widget());
    // Order counts in this comparison, as well as membership.
    if (kinds != shown) {
        // Between the note and the row the list cross-fades; within the row
        // the tiles come and go one by one.
        if (!isVisible() || kinds.isEmpty() || shown.isEmpty()) {
            // Has to run before rebuild(), while the old content is still in place.
            if (isVisible())
                FadingPicture::over(*this, m_animator, Motion::easeOut(kChangeMs / 1000.0));
            rebuild(kinds);
        } else {
            change(kinds);
        }
    }
    // Done even when the kinds are unchanged, since a resize or a move in the draft can alter the
    // room left. For tiles whose answer stays the same setFits() returns at once.
    for (WidgetChoice* tile : std::as_const(m_tiles))
        tile->setFits(m_editing.fits(tile->widget()));
}

// Goes through the layout and not m_tiles, so tiles still on their way out are cleared too. It
// counts down because each removal shifts the later items.
void WidgetList::rebuild(const QList<NotchWidget>& kinds) {
    // A tile may be the sender of the press that changed the list.
    for (int index = m_row->row().count() - 1; index >= 0; --index) {
        QWidget* tile = m_row->row().itemAt(index)->widget();
        if (!tile)
            continue;
        m_row->row().removeWidget(tile);
        // Deletion waits for the event loop, so the tile is hidden now to vanish at once.
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    for (const NotchWidget kind : kinds) {
        WidgetChoice* tile = makeTile(kind);
        m_row->row().addWidget(tile, 0, Qt::AlignTop);
        m_tiles.append(tile);
    }
    m_row->setVisible(!m_tiles.isEmpty());
    m_row->updateGeometry();
    updateGeometry();
    update();
}

// Turns the shown tiles into the wanted ones while keeping those in both. From A, B, C to A, C, D,
// the tile B starts to leave, A and C stay the same objects and D is made and opens its slot.
void WidgetList::change(const QList<NotchWidget>& kinds) {
    const Motion motion = Motion::easeOut(kChangeMs / 1000.0);
    QList<WidgetChoice*> tiles;
    for (WidgetChoice* tile : std::as_const(m_tiles)) {
        if (kinds.contains(tile->widget()))
            continue;
        tile->leave(motion);
    }
    const QList<NotchWidget> catalogue = allCases<NotchWidget>();
    for (const NotchWidget kind : kinds) {
        const auto kept = std::find_if(m_tiles.cbegin(), m_tiles.cend(),
                                       [kind](const WidgetChoice* tile) { return tile->widget() == kind; });
        if (kept != m_tiles.cend()) {
            tiles.append(*kept);
            continue;
        }
        // In catalogue order among the tiles in the row, leaving ones included.
        int index = 0;
        // Stops at the first tile that comes later in the catalogue. An equal kind does not stop
        // it, so a kind that returns while its old tile is still leaving goes in after that one.
        while (index < m_row->row().count()) {
            const auto* other = qobject_cast<const WidgetChoice*>(m_row->row().itemAt(index)->widget());
            if (other && catalogue.indexOf(other->widget()) > catalogue.indexOf(kind))
                break;
            ++index;
        }
        WidgetChoice* tile = makeTile(kind);
        m_row->row().insertWidget(index, tile, 0, Qt::AlignTop);
        tile->appear(motion);
        tiles.append(tile);
    }
    // From here on leaving tiles are out of the list: refresh() neither counts them as shown nor
    // updates them.
    m_tiles = tiles;
}

WidgetChoice* WidgetList::makeTile(NotchWidget kind) {
    auto* tile = new WidgetChoice(m_animator, kind);
    tile->setFits(m_editing.fits(kind));
    // The press changes no tile directly; the row follows only when the session signals a change.
    connect(tile, &QAbstractButton::clicked, this, [this, kind] { m_editing.toggle(kind); });
    return tile;
}

QSize WidgetList::sizeHint() const {
    // The width is left at 0 because the expanding policy takes what the parent gives; only the
    // height carries meaning.
    if (m_tiles.isEmpty())
        return QSize(0, int(kNoteHeight));
    return QSize(0, m_row->sizeHint().height());
}

void WidgetList::paintEvent(QPaintEvent*) {
    // With tiles present the row shows everything; the note is drawn only while rebuild() has
    // hidden the row.
    if (!m_tiles.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF note(0, 0, width(), kNoteHeight);
    kWidgetListNote.drawLine(painter, note, noteText(), Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
