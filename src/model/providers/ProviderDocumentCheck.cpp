/*
 * Compares a loaded provider document with what the decoder understands and lists the leftovers as
 * findings. unusedParts() starts a recursive walk over the JSON keys, then looks up the programs
 * of the commands that are in use. Both helpers append to one list, so unknown keys come before
 * missing programs, and every finding is marked as loaded.
 */
#include "model/providers/ProviderDocumentCheck.h"

#include "core/Localization.h"
#include "model/providers/JsonKeyLines.h"
#include "model/providers/ProviderTools.h"

namespace kelto::ProviderDocumentCheck {

namespace {

// The top level has an empty path, so "usage" stays "usage", while "command" inside it becomes
// "usage.command".
QString joined(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + u'.' + key;
}

void addUnknownKeys(const QString& file, const QJsonObject& object, const QString& path, const JsonKeyLines& lines,
                    QList<ProviderDocumentProblem>& problems) {
    const QStringList known = CustomProvider::knownKeys(path);
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QString key = joined(path, member.key());
        // An unknown key is reported once and not entered: a misspelt "usge" with three members
        // gives one finding, not four.
        if (!known.contains(member.key())) {
            problems.append(ProviderDocumentProblem{file, lines.line(key), L("%@: „%@“ ist kein bekanntes Feld", file, key), true});
            continue;
        }
        // An object is entered only when the decoder lists keys for its path; otherwise each of
        // its members would be reported as unknown.
        if (member.value().isObject() && !CustomProvider::knownKeys(key).isEmpty())
            addUnknownKeys(file, member.value().toObject(), key, lines, problems);
    }
}

void addMissingProgram(const QString& file, const QString& path, const std::optional<QStringList>& command,
                       const JsonKeyLines& lines, QList<ProviderDocumentProblem>& problems) {
    // Only the first word names a program, so the arguments are not looked at. An absent or empty
    // command gives no finding.
    if (!command || command->isEmpty() || ProviderRegistry::executable(command->first()))
        return;
    problems.append(ProviderDocumentProblem{file, lines.line(path), L("%@: Befehl „%@“ nicht gefunden", file, command->first()), true});
}

}  // namespace

QList<ProviderDocumentProblem> unusedParts(const QString& file, const QJsonObject& document,
                                           const CustomProvider& provider, const JsonKeyLines& lines) {
    QList<ProviderDocumentProblem> problems;
    addUnknownKeys(file, document, QString(), lines, problems);
    // A usage file wins over the command, which then never runs.
    if (provider.usage && !provider.usage->file)
        addMissingProgram(file, QStringLiteral("usage.command"), provider.usage->command, lines, problems);
    // With an HTTP endpoint set, neither chat command is looked up.
    if (provider.chat && !provider.chat->http) {
        addMissingProgram(file, QStringLiteral("chat.command"), provider.chat->command, lines, problems);
        addMissingProgram(file, QStringLiteral("chat.resume"), provider.chat->resume, lines, problems);
    }
    return problems;
}

}  // namespace kelto::ProviderDocumentCheck
