#include "ui/settings/SettingsPane.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/PageHeader.h"

#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int paneSideMargin = Spacing::page;
constexpr int paneTopMargin = Spacing::gridUnit;
constexpr int paneBottomMargin = Spacing::page;
constexpr int paneSectionSpacing = Spacing::section;

}  // namespace

SettingsPane::SettingsPane(SettingsPage page, QWidget* content, QWidget* parent)
    : QScrollArea(parent), m_page(page), m_content(content) {
    setAccessibleName(label(page));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Tab goes to the page's controls; the page scrolls to the one that has
    // the keyboard, and keys they leave scroll it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* form = new QWidget(this);
    form->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(paneSideMargin, paneTopMargin, paneSideMargin, paneBottomMargin);
    layout->setSpacing(paneSectionSpacing);
    layout->addWidget(new PageHeader(page, form));
    content->setParent(form);
    layout->addWidget(content);
    layout->addStretch(1);
    setWidget(form);
    viewport()->setAutoFillBackground(false);
}

}  // namespace kelto
