#include "model/archives/ArchiveAgent.h"

namespace kelto {

}  // namespace kelto
