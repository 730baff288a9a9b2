/*
 * Generates a session as JSON lines, each with a timestamp, a type and a payload.
 * CodexSessionWriter opens the file and CodexLines fills it: metadata and context first, then
 * turns until the target size is reached or the file fails. begin and end frame each line, and its
 * time comes from how much of the file is written. Texts and token counts are drawn from the
 * session's own seed, while the rate limits come from the corpus seed through windowAt, so
 * sessions of one corpus agree about them at the same moment.
 */
#include "CodexSessionWriter.h"

#include "CorpusFile.h"
#include "CorpusRandom.h"
#include "CorpusText.h"

namespace kelto {

namespace {

// Lengths in minutes: 5 hours and 7 days. windowAt also mixes the number into its seeds, so the
// two windows get their own phases and peaks.
constexpr qint64 primaryMinutes = 300;
constexpr qint64 secondaryMinutes = 10080;

// One rate-limit window of the account: where it stands at a moment.
struct WindowState {
    double usedPercent = 0;
    qint64 resetsAtSeconds = 0;
};

// Works from seed and time alone, with no stored state, so calls in any order give the same
// answer. Time is cut into windows of equal length, shifted by a phase; use rises in a straight
// line from 0 at a window's start towards its top. With a top of 80 and 90 of 300 minutes gone,
// usedPercent is 80 * 90 / 300 = 24.
WindowState windowAt(quint64 corpusSeed, qint64 minutes, qint64 ms) {
    const qint64 length = minutes * 60000;
    const qint64 phase = qint64(CorpusRandom::derive(corpusSeed, quint64(minutes)) % quint64(length));
    const qint64 shifted = ms - phase;
    // Integer division cuts towards zero, so times before the phase need the second form to round
    // down. With a length of 10, a shifted time of -1 gives -10 / 10 = -1, and -11 gives -20 / 10
    // = -2. Plain division would give 0 and -1, and start would then fall after ms.
    const qint64 index = shifted >= 0 ? shifted / length : (shifted - length + 1) / length;
    const qint64 start = phase + index * length;
    // How far this window's use climbs before it starts afresh: mostly well
    // short of the limit, now and then all the way.
    CorpusRandom peak(CorpusRandom::derive(corpusSeed, quint64(minutes), quint64(index)));
    const double top = peak.chance(0.08) ? 100.0 : 5.0 + 90.0 * peak.unit();
    return {top * double(ms - start) / double(length), (start + length) / 1000};
}

// The lines of one session, written in order into its file.
class CodexLines {
public:
    CodexLines(const SessionPlan& plan, quint64 corpusSeed, CorpusFile& file)
        : m_plan(plan), m_corpusSeed(corpusSeed), m_file(file), m_out(file.out()), m_random(plan.seed) {}

    void writeSession() {
        // The opening lines are written without asking full, so even a very small plan gets its
        // metadata and context.
        sessionMetaLine();
        contextMessage("<environment_context>\\n  <cwd>" + m_plan.cwd +
                       "</cwd>\\n  <approval_policy>on-request</approval_policy>\\n</environment_context>");
        if (m_random.chance(0.4))
            contextMessage("# AGENTS.md instructions for " + m_plan.cwd + "\\n\\n<INSTRUCTIONS>\\n" +
                           std::string(m_text.prose(m_random, 1500)) + "\\n</INSTRUCTIONS>");
        while (!full())
            turn();
    }

    // The time of the last line written; the file changed just after it.
    qint64 lastLineMs() const { return m_lastMs; }

private:
    bool full() const { return m_file.size() >= m_plan.bytes || m_file.failed(); }

    // Time runs from startMs to endMs as the size grows to the target: half the bytes written is
    // halfway through. The cap keeps lines beyond the target at endMs, and the divisor of at least
    // 1 avoids a division by zero.
    qint64 now() {
        const qint64 span = m_plan.endMs - m_plan.startMs;
        const qint64 written = std::min(m_file.size(), m_plan.bytes);
        m_lastMs = m_plan.startMs + qint64(double(span) * double(written) / double(std::max<qint64>(1, m_plan.bytes)));
        return m_lastMs;
    }

