#include "model/chat/NotchChat.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/ProviderSettings.h"
#include "model/chat/AgentConfigFiles.h"
#include "model/chat/ChatFolders.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/chat/ChatTurnRunner.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderKind.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

namespace kelto {

KELTO_LOG_CATEGORY(logNotchChat, "chat")

namespace {

// The bytes of a stored value that is not a conversation, as they can be
// kept in a file.
QByteArray storedChatBytes(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QByteArray)
        return stored.toByteArray();
    if (stored.typeId() == QMetaType::QString)
        return stored.toString().toUtf8();
    return QJsonDocument::fromVariant(QVariantList{stored}).toJson();
}

}  // namespace

NotchChat::NotchChat(Services services, QObject* parent)
    : QObject(parent), m_defaults(services.defaults), m_options(services.options), m_turns(services.turns),
      m_verifyAccount(std::move(services.verifyAccount)), m_pool(services.pool),
      m_projectTurns(services.projectTurns) {
    m_provider = storedProvider(m_defaults);
    m_scope = conversation(m_provider, m_defaults);
    // Saved back at once, so a stored conversation of more than the limit is
    // cut to its newest lines.
    setLines(load(m_scope));
    refreshSessionInfo();
    // The conversation shown is the chosen provider's, of its signed-in
    // account: it changes with either.
    ChatSettings::provider.watch(m_defaults, this, [this] { scheduleSwitch(); });
    ProviderSettings::accountFingerprints.watch(m_defaults, this, [this] { scheduleSwitch(); });
}

NotchChat::~NotchChat() = default;

NotchChat::AccountCheck NotchChat::accountCheck(AgentAccounts& accounts) {
    return
        [&accounts](const ProviderKind& kind, std::function<void()> done) { accounts.verify(kind, std::move(done)); };
}

NotchChatProvider NotchChat::storedProvider(const Defaults& defaults) {
    const NotchChatProvider stored{ChatSettings::provider.value(defaults)};
    if (NotchChatProvider::allCases().contains(stored))
        return stored;
    return {QStringLiteral("claude")};
}

QString NotchChat::conversation(const NotchChatProvider& provider, const Defaults& defaults) {
    return ChatKeys::member(provider.rawValue, defaults);
}

// --- Following the provider and the account ----------------------------------

// Many changes in one turn of the event loop (a turn's stored lines, session
// and model label) are followed once.
void NotchChat::scheduleSwitch() {
    if (m_switchPending)
        return;
    m_switchPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_switchPending = false;
            switchIfChanged();
        },
        Qt::QueuedConnection);
}

// Another provider, or another account of it, shows its own conversation at
// once; a turn in flight keeps running for the conversation it came from.
void NotchChat::switchIfChanged() {
    const NotchChatProvider stored = storedProvider(m_defaults);
    const QString scope = conversation(stored, m_defaults);
    if (stored == m_provider && scope == m_scope)
        return;
    m_transcripts.insert(m_scope, m_lines);
    const bool providerSwitched = stored != m_provider;
    m_provider = stored;
    m_scope = scope;
    const auto parked = m_transcripts.constFind(scope);
    QList<Line> shown = parked != m_transcripts.cend() ? *parked : load(scope);
    m_transcripts.remove(scope);
    if (providerSwitched)
        Q_EMIT providerChanged();
    setLines(shown);
    updateBusy();
    refreshSessionInfo();
}

void NotchChat::refreshSessionInfo() {
    const QString member = conversation(m_provider, m_defaults);
    setSessionActive(ChatSettings::session.value(m_defaults, member).has_value());
    m_labelReads.next();
    if (const std::optional<QString> stored = ChatSettings::model.value(m_defaults, member)) {
        setModelLabel(stored);
        return;
    }
    setModelLabel(m_configuredModels.value(m_provider.rawValue));
    readConfiguredModel(m_provider);
}

