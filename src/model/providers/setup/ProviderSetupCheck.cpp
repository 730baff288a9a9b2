/*
 * Turns the entered texts into findings and, once none of them blocks, into the definition to
 * store. check hands each chosen part of the draft to a helper that appends to one shared list, so
 * the order of the calls is the order of the findings. Checking and storing split command lines
 * with the same words() and trim the same way, so what was checked is what gets stored. definition
 * tests nothing itself and relies on an earlier check. No state is kept between calls.
 */
#include "model/providers/setup/ProviderSetupCheck.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/TildePath.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

namespace kelto::ProviderSetupCheck {

namespace {

const QString messagePlaceholder = QStringLiteral("{message}");

// The user-perceived characters of `text`, so that a quote or a blank
// followed by a combining mark is not taken for a quote or a blank.
QStringList characters(const QString& text) {
    // Each pass cuts the piece between two neighbouring boundaries. An "e" with a combining accent
    // followed by "x" has boundaries at 2 and 3 and so gives two entries; an empty text gives an
    // empty list.
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        result.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

bool isQuote(const QString& character) {
    return character == u"\"" || character == u"'";
}

bool isWhitespace(const QString& character) {
    return !character.isEmpty() && character.front().isSpace();
}

// The placeholder may sit inside a longer word: "--prompt={message}" counts as well as "{message}"
// alone.
bool hasMessagePlaceholder(const QStringList& words) {
    return std::any_of(words.cbegin(), words.cend(),
                       [](const QString& word) { return word.contains(messagePlaceholder); });
}

// Compares exactly, so the caller passes the host in lower case. Other names or addresses of this
// computer do not count.
bool isOwnComputer(const QString& host) {
    return host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
}

// A usage whose "windows" is a non-empty array of objects.
std::optional<qsizetype> windowCount(const QJsonObject& document) {
    // A missing key gives an undefined value, which is no array either, so absence needs no test
    // of its own.
    const QJsonValue windows = document.value(QStringLiteral("windows"));
    if (!windows.isArray() || windows.toArray().isEmpty())
        return std::nullopt;
    // Held in a local because begin and end must belong to the same array. A single entry that is
    // no object voids the count: [{}, {}] gives 2, [{}, 3] gives none.
    const QJsonArray list = windows.toArray();
    if (!std::all_of(list.begin(), list.end(), [](const QJsonValue& window) { return window.isObject(); }))
        return std::nullopt;
    return list.size();
}

void appendUsageFileFindings(const QString& typed, bool readUsage, QList<Finding>& findings) {
    const QString path = Text::trimBlanks(typed);
    if (path.isEmpty()) {
        findings.append({L("Die Nutzungs-Datei fehlt."), true});
        return;
    }
    // The tilde is expanded for this test only; the trial read and the stored definition get the
    // trimmed path as typed. A file that is not there yet does not block, and the trial read is
    // then skipped.
    if (!QFileInfo::exists(TildePath::expand(path))) {
        findings.append({L("Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist."), false});
        return;
    }
    if (readUsage)
        findings.append(usageFinding(ProviderRegistry::usageDocument({path, std::nullopt})));
}

void appendUsageCommandFindings(const QString& line, bool readUsage, QList<Finding>& findings) {
    // Kept apart from the findings so far: a blocking one from elsewhere, such as the missing
    // name, must not stop the trial run of a good command.
    const QList<Finding> own = commandFindings(line, L("Nutzungs-Befehl"), false);
    findings.append(own);
    // A command whose program is not there is not run at all.
    if (readUsage && !blocks(own))
        findings.append(usageFinding(ProviderRegistry::usageDocument({std::nullopt, words(line)})));
}

// Needs chatCommand to be present. The resume line is optional, so a blank one yields no finding;
// a filled one must meet the same demands as the chat command, the placeholder included.
void appendChatFindings(const Draft& draft, QList<Finding>& findings) {
    findings.append(commandFindings(*draft.chatCommand, L("Chat-Befehl"), true));
    const QString resume = draft.resumeCommand.value_or(QString());
    if (!Text::trimBlanks(resume).isEmpty())
        findings.append(commandFindings(resume, L("Fortsetzen-Befehl"), true));
}

// Does not trim, so callers do that first; otherwise a text of blanks would be stored as a value.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

CustomProvider::HTTP endpointOf(const Draft& draft) {
    CustomProvider::HTTP http;
    http.url = Text::trimBlanks(*draft.url);
    const QString session = Text::trimBlanks(draft.sessionKey);
    // The body is set only when a session key was entered; without one it keeps its default. The
    // entered key itself goes into http.session.
    if (!session.isEmpty()) {
        http.body = QMap<QString, QString>{{QStringLiteral("message"), messagePlaceholder},
                                           {QStringLiteral("session"), QStringLiteral("{session}")}};
    }
    http.reply = unlessEmpty(Text::trimBlanks(draft.replyKey));
    http.session = unlessEmpty(session);
    return http;
}

std::optional<CustomProvider::Chat> chatOf(const Draft& draft) {
    // A draft with both a command and an address would become a command chat; ProviderSetupForm
    // fills at most one of them.
    if (draft.chatCommand) {
        // A blank resume line has no words and is stored as absent, not as an empty list.
        const QStringList resume = words(draft.resumeCommand.value_or(QString()));
        return CustomProvider::Chat{words(*draft.chatCommand),
                                    resume.isEmpty() ? std::nullopt : std::optional<QStringList>(resume),
                                    std::nullopt};
    }
    if (draft.url)
        return CustomProvider::Chat{std::nullopt, std::nullopt, endpointOf(draft)};
    return std::nullopt;
}

std::optional<CustomProvider::Usage> usageOf(const Draft& draft) {
    if (draft.usageFile)
        return CustomProvider::Usage{Text::trimBlanks(*draft.usageFile), std::nullopt};
    if (draft.usageCommand)
        return CustomProvider::Usage{std::nullopt, words(*draft.usageCommand)};
    return std::nullopt;
}

}  // namespace

// Only `blocking` counts: a list of warnings, or an empty one, does not forbid saving.
bool blocks(const QList<Finding>& findings) {
    return std::any_of(findings.cbegin(), findings.cend(), [](const Finding& finding) { return finding.blocking; });
}

QList<Finding> check(const Draft& draft, bool readUsage) {
    QList<Finding> findings;
    if (Text::trimBlanks(draft.name).isEmpty())
        findings.append({L("Ein Name fehlt."), true});
    if (draft.usageFile)
        appendUsageFileFindings(*draft.usageFile, readUsage, findings);
    if (draft.usageCommand)
        appendUsageCommandFindings(*draft.usageCommand, readUsage, findings);
    if (draft.chatCommand)
        appendChatFindings(draft, findings);
    if (draft.url)
        findings.append(urlFinding(*draft.url));
    // Excludes all four branches above, so an address finding, where there is one, stays the last
    // in the list.
    if (!draft.usageFile && !draft.usageCommand && !draft.chatCommand && !draft.url)
        findings.append({L("Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts."), true});
    return findings;
}

// The line: run "a b"c '' gives three words: run, then a bc, then an empty one. Text right after a
// closing quote still belongs to the same word, since only a blank outside quotes ends it.
QStringList words(const QString& line) {
    QStringList result;
    QString word;
    // Tells an empty quoted word from no word at all; without it '' would be lost, as `word` is
    // empty in both cases.
    bool started = false;
    QString openQuote;
    for (const QString& character : characters(line)) {
        if (!openQuote.isEmpty()) {
            // Only the kind of quote that opened the group closes it; the other kind is plain text
            // inside, so "it's" in double quotes keeps its apostrophe.
            if (character == openQuote)
                openQuote.clear();
            else
                word += character;
        } else if (isQuote(character)) {
            openQuote = character;
            started = true;
        } else if (isWhitespace(character)) {
            // In a run of blanks the second one finds nothing started and adds nothing, so no
            // empty words arise.
            if (started || !word.isEmpty())
                result.append(word);
            word.clear();
            started = false;
        } else {
            word += character;
            started = true;
        }
    }
    // The last word has no blank behind it; a quote left open ends here too.
    if (started || !word.isEmpty())
        result.append(word);
    return result;
}

QList<Finding> commandFindings(const QString& line, const QString& what, bool needsMessage) {
    const QStringList lineWords = words(line);
    // Returns at once, because first() below needs at least one word.
    if (lineWords.isEmpty())
        return {{L("%@ fehlt.", what), true}};
    QList<Finding> findings;
    // The first word is the program. This test and the placeholder test both run, so a line can
    // yield two blocking findings.
    if (const std::optional<QString> program = ProviderRegistry::executable(lineWords.first()))
        findings.append({L("%@ startet %@", what, *program), false});
    else
        findings.append({L("„%@“ ist kein ausführbares Programm auf diesem Mac.", lineWords.first()), true});
    if (needsMessage && !hasMessagePlaceholder(lineWords))
        findings.append({L("%@ braucht {message} für deine Nachricht.", what), true});
    return findings;
}

Finding urlFinding(const QString& text) {
    // Strict mode rejects malformed text where the default mode would try to correct it. A bare
    // host name without a scheme still parses as a valid relative path, hence the separate tests
    // for scheme and host.
    const QUrl url(Text::trimBlanks(text), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {L("Die Adresse ist keine gültige URL."), true};
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    // With http, localhost passes and every host outside isOwnComputer is refused; https passes
    // for either.
    if (scheme != u"https" && !(scheme == u"http" && isOwnComputer(host)))
        return {L("Nur https — unverschlüsselt (http) nur zum eigenen Mac."), true};
    return {L("Chat geht an %@", host), false};
}

Finding usageFinding(const std::optional<QJsonObject>& document) {
    if (!document)
        return {L("Die Nutzung ließ sich nicht lesen (kein JSON)."), false, true};
    const std::optional<qsizetype> windows = windowCount(*document);
    if (!windows)
        return {L("Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken."), false, true};
    // %lld takes a 64-bit argument, while qsizetype is narrower on 32-bit platforms.
    return {L("Nutzung gelesen: %lld Fenster", qint64(*windows)), false};
}

CustomProvider definition(const Draft& draft, const QString& id) {
    CustomProvider provider;
    provider.id = id;
    provider.name = Text::trimBlanks(draft.name);
    provider.color = draft.color;
    provider.app = unlessEmpty(Text::trimBlanks(draft.app));
    provider.usage = usageOf(draft);
    provider.chat = chatOf(draft);
    return provider;
}

}  // namespace kelto::ProviderSetupCheck
