/*
 * Builds the file operations behind an unmangled name, which makeFileOperationsSymbol must match.
 */
#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QString>
#include <QtGlobal>

extern "C" Q_DECL_EXPORT kelto::FileOperations* keltoMakeFileOperations(const QString& thumbnailer) {
    // Nothing here keeps the pointer; the caller owns it.
    return new kelto::LinuxFileOperations(thumbnailer);
}