// The agent's own configuration is read anew in the background; what was read
// last is shown meanwhile.
void NotchChat::readConfiguredModel(const NotchChatProvider& provider) {
    if (!provider.isCodeAgent())
        return;
    const quint64 generation = m_labelReads.current();
    m_pool.run(
        this, [agent = provider.rawValue] { return AgentConfigFiles::configuredModel(agent); },
        [this, agent = provider.rawValue, generation](const std::optional<QString>& model) {
            m_configuredModels.insert(agent, model);
            if (generation == m_labelReads.current())
                setModelLabel(model);
        });
}

void NotchChat::setLines(const QList<Line>& lines) {
    m_lines = lines;
    save(m_lines, m_scope);
    Q_EMIT linesChanged();
}

void NotchChat::setSessionActive(bool active) {
    if (active == m_sessionActive)
        return;
    m_sessionActive = active;
    Q_EMIT sessionActiveChanged();
}

void NotchChat::setModelLabel(const std::optional<QString>& label) {
    if (label == m_modelLabel)
        return;
    m_modelLabel = label;
    Q_EMIT modelLabelChanged();
}

void NotchChat::updateBusy() {
    const bool busy = m_verifying || m_flights.contains(m_scope);
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// --- Sending ------------------------------------------------------------------

void NotchChat::send(const QString& text) {
    const QString message = text.trimmed();
    if (message.isEmpty() || m_busy)
        return;
    const NotchChatProvider provider = m_provider;
    m_verifying = true;
    updateBusy();
    QMetaObject::invokeMethod(
        this,
        [this, provider, message] {
            const ProviderKind kind = ProviderKind::fromRaw(provider.rawValue).value_or(ProviderKind::claude());
            const QPointer<NotchChat> chat(this);
            auto checked = [chat, provider, message] {
                if (chat)
                    chat->startTurn(provider, message);
            };
            if (m_verifyAccount)
                m_verifyAccount(kind, std::move(checked));
            else
                checked();
        },
        Qt::QueuedConnection);
}

// The account check may have changed the account, and so the conversation
// the turn belongs to.
void NotchChat::startTurn(const NotchChatProvider& provider, const QString& message) {
    m_verifying = false;
    switchIfChanged();
    const QString scope = conversation(provider, m_defaults);
    if (m_flights.contains(scope)) {
        updateBusy();
        return;
    }
    m_flights.insert(scope);
    const RunOptions options = m_options.runOptions(provider);
    const bool claimed = provider.isCodeAgent();
    if (claimed && !m_projectTurns.begin(provider.rawValue, options.folder)) {
        m_flights.remove(scope);
        append(Line::error(L("Im Projekt läuft bereits eine Antwort in Kelto.")), scope);
        updateBusy();
        return;
    }
    append(Line::user(message), scope);
    updateBusy();
    runTurn(provider, message, scope, options, claimed);
}

// The runner hands back one line. Whatever it does beyond that (a second
// reply, a reply from another thread, one after the chat is gone) neither
// runs a turn's end twice nor leaves its project claimed.
void NotchChat::runTurn(const NotchChatProvider& provider, const QString& message, const QString& scope,
                        const RunOptions& options, bool claimed) {
    const std::optional<QString> session = ChatSettings::session.value(m_defaults, scope);
    auto ended = std::make_shared<bool>(false);
    const QPointer<NotchChat> chat(this);
    auto end = [ended, chat, turns = &m_projectTurns, agent = provider.rawValue, folder = options.folder, claimed,
                scope](const Line& reply) {
        if (*ended) {
            qCWarning(logNotchChat) << "a chat turn answered twice; the later reply is dropped";
            return;
        }
        *ended = true;
        if (claimed)
            turns->end(agent, folder);
        if (chat)
            chat->finishTurn(scope, reply);
    };
    m_turns.run(provider, message, session, scope, options, [end](const Line& reply) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            end(reply);
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), [end, reply] { end(reply); },
                                      Qt::QueuedConnection);
    });
}

void NotchChat::finishTurn(const QString& scope, const Line& reply) {
    m_flights.remove(scope);
    append(reply, scope);
    if (scope == m_scope)
        refreshSessionInfo();
    updateBusy();
}

// --- Resetting and starting anew ---------------------------------------------

void NotchChat::reset() {
    if (m_busy)
        return;
    ChatSettings::session.remove(m_defaults, m_scope);
    setLines({});
    refreshSessionInfo();
}

