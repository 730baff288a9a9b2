/*
 * Runs a modal folder dialog and writes the result to the chat options. chooseFolder() has
 * prepare() set the dialog up, waits for the answer and stores the path before returning it, so
 * callers need not store it again.
 */
#include "ui/chat/ChatFolderPicker.h"

#include "core/Localization.h"
#include "model/chat/ChatChoices.h"
#include "model/chat/ChatOptions.h"

#include <QFileDialog>

namespace kelto {

void ChatFolderPicker::prepare(QFileDialog& dialog, const NotchChatProvider& provider) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(L("Ordner, in dem %@ arbeiten soll", provider.label()));
    dialog.setLabelText(QFileDialog::Accept, L("Auswählen"));
}

std::optional<QString> ChatFolderPicker::chooseFolder(ChatOptions& options, const NotchChatProvider& provider,
                                                      QWidget* parent) {
    QFileDialog dialog(parent);
    prepare(dialog, provider);
    // The panel does not take the focus of its own; the dialog comes to the
    // front once it is shown.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            // Queued before exec(), which blocks: the call is then delivered by the dialog's own
            // event loop, when there is a window to raise.
            dialog.raise();
            dialog.activateWindow();
        },
        Qt::QueuedConnection);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a usable path counts as cancelled, so an empty folder is not
    // stored.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    options.set(chosen.first(), ChatOptions::Field::Folder, provider);
    return chosen.first();
}

}  // namespace kelto
