#pragma once

#include "model/providers/CustomProvider.h"
#include "model/providers/ProviderDocumentProblem.h"
#include "model/providers/ProviderSaveError.h"
#include "model/providers/ProviderTools.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class SecretStore;

// The user-defined providers: one JSON document per provider in the providers
// folder ($XDG_DATA_HOME/kelto/Providers/), loaded into a process-wide list,
// and their saving and removal. The same namespace holds the command runner.
//
// The loaded lists are replaced as a whole by each reload; readers on any
// thread see either the old or the new lists, never a mix.
namespace ProviderRegistry {

using SaveError = ProviderSaveError;

struct SaveResult {
    QString file;                    // the file written, when the save succeeded
    std::optional<SaveError> error;  // why it failed
    explicit operator bool() const { return !error; }
};

// Documents larger than this are not read.
inline constexpr qint64 documentSizeLimit = 1024 * 1024;

// The folder's path; asking does not create it.
QString folder();

// Reads every "*.json" entry of the folder (any case), in the order of their
// names, into `all`; a document that cannot be used is skipped and named in
// `problems`: not JSON or not a provider document, too large, a built-in id,
// an id that cannot be a file name, or an id that an earlier file already
// defined. Makes the folder when it is missing.
void reload();

// The accepted definitions, in the order of their file names.
QList<CustomProvider> all();
// One message per skipped file, in the order of the file names.
QStringList problems();
// What is wrong in the documents, with file and line, in the order of the
// file names: each skipped file (as in problems()), and in loaded ones the
// keys the program does not know and the commands that are not installed.
QList<ProviderDocumentProblem> findings();
// The file each accepted definition was read from, by id.
QHash<QString, QString> files();

// The first loaded definition with exactly this id.
std::optional<CustomProvider> definition(const QString& id);

// Whether `id` can name a provider's file and secret: not empty and without
// "/", "\", "." or NUL.
bool isUsableId(const QString& id);

// Writes the example document "beispiel.json.txt" (never loaded, since its
// name does not end in ".json") and returns its path, also when the write
// failed.
QString writeExample();

// A short document that explains the format, shown as it stands (never
// translated: it is what the user types).
QString formatExample();

// A usage file holds a few windows; a larger one is refused, so a file that
// keeps growing cannot exhaust memory.
constexpr qint64 usageFileLimit = qint64(1024) * 1024;

// The usage document of a provider: the file when one is named (the command
// is then never run; only a regular file of at most usageFileLimit bytes is
// read, anything else gives none, as an unreadable file does), else the standard output of the command when it exits
// with status 0 within 10 seconds; none when that is not a JSON object.
// Blocks while the command runs: call it off the main thread.
std::optional<QJsonObject> usageDocument(const CustomProvider::Usage& usage);

// --- Saving --------------------------------------------------------------
// The calls below that touch the secret service (a save with a token, a
// removal, moving a token) wait on it: call them off the main thread. Each
// successful change ends with a reload.

// An id for a new provider: the name folded to lower-case ASCII letters and
// digits joined by "-" ("anbieter" when none are left), with "-2", "-3", …
// appended while it is taken or built in.
QString newId(const QString& name, const QSet<QString>& taken);

// Writes `provider` to its document: the file it was loaded from, or a new
// "<id>.json". A token (trimmed) for a provider with an HTTP endpoint goes
// into the secret service, and the document then says so instead of holding
// it. A file that was not loaded as this provider is never replaced.
SaveResult save(const CustomProvider& provider, const std::optional<QString>& token, SecretStore& secrets);

// Moves the provider's document to the Trash and, once it is gone, deletes
// its token.
void remove(const QString& id, SecretStore& secrets);

// Whether the provider's endpoint keeps a non-empty token in its document.
bool hasPlainToken(const QString& id);

// Saves the provider with its plain token moved into the secret service;
// nothing happens when it has none.
std::optional<SaveError> moveTokenToKeychain(const QString& id, SecretStore& secrets);

}  // namespace ProviderRegistry
}  // namespace kelto
