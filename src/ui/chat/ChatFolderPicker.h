#pragma once

#include "model/chat/NotchChatProvider.h"

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace kelto {

class ChatOptions;

// Asks for the folder a chat provider works in, in the desktop's folder
// dialog (through the desktop portal where the desktop has one), and stores
// the chosen one as the provider's folder option. The folder is not checked
// here: a code turn refuses an unusable one later.
class ChatFolderPicker {
public:
    // Runs the dialog modally; the chosen path, or none when the user
    // cancels (nothing is stored then).
    static std::optional<QString> chooseFolder(ChatOptions& options, const NotchChatProvider& provider,
                                               QWidget* parent = nullptr);

    // The dialog, set up for `provider` but not shown.
    static void prepare(QFileDialog& dialog, const NotchChatProvider& provider);
};

}  // namespace kelto
