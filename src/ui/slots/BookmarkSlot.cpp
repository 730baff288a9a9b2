/*
 * Shows the bookmarked address as a button with its icon, or a faint sign while none is set.
 * follow() copies the setting into m_address and brings the button's visibility, size, tooltip and
 * accessible name in line with it; it runs at construction, when the setting changes, and from
 * paintEvent() when the stored value differs. The button paints through drawLabel(), and a click
 * hands m_address to the opener.
 */
#include "ui/slots/BookmarkSlot.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/settings/WidgetSettings.h"
#include "model/widgetdata/FaviconStore.h"
#include "model/widgetdata/WidgetPrefs.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/slots/SlotRow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal bookmarkIconCorner = Radius::xSmall;

}  // namespace

BookmarkSlot::BookmarkSlot(FaviconStore& favicons, const Defaults& defaults, Animator& animator, Opener open,
                           const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Taken, parent), m_favicons(favicons), m_defaults(defaults), m_open(std::move(open)) {
    m_button = new PressableButton(animator, this);
    m_button->setLabel([this](QPainter& painter, const QRectF& frame) { drawLabel(painter, frame); });
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_address && m_open)
            m_open(*m_address);
    });
    // A new icon changes only the picture inside a label of fixed size, so redrawing the button is
    // enough.
    connect(&m_favicons, &FaviconStore::iconsChanged, this, [this] { m_button->update(); });
    WidgetSettings::bookmarkUrl.watch(m_defaults, this, [this] { follow(); });
    // A virtual call in the base constructor cannot reach this override, so the first state is set
    // here, once the button exists.
    follow();
}

void BookmarkSlot::follow() {
    m_address = WidgetPrefs::bookmark(m_defaults);
    m_button->setVisible(m_address.has_value());
    m_button->setLabelSize(QSizeF(labelSide(), labelSide()));
    if (m_address) {
        // Removes the hint left from the time without an address; the button carries its own
        // tooltip.
        setToolTip(QString());
        m_button->setToolTip(plainToolTip(m_address->toString()));
        m_button->setAccessibleName(L("Lesezeichen %@ öffnen", m_address->host()));
    } else {
        setToolTip(L("Adresse unter Einstellungen → Links & Rechts eintragen"));
    }
    // Comes after m_address is set, because sizeHint() depends on it.
    SlotView::follow();
}

void BookmarkSlot::drawLabel(QPainter& painter, const QRectF& frame) {
    if (!m_address)
        return;
    if (const std::optional<QImage> icon = m_favicons.icon(*m_address)) {
        // Keeps the proportions: a 64 by 32 icon in an 18 by 18 frame becomes 18 by 9, with 4.5
        // left free above and below.
        const QSizeF fitted = QSizeF(icon->size()).scaled(frame.size(), Qt::KeepAspectRatio);
        const QRectF target(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        QPainterPath corners;
        corners.addRoundedRect(target, bookmarkIconCorner, bookmarkIconCorner);
        // The saved state keeps the rounded clip from cutting off whatever the caller draws next.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipPath(corners);
        painter.drawImage(target, *icon);
        painter.restore();
        return;
    }
    SymbolStyle(style().base).draw(painter, frame, SymbolName("globe"), slotInk(style().ink, 0.8));
}

QSize BookmarkSlot::sizeHint() const {
    if (!m_address)
        return SlotRow().hint(*this);
    const int side = int(std::ceil(labelSide()));
    return {side, side};
}

void BookmarkSlot::resizeEvent(QResizeEvent*) {
    m_button->setGeometry(rect());
}

void BookmarkSlot::paintEvent(QPaintEvent*) {
    // The address may have been set by another program's write of the
    // settings; each redraw reads it again.
    if (WidgetPrefs::bookmark(m_defaults) != m_address)
        return follow();
    // With an address set, the button is a child widget that paints itself over the whole view.
    if (m_address)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SlotRow::drawEmpty(painter, rect(), SymbolName("bookmark"), style().ink);
}

}  // namespace kelto
