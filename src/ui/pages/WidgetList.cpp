#include "ui/pages/WidgetList.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextStyle.h"
#include "ui/pages/WidgetChoice.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kelto {

namespace {
constexpr TextStyle kWidgetListNote(11.5);
}  // namespace

WidgetList::WidgetList(PageEditing& editing, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_editing(editing),
      m_animator(animator),
      m_row(new FadingScrollRow(kSpacing, kTrailingPadding)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row, 0, Qt::AlignTop);
    layout->addStretch();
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
    if (kinds != shown) {
        if (isVisible())
            FadingPicture::over(*this, m_animator, Motion::easeOut(kChangeMs / 1000.0));
        rebuild(kinds);
        return;
    }
    for (WidgetChoice* tile : std::as_const(m_tiles))
        tile->setFits(m_editing.fits(tile->widget()));
}

void WidgetList::rebuild(const QList<NotchWidget>& kinds) {
    // A tile may be the sender of the press that changed the list.
    for (WidgetChoice* tile : std::as_const(m_tiles)) {
        m_row->row().removeWidget(tile);
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    for (const NotchWidget kind : kinds) {
        auto* tile = new WidgetChoice(m_animator, kind);
        tile->setFits(m_editing.fits(kind));
        connect(tile, &QAbstractButton::clicked, this, [this, kind] { m_editing.toggle(kind); });
        m_row->row().addWidget(tile, 0, Qt::AlignTop);
        m_tiles.append(tile);
    }
    m_row->setVisible(!m_tiles.isEmpty());
    m_row->updateGeometry();
    updateGeometry();
    update();
}

QSize WidgetList::sizeHint() const {
    if (m_tiles.isEmpty())
        return QSize(0, int(kNoteHeight));
    return QSize(0, m_row->sizeHint().height());
}

void WidgetList::paintEvent(QPaintEvent*) {
    if (!m_tiles.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF note(0, 0, width(), kNoteHeight);
    kWidgetListNote.drawLine(painter, note, noteText(), Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
