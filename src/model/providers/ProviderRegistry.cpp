/*
 * Loads the user-defined provider documents and hands out what was found. reload() lists the
 * folder, decodes each file, sorts out unusable ids and collects everything in a fresh Documents
 * object, which is then swapped in under a mutex. The readers take a shared pointer to the current
 * object and copy from it, so they never wait for file reading. Until the first reload they see
 * empty lists. usageDocument() stands apart: it works from the usage part it is given and touches
 * none of the shared state.
 */
#include "model/providers/ProviderRegistry.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Localization.h"
#include "model/providers/JsonKeyLines.h"
#include "model/providers/ProviderDocumentCheck.h"
#include "model/providers/ProviderKind.h"
#include "model/providers/TildePath.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <memory>
#include <mutex>

namespace kelto::ProviderRegistry {

namespace {

// What one reload found; replaced as a whole, never changed in place.
struct Documents {
    QList<CustomProvider> all;
    QStringList problems;
    // Holds an entry for each message in `problems`, plus the findings on documents that were
    // loaded.
    QList<ProviderDocumentProblem> findings;
    // Id to path; reload() also uses it to notice an id that is already taken.
    QHash<QString, QString> files;
};

// Guards only the pointer. The object behind it is const, so it can be read without the lock.
std::mutex documentsMutex;
std::shared_ptr<const Documents> loadedDocuments = std::make_shared<const Documents>();

// The returned pointer keeps its lists alive even when a reload replaces them meanwhile.
std::shared_ptr<const Documents> documents() {
    std::lock_guard lock(documentsMutex);
    return loadedDocuments;
}

void replaceDocuments(std::shared_ptr<const Documents> found) {
    std::lock_guard lock(documentsMutex);
    loadedDocuments = std::move(found);
}

constexpr char exampleText[] = R"({
  "id": "mein-agent",
  "name": "Mein Agent",
  "monogram": "MA",
  "color": "#8B5CF6",
  "app": "com.example.meinagent",
  "usage": { "command": ["/usr/local/bin/mein-agent", "usage", "--json"] },
  "chat": {
    "command": ["/usr/local/bin/mein-agent", "ask", "{message}"],
    "resume": ["/usr/local/bin/mein-agent", "ask", "--session", "{session}", "{message}"]
  }
})";

// The short document the settings show to explain the format.
constexpr char formatExampleText[] = R"({
  "id": "mein-agent",
  "name": "Mein Agent",
  "color": "#8B5CF6",
  "usage": { "file": "~/.mein-agent/usage.json" },
  "chat": {
    "command": ["mein-agent", "ask", "{message}"],
    "resume": ["mein-agent", "ask", "--session", "{session}", "{message}"]
  }
})";

// The providers folder's entries whose names end in ".json" in any case,
// hidden ones included, sorted by name (character codes: "A" before "a").
QStringList documentNames(const QString& folderPath) {
    // Folders and special files are listed too, so an entry such as a folder named "x.json" is
    // reported as a problem instead of being passed over in silence.
    const QDir::Filters everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList names;
    for (const QString& name : QDir(folderPath).entryList(everyEntry, QDir::Unsorted)) {
        if (QFileInfo(name).suffix().toLower() == QLatin1String("json"))
            names.append(name);
    }
    // The order matters beyond display: of two files with the same id, the one whose name sorts
    // first is loaded.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a < b; });
    return names;
}

// A document as read: the provider, or why it could not be decoded and on
// which line (0: none).
struct Decoded {
    std::optional<CustomProvider> provider;
    QString problem;
    int line = 0;
    // Filled only on success; reload() needs the raw text to find line numbers, which the parsed
    // object no longer has.
    QByteArray bytes;
    QJsonObject object;
};

Decoded decodeFile(const QString& path, const QString& name) {
    const auto notJson = [&name](const QString& reason, int line = 0) {
        return Decoded{std::nullopt, L("%@: kein gültiges JSON (%@)", name, reason), line, {}, {}};
    };
    // Only regular files are read: a named pipe or a device would block or
    // never end.
    const BoundedRead::Content content = BoundedRead::read(path, documentSizeLimit);
    switch (content.failure) {
    case BoundedRead::Failure::None:
        break;
    case BoundedRead::Failure::NotRegularFile:
        return notJson(L("keine gewöhnliche Datei"));
    case BoundedRead::Failure::TooLarge:
        return Decoded{std::nullopt, L("%@: Die Datei ist zu groß", name), 0, {}, {}};
    // A file that vanishes between the listing and this read ends up here and is reported like an
    // unreadable one.
    case BoundedRead::Failure::Missing:
    case BoundedRead::Failure::Unreadable:
        return notJson(content.error);
    }
    const QByteArray& bytes = *content.bytes;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return notJson(parseError.errorString(), JsonKeyLines::lineAt(bytes, parseError.offset));
    // Valid JSON such as [1] parses without error but is no document; the first line is blamed.
    if (!document.isObject())
        return notJson(L("kein JSON-Objekt"), 1);
    QString reason;
    QString key;
    std::optional<CustomProvider> provider = CustomProvider::decode(document.object(), &reason, &key);
    // The decoder names the key it stumbled over. The line is raised to at least 1, since 0 would
    // say that no line is to blame.
    if (!provider)
        return notJson(reason, std::max(1, JsonKeyLines(bytes).line(key)));
    return Decoded{std::move(provider), QString(), 0, bytes, document.object()};
}