    // Opens the line and its payload object. The body starts with a field name, without a comma,
    // and end closes both braces.
    void begin(const char* type) {
        m_out.append("{\"timestamp\":\"");
        CorpusText::appendIsoTime(m_out, now());
        m_out.append("\",\"type\":\"").append(type).append("\",\"payload\":{");
    }

    void end() {
        m_out.append("}}\n");
        m_file.lineDone();
    }

    void sessionMetaLine() {
        begin("session_meta");
        m_out.append("\"id\":\"").append(m_plan.id).append("\",\"timestamp\":\"");
        CorpusText::appendIsoTime(m_out, m_plan.startMs);
        m_out.append("\",\"cwd\":\"").append(m_plan.cwd);
        m_out.append(m_plan.fromDesktop ? "\",\"originator\":\"codex_desktop\"" : "\",\"originator\":\"codex_cli_rs\"");
        m_out.append(",\"cli_version\":\"0.");
        CorpusText::appendNumber(m_out, m_random.between(20, 60));
        m_out.append(".0\",\"instructions\":null,\"git\":{\"commit_hash\":\"");
        m_random.appendHex(m_out, 40);
        m_out.append("\",\"branch\":\"main\",\"repository_url\":\"git@example.org:dev/project.git\"}");
        end();
    }

    // The text is appended as it is, so callers pass it already escaped: their doubled backslashes
    // put a JSON line break escape into the file.
    void contextMessage(const std::string& text) {
        begin("response_item");
        m_out.append("\"type\":\"message\",\"role\":\"user\",\"content\":[{\"type\":\"input_text\",\"text\":\"");
        m_out.append(text).append("\"}]");
        end();
    }

    void turn() {
        ++m_turn;
        taskEvent("task_started", ",\"model_context_window\":272000");
        turnContextLine();
        // Drawn once and written twice, as message and as event, so both lines carry the same
        // text.
        const std::string_view prompt = m_text.prose(m_random, qint64(m_random.logBetween(30, 2500)));
        begin("response_item");
        m_out.append("\"type\":\"message\",\"role\":\"user\",\"content\":[{\"type\":\"input_text\",\"text\":\"");
        m_out.append(prompt).append("\"}]");
        end();
        begin("event_msg");
        m_out.append("\"type\":\"user_message\",\"message\":\"").append(prompt).append("\",\"images\":[]");
        end();
        const qint64 steps = m_random.between(0, 16);
        // full is asked only before a step, so reasoning, call, output and token count stay
        // together.
        for (qint64 step = 0; step < steps && !full(); ++step) {
            reasoningLine();
            if (m_random.chance(0.25))
                patchCall();
            else
                commandCall();
            tokenCountLine();
        }
        // A session that fills up here stops mid-turn, with no answer and no closing task event.
        if (full())
            return;
        const std::string_view answer = m_text.prose(m_random, qint64(m_random.logBetween(40, 2500)));
        begin("response_item");
        m_out.append("\"type\":\"message\",\"role\":\"assistant\",\"content\":[{\"type\":\"output_text\",\"text\":\"");
        m_out.append(answer).append("\"}]");
        end();
        begin("event_msg");
        m_out.append("\"type\":\"agent_message\",\"message\":\"").append(answer).append("\"");
        end();
        tokenCountLine();
        if (m_random.chance(0.03))
            taskEvent("turn_aborted", ",\"reason\":\"interrupted\"");
        else
            taskEvent("task_complete", ",\"last_agent_message\":\"" + std::string(answer) + "\"");
    }

    // The rest is spliced in right after turn_id, so it must be empty or start with a comma.
    void taskEvent(const char* type, const std::string& rest) {
        begin("event_msg");
        m_out.append("\"type\":\"").append(type).append("\",\"turn_id\":\"");
        CorpusText::appendNumber(m_out, m_turn);
        m_out.append("\"").append(rest);
        end();
    }

    void turnContextLine() {
        begin("turn_context");
        m_out.append("\"cwd\":\"").append(m_plan.cwd);
        m_out.append("\",\"approval_policy\":\"on-request\",\"sandbox_policy\":{\"mode\":\"workspace-write\"},"
                     "\"effort\":\"medium\",\"summary\":\"auto\"");
        end();
    }

