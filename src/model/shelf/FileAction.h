#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kelto {

// The file actions the shelf offers on its files, in their declared order.
// Their raw names are their stored form.
enum class FileAction { Jpeg, Png, Heic, Shrink, StripLocation, Cutout, RecognizeText, Pdf, Zip };

// Each action with its raw name, its title ("Als JPEG", "Verkleinern", …) and
// the symbol shown beside the title.
template <>
struct RawCases<FileAction> {
    static constexpr RawCase<FileAction> table[] = {
        {FileAction::Jpeg, "jpeg", QT_TRID_NOOP("Als JPEG"), SymbolName("photo")},
        {FileAction::Png, "png", QT_TRID_NOOP("Als PNG"), SymbolName("photo")},
        {FileAction::Heic, "heic", QT_TRID_NOOP("Als HEIC"), SymbolName("photo")},
        {FileAction::Shrink, "shrink", QT_TRID_NOOP("Verkleinern"), SymbolName("arrow.down.right.and.arrow.up.left")},
        {FileAction::StripLocation, "stripLocation", QT_TRID_NOOP("Ort entfernen"), SymbolName("location.slash")},
        {FileAction::Cutout, "cutout", QT_TRID_NOOP("Hintergrund entfernen"), SymbolName("person.crop.rectangle")},
        {FileAction::RecognizeText, "recognizeText", QT_TRID_NOOP("Text erkennen"), SymbolName("text.viewfinder")},
        {FileAction::Pdf, "pdf", QT_TRID_NOOP("Zu einem PDF"), SymbolName("doc.richtext")},
        {FileAction::Zip, "zip", QT_TRID_NOOP("Komprimieren"), SymbolName("archivebox")},
    };
};
// The progress line while it runs ("Wandle um …", …).
QString working(FileAction action);
// The three conversions, grouped under one menu entry.
bool isConversion(FileAction action);
// Whether the action is offered for the files at `paths`, told from their
// names alone.
bool accepts(FileAction action, const QStringList& paths);

}  // namespace kelto
