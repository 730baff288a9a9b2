// The agents' session files and transcripts: the first byte picks Claude
// Code or Codex, the rest is the file.

#include "FuzzInput.h"

#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"

#include <QDateTime>

using namespace kelto;

// Turns each input into a file in the scratch folder, has one of the two archive readers open it
// as a session, and then asks for at most 50 messages of its transcript. An input that gives no
// session ends there; a broken property aborts the process through `fuzz::check`. HOME is set
// once, before the first input, so paths looked up through it lead into the scratch folder and not
// to the user's own sessions.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    qputenv("HOME", fuzz::scratchFolder().toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The lowest bit decides: 0x01 goes to Codex, 0x02 to Claude Code. A one-byte input leaves an
    // empty file.
    const bool codex = data[0] & 1;
    const QByteArray content = fuzz::bytes(data + 1, size - 1);
    const QDateTime updated = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    if (codex) {
        const QString path = fuzz::inputFile(content, QStringLiteral("rollout-2026-01-01T00-00-00-0199.jsonl"));
        // The same bytes as the session names' index.
        fuzz::inputFile(content, QStringLiteral("session_index.jsonl"));
        // Made anew for each input: the paths and `updated` are the same every time, so a memo
        // kept longer could not tell two inputs apart by them.
        CodexArchive::Memo memo;
        const QHash<QString, QString> names = CodexArchive::threadNames(ArchiveRoot(""), memo);
        if (const std::optional<ArchiveSession> session = CodexArchive::session(path, updated, names, memo)) {
            fuzz::check(session->file == path, "a session names the file it came from");
            const QList<ArchiveMessage> messages = CodexArchive::transcript(*session, 50);
            fuzz::check(messages.size() <= 50, "a transcript keeps to its limit");
        }
    } else {
        const QString path = fuzz::inputFile(content, QStringLiteral("0b5e7c1a-session.jsonl"));
        if (const std::optional<ArchiveSession> session = ClaudeCodeArchive::readSession(path, updated)) {
            fuzz::check(session->file == path, "a session names the file it came from");
            const QList<ArchiveMessage> messages = ClaudeCodeArchive::transcript(*session, 50);
            fuzz::check(messages.size() <= 50, "a transcript keeps to its limit");
        }
    }
    return 0;
}