    void reasoningLine() {
        begin("response_item");
        m_out.append("\"type\":\"reasoning\",\"summary\":[{\"type\":\"summary_text\",\"text\":\"**");
        m_out.append(m_text.prose(m_random, qint64(m_random.logBetween(20, 600))));
        m_out.append("**\"}],\"content\":null,\"encrypted_content\":\"gAAAAA");
        m_out.append(m_text.blob(m_random, qint64(m_random.logBetween(400, 8000))));
        m_out.append("\"");
        end();
    }

    void commandCall() {
        const std::string callId = "call_" + hex(24);
        begin("response_item");
        if (m_random.chance(0.5)) {
            // The arguments are JSON inside a JSON string, so their quotes are written with a
            // backslash before them.
            m_out.append("\"type\":\"function_call\",\"name\":\"exec_command\",\"arguments\":\"{\\\"cmd\\\":\\\"");
            m_out.append(m_text.command(m_random)).append("\\\",\\\"workdir\\\":\\\"").append(m_plan.cwd);
            m_out.append("\\\"}\"");
        } else {
            m_out.append("\"type\":\"function_call\",\"name\":\"shell\",\"arguments\":\"{\\\"command\\\":[\\\"bash\\\","
                         "\\\"-lc\\\",\\\"");
            m_out.append(m_text.command(m_random)).append("\\\"],\\\"workdir\\\":\\\"").append(m_plan.cwd);
            m_out.append("\\\",\\\"timeout_ms\\\":120000}\"");
        }
        m_out.append(",\"call_id\":\"").append(callId).append("\"");
        end();

        // The output is a JSON document held in a JSON string.
        std::string output = "{\"output\":\"";
        const double bytes =
            m_random.chance(0.03) ? m_random.logBetween(30000, 120000) : m_random.logBetween(60, 25000);
        output.append(m_text.code(m_random, qint64(bytes)));
        output.append("\",\"metadata\":{\"exit_code\":");
        CorpusText::appendNumber(output, m_random.chance(0.1) ? 1 : 0);
        output.append(",\"duration_seconds\":");
        CorpusText::appendDecimal(output, m_random.logBetween(0.1, 90));
        output.append("}}");
        begin("response_item");
        m_out.append("\"type\":\"function_call_output\",\"call_id\":\"").append(callId).append("\",\"output\":\"");
        // The finished document is escaped as a whole, so that its quotes do not end the outer
        // string. This is why it is built in its own string first and not appended to m_out piece
        // by piece.
        CorpusText::appendEscapedAgain(m_out, output);
        m_out.append("\"");
        end();
    }

    void patchCall() {
        const std::string callId = "call_" + hex(24);
        // The same path goes into the patch and into the report of its success.
        const std::string_view path = m_text.relativePath(m_random);
        begin("response_item");
        m_out.append("\"type\":\"custom_tool_call\",\"status\":\"completed\",\"call_id\":\"").append(callId);
        m_out.append("\",\"name\":\"apply_patch\",\"input\":\"*** Begin Patch\\n*** Update File: ").append(path);
        m_out.append("\\n@@\\n-").append(m_text.code(m_random, qint64(m_random.logBetween(20, 1500))));
        m_out.append("\\n+").append(m_text.code(m_random, qint64(m_random.logBetween(20, 3000))));
        m_out.append("\\n*** End Patch\"");
        end();
        begin("response_item");
        m_out.append("\"type\":\"custom_tool_call_output\",\"call_id\":\"").append(callId);
        // Escaped by hand for two levels: the file holds two backslashes and an n, which the outer
        // string reads as one backslash and an n, and the inner document as a line break.
        m_out.append("\",\"output\":\"{\\\"output\\\":\\\"Success. Updated the following files:\\\\nM ").append(path);
        m_out.append("\\\\n\\\",\\\"metadata\\\":{\\\"exit_code\\\":0,\\\"duration_seconds\\\":0.0}}\"");
        end();
    }

