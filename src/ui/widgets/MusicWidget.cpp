/*
 * Hosts one child, the Spotify page at the large sizes or the compact face at the rest, chosen
 * once in the constructor and resized to fill this widget.
 */
#include "ui/widgets/MusicWidget.h"

#include "model/pages/WidgetFrame.h"
#include "ui/cards/SpotifyPage.h"
#include "ui/widgets/MusicCompact.h"

#include <cmath>

namespace kelto {

namespace {
QWidget* musicContent(WidgetSize size, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator,
                      const Clock& clock, QWidget* parent) {
    if (isLarge(size))
        return new SpotifyPage(spotify, artwork, animator, clock, parent);
    return new MusicCompact(size, spotify, artwork, animator, parent);
}
}  // namespace

// The child takes this widget as its parent, which deletes it. It is built in the initializer
// list, so m_content is set before a resize can reach it.
MusicWidget::MusicWidget(WidgetSize size, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator,
                         const Clock& clock, QWidget* parent)
    : QWidget(parent), m_size(size), m_content(musicContent(size, spotify, artwork, animator, clock, this)) {}

QSize MusicWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Music, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void MusicWidget::resizeEvent(QResizeEvent*) { m_content->setGeometry(rect()); }

}  // namespace kelto
