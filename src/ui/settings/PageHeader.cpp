/*
 * Builds a settings page's head once from the page value: a tile and, beside it, a title above a
 * description. The texts and the symbol come from functions of the page, and nothing here updates
 * them after construction.
 */
#include "ui/settings/PageHeader.h"

#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/NotchTile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr qreal headerTileSize = 40;
constexpr int headerSpacing = Spacing::group;
constexpr int headerLineSpacing = Spacing::xSmall;
constexpr int headerPadding = Spacing::small;

QLabel* headerLine(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    // The font is derived from the label itself, so the label has to exist first.
    label->setFont(style.font(*label));
    return label;
}

}  // namespace

PageHeader::PageHeader(SettingsPage page, QWidget* parent) : QWidget(parent) {
    setAccessibleName(label(page));
    setAccessibleDescription(subtitle(page));

    QLabel* heading = headerLine(label(page), TextRole::title2.withWeight(QFont::DemiBold), this);
    QLabel* about = headerLine(subtitle(page), TextRole::callout, this);
    about->setWordWrap(true);
    about->setForegroundRole(QPalette::PlaceholderText);

    // Has no parent until addLayout() hands it to the outer layout.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(headerLineSpacing);
    lines->addWidget(heading);
    lines->addWidget(about);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, headerPadding, 0, headerPadding);
    layout->setSpacing(headerSpacing);
    layout->addWidget(new NotchTile(symbol(page), headerTileSize, this), 0, Qt::AlignVCenter);
    // The stretch of 1 gives the text the width the tile leaves.
    layout->addLayout(lines, 1);
}

}  // namespace kelto
