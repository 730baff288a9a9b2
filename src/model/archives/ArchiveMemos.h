#pragma once

#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"

namespace kelto {

// What the listings of both agents' archives remember between their rounds,
// so a file that has not changed is not opened again, and the folders they
// read. The program has one, shared by every reader of the archives; any
// thread.
struct ArchiveMemos {
    ClaudeCodeArchive::Memo claude;
    CodexArchive::Memo codex;
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    ArchiveRoot codexRoot{CodexArchive::folderBelowHome};
};

}  // namespace kelto
