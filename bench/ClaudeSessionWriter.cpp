/*
 * Generates a session as JSON lines from a plan. ClaudeSessionWriter opens the file and hands it
 * to ClaudeLines, which writes turn after turn until the target size is reached or the file fails.
 * Conversation lines are framed by begin and end, which link each to the one before by uuid and
 * date it by how much of the file is written; summaries and the title go in without that frame.
 * Choices are drawn from one generator seeded by the plan, so adding or moving a draw changes what
 * follows.
 */
#include "ClaudeSessionWriter.h"

#include "CorpusFile.h"
#include "CorpusRandom.h"
#include "CorpusText.h"

#include <array>

namespace kelto {

namespace {

// Repeated names weight the draw: Bash fills three of the ten places, Read two. A name without its
// own branch in toolUse gets the url input meant for WebFetch, so a new tool needs a branch there
// too.
constexpr std::array toolNames{"Bash", "Bash", "Bash", "Read", "Read", "Edit", "Grep", "Write", "Glob", "WebFetch"};

// The lines of one session, written in order into its file.
class ClaudeLines {
public:
    ClaudeLines(const SessionPlan& plan, qint64 nowMs, CorpusFile& file)
        : m_plan(plan), m_nowMs(nowMs), m_file(file), m_out(file.out()), m_random(plan.seed) {
        m_version = m_random.between(30, 99);
        m_branch = m_random.chance(0.6) ? "main" : "feature/" + hex(6);
    }

    void writeSession() {
        if (m_random.chance(0.15)) {
            for (qint64 i = m_random.between(1, 3); i > 0; --i)
                summaryLine();
        }
        if (m_random.chance(0.3))
            metaLine();
        // The title falls due at 60 to 95 percent of the target size: with 1,000,000 bytes and a
        // draw of 70, after the first turn that ends at 700,000 bytes or more. The check comes
        // before full is asked again, so the turn that fills the file can still bring the title.
        const qint64 titleAt = m_plan.bytes * m_random.between(60, 95) / 100;
        bool titled = m_plan.title.empty();
        while (!full()) {
            turn();
            if (!titled && m_file.size() >= titleAt) {
                customTitleLine();
                titled = true;
            }
        }
    }

    // The time of the last line written; the file changed just after it.
    qint64 lastLineMs() const { return m_lastMs; }

private:
    // A failed file counts as full; otherwise a size that no longer grows could keep the loop in
    // writeSession running.
    bool full() const { return m_file.size() >= m_plan.bytes || m_file.failed(); }

    // Maps the size written so far onto the session's time span. With a span of 60 minutes and
    // 250,000 of 1,000,000 bytes written, the time is 15 minutes after the start.
    qint64 now() {
        const qint64 span = m_plan.endMs - m_plan.startMs;
        // Capped because the last lines may overshoot the target, which would put their time after
        // endMs.
        const qint64 written = std::min(m_file.size(), m_plan.bytes);
        m_lastMs = m_plan.startMs + qint64(double(span) * double(written) / double(std::max<qint64>(1, m_plan.bytes)));
        return m_lastMs;
    }

    void turn() {
        promptLine();
        const qint64 steps = m_random.between(0, 14);
        // Fullness is checked only between steps, so a tool call is not left without its result,
        // and the file may end past the target by a whole result.
        for (qint64 step = 0; step < steps && !full(); ++step) {
            const bool sidechain = m_random.chance(0.04);
            // The call and its result share this id and the sidechain flag, which is how the two
            // lines can be paired.
            const std::string toolId = "toolu_" + hex(24);
            assistantLine(sidechain, toolId, nullptr);
            toolResultLine(sidechain, toolId);
            if (m_random.chance(0.004))
                systemLine("api_error", "error", "API Error: 529 overloaded, retrying");
            if (m_random.chance(0.01))
                systemLine("compact_boundary", "info", "Conversation compacted");
        }
        // A file filled during the steps ends without a closing answer, like a session cut off
        // mid-turn.
        if (!full())
            assistantLine(false, {}, m_random.chance(0.97) ? "end_turn" : "stop_sequence");
    }

    // Opens a line with the fields conversation lines have in common and stops after a comma, so
    // the caller goes straight on with a field name. Each begin needs its end, which supplies the
    // closing brace.
    void begin(bool sidechain, bool meta = false) {
        m_out.append("{\"parentUuid\":");
        // The first framed line has no parent and gets null; later ones, sidechain lines included,
        // name the uuid of the framed line before.
        if (m_parent.empty()) {
            m_out.append("null");
        } else {
            m_out.push_back('"');
            m_out.append(m_parent);
            m_out.push_back('"');
        }
        m_out.append(sidechain ? ",\"isSidechain\":true" : ",\"isSidechain\":false");
        if (meta)
            m_out.append(",\"isMeta\":true");
        m_out.append(",\"userType\":\"external\",\"cwd\":\"").append(m_plan.cwd);
        m_out.append("\",\"sessionId\":\"").append(m_plan.id);
        m_out.append("\",\"version\":\"1.0.");
        CorpusText::appendNumber(m_out, m_version);
        m_out.append("\",\"gitBranch\":\"").append(m_branch);
        m_out.append(m_plan.fromDesktop ? "\",\"entrypoint\":\"claude-desktop\"," : "\",\"entrypoint\":\"cli\",");
    }