    void tokenCountLine() {
        const qint64 input = m_random.between(2000, 200000);
        // Cached tokens are a share of the input, at most 95 percent: an input of 10,000 and a
        // draw of 50 give 5,000. Reasoning is a share of the output in the same way.
        const qint64 cached = input * m_random.between(0, 95) / 100;
        const qint64 output = m_random.between(10, 8000);
        const qint64 reasoning = output * m_random.between(0, 80) / 100;
        // Added up before the line is written, so the session totals already include the usage
        // reported as last.
        m_totalInput += input;
        m_totalCached += cached;
        m_totalOutput += output;
        m_totalReasoning += reasoning;
        begin("event_msg");
        m_out.append("\"type\":\"token_count\",\"info\":{\"total_token_usage\":");
        tokenUsage(m_totalInput, m_totalCached, m_totalOutput, m_totalReasoning);
        m_out.append(",\"last_token_usage\":");
        tokenUsage(input, cached, output, reasoning);
        m_out.append(",\"model_context_window\":272000},\"rate_limits\":");
        // The first count of a session may come before the limits are known.
        if (m_tokenCounts++ == 0 && m_random.chance(0.3)) {
            m_out.append("null");
        } else {
            // One moment serves both windows, so their figures belong to the same point in time.
            const qint64 at = now();
            m_out.append("{\"primary\":");
            rateWindow(windowAt(m_corpusSeed, primaryMinutes, at), primaryMinutes);
            m_out.append(",\"secondary\":");
            rateWindow(windowAt(m_corpusSeed, secondaryMinutes, at), secondaryMinutes);
            m_out.append("}");
        }
        end();
    }

    void tokenUsage(qint64 input, qint64 cached, qint64 output, qint64 reasoning) {
        m_out.append("{\"input_tokens\":");
        CorpusText::appendNumber(m_out, input);
        m_out.append(",\"cached_input_tokens\":");
        CorpusText::appendNumber(m_out, cached);
        m_out.append(",\"output_tokens\":");
        CorpusText::appendNumber(m_out, output);
        m_out.append(",\"reasoning_output_tokens\":");
        CorpusText::appendNumber(m_out, reasoning);
        m_out.append(",\"total_tokens\":");
        // Input 10,000 and output 1,000 make 11,000. Cached and reasoning tokens are already
        // inside those two, and adding them would count them twice.
        CorpusText::appendNumber(m_out, input + output);
        m_out.append("}");
    }

    // The minutes must be the length the state was computed with, since the state does not carry
    // it.
    void rateWindow(const WindowState& state, qint64 minutes) {
        m_out.append("{\"used_percent\":");
        CorpusText::appendDecimal(m_out, state.usedPercent);
        m_out.append(",\"window_minutes\":");
        CorpusText::appendNumber(m_out, minutes);
        m_out.append(",\"resets_at\":");
        CorpusText::appendNumber(m_out, state.resetsAtSeconds);
        m_out.append("}");
    }

    std::string hex(int digits) {
        std::string text;
        m_random.appendHex(text, digits);
        return text;
    }

    const SessionPlan& m_plan;
    const quint64 m_corpusSeed;
    CorpusFile& m_file;
    std::string& m_out;
    CorpusRandom m_random;
    const CorpusText& m_text = CorpusText::shared();
    qint64 m_lastMs = 0;
    qint64 m_turn = 0;
    // Counts the token lines, so that only the first can go without its limits.
    qint64 m_tokenCounts = 0;
    qint64 m_totalInput = 0;
    qint64 m_totalCached = 0;
    qint64 m_totalOutput = 0;
    qint64 m_totalReasoning = 0;
};

}  // namespace

CodexSessionWriter::CodexSessionWriter(quint64 corpusSeed) : m_corpusSeed(corpusSeed) {}

QString CodexSessionWriter::write(const SessionPlan& plan) const {
    CorpusFile file(plan.path);
    CodexLines lines(plan, m_corpusSeed, file);
    lines.writeSession();
    // The file was last written a moment after its last line's time.
    file.finish(lines.lastLineMs() + qint64(plan.seed % 1500));
    return file.error();
}

}  // namespace kelto
