/*
 * Holds the entered values and allows saving only while a finished check of those values stands.
 * The setters compare draftKey before and after a change and withdraw the check if it differs.
 * runCheck checks a copy of the draft in the pool, adds a network trial if the address passed, and
 * ends in finishCheck. Each check has a generation number, by which late results of a withdrawn or
 * repeated check are recognised and dropped. save writes through the pool as well and comes back
 * through finishSave.
 */
#include "model/providers/setup/ProviderSetupForm.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/setup/ProviderAddressProbe.h"

#include <QPointer>
#include <QSet>
#include <QUrl>

#include <cmath>

namespace kelto {

using ProviderSetupCheck::Finding;

namespace {

// An empty text that is shown stays present, so the check can report a chosen but empty field;
// only a field that is not shown becomes absent.
std::optional<QString> shownWhen(bool shown, const QString& text) {
    return shown ? std::optional<QString>(text) : std::nullopt;
}

QSet<QString> takenIds() {
    QSet<QString> taken;
    for (const CustomProvider& provider : ProviderRegistry::all())
        taken.insert(provider.id);
    return taken;
}

}  // namespace

ProviderSetupForm::ProviderSetupForm(WorkPool& pool, SecretStore& secrets, ProviderControl* providers,
                                     QObject* parent)
    : QObject(parent), m_pool(pool), m_secrets(secrets), m_providers(providers),
      m_probeLimits(ProviderAddressProbe::limits) {}

QList<ProviderSetupForm::UsageSource> ProviderSetupForm::usageSources() {
    return {UsageSource::None, UsageSource::File, UsageSource::Command};
}

QList<ProviderSetupForm::ChatRoute> ProviderSetupForm::chatRoutes() {
    return {ChatRoute::None, ChatRoute::Command, ChatRoute::Http};
}

// The texts also go into draftKey, so each source needs its own. None leaves the switch for the
// last return.
QString ProviderSetupForm::rawValue(UsageSource source) {
    switch (source) {
    case UsageSource::File:
        return QStringLiteral("file");
    case UsageSource::Command:
        return QStringLiteral("command");
    case UsageSource::None:
        break;
    }
    return QStringLiteral("none");
}

QString ProviderSetupForm::rawValue(ChatRoute route) {
    switch (route) {
    case ChatRoute::Command:
        return QStringLiteral("command");
    case ChatRoute::Http:
        return QStringLiteral("http");
    case ChatRoute::None:
        break;
    }
    return QStringLiteral("none");
}

QString ProviderSetupForm::label(UsageSource source) {
    switch (source) {
    case UsageSource::File:
        return L("Aus einer Datei");
    case UsageSource::Command:
        return L("Aus einem Befehl");
    case UsageSource::None:
        break;
    }
    return L("Keine");
}

QString ProviderSetupForm::label(ChatRoute route) {
    switch (route) {
    case ChatRoute::Command:
        return L("Befehl");
    case ChatRoute::Http:
        return QStringLiteral("HTTP");  // the same in every language
    case ChatRoute::None:
        break;
    }
    return L("Kein Chat");
}

std::optional<QString> ProviderSetupForm::hexColor(const QColor& color) {
    if (!color.isValid())
        return std::nullopt;
    // A colour held in another model, such as HSV, is converted first. Components from 0 to 1 are
    // rounded to the nearest of 0 to 255: the form's initial 0.55, 0.36, 0.96 become 140, 92, 245
    // and so "#8C5CF5".
    const QColor rgb = color.toRgb();
    const auto byte = [](float component) { return int(std::lround(component * 255.0)); };
    return Text::formatC("#%02X%02X%02X", byte(rgb.redF()), byte(rgb.greenF()), byte(rgb.blueF()));
}

void ProviderSetupForm::setText(Field field, const QString& text) {
    // Taken before the value is stored; taken afterwards, both keys would be equal and the old
    // check would outlive the change. Setting the same text again leaves the check standing.
    const QString keyBefore = draftKey();
    // The field's position is the index, so m_texts needs as many entries as Field has values.
    m_texts[size_t(field)] = text;
    afterDraftChange(keyBefore);
}

void ProviderSetupForm::setUsage(UsageSource usage) {
    const QString keyBefore = draftKey();
    m_usage = usage;
    afterDraftChange(keyBefore);
}

void ProviderSetupForm::setChat(ChatRoute chat) {
    const QString keyBefore = draftKey();
    m_chat = chat;
    afterDraftChange(keyBefore);
}

ProviderSetupCheck::Draft ProviderSetupForm::draft() const {
    const bool chatCommand = m_chat == ChatRoute::Command;
    ProviderSetupCheck::Draft draft;
    draft.name = text(Field::Name);
    draft.color = hexColor(m_color);
    draft.app = text(Field::App);
    draft.usageFile = shownWhen(m_usage == UsageSource::File, text(Field::UsageFile));
    draft.usageCommand = shownWhen(m_usage == UsageSource::Command, text(Field::UsageCommand));
    draft.chatCommand = shownWhen(chatCommand, text(Field::ChatCommand));
    draft.resumeCommand = shownWhen(chatCommand, text(Field::ResumeCommand));
    draft.url = shownWhen(m_chat == ChatRoute::Http, text(Field::Url));
    // Both keys are passed on whatever the route; the definition uses them only together with an
    // address.
    draft.replyKey = text(Field::ReplyKey);
    draft.sessionKey = text(Field::SessionKey);
    return draft;
}

QString ProviderSetupForm::draftKey() const {
    // The separator keeps neighbouring fields apart: without it "ab" and "" would give the same
    // key as "a" and "b", and moving text between fields would go unnoticed.
    return QStringList{text(Field::Name),          text(Field::App),           rawValue(m_usage),
                       text(Field::UsageFile),     text(Field::UsageCommand),  rawValue(m_chat),
                       text(Field::ChatCommand),   text(Field::ResumeCommand), text(Field::Url),
                       text(Field::ReplyKey),      text(Field::SessionKey)}
        .join(QChar(0x0001));
}

// m_findings outlives a withdrawn check, so the findings alone do not tell whether saving is
// allowed; m_checked must hold too.
bool ProviderSetupForm::canSave() const {
    return m_checked && !m_checking && !m_saving && !ProviderSetupCheck::blocks(m_findings);
}

void ProviderSetupForm::afterDraftChange(const QString& keyBefore) {
    if (draftKey() != keyBefore)
        withdrawCheck();
}

// A check of other values than those now entered says nothing about them;
// one still running is left to end unseen.
void ProviderSetupForm::withdrawCheck() {
    // Advanced before the early return and regardless of it. This is what makes a running check's
    // result stale when it arrives.
    m_checks.next();
    if (!m_checked && !m_checking)
        return;
    m_checked = false;
    m_checking = false;
    Q_EMIT stateChanged();
}

void ProviderSetupForm::runCheck() {
    if (m_saving)
        return;
    // A check started while another runs replaces it: the older one's number is no longer current.
    const quint64 generation = m_checks.next();
    m_checked = false;
    m_checking = true;
    m_saveError.reset();
    Q_EMIT stateChanged();
    // The worker gets this copy, since the fields can change on the main thread while it runs.
    const ProviderSetupCheck::Draft checked = draft();
    m_pool.run(
        this, [checked] { return ProviderSetupCheck::check(checked, true); },
        [this, generation, address = checked.url](const QList<Finding>& findings) {
            // Ends a stale check before its trial request is sent.
            if (!m_checks.isCurrent(generation))
                return;
            // An address refused by its own finding is not contacted. The address comes from the
            // checked draft, not from the field as it is now.
            if (address && !ProviderSetupCheck::urlFinding(*address).blocking)
                probeAddress(generation, *address, findings);
            else
                finishCheck(generation, findings);
        });
}

// The address finding is the last one of a check with an address; the
// trial's finding follows it.
void ProviderSetupForm::probeAddress(quint64 generation, const QString& address, QList<Finding> findings) {
    // Trimmed and parsed just as in urlFinding, so the address asked is the one that passed there.
    const QUrl url(Text::trimBlanks(address), QUrl::StrictMode);
    ProviderAddressProbe::probe(m_network, url, m_probeLimits, this,
                                [this, generation, findings](const Finding& trial) mutable {
                                    // Appends to the lambda's own copy of the findings, which is
                                    // why the lambda is mutable.
                                    findings.append(trial);
                                    finishCheck(generation, findings);
                                });
}

void ProviderSetupForm::finishCheck(quint64 generation, const QList<Finding>& findings) {
    // Tested again because the values may have changed during the network trial, after the test in
    // runCheck.
    if (!m_checks.isCurrent(generation))
        return;
    m_findings = findings;
    m_checked = true;
    m_checking = false;
    Q_EMIT stateChanged();
}

void ProviderSetupForm::save() {
    if (!canSave())
        return;
    const ProviderSetupCheck::Draft current = draft();
    // The identifiers in use are handed over so that the new one can differ from them.
    const QString id = ProviderRegistry::newId(current.name, takenIds());
    const CustomProvider provider = ProviderSetupCheck::definition(current, id);
    const std::optional<QString> token = shownWhen(m_chat == ChatRoute::Http, text(Field::Token));
    // Set before the work starts: it makes canSave and runCheck refuse, so neither a second save
    // nor a check begins meanwhile. Edits stay possible and do not touch the copies being saved.
    m_saving = true;
    Q_EMIT stateChanged();
    // The result goes to the provider control, which outlives the sheet:
    // a provider saved after the sheet was closed still reaches the list.
    QObject* receiver = m_providers ? static_cast<QObject*>(m_providers) : this;
    // The worker captures this pointer instead of `this`, so it never reaches into a form that may
    // be gone.
    SecretStore* secrets = &m_secrets;
    m_pool.run(
        receiver, [provider, token, secrets] { return ProviderRegistry::save(provider, token, *secrets); },
        [form = QPointer<ProviderSetupForm>(this), providers = m_providers,
         id](const ProviderRegistry::SaveResult& result) {
            // The reload goes before finishSave, so it has been asked for by the time `saved` is
            // emitted.
            if (result && providers)
                providers->reloadCustomProviders();
            if (form)
                form->finishSave(id, result ? std::nullopt : std::optional<QString>(result.error->description()));
        });
}

void ProviderSetupForm::finishSave(const QString& id, const std::optional<QString>& error) {
    // Cleared before the signals, so listeners find the save ended. After an error the check still
    // stands if nothing was edited, and saving can be tried again at once.
    m_saving = false;
    m_saveError = error;
    Q_EMIT stateChanged();
    if (!error)
        Q_EMIT saved(id);
}

}  // namespace kelto
