/*
 * Shows the settings of the AI agents in three sections, built once: display, refresh and the
 * origin of the figures. Plain settings are tied to their pickers through the SettingsBinder and
 * need no further code here. The primary provider is different: it lives in the provider roster,
 * so its picker is bound to a getter and a setter of this page, and showRoster() refills it when
 * the roster changes. Reading the usage again goes through a callback of the context, with the
 * button locked in the meantime.
 */
#include "ui/settings/agents/AgentsSettingsPage.h"

#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ProviderSettings.h"
#include "model/providers/ProviderControl.h"
#include "model/shell/AgentWindowPreference.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/agents/SourceRow.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

// The value is a double for intervals and budgets alike; usageChoiceBox() turns it into the type
// its caller names.
struct usageChoice {
    const char* title;
    double value;
};

// The pickers' choices; a value stored by other means shows no choice. The
// titles are marked for the catalogues here and looked up where shown.
constexpr usageChoice usageOpenIntervals[] = {
    {QT_TRID_NOOP("15 Sekunden"), 15}, {QT_TRID_NOOP("30 Sekunden"), 30}, {QT_TRID_NOOP("45 Sekunden"), 45},
    {QT_TRID_NOOP("1 Minute"), 60},    {QT_TRID_NOOP("2 Minuten"), 120}};
// Values are in seconds, so two minutes are 120.
constexpr usageChoice usageRestingIntervals[] = {
    {QT_TRID_NOOP("1 Minute"), 60},    {QT_TRID_NOOP("2 Minuten"), 120}, {QT_TRID_NOOP("5 Minuten"), 300},
    {QT_TRID_NOOP("10 Minuten"), 600}, {QT_TRID_NOOP("15 Minuten"), 900}};
// Counts of tokens per five hours; 0 is the choice without an estimate.
constexpr usageChoice usageBudgets[] = {
    {QT_TRID_NOOP("Keine Schätzung"), 0},           {QT_TRID_NOOP("250 000 Token"), 250000},
    {QT_TRID_NOOP("500 000 Token"), 500000},        {QT_TRID_NOOP("1 000 000 Token"), 1000000},
    {QT_TRID_NOOP("2 000 000 Token"), 2000000},     {QT_TRID_NOOP("5 000 000 Token"), 5000000}};

// T is the type stored as item data: double for the intervals, qint64 for the budget, so 250000
// goes in as an integer. N is deduced from the table, so a new entry needs no count. Titles are
// looked up while the box is filled, in the language in force then.
template <class T, std::size_t N>
QComboBox* usageChoiceBox(const usageChoice (&choices)[N], const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    for (const usageChoice& choice : choices)
        box->addItem(L(choice.title), QVariant::fromValue(T(choice.value)));
    return box;
}

}  // namespace

AgentsSettingsPage::AgentsSettingsPage(const AgentsSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context), m_binder(binder) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeDisplaySection(binder));
    layout->addWidget(makeRefreshSection(binder));
    layout->addWidget(makeSourcesSection(binder));
    layout->addStretch(1);
}

QWidget* AgentsSettingsPage::makeDisplaySection(SettingsBinder& binder) {
    auto* section = new FormSection(
        L("Anzeige"), L("Farben der Balken: Claude rot, Codex blau, Grok weiß, eigene Anbieter in ihrer Farbe."), this);
    auto* setup = new QPushButton(L("Anbieter …"));
    setup->setObjectName(QStringLiteral("openProviders"));
    connect(setup, &QPushButton::clicked, this, [this] { m_context.showSettings(SettingsPage::Accounts); });
    m_setupRow = new LabelledRow(L("Noch kein Anbieter eingerichtet"),
                                 L("Erst einrichten, dann gibt es hier etwas einzustellen."), setup);
    section->addRow(m_setupRow);

    m_primary = new QComboBox;
    m_primary->setObjectName(QStringLiteral("primaryProvider"));
    // Bound by the raw value, the same string showRoster() stores with each item. The getter asks
    // for the roster anew, so a refresh shows the current primary.
    binder.bind(m_primary, {[this] { return QVariant(roster().primary.rawValue()); },
                            [this](const QVariant& chosen) { choosePrimary(chosen.toString()); }});
    section->addRow(new LabelledRow(L("Haupt-Anbieter"), L("Steht in den Balken der geschlossenen Notch zuerst."),
                                    m_primary));

    auto* window = new QComboBox;
    window->setObjectName(QStringLiteral("agentWindow"));
    for (const AgentWindowPreference preference : allCases<AgentWindowPreference>())
        window->addItem(label(preference), toRaw(preference));
    binder.bind(window, NotchSettings::agentWindow);
    section->addRow(new LabelledRow(L("Balken und Karte zeigen"),
                                    L("Standard: beide Limits gemeinsam. Die geschlossene Notch zeigt das knappere "
                                      "Limit. Grok zeigt nur sein Wochenlimit."),
                                    window));
    connect(&m_context.providers, &ProviderControl::providerRosterChanged, this, &AgentsSettingsPage::showRoster);
    // The signal reports later changes; the first fill is made here, once the setup row and the
    // picker it touches exist.
    showRoster();
    return section;
}

