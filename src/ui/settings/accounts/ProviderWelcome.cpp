/*
 * Builds a static page of text once, in the constructor: a bold heading, three points with a
 * symbol each, and a dimmed hint below them. It keeps no state and connects no signals, so a
 * change of content means building a new widget.
 */
#include "ui/settings/accounts/ProviderWelcome.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/RowText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

namespace {

QWidget* point(const QString& text, const SymbolName& symbol, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::medium);
    QLabel* icon = RowText::symbol(symbol, row->fontMetrics().height(), row);
    // Overrides the width RowText::symbol derived from the font (its size plus 4), so the texts of
    // the three points start at the same x whatever the font's height.
    icon->setFixedWidth(18);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(RowText::line(text, row), 1);
    return row;
}

}  // namespace

ProviderWelcome::ProviderWelcome(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Spacing::small, 0, Spacing::small);
    layout->setSpacing(Spacing::xLarge);
    layout->addWidget(RowText::line(L("kelto arbeitet mit deinen KI-Anbietern"), this, 1.1, true));
    // Has no parent yet: addLayout() below hands it to the outer layout, while the rows in it
    // already belong to this widget.
    auto* points = new QVBoxLayout;
    points->setSpacing(Spacing::medium);
    points->addWidget(point(L("Wie viel vom Limit übrig ist — auf einen Blick in der Notch"),
                            SymbolName("gauge.with.dots.needle.33percent"), this));
    points->addWidget(
        point(L("Kurz fragen, ohne die App zu wechseln"), SymbolName("bubble.left.and.bubble.right"), this));
    points->addWidget(point(L("Laufende Sitzungen von Claude Code und Codex"), SymbolName("terminal"), this));
    layout->addLayout(points);
    QLabel* pick = RowText::line(L("Wähle unten einen Anbieter, den du benutzt, oder füge einen eigenen hinzu. Timer, "
                                   "Musik, Ablage und Zwischenablage funktionieren auch ganz ohne Anbieter."),
                                 this);
    pick->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(pick);
}

}  // namespace kelto
