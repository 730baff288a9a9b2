#pragma once

#include "model/providers/CustomProvider.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// What the user entered for a new user-defined provider, checked before it
// is saved, and the definition made from it. Every problem is a finding: a
// localised line and whether it forbids saving.
namespace ProviderSetupCheck {

// The entered values as typed. An absent optional means the feature is not
// chosen; an empty text that it is chosen but left empty.
struct Draft {
    QString name;
    std::optional<QString> color;  // "#RRGGBB"
    QString app;
    std::optional<QString> usageFile;
    std::optional<QString> usageCommand;
    std::optional<QString> chatCommand;
    std::optional<QString> resumeCommand;  // present exactly when chatCommand is
    std::optional<QString> url;
    QString replyKey;
    QString sessionKey;

    bool operator==(const Draft&) const = default;
};

struct Finding {
    QString text;
    bool blocking = false;
    // Something went wrong that does not forbid saving (a trial read or
    // request failed): shown as a problem, not as a success.
    bool warning = false;

    bool operator==(const Finding&) const = default;
};

// Whether any of `findings` forbids saving.
bool blocks(const QList<Finding>& findings);

// Every finding of `draft`, in a fixed order: name, usage file, usage
// command, chat command and resume line, address, and the finding that
// nothing was chosen. With `readUsage` the usage file is read and the usage
// command run on trial (up to 10 seconds): call it off the main thread.
QList<Finding> check(const Draft& draft, bool readUsage);

// The argument words of a command line: blanks separate words, single or
// double quotes group (and are dropped), a quote left open runs to the end.
// There is no escape character; no shell ever sees the words.
QStringList words(const QString& line);

// The findings of one command line; `what` (localised) names it in the
// messages, `needsMessage` demands the placeholder "{message}".
QList<Finding> commandFindings(const QString& line, const QString& what, bool needsMessage);

// The one finding of a chat address: https anywhere, plain http only to
// this computer.
Finding urlFinding(const QString& text);

// The finding of a usage document read on trial; never blocking.
Finding usageFinding(const std::optional<QJsonObject>& document);

// The definition to store for a draft that passed the check.
CustomProvider definition(const Draft& draft, const QString& id);

}  // namespace ProviderSetupCheck
}  // namespace kelto
