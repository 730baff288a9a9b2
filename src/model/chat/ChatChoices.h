#pragma once

#include "model/chat/ChatChoice.h"
#include "model/chat/CodexModel.h"
#include "model/chat/NotchChatProvider.h"

#include <QList>
#include <QString>

namespace kelto {

// What the chat offers for a provider's model and effort options, the
// agent's own default ("Standard", the empty id) first. The choices only
// offer values: a stored value that is not among them still counts.
namespace ChatChoices {

// Claude Code: a fixed list; Codex: the models of its model cache; any
// other provider: the default alone.
QList<ChatChoice> models(const NotchChatProvider& provider, const QList<CodexModel>& codexModels);

// Claude Code: five efforts whatever the model. Codex: the efforts of the
// cache entry of `storedModel`, or of `codexConfigured` while no model is
// stored; "low", "medium", "high" when the cache has no such entry. Any
// other provider: the default alone.
QList<ChatChoice> efforts(const NotchChatProvider& provider, const QString& storedModel,
                          const QList<CodexModel>& codexModels, const QString& codexConfigured);

// The text shown for an effort id; an id the program does not know is shown
// as it stands.
QString effortLabel(const QString& effort);

}  // namespace ChatChoices
}  // namespace kelto
