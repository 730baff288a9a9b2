#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelto {

// The file actions the shelf offers on its files, in their declared order.
// Their raw names are their stored form.
enum class FileAction { Jpeg, Png, Heic, Shrink, StripLocation, Cutout, RecognizeText, Pdf, Zip };

const QList<FileAction>& allFileActions();
QString toRaw(FileAction action);
std::optional<FileAction> fileActionFromRaw(QStringView raw);
// The localised title ("Als JPEG", "Verkleinern", …).
QString title(FileAction action);
// The symbol shown beside the title.
QString symbolName(FileAction action);
// The progress line while it runs ("Wandle um …", …).
QString working(FileAction action);
// The three conversions, grouped under one menu entry.
bool isConversion(FileAction action);
// Whether the action is offered for the files at `paths`, told from their
// names alone.
bool accepts(FileAction action, const QStringList& paths);

}  // namespace kelto