// One choice per enabled provider in the roster's order; the setup row only
// while none is enabled.
void AgentsSettingsPage::showRoster() {
    const ProviderRoster shown = roster();
    m_setupRow->setVisible(shown.enabled.isEmpty());
    // Emptying and refilling leaves the box at its first entry. With Claude and Codex enabled and
    // Codex primary it would show Claude, so the binder is asked to refresh, which has to follow
    // the filling.
    m_primary->clear();
    for (const ProviderKind& kind : shown.enabled)
        m_primary->addItem(kind.label(), kind.rawValue());
    m_binder.refresh();
    // With one provider or none there is nothing to choose.
    m_primary->setEnabled(shown.enabled.size() >= 2);
}

// Gives back a copy, read anew on each call, so choosePrimary() can change it without touching the
// live roster until it hands it back.
ProviderRoster AgentsSettingsPage::roster() const {
    return m_context.providers.providerRoster();
}

// Only the primary changes; the enabled list stays as it is.
void AgentsSettingsPage::choosePrimary(const QString& raw) {
    ProviderRoster changed = roster();
    changed.primary = ProviderKind(raw);
    m_context.providers.setProviderRoster(changed);
}

QWidget* AgentsSettingsPage::makeRefreshSection(SettingsBinder& binder) {
    auto* section = new FormSection(
        L("Aktualisierung"), L("Claudes Abfrage wird bei zu häufigen Anfragen gedrosselt — unter 30 Sekunden lohnt selten."),
        this);
    QComboBox* open = usageChoiceBox<double>(usageOpenIntervals, "openInterval");
    binder.bind(open, NotchSettings::openInterval);
    section->addRow(new LabelledRow(L("Bei offener Notch alle"), QString(), open));
    QComboBox* resting = usageChoiceBox<double>(usageRestingIntervals, "restingInterval");
    binder.bind(resting, NotchSettings::restingInterval);
    section->addRow(new LabelledRow(L("Bei geschlossener Notch alle"), QString(), resting));

    m_refresh = new QPushButton(L("Jetzt aktualisieren"));
    m_refresh->setObjectName(QStringLiteral("refreshUsage"));
    connect(m_refresh, &QPushButton::clicked, this, &AgentsSettingsPage::refresh);
    section->addRow(new LabelledRow(L("Sofort neu lesen"), L("Die Abstände gelten ab dem nächsten Öffnen oder Schließen."),
                                    m_refresh));
    return section;
}

// The button stays disabled until the reading is in, so a second press
// cannot start a second one; the reading runs on when the page goes.
void AgentsSettingsPage::refresh() {
    // Locked before the call, not after: the context's default refreshUsage calls done at once,
    // and locking afterwards would leave the button disabled for good.
    m_refresh->setEnabled(false);
    m_refresh->setText(L("Lädt …"));
    // The callback holds this guarded pointer and not the page. It turns null when the button is
    // deleted with the page, so a reading that ends later finds nothing to touch.
    QPointer<QPushButton> button(m_refresh);
    m_context.refreshUsage([button] {
        if (!button)
            return;
        button->setText(L("Jetzt aktualisieren"));
        button->setEnabled(true);
    });
}

QWidget* AgentsSettingsPage::makeSourcesSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Woher die Zahlen kommen"),
                                    L("Gelesen werden nur Zahlen und Zeitstempel. Gesprächsinhalte aus den Protokollen "
                                      "werden nicht ausgewertet und verlassen den Mac nicht."),
                                    this);
    // QT_TRID_NOOP marks the texts for the catalogues; the loop below looks them up when the rows
    // are made. The order here is the order on the page.
    const std::pair<ProviderKind, const char*> sources[] = {
        {ProviderKind::claude(), QT_TRID_NOOP("Anthropics eigene Nutzungsanzeige über das Login von Claude Code — "
                                              "dieselben Werte wie /usage. Läuft das Login ab, erneuert Claude Code "
                                              "es selbst.")},
        {ProviderKind::codex(), QT_TRID_NOOP("Die Limits, die die Codex-CLI in ihre Sitzungsprotokolle schreibt, mit "
                                             "5-Stunden- und Wochenfenster.")},
        {ProviderKind::grok(),
         QT_TRID_NOOP("Die Wochennutzung aus dem Kontomenü der Grok-Bot-App, über die Bedienungshilfen.")},
    };
    for (const auto& [kind, text] : sources)
        section->addRow(new SourceRow(kind, L(text), &m_context.icons));

    QComboBox* budget = usageChoiceBox<qint64>(usageBudgets, "tokenBudget");
    binder.bind(budget, ProviderSettings::claudeTokenBudget);
    section->addRow(new LabelledRow(L("Claude ohne Login schätzen"),
                                    L("Budget pro 5 Stunden, gezählt aus den lokalen Protokollen."), budget));
    return section;
}

}  // namespace kelto
