/*
 * Lets the user tick the providers to set up and shows the remaining catalogue entries for
 * information. The constructor makes a check box for each of the flow's adapters, starting from
 * the flow's present choice, and writes each toggle straight back to the flow. makeOthers() adds a
 * foldable list without any choice to make, so nothing in it reaches the flow.
 */
#include "ui/onboarding/ChooseStep.h"

#include "core/Localization.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/CatalogEntryIcon.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/OnboardingServices.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelto {

ChooseStep::ChooseStep(const OnboardingContext& context, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    layout->addWidget(OnboardingText::secondary(
        L("Wähle, was du hast — du musst nicht alles verbinden und kannst später mehr hinzufügen."), TextRole::body,
        this));

    OnboardingFlow& flow = context.flow;
    const AppDirectory* apps = &context.services.applications;
    for (const ProviderCatalog::Entry& entry : OnboardingFlow::adapters()) {
        auto* box = new QCheckBox(entry.name, this);
        box->setObjectName(QStringLiteral("choose-") + entry.id);
        box->setIconSize(QSize(26, 26));
        box->setIcon(CatalogEntryIcon::picture(entry, 26, apps, palette(), devicePixelRatioF()));
        // Set before toggled is connected, so restoring the earlier choice is not reported back to
        // the flow as if the user had made it.
        box->setChecked(flow.isChosen(entry.id));
        box->setAccessibleName(entry.name);
        box->setAccessibleDescription(entry.note);
        // The id is copied, as the loop's entry is out of reach when the box is toggled later.
        // Having the flow as context object ends the connection if the flow is destroyed first.
        connect(box, &QCheckBox::toggled, &flow, [&flow, id = entry.id](bool on) { flow.setChosen(id, on); });
        layout->addWidget(box);
        if (!entry.note.isEmpty()) {
            QLabel* note = OnboardingText::secondary(entry.note, TextRole::caption, this);
            // Under the name, past the box and the picture.
            const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                               style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + 26 + 4;
            note->setContentsMargins(indent, 0, 0, 0);
            layout->addWidget(note);
        }
    }
    layout->addWidget(makeOthers(apps));
    layout->addStretch(1);
}

// A fold, closed at first, listing the services that cannot be set up yet.
QWidget* ChooseStep::makeOthers(const AppDirectory* apps) {
    auto* others = new QWidget(this);
    auto* layout = new QVBoxLayout(others);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fold = new QToolButton(others);
    fold->setObjectName(QStringLiteral("otherProviders"));
    fold->setText(L("Weitere Anbieter — Demnächst oder nur im Browser"));
    fold->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fold->setArrowType(Qt::RightArrow);
    fold->setCheckable(true);
    fold->setAutoRaise(true);
    layout->addWidget(fold);

    // The rows sit in a widget of their own, so that one setVisible() call folds them all.
    auto* list = new QWidget(others);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(Spacing::wide, 0, 0, 0);
    for (const ProviderCatalog::Entry& entry : ProviderCatalog::entries()) {
        if (entry.integration.kind == ProviderCatalog::Integration::Kind::Adapter)
            continue;
        auto* row = new QHBoxLayout;
        row->setSpacing(Spacing::xLarge);
        row->addWidget(new CatalogEntryIcon(entry, 20, apps, list));
        row->addWidget(OnboardingText::primary(entry.name, TextRole::body, list), 1);
        // Adapter entries were skipped above, so whatever is not Planned is labelled as
        // browser-only; a further kind would need a label of its own here.
        const QString state = entry.integration.kind == ProviderCatalog::Integration::Kind::Planned
                                  ? L("Demnächst")
                                  : L("Nur im Browser");
        row->addWidget(OnboardingText::secondary(state, TextRole::caption, list));
        rows->addLayout(row);
    }
    // Hidden explicitly, which keeps the list closed when the page around it is shown. It matches
    // the unchecked button and its right arrow, the state from which the first toggle opens it.
    list->hide();
    layout->addWidget(list);
    connect(fold, &QToolButton::toggled, list, [fold, list](bool open) {
        fold->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        list->setVisible(open);
    });
    return others;
}

}  // namespace kelto
