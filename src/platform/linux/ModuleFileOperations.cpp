/*
 * Forwards file operations to an implementation that a separately loaded module creates on first
 * use. Each public operation gets its pointer from operations(), which loads at most once for this
 * object and owns the result. When the pointer is null, operations with an Outcome return
 * missing(), questions about abilities answer false, and the picture readers return a null image.
 * Callers therefore need no check of their own for the module.
 */
#include "platform/linux/ModuleFileOperations.h"

#include "core/Localization.h"
#include "platform/linux/LinuxModules.h"
#include "platform/linux/imaging/LinuxFileOperations.h"
#include "platform/linux/imaging/ThumbnailChild.h"

namespace kelto {

ModuleFileOperations::ModuleFileOperations() = default;
ModuleFileOperations::~ModuleFileOperations() = default;

// The returned pointer belongs to m_operations and is valid as long as this object. It is const
// because canWrite and readsPdf also trigger the load, hence the mutable members.
FileOperations* ModuleFileOperations::operations() const {
    // Threads that arrive during the first load wait here until it has finished, so none sees a
    // half-set pointer. A module without the entry point also uses up the flag: m_operations stays
    // null and later calls do not try again.
    std::call_once(m_loaded, [this] {
        if (const auto make = LinuxModules::entry<MakeFileOperations>(u"imaging", makeFileOperationsSymbol))
            m_operations.reset(make(thumbnailer()));
    });
    return m_operations.get();
}

// The path is built from the module folder without checking that the program exists. It is also
// handed to the module's factory, so both sides name the same program.
QString ModuleFileOperations::thumbnailer() {
    return LinuxModules::folder() + u'/' + QLatin1String(ThumbnailChild::program);
}

// The detail goes through L(), so the reason can be shown in the user's language.
FileOperations::Outcome ModuleFileOperations::missing() {
    return {.failure = Failure::CannotWrite, .detail = L("Die Bildwerkzeuge fehlen"), .text = {}};
}

FileOperations::Outcome ModuleFileOperations::convert(const QString& source, ImageFormat format,
                                                      const QString& target) {
    FileOperations* loaded = operations();
    return loaded ? loaded->convert(source, format, target) : missing();
}

FileOperations::Outcome ModuleFileOperations::shrink(const QString& source, int longestSide, const QString& target) {
    FileOperations* loaded = operations();
    return loaded ? loaded->shrink(source, longestSide, target) : missing();
}

FileOperations::Outcome ModuleFileOperations::stripLocation(const QString& source, const QString& target) {
    FileOperations* loaded = operations();
    return loaded ? loaded->stripLocation(source, target) : missing();
}

FileOperations::Outcome ModuleFileOperations::cutout(const QString& source, const QString& target) {
    FileOperations* loaded = operations();
    return loaded ? loaded->cutout(source, target) : missing();
}

FileOperations::Outcome ModuleFileOperations::recognizeText(const QString& source, const QStringList& languageTags) {
    FileOperations* loaded = operations();
    return loaded ? loaded->recognizeText(source, languageTags) : missing();
}

bool ModuleFileOperations::canWrite(ImageFormat format) const {
    FileOperations* loaded = operations();
    return loaded && loaded->canWrite(format);
}

FileOperations::JoinedPdf ModuleFileOperations::joinPdf(const QList<PdfPart>& parts,
                                                        const std::function<QString(int pages)>& target) {
    if (FileOperations* loaded = operations())
        return loaded->joinPdf(parts, target);
    // JoinedPdf carries its Outcome as a member, so the failure is placed inside an otherwise
    // default result. The target function is not called in this case.
    JoinedPdf none;
    none.outcome = missing();
    return none;
}

FileOperations::Outcome ModuleFileOperations::writeZip(const QList<ZipEntry>& entries, const QString& target) {
    FileOperations* loaded = operations();
    return loaded ? loaded->writeZip(entries, target) : missing();
}

QImage ModuleFileOperations::pdfFirstPage(const QString& source, QSize box) {
    FileOperations* loaded = operations();
    return loaded ? loaded->pdfFirstPage(source, box) : QImage();
}

QImage ModuleFileOperations::heifPicture(const QString& source, QSize box) {
    FileOperations* loaded = operations();
    return loaded ? loaded->heifPicture(source, box) : QImage();
}

bool ModuleFileOperations::readsPdf() const {
    FileOperations* loaded = operations();
    return loaded && loaded->readsPdf();
}

}  // namespace kelto