    // Starts with a comma, so the body before it must not leave one. The fresh uuid stays in
    // m_parent for the next begin, and lineDone comes last, when the line is whole.
    void end() {
        m_parent.clear();
        m_random.appendUuid(m_parent);
        m_out.append(",\"uuid\":\"").append(m_parent).append("\",\"timestamp\":\"");
        CorpusText::appendIsoTime(m_out, now());
        m_out.append("\"}\n");
        m_file.lineDone();
    }

    void promptLine() {
        begin(false);
        m_out.append("\"type\":\"user\",\"message\":{\"role\":\"user\",\"content\":\"");
        m_out.append(m_text.prose(m_random, qint64(m_random.logBetween(30, 2500))));
        m_out.append("\"}");
        end();
    }

    void metaLine() {
        begin(false, true);
        m_out.append(
            "\"type\":\"user\",\"message\":{\"role\":\"user\",\"content\":\"<command-name>/clear</command-name>"
            "\\n<command-message>clear</command-message>\\n<command-args></command-args>\"}");
        end();
    }

    void toolResultLine(bool sidechain, const std::string& toolId) {
        begin(sidechain);
        m_out.append("\"type\":\"user\",\"message\":{\"role\":\"user\",\"content\":[{\"tool_use_id\":\"")
            .append(toolId);
        m_out.append("\",\"type\":\"tool_result\",\"content\":\"");
        const double bytes =
            m_random.chance(0.03) ? m_random.logBetween(30000, 120000) : m_random.logBetween(80, 30000);
        m_out.append(m_text.code(m_random, qint64(bytes)));
        m_out.append(m_random.chance(0.05) ? "\",\"is_error\":true}]}" : "\",\"is_error\":false}]}");
        end();
    }

    // A tool call when `toolId` is given, else the turn's closing prose with
    // `stopReason`.
    void assistantLine(bool sidechain, const std::string& toolId, const char* stopReason) {
        begin(sidechain);
        m_out.append("\"message\":{\"id\":\"msg_").append(hex(24));
        m_out.append("\",\"type\":\"message\",\"role\":\"assistant\",\"model\":\"claude-sonnet\",\"content\":[");
        // A closing line has no tool call and so must have text; a tool call gets text half the
        // time. Either way the content array is not empty.
        const bool withText = toolId.empty() || m_random.chance(0.5);
        if (withText) {
            m_out.append("{\"type\":\"text\",\"text\":\"");
            m_out.append(m_text.prose(m_random, qint64(m_random.logBetween(40, 2000))));
            m_out.append("\"}");
        }
        if (!toolId.empty()) {
            if (withText)
                m_out.push_back(',');
            toolUse(toolId);
        }
        m_out.append("],\"stop_reason\":");
        if (!toolId.empty()) {
            m_out.append("\"tool_use\"");
        } else {
            m_out.push_back('"');
            m_out.append(stopReason);
            m_out.push_back('"');
        }
        m_out.append(",\"stop_sequence\":null,\"usage\":{\"input_tokens\":");
        CorpusText::appendNumber(m_out, m_random.between(1, 40));
        m_out.append(",\"cache_creation_input_tokens\":");
        CorpusText::appendNumber(m_out, m_random.chance(0.6) ? qint64(m_random.logBetween(1, 30000)) : 0);
        m_out.append(",\"cache_read_input_tokens\":");
        CorpusText::appendNumber(m_out, m_random.between(5000, 160000));
        m_out.append(",\"output_tokens\":");
        CorpusText::appendNumber(m_out, m_random.between(5, 3000));
        m_out.append(",\"service_tier\":\"standard\"}},\"requestId\":\"req_").append(hex(24)).append("\",");
        // The optional fields bring their own trailing comma, because the type field always
        // follows.
        if (m_random.chance(0.002))
            m_out.append("\"isApiErrorMessage\":true,");
        if (toolId.empty() && m_random.chance(0.02))
            quotaLimits();
        m_out.append("\"type\":\"assistant\"");
        end();
    }

