// The replies of the agents' command-line tools to a chat turn: Claude
// Code's JSON reply, Codex's event stream and a user-defined tool's answer.
// Whatever a tool prints, a session id taken from it for the next command
// line is a plain token.

#include "FuzzInput.h"

#include "model/chat/AgentTurnOutput.h"
#include "model/chat/CustomChatTurn.h"

using namespace kelto;

namespace {

void checkSession(const std::optional<QString>& session, const std::optional<QString>& before) {
    fuzz::check(!session || session == before || AgentTurnOutput::isPlainToken(*session),
                "a session id from a tool's output is a plain token");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray output = fuzz::bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        if (const std::optional<AgentTurnOutput::ClaudeReply> reply = AgentTurnOutput::claudeReply(output))
            checkSession(reply->session, std::nullopt);
        break;
    case 1:
        checkSession(AgentTurnOutput::codexEvents(output).thread, std::nullopt);
        break;
    default: {
        const std::optional<QString> before = QStringLiteral("earlier-session");
        checkSession(CustomChatTurn::answer(output, data[0] >> 2, before).session, before);
        break;
    }
    }
    return 0;
}
