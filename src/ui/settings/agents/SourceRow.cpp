/*
 * Builds a provider's row once in its constructor: an icon at the left, and the name over a note
 * in a column that takes the remaining width.
 */
#include "ui/settings/agents/SourceRow.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/AgentIcon.h"
#include "ui/settings/Note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

SourceRow::SourceRow(const ProviderKind& kind, const QString& text, ProviderIcons* icons, QWidget* parent)
    : QWidget(parent) {
    auto* name = new QLabel(kind.label(), this);
    // Without this, Qt would render a name that looks like markup as rich text.
    name->setTextFormat(Qt::PlainText);
    auto* explanation = new Note(text, this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hairline);
    texts->addWidget(name);
    texts->addWidget(explanation);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    // Top alignment keeps the icon level with the name when the note wraps.
    layout->addWidget(new AgentIcon(kind, icons, 18, this), 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    setAccessibleName(kind.label());
    setAccessibleDescription(text);
}

}  // namespace kelto
