#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT kelto::FileOperations* keltoMakeFileOperations() {
    return new kelto::LinuxFileOperations;
}
