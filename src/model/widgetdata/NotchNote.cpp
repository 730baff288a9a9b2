#include "model/widgetdata/NotchNote.h"

#include "core/Defaults.h"
#include "core/settings/WidgetSettings.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace kelto {

namespace {

// Enough text after a cut for the character boundary there to be decided as
// in the whole text (a surrogate pair, combining marks, a joined emoji).
constexpr qsizetype boundaryContext = 32;

}  // namespace

NotchNote::NotchNote(Defaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_text(WidgetSettings::noteText.value(defaults)) {}

NotchNote::~NotchNote() = default;

bool NotchNote::setText(const QString& text) {
    if (text == m_text)
        return true;
    if (text.size() > textLimit && text.size() > m_text.size())
        return false;
    m_text = text;
    Q_EMIT textChanged(m_text);
    WidgetSettings::noteText.set(m_defaults, m_text);
    writeNow();
    return true;
}

qsizetype NotchNote::room(qsizetype replaced) const {
    return std::max<qsizetype>(0, textLimit - (m_text.size() - std::clamp<qsizetype>(replaced, 0, m_text.size())));
}

QString NotchNote::fittingPart(const QString& insertion, qsizetype room) {
    if (insertion.size() <= room)
        return insertion;
    if (room <= 0)
        return {};
    const QString considered = insertion.left(room + boundaryContext);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, considered);
    characters.setPosition(int(room));
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return insertion.left(std::max(0, int(characters.position())));
}

// The settings store would write on its own a little later; the note asks
// for the write now, off the main thread. One queued write serves every
// change made before it takes its snapshot.
void NotchNote::writeNow() {
    if (m_writeQueued.exchange(true))
        return;
    m_writer.run([this] {
        m_writeQueued = false;
        m_defaults.flush();
    });
}

void NotchNote::waitForWrites() { m_writer.waitForDone(); }

}  // namespace kelto
