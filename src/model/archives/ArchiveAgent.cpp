#include "model/archives/ArchiveAgent.h"

namespace kelto {

QString toRaw(ArchiveAgent agent) {
    return agent == ArchiveAgent::Claude ? QStringLiteral("claude") : QStringLiteral("codex");
}

template <>
QList<ArchiveAgent> allCases<ArchiveAgent>() {
    return {ArchiveAgent::Claude, ArchiveAgent::Codex};
}

template <>
std::optional<ArchiveAgent> fromRaw<ArchiveAgent>(QStringView raw) {
    for (const ArchiveAgent agent : allCases<ArchiveAgent>()) {
        if (raw == toRaw(agent))
            return agent;
    }
    return std::nullopt;
}

}  // namespace kelto