    void toolUse(const std::string& toolId) {
        const std::string_view name = m_random.pick(toolNames);
        m_out.append("{\"type\":\"tool_use\",\"id\":\"").append(toolId).append("\",\"name\":\"").append(name);
        m_out.append("\",\"input\":{");
        if (name == "Bash") {
            m_out.append("\"command\":\"").append(m_text.command(m_random)).append("\",\"description\":\"");
            m_out.append(m_text.prose(m_random, qint64(m_random.logBetween(10, 80)))).append("\"");
        } else if (name == "Read" || name == "Write" || name == "Edit") {
            m_out.append("\"file_path\":\"").append(m_plan.cwd).append("/").append(m_text.relativePath(m_random));
            m_out.append("\"");
            if (name == "Write") {
                m_out.append(",\"content\":\"").append(m_text.code(m_random, qint64(m_random.logBetween(200, 20000))));
                m_out.append("\"");
            } else if (name == "Edit") {
                m_out.append(",\"old_string\":\"").append(m_text.code(m_random, qint64(m_random.logBetween(20, 2000))));
                m_out.append("\",\"new_string\":\"")
                    .append(m_text.code(m_random, qint64(m_random.logBetween(20, 3000))));
                m_out.append("\"");
            }
        } else if (name == "Grep" || name == "Glob") {
            m_out.append("\"pattern\":\"").append(m_text.prose(m_random, 12)).append("\",\"path\":\"");
            m_out.append(m_plan.cwd).append("\"");
        } else {
            m_out.append("\"url\":\"https://docs.example.org/").append(m_text.relativePath(m_random));
            m_out.append("\",\"prompt\":\"").append(m_text.prose(m_random, 60)).append("\"");
        }
        m_out.append("}}");
    }

    // A limit as Claude Code records it. One recorded as used up is written
    // only when it started afresh before the corpus's present.
    void quotaLimits() {
        const qint64 lineTime = now();
        const qint64 resetsAt = lineTime + m_random.between(10, 240) * 60000;
        // Take a present 60 minutes after the line. A reset drawn at 90 minutes still lies ahead,
        // so the status can only be a warning; one drawn at 30 minutes has passed, and about three
        // in ten of those are written as rejected. The chance is drawn only in the second case.
        const bool rejected = resetsAt < m_nowMs && m_random.chance(0.3);
        m_out.append(rejected ? "\"quotaLimits\":{\"status\":\"rejected\""
                              : "\"quotaLimits\":{\"status\":\"allowed_warning\"");
        m_out.append(",\"resetsAt\":");
        CorpusText::appendNumber(m_out, resetsAt / 1000);
        m_out.append(",\"rateLimitType\":\"five_hour\"},");
    }

    // The three texts go into the JSON as they are, so they must need no further escaping.
    void systemLine(const char* subtype, const char* level, const char* content) {
        begin(false);
        m_out.append("\"type\":\"system\",\"subtype\":\"").append(subtype).append("\",\"level\":\"").append(level);
        m_out.append("\",\"content\":\"").append(content).append("\"");
        end();
    }

    // Written without begin and end: it has no parent or time and leaves m_parent empty, so the
    // first framed line after it still gets null.
    void summaryLine() {
        m_out.append("{\"type\":\"summary\",\"summary\":\"").append(m_text.prose(m_random, m_random.between(20, 80)));
        m_out.append("\",\"leafUuid\":\"");
        m_random.appendUuid(m_out);
        m_out.append("\"}\n");
        m_file.lineDone();
    }

    void customTitleLine() {
        m_out.append("{\"type\":\"custom-title\",\"customTitle\":\"").append(m_plan.title);
        m_out.append("\",\"sessionId\":\"").append(m_plan.id).append("\"}\n");
        m_file.lineDone();
    }

    std::string hex(int digits) {
        std::string text;
        m_random.appendHex(text, digits);
        return text;
    }

    const SessionPlan& m_plan;
    const qint64 m_nowMs;
    CorpusFile& m_file;
    std::string& m_out;
    CorpusRandom m_random;
    const CorpusText& m_text = CorpusText::shared();
    qint64 m_lastMs = 0;
    qint64 m_version = 0;
    std::string m_branch;
    // The uuid of the last framed line, empty until there is one.
    std::string m_parent;
};

}  // namespace

ClaudeSessionWriter::ClaudeSessionWriter(qint64 nowMs) : m_nowMs(nowMs) {}

QString ClaudeSessionWriter::write(const SessionPlan& plan) const {
    CorpusFile file(plan.path);
    // ClaudeLines keeps references to plan and file, so it is declared after file and destroyed
    // before it.
    ClaudeLines lines(plan, m_nowMs, file);
    lines.writeSession();
    // The file was last written a moment after its last line's time.
    file.finish(lines.lastLineMs() + qint64(plan.seed % 1500));
    return file.error();
}

}  // namespace kelto
