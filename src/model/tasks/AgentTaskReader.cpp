/*
 * Works out a session's latest state by scanning the end of its file and letting the last matching
 * line visited win. task() reads the tail, decides from the file's age whether it is still being
 * written, and hands both to claudeState() or codexState(). Both filter lines by a text marker,
 * parse the few that pass, and let a busy file override an ended state with running. So a turn
 * that ended is reported as ended only once the file has been quiet for busyMilliseconds.
 */
#include "model/tasks/AgentTaskReader.h"

#include "core/JsonLineParser.h"
#include "model/archives/ClaudeCodeArchiveTail.h"

#include <string_view>

namespace kelto::AgentTaskReader {

namespace {

using Object = JsonLineParser::Object;
using State = AgentTask::State;

// The raw markers are looked for before any parsing, so the many other lines
// of a file (user messages, tool results, response items) cost one search.
constexpr std::string_view assistantMarker = R"("type":"assistant")";
constexpr std::string_view systemMarker = R"("type":"system")";
constexpr std::string_view eventMarker = R"("event_msg")";

bool contains(QByteArrayView line, std::string_view marker) {
    return std::string_view(line.data(), size_t(line.size())).find(marker) != std::string_view::npos;
}

// A missing key and a value that is not a string both give none. qText() copies the view wherever
// the text must outlive the line.
std::optional<std::string_view> text(const Object& object, std::string_view key) {
    const auto element = JsonLineParser::member(object, key);
    std::string_view value;
    if (!element || element->get_string().get(value))
        return std::nullopt;
    return value;
}

bool isTrue(const Object& object, std::string_view key) {
    const auto element = JsonLineParser::member(object, key);
    bool value = false;
    return element && !element->get_bool().get(value) && value;
}

QString qText(std::string_view value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

std::optional<State> stopState(const Object& message) {
    const auto reason = text(message, "stop_reason");
    if (!reason)
        return std::nullopt;
    if (*reason == "end_turn" || *reason == "stop_sequence")
        return State::Completed;
    // A last message that asks for a tool means the turn stopped before it could go on from the
    // tool's answer. While the file is busy, claudeState() reports running instead.
    if (*reason == "tool_use")
        return State::Cancelled;
    return std::nullopt;
}

}  // namespace

bool isBusy(const QDateTime& updated, const QDateTime& now) {
    // With the limit of 90,000 ms, a file changed at 12:00:00 is busy at 12:01:29 (89,000) and
    // quiet at 12:01:30 (90,000).
    return updated.msecsTo(now) < busyMilliseconds;
}

std::optional<AgentTask> task(const ArchiveSession& session, const QDateTime& now) {
    const QByteArray tail = ClaudeCodeArchiveTail::utf8(session.file, true, tailBytes);
    const bool busy = isBusy(session.updated, now);
    const std::optional<Reading> reading =
        session.agent == ArchiveAgent::Claude ? claudeState(tail, busy) : codexState(tail, busy);
    if (!reading)
        return std::nullopt;
    return AgentTask{session, reading->first, reading->second, std::nullopt};
}

std::optional<Reading> claudeState(const QByteArray& bytes, bool busy) {
    JsonLineParser parser;
    std::optional<State> state;
    QString turn;
    forEachLine(bytes, false, [&](QByteArrayView line) {
        const bool assistant = contains(line, assistantMarker);
        if (!assistant && !contains(line, systemMarker))
            return true;
        const auto object = parser.object(line);
        if (!object || isTrue(*object, "isSidechain"))
            return true;
        const auto message = JsonLineParser::objectMember(*object, "message");
        if (assistant && message) {
            if (const auto uuid = text(*object, "uuid"))
                turn = qText(*uuid);
            if (const auto stopped = stopState(*message))
                state = stopped;
            // Checked after the stop reason, so that an error message carrying "stop_sequence"
            // ends as failed and not as completed.
            if (isTrue(*object, "isApiErrorMessage"))
                state = State::Failed;
            return true;
        }
        if (text(*object, "level") == "error" && text(*object, "subtype") == "api_error")
            state = State::Failed;
        return true;
    });
    // Unlike codexState(), this reports a busy file as running even when no line gave a state; the
    // turn may then be empty.
    if (busy)
        return Reading{State::Running, turn};
    if (!state)
        return std::nullopt;
    return Reading{*state, turn};
}

std::optional<Reading> codexState(const QByteArray& bytes, bool busy) {
    JsonLineParser parser;
    std::optional<State> state;
    QString turn;
    forEachLine(bytes, false, [&](QByteArrayView line) {
        if (!contains(line, eventMarker))
            return true;
        const auto object = parser.object(line);
        const auto payload = object ? JsonLineParser::objectMember(*object, "payload") : std::nullopt;
        const auto type = payload ? text(*payload, "type") : std::nullopt;
        if (!type)
            return true;
        if (*type == "task_started") {
            state = State::Running;
        } else if (*type == "task_complete") {
            // A missing error and an explicit null both count as success; any other value means
            // failure.
            const auto error = JsonLineParser::member(*payload, "error");
            state = error && !error->is_null() ? State::Failed : State::Completed;
        } else if (*type == "turn_aborted") {
            state = State::Cancelled;
        } else {
            // Other events leave state and turn alone: the turn id below is taken only from the
            // three events above.
            return true;
        }
        if (const auto id = text(*payload, "turn_id"))
            turn = qText(*id);
        return true;
    });
    if (!state)
        return std::nullopt;
    if (busy)
        return Reading{State::Running, turn};
    // A turn that started and then went quiet without completing was cut off.
    return Reading{*state == State::Running ? State::Cancelled : *state, turn};
}

}  // namespace kelto::AgentTaskReader