// Records a document that was not loaded.
void skip(Documents& found, const QString& name, const QString& problem, int line) {
    found.problems.append(problem);
    found.findings.append(ProviderDocumentProblem{name, line, problem, false});
}

std::optional<QByteArray> readUsageBytes(const CustomProvider::Usage& usage) {
    // A named file settles the matter: when it cannot be read the result is none, and the command
    // is not tried instead.
    if (usage.file)
        return BoundedRead::regularFile(TildePath::expand(*usage.file), usageFileLimit);
    if (usage.command) {
        const RunResult result = run(*usage.command, 10.0);
        if (result.status != 0)
            return std::nullopt;
        return result.output;
    }
    return std::nullopt;
}

}  // namespace

QString folder() {
    return AppPaths::applicationFolder() + QStringLiteral("/Providers");
}

void reload() {
    const QString folderPath = folder();
    AppPaths::ensureFolder(folderPath);
    // Built aside and published only at the end, so readers keep the previous lists while the
    // files are read.
    auto found = std::make_shared<Documents>();
    for (const QString& name : documentNames(folderPath)) {
        const QString path = folderPath + u'/' + name;
        Decoded decoded = decodeFile(path, name);
        if (!decoded.provider) {
            skip(*found, name, decoded.problem, decoded.line);
            continue;
        }
        const QString id = decoded.provider->id;
        const JsonKeyLines lines(decoded.bytes);
        const int idLine = lines.line(QStringLiteral("id"));
        // The first matching reason is the only one reported. If "a.json" and "b.json" both define
        // "x", "a.json" is loaded and "b.json" is skipped with the line of its "id" key.
        if (ProviderKind::isBuiltIn(id))
            skip(*found, name, L("%@: „%@“ ist eingebaut", name, id), idLine);
        else if (!isUsableId(id))
            skip(*found, name, L("%@: „%@“ taugt nicht als Kennung", name, id), idLine);
        else if (found->files.contains(id))
            skip(*found, name, L("%@: „%@“ gibt es schon", name, id), idLine);
        else {
            // Findings here do not keep the provider from being loaded.
            found->findings.append(ProviderDocumentCheck::unusedParts(name, decoded.object, *decoded.provider, lines));
            found->all.append(*decoded.provider);
            found->files.insert(id, path);
        }
    }
    replaceDocuments(std::move(found));
}

QList<CustomProvider> all() {
    // Copies out of one set of lists. Two calls, such as all() and then files(), may fall on
    // either side of a reload and need not match.
    return documents()->all;
}

QStringList problems() {
    return documents()->problems;
}

QList<ProviderDocumentProblem> findings() {
    return documents()->findings;
}

QHash<QString, QString> files() {
    return documents()->files;
}

std::optional<CustomProvider> definition(const QString& id) {
    // Held in a variable because the loop runs over a list inside it; a temporary pointer could
    // let the list go while it is being read.
    const std::shared_ptr<const Documents> loaded = documents();
    for (const CustomProvider& provider : loaded->all) {
        if (provider.id == id)
            return provider;
    }
    return std::nullopt;
}

// Refusing separators and dots keeps the id a single plain name: "../x" and "a.b" both fail, while
// "mein-agent" passes.
bool isUsableId(const QString& id) {
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(u'\\') && !id.contains(u'.') &&
           !id.contains(QChar(0));
}

QString writeExample() {
    const QString path = folder() + QStringLiteral("/beispiel.json.txt");
    AtomicFile::write(path, QByteArray(exampleText), AtomicFile::ownerReadWrite(), AtomicFile::Folders::Create);
    return path;
}

QString formatExample() {
    return QString::fromUtf8(formatExampleText);
}

std::optional<QJsonObject> usageDocument(const CustomProvider::Usage& usage) {
    const std::optional<QByteArray> bytes = readUsageBytes(usage);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // Empty output fails to parse, and a top-level array parses but is no object; both give none.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

}  // namespace kelto::ProviderRegistry