bool NotchChat::beginNew(const NotchChatProvider& provider, const std::optional<QString>& folder) {
    if (m_busy || (folder && !ChatFolders::validCodeFolder(*folder)))
        return false;
    ChatSettings::provider.set(m_defaults, provider.rawValue);
    switchIfChanged();
    if (m_busy)
        return false;
    m_options.set(toRaw(folder ? ChatMode::Code : ChatMode::Chat), ChatOptions::Field::Mode, provider);
    m_options.set(folder.value_or(QString()), ChatOptions::Field::Folder, provider);
    reset();
    return true;
}

// --- Storing conversations ----------------------------------------------------

// Every line is capped as it comes in, the user's, a reply and an error.
void NotchChat::append(const Line& incoming, const QString& scope) {
    const Line line = incoming.capped();
    if (scope == m_scope) {
        setLines(m_lines + QList<Line>{line});
        return;
    }
    auto parked = m_transcripts.find(scope);
    if (parked == m_transcripts.end())
        parked = m_transcripts.insert(scope, load(scope));
    parked->append(line);
    save(*parked, scope);
}

QList<NotchChat::Line> NotchChat::load(const QString& scope) {
    if (const std::optional<QByteArray> bytes = ChatSettings::lines.value(m_defaults, scope)) {
        if (std::optional<QList<Line>> lines = Line::decode(*bytes)) {
            // Kept before lines were capped, a line may be longer.
            for (Line& line : *lines)
                line = line.capped();
            return *lines;
        }
    }
    const QVariant stored = ChatSettings::lines.form(m_defaults, scope);
    if (stored.isValid())
        keepAside(scope, stored);
    return {};
}

void NotchChat::save(const QList<Line>& lines, const QString& scope) {
    if (m_unsavable.contains(scope))
        return;
    ChatSettings::lines.set(m_defaults, scope, Line::encode(storedCopy(lines)));
}

// Lines are weighed from the newest back, so a long conversation costs no
// more than what is kept. Room for the note is set aside first.
QList<NotchChat::Line> NotchChat::storedCopy(const QList<Line>& lines) {
    const qsizetype oldest = std::max<qsizetype>(0, lines.size() - storedLineLimit);
    const Line note = Line::error(L("Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird."));
    const qsizetype room = storedByteLimit - Line::encode({note}).size();
    qsizetype bytes = 0;
    qsizetype kept = lines.size();
    while (kept > oldest) {
        // The line and the comma before it.
        const qsizetype size = Line::encode({lines.at(kept - 1)}).size() - 1;
        if (bytes + size > room)
            break;
        bytes += size;
        --kept;
    }
    if (kept == oldest)
        return lines.mid(oldest);
    return QList<Line>{note} + lines.mid(kept);
}

// A stored conversation that cannot be read reads as empty, and the next save
// replaces it: first it is kept in a file of its own in the program's data
// folder, so nothing the user had is lost. When that fails the conversation is
// never written again in this run.
void NotchChat::keepAside(const QString& scope, const QVariant& stored) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(ChatSettings::lines.key(scope), "."));
    const QString folder = AppPaths::applicationFolder();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QString(u'-' + QString::number(attempt));
        const QString file = name + QStringLiteral(".corrupt-") + stamp + suffix;
        const std::optional<QString> path = AppPaths::childPath(folder, file);
        if (!path)
            break;
        if (QFileInfo::exists(*path))
            continue;
        const AtomicFile::Result written = AtomicFile::write(*path, storedChatBytes(stored),
                                                             AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
        if (written) {
            qCWarning(logNotchChat).noquote() << "the stored conversation" << scope << "cannot be read; kept in"
                                              << *path << "and starting empty";
            return;
        }
        qCWarning(logNotchChat).noquote() << "cannot keep the unreadable conversation" << scope << "in" << *path << ":"
                                          << written.error;
        break;
    }
    m_unsavable.insert(scope);
    qCWarning(logNotchChat).noquote() << "the stored conversation" << scope
                                      << "cannot be read nor kept aside; it is left as it is";
}

}  // namespace kelto
